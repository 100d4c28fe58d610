// One listing line on a unit, split when it is longer than 80 columns.
#pragma once

#include "listers/elemlist/element_listing.h"

namespace elemlist {

// Writes the line up to its last non-blank column ("1" in column 1 becomes a
// blank).  A line of more than 80 columns is written as columns 1-75 and a
// second line of 12 blanks and the rest.  Gives the number of lines written.
int type2(int io, ListingLine& line);

}  // namespace elemlist
