// A test of a probe program's window on a private Xvfb: the server, the
// test driver, the probe with its window, and a screenshot of a failure.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/graphics/x11_driver.h"
#include "tests/support/child_process.h"

namespace graphics_test {

class ProbeWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the probe `argv` on the server, has it carry out `open` and
  // waits until its window titled `title` is viewable.
  void open_probe_window(const std::vector<std::string>& argv, const std::string& open,
                         const std::string& title);
  // Sends a command and waits for its "ok".
  void command(const std::string& line);

  Xvfb server_;
  std::unique_ptr<X11Driver> x_;
  std::unique_ptr<suite_test::ChildProcess> probe_;
  Window window_ = 0;
};

}  // namespace graphics_test
