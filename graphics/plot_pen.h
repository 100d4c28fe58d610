// Plot units become device units here, for every figure and every device.
//
// A figure draws in plot units through a PlotPen over the device's pen;
// each coordinate is scaled by one multiplication, x by sx and y by sy.
// Where a figure's rule gives a length in device units (a marker's size, a
// legend's offset, a label's distance), it draws on device() at points
// that device_x() and device_y() convert, so that every coordinate keeps
// the arithmetic of its rule.
#pragma once

#include <string_view>

#include "graphics/pen.h"

namespace graphics {

class PlotPen final : public Pen {
 public:
  // sx and sy are device units per plot unit.
  PlotPen(Pen& device, float sx, float sy) : device_(device), sx_(sx), sy_(sy) {}

  float device_x(float x) const { return x * sx_; }
  float device_y(float y) const { return y * sy_; }
  Pen& device() const { return device_; }

  void move(float x, float y) override;
  void draw(float x, float y) override;
  void text(float x, float y, std::string_view text) override;
  void colour(int index) override;
  void text_size(float size) override;
  void line_width(float width) override;
  void flush() override;
  void erase() override;

 private:
  Pen& device_;
  float sx_;
  float sy_;
};

}  // namespace graphics
