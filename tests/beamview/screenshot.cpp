/*
 * Saves the X root window as a PNG named after the running test, under the build's screenshots
 * directory, only when googletest reports that the test has failed.
 */
#include "screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "tests/graphics/x11_driver.h"

namespace viewer_test {

void keep_screenshot_of_failure(x11test::X11Driver& x) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (test == nullptr || !test->result()->Failed()) return;
  const std::string shots = SUITE_TEST_BIN_DIR "/screenshots";
  std::filesystem::create_directories(shots);
  const std::string path = shots + "/" + test->test_suite_name() + "." + test->name() + ".png";
  if (x.save_png(x.root(), path)) std::cerr << "screenshot: " << path << "\n";
}

}  // namespace viewer_test
