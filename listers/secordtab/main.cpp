// secordtab: which second-order effects dominate the beam at an element.
// The user picks an element of FOR000.DAT by z, by label, or as the next or
// previous one; for each beam coordinate the six components Tijk*Xj*Xk of
// largest magnitude are listed with their codes.
#include "common/record.h"
#include "listers/secordtab/dialogue.h"

int main(int argc, char** argv) {
  rec::start(argc, argv);
  secordtab::run();
}
