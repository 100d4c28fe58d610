// elemlist: the elements of the last run on the terminal, into ELEMENT.DAT
// and to the printer; from ZEM's listing FOR002.DAT, or from the element
// table when FOR002.DAT is Kelvarion's binary element file.
#include "common/record.h"
#include "listers/elemlist/emu.h"
#include "listers/elemlist/listing_path.h"

namespace {

[[noreturn]] void table_path() {
  elemlist::emu();
  rec::stop();
}

}  // namespace

int main(int argc, char** argv) {
  rec::start(argc, argv);
  elemlist::listing_path({"Run Kelvarion first.", table_path});
}
