// A pen that writes down what a figure asks of it, one line per call, so
// that a figure can be tested as calls rather than as page bytes or
// pixels: "move 352.38 273.65", "draw ...", "text 16.00 21.05 z=  1.5",
// "colour 3", "size 1.000000", "width 2.000000", "flush", "erase".
// Coordinates have two decimals; a text is shown without its trailing
// blanks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "graphics/pen.h"

namespace suite_test {

class RecordingPen final : public graphics::Pen {
 public:
  void move(float x, float y) override;
  void draw(float x, float y) override;
  void text(float x, float y, std::string_view text) override;
  void colour(int index) override;
  void text_size(float size) override;
  void line_width(float width) override;
  void flush() override;
  void erase() override;

  std::vector<std::string> calls;

 private:
  void add_point(const char* what, float x, float y);
};

}  // namespace suite_test
