// The label cards of a new fit sequence: a header, the label and "/ ;".
#pragma once

#include <cstdint>

#include "common/text.h"

namespace inputtools {

using Label = rec::Text<4>;
using LabelCard = rec::Text<15>;

// Header k (1 to 4): fit constraint activated, fit constraint deactivated,
// quadrupole varied, quadrupole fixed.
LabelCard fillin(std::int32_t k, const Label& lab);

}  // namespace inputtools
