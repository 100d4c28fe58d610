// The block that sigmaview shows for one element: its kind, z and label, the
// beam centre, the sigma parameters with the phase advances, and the
// first-order transfer matrix.
#pragma once

#include "listers/sigmaview/sigma_table.h"

namespace sigmaview {

// Writes the block of element i (counted from 1) on `unit`.
void write_element_block(int unit, const SigmaTable& table, const Reference& ref, int i);

}  // namespace sigmaview
