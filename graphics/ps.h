// The PostScript page writer: one landscape page in a file, written through
// unit 25, scaled and placed by the shared block coltag.
//
//   coltag = {...};  psopen("KELVA.PS");  pstxts(10.0f);  setcol(2);
//   psmov(x, y);  psdrw(x, y);  pstext(x, y, "Q1  ");  pscls();
#pragma once

#include <string_view>

#include "graphics/coltag.h"

namespace graphics::ps {

constexpr int kPsUnit = 25;

// Creates the file anew and writes its opening lines; a page still open is
// closed first.
void psopen(std::string_view name);
// Strokes, ends the page and closes the file.
void pscls();
void psmov(float x, float y);
void psdrw(float x, float y);
// The text is shown at its full length, trailing blanks included.
void pstext(float x, float y, std::string_view text);
void pstxts(float size);
void pslinw(float width);
// Colour 0 to 7 of the PostScript table; nothing on a black page or for
// another index.  True when a colour record was written.
bool setcol(int icol);
void psflush();

// Creates (or empties) the file and writes its first line.
void inips(std::string_view name, std::string_view header);

// The text as it goes inside a PostScript string: "(", ")" and "\" escaped.
std::string ps_string(std::string_view text);

}  // namespace graphics::ps
