// The eight table files, written in their order: FOR003, FOR011, FOR012,
// FOR017, FOR016, FOR014 with FOR013, FOR018.
#pragma once

#include "plotbuild/build_run.h"

namespace plotbuild {

void write_table_files(const BuildRun& run);

// Element I0 of the start beam (0-based): the one before the first element
// ending beyond ZMIN, the first when that is already the first, the last
// when none does.
std::int32_t start_element(const ElementTable& table, float ZMIN);

}  // namespace plotbuild
