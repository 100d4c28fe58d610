// secordtab: which second-order effects dominate the beam at an element.
// The user picks an element of FOR000.DAT by z, by label, or as the next or
// previous one; for each beam coordinate the six components Tijk*Xj*Xk of
// largest magnitude are listed with their codes.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "common/record.h"
#include "listers/secordtab/component_picks.h"
#include "plotfiles/second_order_file.h"

namespace {

constexpr int kFileUnit = plotfiles::kSecondOrderUnit;

// Element names by type code; a code without a name shows blanks.
rec::Text<10> element_name(std::int32_t itype) {
  switch (itype) {
    case 1:
      return "*BEAM*    ";
    case 2:
      return "*ROTAT*   ";
    case 3:
      return "*DRIFT*   ";
    case 4:
      return "*BEND*    ";
    case 5:
      return "*QUAD*    ";
    case 11:
      return "*ACC*     ";
    case 18:
      return "*SEXT*    ";
    case 19:
      return "*SOLO*    ";
    case 20:
      return "*Z RO*    ";
    case 21:
      return "*WIEN*    ";
    default:
      return "";
  }
}

// The file, read sequentially; `read` counts the element records read since
// the header, so that a step back never reaches the header.
struct MatrixFile {
  int read = 0;

  void restart() {
    rec::rewind(kFileUnit);
    plotfiles::SecondOrderHeader header;
    plotfiles::read_second_order_header(kFileUnit, rec::kNoAlt, header);
    read = 0;
  }
};

// True when the value needs more than the ten positions of F10.4.
bool too_wide(float value) {
  rec::Text<10> field;
  rec::write(field, "(F10.4)", value);
  return field[0] == '*';
}

void write_coordinate(int i, const plotfiles::MatrixRecord& element) {
  std::array<float, plotfiles::kRowComponents> row{};
  for (int n = 1; n <= plotfiles::kRowComponents; ++n) {
    const plotfiles::ComponentPair pair = plotfiles::component_pair(n);
    row[static_cast<std::size_t>(n - 1)] = plotfiles::component_value(element, i, pair.j, pair.k);
  }
  const secordtab::RowPicks picks = secordtab::pick_largest(row);
  if (picks.count == 0) return;
  const auto shown = std::span(picks.picks).first(static_cast<std::size_t>(picks.count));

  rec::FormattedWriter labels(6, "(/,6(4X,A1,I1,I2,I1,A1,3X))");
  for (const secordtab::Pick& pick : shown) {
    const plotfiles::ComponentPair pair = plotfiles::component_pair(pick.position);
    labels.put("*").put(i).put(pair.j).put(pair.k).put("*");
  }
  labels.finish();

  bool wide = false;
  for (const secordtab::Pick& pick : shown) wide = wide || too_wide(pick.value);
  rec::FormattedWriter values(6, wide ? "(6(G10.3,3X))" : "(6(F10.4,3X))");
  for (const secordtab::Pick& pick : shown) values.put(pick.value);
  values.finish();
}

void write_table(const plotfiles::MatrixRecord& element) {
  rec::write(6, "(/,4X,A10,F7.3,' m',7X,A4)", element_name(element.ITYPE), element.Z,
             element.LABEL);
  for (int i = 1; i <= plotfiles::kMatrixRows; ++i) write_coordinate(i, element);
}

// Reads on from the current position for the first element at or beyond
// `zin` or with `label`, wrapping once to the first element.  Not found or a
// broken record: back at the first element, false.
bool search(MatrixFile& file, float zin, const rec::Text<4>& label,
            plotfiles::MatrixRecord& element) {
  bool wrapped = false;
  for (;;) {
    const int status = plotfiles::read_matrix_record(kFileUnit, rec::kErrEndAlt, element);
    if (status < 0 && !wrapped) {
      wrapped = true;
      file.restart();
      continue;
    }
    if (status < 0) rec::write(6, "(' z groesser als zmax oder unbekanntes Label.')");
    if (status != 0) {
      file.restart();
      return false;
    }
    ++file.read;
    if (element.Z >= zin || element.LABEL == label) return true;
  }
}

void answer(MatrixFile& file, const rec::Text<20>& input) {
  float zin = 0;
  rec::Text<4> label = "%%%%";
  if (rec::read(input.view(), "(F20.0)", rec::kErrAlt, zin) != 0) {
    label = input.view();
    zin = 9999.0f;
  } else if (zin < 0) {
    // The element before the last one shown: back over it and its predecessor.
    if (file.read < 2) {
      file.restart();
      return;
    }
    rec::backspace(kFileUnit);
    rec::backspace(kFileUnit);
    file.read -= 2;
  }
  plotfiles::MatrixRecord element;
  if (search(file, zin, label, element)) write_table(element);
}

}  // namespace

int main(int argc, char** argv) {
  rec::start(argc, argv);
  rec::message(" ");
  rec::message("Table of 6 largest second order beam components per coordinate.");
  rec::message("(components = Tijk * Xj * Xk , Xi = initial beam parameters.)");
  rec::message("===============================================================");
  if (rec::open(kFileUnit, plotfiles::kSecondOrderFileName, rec::OpenStatus::kOld,
                rec::Form::kUnformatted, rec::Access::kSequential, rec::kErrAlt) != 0) {
    rec::stop();
  }
  plotfiles::SecondOrderHeader header;
  plotfiles::read_second_order_header(kFileUnit, rec::kNoAlt, header);
  MatrixFile file;
  for (;;) {
    rec::write(6, "(/,' Input: z_coordinate in m or label (<CR>: next, QUIT: exit) ',$)");
    rec::Text<20> input;
    rec::read(5, "(A20)", rec::kNoAlt, input);
    if (input == "QUIT" || input == "quit") rec::stop();
    answer(file, input);
  }
}
