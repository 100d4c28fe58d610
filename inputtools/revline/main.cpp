// revline: turns the beam line of FOR001.DAT around.
#include "common/record.h"
#include "inputtools/revline/reverser.h"

int main(int argc, char** argv) {
  rec::start(argc, argv);
  revline::run();
}
