/*
 * Keeps a PNG of the whole screen when the running test has failed, named after its suite and test
 * under the build's screenshots directory, and reports the path on standard error. It does nothing
 * outside a test or after a passing one, and a failed capture reports nothing.
 */
#include "tests/graphics/screenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

#include "tests/graphics/x11_driver.h"

namespace graphics_test {

void keep_screenshot_of_failure(X11Driver& x) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // No test is running during global setup or teardown, and only a failure is worth a picture.
  if (test == nullptr || !test->result()->Failed()) return;
  // A parameterised test's name holds slashes.
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  std::replace(name.begin(), name.end(), '/', '_');
  // SUITE_TEST_BIN_DIR is a string literal joined to "/screenshots" at compile time.
  const std::string shots = SUITE_TEST_BIN_DIR "/screenshots";
  std::filesystem::create_directories(shots);
  const std::string path = shots + "/" + name + ".png";
  if (x.save_png(x.root(), path)) std::cerr << "screenshot: " << path << "\n";
}

}  // namespace graphics_test
