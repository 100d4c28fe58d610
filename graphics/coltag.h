// The shared block coltag: how the PostScript writer scales and places a page.
// The plot routines fill it before they open the page.
#pragma once

#include <cstdint>

namespace graphics::ps {

struct Coltag {
  std::int32_t colour = 0;  // 0: setcol writes nothing, the whole page is black
  float xfac = 0.0f;        // factor on every x of a move, draw or text record
  float yfac = 0.0f;        // factor on every y of a move, draw or text record
  float xtrans = 0.0f;      // x of the page translation line
  float ytrans = 0.0f;      // y of the page translation line
  float tsize = 0.0f;       // text size; the plot routines pass it to pstxts
};

extern Coltag coltag;

}  // namespace graphics::ps
