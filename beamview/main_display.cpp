#include "beamview/main_display.h"

#include "common/record.h"

namespace beamview {

// Not built yet: the window stays empty and the program ends.
void main_display(const WindowScale&) {
  rec::stop();
}

}  // namespace beamview
