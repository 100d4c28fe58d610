// FOR000.DAT fixtures written with the file's own definition.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "plotfiles/second_order_file.h"
#include "tests/listers_terminal/lister_dir.h"

namespace listers_terminal_test {

// An element with the given components, each ((i, j, k), value).
struct Component {
  // Indices of one Tijk coefficient, as passed to component_index.
  int i, j, k;
  float value;
};

// Builds one matrix record; components that are not listed keep the values of a default MAT.
inline plotfiles::MatrixRecord matrix_element(int itype, float z, std::string_view label,
                                              float totrot,
                                              std::initializer_list<Component> components) {
  plotfiles::MatrixRecord record;
  record.ITYPE = itype;
  record.Z = z;
  record.LABEL = label;
  record.TOTROT = totrot;
  for (const Component& c : components) {
    // component_index counts from 1, so one is subtracted to index MAT from 0.
    record.MAT[static_cast<std::size_t>(plotfiles::component_index(c.i, c.j, c.k) - 1)] = c.value;
  }
  return record;
}

// Writes through unit 41 a header whose XDIME words are all MM, then one record per element in the
// given order, and closes the unit before the program reads the file.
inline void write_second_order_file(const ListerDir& dir,
                                    const std::vector<plotfiles::MatrixRecord>& elements,
                                    std::string_view name = "FOR000.DAT") {
  constexpr int kUnit = 41;
  rec::open(kUnit, dir.file(name), rec::OpenStatus::kUnknown, rec::Form::kUnformatted);
  plotfiles::SecondOrderHeader header;
  for (auto& word : header.XDIME) word = "MM";
  plotfiles::write_second_order_header(kUnit, header);
  for (const auto& element : elements) plotfiles::write_matrix_record(kUnit, element);
  rec::close(kUnit);
}

}  // namespace listers_terminal_test
