/*
 * Two helpers for the plot steps: a vertical column of single characters at device x and plot y,
 * and reconnecting a plot file at its start.
 */
#include "beamview/beam_line/figure.h"

namespace beamview {

void character_column(Figure& f, float x, std::string_view text, float base, Column order,
                      std::span<const float> lift) {
  const auto n = static_cast<int>(text.size());
  for (int k = 0; k < n; ++k) {
    // For "ABC" with kUp, C is drawn first at base - 45, then B, then A at base - 15.
    const int j = order == Column::kDown ? k + 1 : n - k;
    float y = base - 15.0f * static_cast<float>(j);
    if (!lift.empty()) y += lift[static_cast<std::size_t>(j - 1)];
    f.pen.device().text(x, f.pen.device_y(y), text.substr(static_cast<std::size_t>(j - 1), 1));
  }
}

void open_plot_file(int unit, std::string_view name, rec::Form form) {
  rec::close(unit);  // a drawing reads its files from the start
  rec::open(unit, name, rec::OpenStatus::kOld, form);
}

}  // namespace beamview
