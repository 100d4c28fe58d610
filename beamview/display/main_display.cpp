#include "beamview/display/main_display.h"

#include "beamview/display/command_loop.h"
#include "beamview/display/picture.h"
#include "beamview/display/second_order_mode.h"

namespace beamview {

void main_display(const WindowScale& scale) {
  DisplayState state{scale, 0, no_second_order_codes()};
  Answer argument1;
  rec::arg(1, argument1);
  const bool second_order = second_order_mode(argument1);
  if (second_order) state.inf = second_order_codes_of_command_line();
  for (;;) {
    // The copies draw the second-order plot once the window has drawn it.
    const bool complete = draw_main_display(scale, second_order ? &state.inf : nullptr);
    if (second_order && complete) state.secord = 1;
    command_loop(state);
  }
}

}  // namespace beamview
