// The activation summary of the fit sequences.
#pragma once

#include "inputtools/card_store.h"

namespace fitedit {

// Says whether all, none or which fit sequences are deactivated; nothing
// when there is no fit sequence.
void check(const inputtools::CardStore& store);

}  // namespace fitedit
