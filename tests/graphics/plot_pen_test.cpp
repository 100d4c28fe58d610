// The plot-unit pen: points and texts scaled to the device, everything
// else passed on as it stands, device() untouched.
#include "graphics/plot_pen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_pen.h"

namespace {

TEST(PlotPen, ScalesPointsAndPassesTheRestOn) {
  suite_test::RecordingPen device;
  graphics::PlotPen pen(device, 0.8f, 0.5f);
  pen.move(100.0f, 200.0f);
  pen.draw(-50.0f, 10.0f);
  pen.text(10.0f, 20.0f, "Q1");
  pen.colour(3);
  pen.text_size(10.0f);
  pen.line_width(0.45f);
  pen.flush();
  pen.erase();
  pen.device().draw(pen.device_x(100.0f) + 5.0f, pen.device_y(200.0f) + 5.0f);
  EXPECT_EQ(device.calls,
            (std::vector<std::string>{"move 80.00 100.00", "draw -40.00 5.00", "text 8.00 10.00 Q1",
                                      "colour 3", "size 10.000000", "width 0.450000", "flush",
                                      "erase", "draw 85.00 105.00"}));
}

}  // namespace
