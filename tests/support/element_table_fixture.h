// FOR015.DAT and FOR009.DAT fixtures written with the files' own definitions.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "plotfiles/element_table_file.h"
#include "plotfiles/plot_label_file.h"
#include "work_dir.h"

namespace suite_test {

inline plotfiles::ElementColumns table_element(std::string_view kind, std::string_view label,
                                               float z) {
  plotfiles::ElementColumns e;
  e.TITEL = kind;
  e.LABEL = label;
  e.Z = z;
  return e;
}

struct TableUnits {
  std::string_view dim1 = "M ";
  std::string_view dim2 = "MM";
  std::string_view dim4 = "kG";
  std::string_view dim5 = "GeV ";
};

// A whole element table with these elements and no fit or shift tables;
// `indmax` overrides the count in the header.
inline void write_element_table(const WorkDir& dir,
                                const std::vector<plotfiles::ElementColumns>& elements,
                                TableUnits units = {}, std::optional<int> indmax = std::nullopt) {
  plotfiles::ElementTableFile file;
  const auto n = static_cast<std::int32_t>(elements.size());
  file.header.DIM1 = units.dim1;
  file.header.DIM2 = units.dim2;
  file.header.DIM3 = "PC";
  file.header.DIM4 = units.dim4;
  file.header.DIM5 = units.dim5;
  file.header.DIM6 = "DEG ";
  file.header.INDMAX = indmax.value_or(n);
  file.header.IND = file.header.INDMAX;
  file.elements = elements;
  file.R66.assign(elements.size(), 1.0f);
  file.longitudinal.assign(elements.size(), {});
  file.cross_plane.assign(elements.size(), {});
  file.DIM7 = "CM";
  constexpr int kUnit = 44;
  rec::open(kUnit, dir.file(plotfiles::kElementTableFileName), rec::OpenStatus::kUnknown,
            rec::Form::kUnformatted);
  plotfiles::write_element_table_file(kUnit, file);
  rec::close(kUnit);
}

// The plot label file's header line and title, and its two number lines.
inline void write_plot_labels(const WorkDir& dir, std::string_view title) {
  constexpr int kUnit = 45;
  rec::open(kUnit, dir.file(plotfiles::kPlotLabelFileName), rec::OpenStatus::kUnknown);
  plotfiles::PlotHeader header;
  header.DIM1 = "m ";
  header.DIM2 = "mm";
  plotfiles::write_plot_text_line(kUnit, plotfiles::plot_header_line(header));
  plotfiles::write_plot_text_line(kUnit, title);
  plotfiles::write_plot_integer_line(kUnit, 0);
  plotfiles::write_plot_integer_line(kUnit, 0);
  rec::close(kUnit);
}

}  // namespace suite_test
