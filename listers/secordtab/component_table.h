// The table that secordtab shows for one element of FOR000.DAT: a heading
// with its kind, z and label, then for each coordinate the codes and values
// of its largest second-order components.
#pragma once

#include "plotfiles/second_order_file.h"

namespace secordtab {

// Writes the element's table on standard output.
void write_table(const plotfiles::MatrixRecord& element);

}  // namespace secordtab
