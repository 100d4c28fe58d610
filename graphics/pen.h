// A small drawing interface so that a figure is written once and drawn
// both into the window and onto the PostScript page.
//
// Coordinates are the device's own: window pixels from the lower left, or
// plot units on the page, which the writer scales by the page's coltag.  A
// figure draws in plot units through a PlotPen (plot_pen.h) over one of
// these.  Colours, widths and text sizes are the device's own values; a
// figure takes them from a style table of its device.
#pragma once

#include <string_view>

#include "graphics/coltag.h"

namespace graphics {

class Pen {
 public:
  virtual ~Pen() = default;
  virtual void move(float x, float y) = 0;
  virtual void draw(float x, float y) = 0;
  virtual void text(float x, float y, std::string_view text) = 0;
  // An index of the device's colour table: window 0 to 8, page 0 to 7.
  virtual void colour(int index) = 0;
  // Window: text font 0 to 3; page: Courier size in points.
  virtual void text_size(float size) = 0;
  // The page strokes and sets the width; the window keeps its layer's width.
  virtual void line_width(float width) = 0;
  // Strokes what is drawn so far (page only).
  virtual void flush() = 0;
  // Clears the window; a page starts blank and ignores it.
  virtual void erase() = 0;
};

// Draws through the window layer, in window pixels.
class WindowPen final : public Pen {
 public:
  void move(float x, float y) override;
  void draw(float x, float y) override;
  void text(float x, float y, std::string_view text) override;
  void colour(int index) override;
  void text_size(float size) override;
  void line_width(float) override {}
  void flush() override {}
  void erase() override;

 private:
  int font_ = 0;
};

// Draws one PostScript page, from the constructor to close().
//
// Setting a width or colour, a text and a flush stroke the path, which
// leaves PostScript without a current point; a draw that follows one of
// them first moves to where the pen stands, so that no figure has to.
class PsPen final : public Pen {
 public:
  // Creates the file anew, placed and scaled by `page`.
  PsPen(std::string_view file, const ps::Coltag& page);
  ~PsPen() override;
  PsPen(const PsPen&) = delete;
  PsPen& operator=(const PsPen&) = delete;

  void move(float x, float y) override;
  void draw(float x, float y) override;
  void text(float x, float y, std::string_view text) override;
  void colour(int index) override;
  void text_size(float size) override;
  void line_width(float width) override;
  void flush() override;
  void erase() override {}
  // Ends the page and closes the file; the destructor does it otherwise.
  void close();

 private:
  float x_ = 0.0f;
  float y_ = 0.0f;
  bool current_point_ = false;
  bool open_ = true;
};

}  // namespace graphics
