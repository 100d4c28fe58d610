#include "listers/secordtab/dialogue.h"

#include "common/record.h"
#include "listers/secordtab/component_table.h"
#include "plotfiles/second_order_file.h"

namespace secordtab {
namespace {

constexpr int kFileUnit = plotfiles::kSecondOrderUnit;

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

// Reads on from the current position for the first element at or beyond
// `zin` or with `label`, wrapping once to the first element.  Not found or a
// broken record: back at the first element, false.
bool search(MatrixFile& file, float zin, const rec::Text<4>& label,
            plotfiles::MatrixRecord& element) {
  bool wrapped = false;
  for (;;) {
    const rec::IoStatus status = plotfiles::read_matrix_record(kFileUnit, rec::kErrEndAlt, element);
    if (status.end_of_file() && !wrapped) {
      wrapped = true;
      file.restart();
      continue;
    }
    if (status.end_of_file()) {
      rec::write(rec::kStdOutUnit, "(' z groesser als zmax oder unbekanntes Label.')");
    }
    if (!status.ok()) {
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
  if (!rec::read(input.view(), "(F20.0)", rec::kErrAlt, zin).ok()) {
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

void run() {
  rec::message(" ");
  rec::message("Table of 6 largest second order beam components per coordinate.");
  rec::message("(components = Tijk * Xj * Xk , Xi = initial beam parameters.)");
  rec::message("===============================================================");
  if (!rec::open(kFileUnit, plotfiles::kSecondOrderFileName, rec::OpenStatus::kOld,
                 rec::Form::kUnformatted, rec::Access::kSequential, rec::kErrAlt)
           .ok()) {
    rec::stop();
  }
  plotfiles::SecondOrderHeader header;
  plotfiles::read_second_order_header(kFileUnit, rec::kNoAlt, header);
  MatrixFile file;
  for (;;) {
    rec::write(rec::kStdOutUnit,
               "(/,' Input: z_coordinate in m or label (<CR>: next, QUIT: exit) ',$)");
    rec::Text<20> input;
    rec::read(rec::kStdInUnit, "(A20)", input);
    if (input == "QUIT" || input == "quit") rec::stop();
    answer(file, input);
  }
}

}  // namespace secordtab
