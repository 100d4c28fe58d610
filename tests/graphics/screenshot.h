// The screen of a failed X11 test, kept for a look afterwards.
#pragma once

namespace graphics_test {

class X11Driver;

// Saves the screen as build/tests/screenshots/SUITE.TEST.png when the
// running test has failed.
void keep_screenshot_of_failure(X11Driver& x);

}  // namespace graphics_test
