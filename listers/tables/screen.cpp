/*
 * Writes the fixed records of the lister's screen: setup, title row, keyword prompt and field,
 * no-match message, mode switch and exit record. kEsc is passed once for each A1 in a layout. The
 * file also reads the typed keyword and upper-cases it.
 */
#include "listers/tables/screen.h"

namespace tables {

void write_screen_setup() {
  // Two A1 items, so kEsc is passed twice.
  rec::write(rec::kStdOutUnit, "(' ',A1,'[2J',A1,'[5;24r')", kEsc, kEsc);
}

void write_title_row(std::string_view title) {
  rec::write(rec::kStdOutUnit, "(' ',A1,'[0;0H',A1,'[0m',A,A1,'[0m')", kEsc, kEsc, title, kEsc);
}

void write_keyword_prompt() {
  rec::write(rec::kStdOutUnit,
             "(' ',A1,'[2;0H',A1,'[7m','enter keyword: BE(AM), B(ENDS), Q(UADS), F(ITS), "
             "S(HIFTS),',' C(OOR) ',/,' QD(AC), B(EAM)L(INE), D(ISPLAY), P(RINT), SC(REEN), "
             "FI(LE):',A1,'[0m')",
             kEsc, kEsc, kEsc);
}

void write_keyword_field() {
  // The trailing $ keeps the cursor on the line, so the typed keyword appears in the field.
  rec::write(rec::kStdOutUnit, "(' ',A1,'[3;70H',10(' '),A1,'[3;70H',$)", kEsc, kEsc);
}

void write_no_match() {
  rec::write(rec::kStdOutUnit, "(' ',A1,'[0J',A1,'[5mno match found, try again',A1,'[0m')", kEsc,
             kEsc, kEsc);
}

void write_mode_switch() {
  rec::write(rec::kStdOutUnit, "(' ',A1,'[0J',A1,'[4;0H',$)", kEsc, kEsc);
}

void write_exit_record() {
  rec::write(rec::kStdOutUnit, "(' ',A1,'[0;0H',A1,'[0;24r',A1,'[2J')", kEsc, kEsc, kEsc);
}

bool read_keyword(rec::Text<10>& keyword) {
  // The error/end alternative turns an ended or failing read into false instead of an abort.
  return rec::read(rec::kStdInUnit, "(A10)", rec::kErrEndAlt, keyword).ok();
}

void toupper(std::span<char> text) {
  // At most 10 characters change; subtracting 32 turns ASCII lower case into upper case, e.g.
  // "qdac" becomes "QDAC".
  for (std::size_t i = 0; i < 10 && i < text.size(); ++i) {
    if (text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 32);
  }
}

}  // namespace tables
