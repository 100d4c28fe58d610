/*
 * Two fixed tables of inks, line widths, text sizes and second-order settings, one for the window
 * and one for the paper, are assembled here into a Style. window_style scales by the window's
 * pixels per plot unit and pulls the frame's bottom and right edges one device unit inward.
 * paper_style works in plot units and leaves the scaling to the page. The tables are constexpr,
 * and each call returns a fresh Style, so callers share no state through these functions.
 */
#include "beamview/beam_line/style.h"

#include "plotfiles/plot_frame.h"

namespace beamview {
namespace {

// Window colours: 1 white, 2 red, 3 spring green, 4 blue, 5 cyan.
// Paper colours: 1 black, 2 red, 3 green, 4 cyan, 5 magenta, 6 blue.
constexpr Inks kWindowInks{.frame = 1,
                           .aperture = 2,
                           .bend_aperture = 4,
                           .slit = 1,
                           .drift_marker = 5,
                           .steerer = 3,
                           .measurement = 1,
                           .runs = {1, 2, 3, 5},
                           .dispersion = std::nullopt,
                           .ray = std::nullopt,
                           .new_run = 2,
                           .repainted_run = 1};
// The paper inks differ from the window's only in the drift marker ink and in giving the
// dispersion curves ink 3 and the rays ink 1, where the window leaves both in the file's ink.
constexpr Inks kPaperInks{.frame = 1,
                          .aperture = 2,
                          .bend_aperture = 4,
                          .slit = 1,
                          .drift_marker = 6,
                          .steerer = 3,
                          .measurement = 1,
                          .runs = {1, 2, 3, 5},
                          .dispersion = 3,
                          .ray = 1,
                          .new_run = 2,
                          .repainted_run = 1};

// All widths are zero because the window's pens keep their layer's width; the values are carried
// in the Style but have no effect there.
constexpr Widths kWindowWidths{.frame = 0.0f,
                               .axis = 0.0f,
                               .aperture = 0.0f,
                               .marker = 0.0f,
                               .envelope = 0.0f,
                               .curve_beside_envelope = 0.0f};
// Heavy strokes of 0.9 go to the frame, apertures and envelopes, and half that, 0.45, to axes,
// markers and the curves drawn beside an envelope.
constexpr Widths kPaperWidths{.frame = 0.9f,
                              .axis = 0.45f,
                              .aperture = 0.9f,
                              .marker = 0.45f,
                              .envelope = 0.9f,
                              .curve_beside_envelope = 0.45f};

// The window's text size is a font number and the paper's a point size; both end up in
// Style::text_size.
constexpr float kWindowFont = 1.0f;
constexpr float kPaperPoints = 10.0f;

// The window writes in font 1 and draws the legend up to 950; the page
// keeps its font and strokes every curve.
constexpr SecondOrderStyle kWindowSecondOrder{.label_ink = 1,
                                              .code_inks = {1, 2, 3, 5},
                                              .legend_right = 950,
                                              .text_size = 1.0f,
                                              .stroke_each_curve = false};
// This differs from the window's only in a legend ending at 940 instead of 950, in leaving the
// text size as already set, and in stroking each curve as it ends.
constexpr SecondOrderStyle kPaperSecondOrder{.label_ink = 1,
                                             .code_inks = {1, 2, 3, 5},
                                             .legend_right = 940,
                                             .text_size = std::nullopt,
                                             .stroke_each_curve = true};

}  // namespace

// At WX = 2, for example, the right edge sits at 2·kPlotWidth − 1 device units and the bottom edge
// at 1, both inside the last pixel column and row; a measurement kind is drawn for any flag above
// 0, and each envelope file restarts the pen direction.
Style window_style(float WX, float WY) {
  return Style{.scalx = WX,
               .scaly = WY,
               .ink = kWindowInks,
               .width = kWindowWidths,
               .text_size = kWindowFont,
               .frame_bottom = 1.0f,
               .frame_right = plotfiles::kPlotWidth * WX - 1.0f,
               .frame_outline_first = true,
               .measurement_flag_must_be_one = false,
               .direction_reset_per_file = true,
               .second_order = kWindowSecondOrder};
}

// The scale is 1 in both directions because the page's coltag turns plot units into page units, so
// the frame spans 0 to kPlotWidth directly; here a measurement kind needs its flag to be exactly
// 1, and the pen direction carries over from file to file.
Style paper_style() {
  return Style{.scalx = 1.0f,
               .scaly = 1.0f,
               .ink = kPaperInks,
               .width = kPaperWidths,
               .text_size = kPaperPoints,
               .frame_bottom = 0.0f,
               .frame_right = plotfiles::kPlotWidth,
               .frame_outline_first = false,
               .measurement_flag_must_be_one = true,
               .direction_reset_per_file = false,
               .second_order = kPaperSecondOrder};
}

}  // namespace beamview
