/*
 * Sets up a probe window test: SetUp checks that Xvfb started and connects the driver,
 * open_probe_window starts the probe with DISPLAY on that server, sends its opening command and
 * waits for its titled window to be viewable, and command sends one line and waits for the probe's
 * "ok".
 */
#include "tests/graphics/probe_window.h"

#include <chrono>

#include "tests/graphics/screenshot.h"

namespace graphics_test {
namespace {

constexpr auto kTimeout = std::chrono::seconds(10);

}  // namespace

void ProbeWindowTest::SetUp() {
  ASSERT_TRUE(server_.running()) << "Xvfb did not start";
  x_ = std::make_unique<X11Driver>(server_.display());
}

void ProbeWindowTest::TearDown() {
  // The screenshot is taken before the probe stops, while its window is still on the screen.
  if (x_) keep_screenshot_of_failure(*x_);
  probe_.reset();
  x_.reset();
}

void ProbeWindowTest::open_probe_window(const std::vector<std::string>& argv,
                                        const std::string& open, const std::string& title) {
  probe_ = std::make_unique<suite_test::ChildProcess>(
      argv, suite_test::ChildOptions{.env = {"DISPLAY=" + server_.display()}});
  command(open);
  window_ = x_->find_window(title, kTimeout);
  ASSERT_NE(window_, 0u);
  ASSERT_TRUE(x_->wait_viewable(window_, kTimeout));
}

void ProbeWindowTest::command(const std::string& line) {
  probe_->send(line);
  ASSERT_TRUE(probe_->wait_for_line("ok", kTimeout)) << line;
}

}  // namespace graphics_test
