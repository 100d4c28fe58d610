// The screen of a failed X11 test, kept for a look afterwards.
#pragma once

namespace x11test {
class X11Driver;
}

namespace viewer_test {

// Saves the screen as build/tests/screenshots/SUITE.TEST.png when the
// running test has failed.
void keep_screenshot_of_failure(x11test::X11Driver& x);

}  // namespace viewer_test
