// A small drawing interface so that a figure is written once and drawn
// both into the window and onto the PostScript page.  Coordinates are plot
// units; the window pen scales them to pixels, the PostScript writer by the
// factors in coltag.  Colours, text sizes and widths differ between the two
// devices, so each call names the value for both.
#pragma once

#include <string_view>

namespace graphics {

class Pen {
 public:
  virtual ~Pen() = default;
  virtual void move(float x, float y) = 0;
  virtual void draw(float x, float y) = 0;
  virtual void text(float x, float y, std::string_view text) = 0;
  // Window colour 0 to 8, PostScript colour 0 to 7.
  virtual void colour(int window_colour, int ps_colour) = 0;
  // Window text font 0 to 3, PostScript text size in points.
  virtual void text_size(int window_font, float ps_size) = 0;
  virtual void line_width(int window_pixels, float ps_width) = 0;
};

// Draws through the window layer: (x, y) becomes (x * xscale, y * yscale)
// in window pixels.
class WindowPen final : public Pen {
 public:
  WindowPen(float xscale, float yscale) : xscale_(xscale), yscale_(yscale) {}
  void move(float x, float y) override;
  void draw(float x, float y) override;
  void text(float x, float y, std::string_view text) override;
  void colour(int window_colour, int ps_colour) override;
  void text_size(int window_font, float ps_size) override;
  void line_width(int window_pixels, float ps_width) override;

 private:
  float xscale_;
  float yscale_;
  int font_ = 0;
};

// Writes to the open PostScript page.
class PsPen final : public Pen {
 public:
  void move(float x, float y) override;
  void draw(float x, float y) override;
  void text(float x, float y, std::string_view text) override;
  void colour(int window_colour, int ps_colour) override;
  void text_size(int window_font, float ps_size) override;
  void line_width(int window_pixels, float ps_width) override;
};

}  // namespace graphics
