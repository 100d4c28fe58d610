// Parsing of the numeric codes of fitedit: up to three numbers NR,MR:LR.
#pragma once

#include <cstdint>

#include "common/text.h"

namespace fitedit {

using Code = rec::Text<12>;

// Parses NR,MR:LR from the code; ierr = 1 when it does not parse.  Each
// number comes from a 4-column field; a number wider than that (a sign, and
// the blank in front of it, included) does not parse either.
void str3int(const Code& code, std::int32_t& nr, std::int32_t& mr, std::int32_t& lr,
             std::int32_t& ierr);

}  // namespace fitedit
