#include <algorithm>

#include "listers/tables/frame.h"
#include "listers/tables/tables.h"
#include "plotfiles/element_table_file.h"
#include "plotfiles/fit_table_file.h"

namespace tables {
namespace {

using plotfiles::ElementTableFile;

const TableInfo kFitsTable{"(' ',A1,'[0J',24X,'FIT CONDITIONS',/)", "(/,25X,'FIT CONDITIONS',/)",
                           "FITS.DAT"};

// The lister keeps at most this many varied-parameter labels, fewer than
// the element table may hold.
constexpr int kVariedLabelCapacity = 1000;

// JMAX, ICH, LABVS, IREM and FAIL from records 5 and 6 of FOR015.DAT; false
// when a count is negative or beyond its capacity.
bool read_fit_steps(ElementTableFile& steps) {
  using plotfiles::kElementTableUnit;
  rec::open(kElementTableUnit, plotfiles::kElementTableFileName, rec::OpenStatus::kOld,
            rec::Form::kUnformatted);
  for (int record = 1; record <= 4; ++record) rec::read_record(kElementTableUnit);
  const plotfiles::TableRecordsStatus status =
      plotfiles::read_varied_parameter_records(kElementTableUnit, rec::kNoAlt, steps);
  rec::close(kElementTableUnit);
  return status.ok();
}

// The chi-squared line of fit step j (from 1) and its varied-parameter line
// with the labels first..IREM(j); `first` moves on to the next step's.  Only
// labels that the file holds, and none past the table's 1000, are listed; a
// step that the file has no data for shows no label.  False when the
// listing stops at a continue prompt.
bool write_fit_step(TableFrame& frame, const ElementTableFile& steps, int j, float chi2,
                    int& first) {
  const std::size_t step = static_cast<std::size_t>(j - 1);
  const bool known = step < steps.IREM.size() && step < steps.FAIL.size();
  if (known && steps.FAIL[step] != 0) {
    rec::write(frame.out(), "(' CHI**2=',E12.5,'         *FAILED*')", chi2);
  } else {
    rec::write(frame.out(), "(' CHI**2=',E12.5)", chi2);
  }
  if (!frame.paging_check()) return false;
  const int last = known ? steps.IREM[step] : first - 1;
  const int shown = std::min({last, static_cast<int>(steps.LABVS.size()), kVariedLabelCapacity});
  rec::FormattedWriter line(frame.out(), "(' *VAR* :',10(1X,A4,','))");
  for (int s = std::max(first, 1); s <= shown; ++s) {
    line.put(steps.LABVS[static_cast<std::size_t>(s - 1)]);
  }
  line.finish();
  frame.count();
  first = last + 1;
  return frame.paging_check();
}

}  // namespace

Next list_fits(Session& session) {
  TableFrame frame(session, kFitsTable);
  frame.heading();
  int j = 0;
  int first = 1;
  ElementTableFile steps;
  bool steps_read = false;
  using plotfiles::kFitTableUnit;
  rec::open(kFitTableUnit, plotfiles::kFitTableFileName, rec::OpenStatus::kOld,
            rec::Form::kUnformatted);
  plotfiles::FitConstraintEntry r;
  for (;;) {
    const rec::IoStatus status =
        plotfiles::read_fit_table_record(kFitTableUnit, rec::kErrEndAlt, r);
    if (status.end_of_file()) break;
    frame.count();
    const plotfiles::FitTableRecordKind kind = plotfiles::fit_table_record_kind(r);
    if (status.error() || kind == plotfiles::FitTableRecordKind::kNoFit) {
      frame.no_data();
      frame.paging_check();
      break;
    }
    if (kind == plotfiles::FitTableRecordKind::kConstraint) {
      rec::write(frame.out(), "(1X,A4,F14.4,2H /,F7.5,5X,1H(,F10.5,2H ),F10.3,F9.0,F5.0)", r.LABF,
                 r.CON, r.DEL, r.VAL, r.ZZ, r.F1, r.F2);
      if (!frame.paging_check()) break;
      continue;
    }
    if (++j > plotfiles::kMaxFitSteps) continue;
    if (!steps_read) {
      if (!read_fit_steps(steps)) {
        rec::message("FOR015.DAT holds a fit step or label count that cannot be listed.");
        return Next::kExit;
      }
      steps_read = true;
    }
    if (!write_fit_step(frame, steps, j, r.ZZ, first)) break;
  }
  rec::rewind(kFitTableUnit);
  frame.end();
  return Next::kKeywordField;
}

}  // namespace tables
