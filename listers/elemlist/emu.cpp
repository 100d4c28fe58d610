#include "listers/elemlist/emu.h"

#include <vector>

#include "common/record.h"
#include "listers/elemlist/element_report.h"
#include "listers/elemlist/type1.h"
#include "plotfiles/element_table.h"
#include "plotfiles/plot_label_file.h"

namespace elemlist {
namespace {

constexpr int kScreenLines = 22;

// The listing's rows with their units.
struct Listing {
  RowUnits units;
  std::vector<ElementRow> rows;  // the elements, then the total row
};

// The rows of the element table, or false when there is no usable run.
bool read_rows(Listing& listing) {
  constexpr int unit = plotfiles::kElementTableUnit;
  if (!rec::open(unit, plotfiles::kElementTableFileName, rec::OpenStatus::kOld,
                 rec::Form::kUnformatted, rec::Access::kSequential, rec::kErrAlt)
           .ok()) {
    return false;
  }
  plotfiles::ElementTableFile stored;
  if (!plotfiles::read_element_table(unit, plotfiles::HeaderPart::kPrefix, stored)) return false;
  const plotfiles::TableHeaderRecord& header = stored.header;
  listing.units.dim1 = plotfiles::shown_length_unit(header.DIM1);
  listing.units.dim2 = plotfiles::shown_transverse_unit(header.DIM2);
  listing.units.dim4 = header.DIM4;
  listing.units.dim5 = header.DIM5;
  for (const plotfiles::ElementColumns& e : stored.elements) {
    listing.rows.push_back({e.TITEL, e.LABEL, e.LENG, e.AP, e.B, e.XN, e.ANG});
  }
  listing.rows.push_back({kLengthRow, "", 0, 0, 0, 0, 0});
  return true;
}

// One pass over the rows; on the terminal with a continue prompt after each
// screenful but the last.  False when the input ends at that prompt.
bool pass(int io, const Listing& listing) {
  float totleng = 0;
  int count = 0;
  for (std::size_t i = 0; i < listing.rows.size(); ++i) {
    type1(io, listing.rows[i], listing.units, totleng, count);
    if (io == rec::kStdOutUnit && count > kScreenLines && i + 1 < listing.rows.size()) {
      count = 0;
      rec::write(rec::kStdOutUnit, "('<CR> for continue ',$)");
      rec::Text<10> answ;
      if (!rec::read(rec::kStdInUnit, "(A)", rec::kErrEndAlt, answ).ok()) return false;
    }
  }
  return true;
}

// The answer to a question; false at the end of the input.
bool ask(std::string_view question, rec::Text<10>& answ) {
  rec::write(rec::kStdOutUnit, question);
  return rec::read(rec::kStdInUnit, "(A)", rec::kErrEndAlt, answ).ok();
}

}  // namespace

void emu() {
  Listing listing;
  if (!read_rows(listing)) {
    rec::message("Run Kelvarion first");
    return;
  }
  if (!pass(rec::kStdOutUnit, listing)) return;
  rec::Text<10> answ;
  if (!ask("(' ===> Output to file ELEMENT.DAT [Y/N] ? ',$)", answ)) return;
  if (answ[0] != 'Y' && answ[0] != 'y') return;

  rec::open(kReportUnit, kReportFileName, rec::OpenStatus::kUnknown);
  constexpr int label_unit = plotfiles::kPlotLabelUnit;
  rec::open(label_unit, plotfiles::kPlotLabelFileName, rec::OpenStatus::kOld);
  rec::Text<80> ueber;  // the report title: line 2 of the plot label file
  if (!rec::read(label_unit, "(A79)", rec::kErrAlt, ueber).ok()) {
    rec::message("Run Kelvarion first");
    return;
  }
  rec::read(label_unit, "(A79)", ueber);
  rec::close(label_unit);
  rec::rewind(kReportUnit);
  rec::write(kReportUnit, "(1X,A,/,/)", ueber);
  pass(kReportUnit, listing);
  rec::close(kReportUnit);

  if (!ask("(' ===> Output to printer [Y/N] ? ',$)", answ)) return;
  if (answ == "Y" || answ == "y") rec::shell(kPrintReport);
}

}  // namespace elemlist
