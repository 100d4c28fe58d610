#include "listers/tables/frame.h"
#include "listers/tables/tables.h"
#include "plotfiles/element_kind.h"
#include "plotfiles/shift_table_file.h"

namespace tables {
namespace {

const TableInfo kShiftsTable{
    "(' ',A1,'[0J   TYPE      LABEL      x','          x'           y          y'          z')",
    "(/,28X,'BEAM-AXIS SHIFTS and SLITS',/,/,'    TYPE      LABEL      x','          x'      "
    "     y          y'          z')",
    "SHIFTS.DAT"};

// The type column; a kind without a text of its own shows the kind itself.
rec::Text<12> type_text(const rec::Text<10>& titel) {
  if (titel == plotfiles::kAxisShift) return "*AXIS SHIFT*";
  if (titel == plotfiles::kSlit) return "   *SLIT*   ";
  return titel.view();
}

}  // namespace

Next list_shifts(Session& session) {
  // The count starts at 1, so the first continue prompt comes after 18 rows.
  TableFrame frame(session, kShiftsTable, 1);
  frame.heading();
  using plotfiles::kShiftTableUnit;
  rec::open(kShiftTableUnit, plotfiles::kShiftTableFileName, rec::OpenStatus::kOld,
            rec::Form::kUnformatted);
  plotfiles::ShiftTableRecord r;
  rec::IoStatus status;
  while ((status = plotfiles::read_shift_table_record(kShiftTableUnit, rec::kErrEndAlt, r)).ok()) {
    rec::write(frame.out(), "(' ',A12,'  ',A4,2(F8.2,1X,A2,F8.2,' mrad'),F9.3,' m')",
               type_text(r.TITEL), r.LABEL, r.X0A, r.DIM2, r.X0PA, r.Y0A, r.DIM2, r.Y0PA, r.Z);
    frame.count();
    if (!frame.paging_check()) {
      status = rec::kEndOfFile;
      break;
    }
  }
  // After a failed read the file is left where it stands.
  if (status == rec::kEndOfFile) rec::rewind(kShiftTableUnit);
  if (frame.counted() == 1) frame.no_data();
  frame.end();
  return Next::kKeywordField;
}

}  // namespace tables
