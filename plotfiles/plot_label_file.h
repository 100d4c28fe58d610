// FOR009.DAT, the plot labels (PlotLabelFile), a text file: the header line,
// the plot title, the title height IYTIT and the value-display flag ISPEZ2,
// one line per labelled magnet and, in a run with slits, the slit section
// marker line (2000.0 alone) and one line per labelled slit.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/record.h"

namespace plotfiles {

inline constexpr int kPlotLabelUnit = 9;
inline constexpr std::string_view kPlotLabelFileName = "FOR009.DAT";

inline constexpr std::string_view kPlotHeaderLayout =
    "(' Zmin=',F6.2,1X,A2,' Zmax=',F6.2,1X,A2,' Xmax=',F5.1,1X,A2,' Ymax=',F5.1,1X,A2,' Ap *',"
    "F5.2,1X,A9,1X,A8)";
inline constexpr std::string_view kMagnetLabelLayout = "(F10.1,6X,A4,1X,A10)";
inline constexpr std::string_view kSlitLabelLayout = "(F10.1,6X,A4,1X,F10.5)";
inline constexpr float kSlitLabelMark = 2000.0F;
// Readers take a position above this as the slit section marker.
inline constexpr float kSlitLabelThreshold = 1500.0F;

// What the header line shows.
struct PlotHeader {
  float ZMIN = 0.0F;
  float ZMAX = 0.0F;
  float XMPL = 0.0F;
  float YMPL = 0.0F;
  float APFAC = 0.0F;
  rec::Text<2> DIM1;
  rec::Text<2> DIM2;
  rec::Text<9> date;  // the first 9 characters of the date text
  rec::Text<8> time;  // the first 8 characters of the time text
};

// The header line, columns 1-87 filled and 88-90 blank.
rec::Text<90> plot_header_line(const PlotHeader& header);

// Lines 1 and 2 ("(A)") and lines 3 and 4 ("(I10)").
void write_plot_text_line(int unit, const rec::Text<90>& text);
rec::IoStatus read_plot_text_line(int unit, rec::Alt alt, rec::Text<90>& text);
void write_plot_integer_line(int unit, std::int32_t value);
rec::IoStatus read_plot_integer_line(int unit, rec::Alt alt, std::int32_t& value);

struct MagnetLabelLine {
  float ZP = 0.0F;  // centre in plot units
  rec::Text<4> LABEL;
  rec::Text<10> BASCII;  // field by "(F10.5)", the 10th character the bend flag
};

void write_magnet_label_line(int unit, const MagnetLabelLine& line);
rec::IoStatus read_magnet_label_line(int unit, rec::Alt alt, MagnetLabelLine& line);

// A label line as the display reads it: the position, the label and the
// characters from column 23 on, which are BASCII after its first character
// (seven value characters, one more, the bend flag).  A slit label line is
// read with seven of them, which it leaves blank.
struct ShownLabelLine {
  float p = 0.0F;
  rec::Text<4> LABEL;
  rec::Text<9> values;
};

rec::IoStatus read_shown_magnet_label(int unit, rec::Alt alt, ShownLabelLine& line);
rec::IoStatus read_shown_slit_label(int unit, rec::Alt alt, ShownLabelLine& line);

// The slit section marker line: 2000.0 alone, 10 characters.
void write_slit_label_marker(int unit);
// A slit's position and label, 20 characters.
void write_slit_label_line(int unit, float ZP, const rec::Text<4>& LABEL);

}  // namespace plotfiles
