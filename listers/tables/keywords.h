// The keyword table of the table listers and its matching rule.
#pragma once

#include "common/record.h"

namespace tables {

enum class Keyword {
  kBlank,
  kNoMatch,
  kBeam,
  kQdac,
  kQamp,
  kQuads,
  kBends,
  kBeamline,
  kFits,
  kDisplay,
  kShifts,
  kPrint,
  kScreen,
  kFile,
  kCoor,
};

// Matches an upper-cased keyword against the table in its order: full
// keywords and short forms over all 10 characters, QD and QA on the first
// two only (the keyword then becomes QDAC or QAMP).  Without the mode
// keywords PRINT, SCREEN and FILE when `with_modes` is false.
Keyword match_keyword(rec::Text<10>& keyword, bool with_modes);

}  // namespace tables
