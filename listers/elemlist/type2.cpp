/*
 * Writes a listing line trimmed to its last non-blank column and returns the number of lines
 * written, so the caller can keep its line count.
 */
#include "listers/elemlist/type2.h"

#include <string>

namespace elemlist {

int type2(int io, ListingLine& line) {
  if (line[0] == '1') line[0] = ' ';
  std::size_t width = line.trimmed().size();
  // An all-blank line still gets width 1, so exactly one line is written.
  if (width == 0) width = 1;
  if (width <= 80) {
    rec::write(io, "(A" + std::to_string(width) + ")", line);
    return 1;
  }
  rec::write(io, "(A75)", line);
  rec::write(io, "(12X,A" + std::to_string(width - 75) + ")", line.view().substr(75));
  return 2;
}

}  // namespace elemlist
