// The block cursor of beamview's prompt line: a solid red block 20 pixels
// wide in the strip along the window's top edge, cut off at the top when
// the prompt stands close to it.  Where it stands tells one prompt from the
// next: it moves right with every character typed and starts again at the
// end of the next prompt's text.
#pragma once

#include <X11/Xlib.h>

#include <optional>

#include "tests/graphics/x11_driver.h"

namespace snapshot {

// The cursor's left edge in window pixels, when the window holds the
// keyboard and shows the cursor.
std::optional<int> prompt_cursor(graphics_test::X11Driver& x, Window window);

}  // namespace snapshot
