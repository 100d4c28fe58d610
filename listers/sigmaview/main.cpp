// sigmaview: beam centre, sigma-matrix parameters, phase advances and the
// first-order transfer matrix at one element of the current run at a time,
// picked by z, by label, or as the next or previous element.  On request every
// element shown is also written to SIGMA.DAT, which is printed at the end.
#include "common/record.h"
#include "listers/sigmaview/dialogue.h"

int main(int argc, char** argv) {
  rec::start(argc, argv);
  sigmaview::run();
}
