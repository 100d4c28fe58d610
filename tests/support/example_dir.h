// The example working directory: the example beam line of standin/examples,
// the shell stand-ins, and a link bin to the built programs.
#pragma once

#include "work_dir.h"

namespace suite_test {

void lay_out_example(const WorkDir& dir);

}  // namespace suite_test
