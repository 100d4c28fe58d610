// elemlist2: the element lines of ZEM's listing FOR002.DAT on the terminal,
// into ELEMENT.DAT and to the printer.  Kelvarion's binary element file is
// not listed.
#include "common/record.h"
#include "listers/elemlist/listing_path.h"

namespace {

[[noreturn]] void refuse_binary() {
  rec::message("FOR002 is unformatted, run ZEM first.");
  rec::stop();
}

}  // namespace

int main(int argc, char** argv) {
  rec::start(argc, argv);
  elemlist::listing_path({"FOR002 not found, run ZEM first.", refuse_binary});
}
