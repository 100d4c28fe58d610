// The element table saved to and restored from FOR015.DAT.
#pragma once

#include "plotbuild/build_run.h"

namespace plotbuild {

// The run's tables as the file holds them.
plotfiles::ElementTableFile element_table_file_of(const BuildRun& run);

// The run's tables from a file whose counts lie within the capacities.
void restore_from(const plotfiles::ElementTableFile& file, BuildRun& run);

}  // namespace plotbuild
