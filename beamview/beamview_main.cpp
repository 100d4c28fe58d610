// beamview: the beam-line display and the phase-space ellipse viewers.
#include "beamview/startup.h"
#include "common/record.h"

int main(int argc, char** argv) {
  rec::start(argc, argv);
  beamview::start_mode();
}
