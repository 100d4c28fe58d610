/*
 * The main picture's functions do nothing yet, except that draw_main_display erases the window and
 * selects colour 1, and last_z_range returns a default range.
 */
#include "beamview/picture.h"

#include "graphics/xwi.h"

namespace beamview {

// Not built yet: an empty picture.
void draw_main_display(const WindowScale&, const SecondOrderCodes*) {
  xwi::erase();
  xwi::set_col(1);
}
ZRange last_z_range() {
  return {};
}
void repaint_last_curves(const WindowScale&) {}
void draw_new_run(const WindowScale&) {}
void displaps(std::int32_t, const SecondOrderCodes&, std::int32_t, std::int32_t, std::int32_t) {}

}  // namespace beamview
