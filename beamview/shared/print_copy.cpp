/*
 * Hands the keyboard to the terminal while the page is written and printed, then takes it back.
 */
#include "beamview/shared/print_copy.h"

#include "common/record.h"
#include "graphics/xwi.h"

namespace beamview {

void print_copy(std::string_view print_command, const std::function<void()>& write_page) {
  graphics::xwi::vt220_pop();
  write_page();
  (void)rec::shell(print_command);
  graphics::xwi::vt220_push();
}

}  // namespace beamview
