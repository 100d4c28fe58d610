// The display-parameter list: the lines of FOR004.DAT in file order as
// keyword and value.  It takes every line of the file, so that the editor's
// rewrite of the whole file never drops one.
#pragma once

#include <vector>

#include "common/record.h"

namespace tables {

struct DisplayEntry {
  rec::Text<10> keyword;
  float value = 0.0f;
  rec::Text<10> value_as_read;  // columns 11-20 of its line
};

using DisplayList = std::vector<DisplayEntry>;

}  // namespace tables
