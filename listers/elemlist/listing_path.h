// The listing path of both element listers: ZEM's listing FOR002.DAT on the
// terminal from the plotted run's page on, then on request all its element
// lines into ELEMENT.DAT and to the printer.
#pragma once

#include <string_view>

namespace elemlist {

struct ListingProgram {
  // Message when FOR002.DAT is missing or cannot be read.
  std::string_view run_first;
  // Takes over when FOR002.DAT is Kelvarion's binary element file; it ends
  // the program.
  void (*on_binary)();
};

[[noreturn]] void listing_path(const ListingProgram& program);

}  // namespace elemlist
