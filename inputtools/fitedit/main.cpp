// fitedit: lists, inserts, deletes, activates and deactivates the fit
// sequences of FOR001.DAT and moves its "*PLOT*" marker.
#include "common/record.h"
#include "inputtools/fitedit/session.h"

int main(int argc, char** argv) {
  rec::start(argc, argv);
  fitedit::run();
}
