/*
 * Asks after the QUADS table whether to list the DAC list as DAC values or as currents. A failed
 * read or any other answer returns to the full prompt.
 */
#include "listers/tablist/dac_amp_question.h"

#include "listers/tables/screen.h"
#include "listers/tables/tables.h"

namespace tablist {

tables::Next ask_dac_or_amp(tables::Session& session) {
  using tables::kEsc;
  rec::write(rec::kStdOutUnit,
             "(' ',A1,'[2;0H',A1,'[7menter: Q(DAC)/QA(MP) for DAC/AMP values or RETURN:',A1,"
             "'[0m               ',/,70(' '))",
             kEsc, kEsc, kEsc);
  tables::write_keyword_field();
  rec::Text<10> answer;
  if (!tables::read_keyword(answer)) return tables::Next::kFullPrompt;
  // Upper-casing first lets q, qa, qdac and qamp match as well.
  tables::toupper(answer.span());
  if (answer == "QDAC" || answer == "Q") return list_dac_table(session, tables::Keyword::kQdac);
  if (answer == "QAMP" || answer == "QA") return list_dac_table(session, tables::Keyword::kQamp);
  return tables::Next::kFullPrompt;
}

}  // namespace tablist
