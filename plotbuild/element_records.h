// Kelvarion's element records turned into the element table: the unit tags
// of the header, the dispatch on each record's type code, the row fill and
// the rotated-frame correction.
#pragma once

#include <array>
#include <cstdint>

#include "plotbuild/build_run.h"
#include "plotfiles/element_trace_file.h"

namespace plotbuild {

// Values that earlier records set for the later ones.
struct DispatchState {
  float G2 = 10.0F;
  float XK1 = 0.5F;
  float XK2 = 0.0F;
  float R1INV = 0.0F;
  float R2INV = 0.0F;
  std::int32_t EQUAD = 0;
  std::int32_t IBC = 0;
  float ZROT = 0.0F;
  std::int32_t IZROT = 0;
};

enum class RecordOutcome {
  kDone,                // go on with the next record
  kLimitReached,        // the 2000th row is stored
  kTooManyConstraints,  // a 201st fit constraint
  kTooManyShifts,       // a 101st shift or slit entry
  kTooManyLabels,       // a 2001st varied-parameter label
  kLabelCountTooLarge,  // a fit step with more than 14 labels
  kUnreadable,          // a record that cannot be read
};

// Unit tags from the header words, converted to their lower-case forms.
void take_unit_tags(const plotfiles::TraceHeaderRecord& header, UnitTags& units);

// Applies one record to the run.
RecordOutcome dispatch_record(const plotfiles::TraceElementRecord& record, DispatchState& state,
                              BuildRun& run);

// True when the record would make a row (used past the element limit).
bool makes_element(const plotfiles::TraceElementRecord& record, const BuildRun& run);

// Reads the element records that follow the header on `unit` and applies
// them in turn, up to the end of the file (kDone), the element limit
// (kLimitReached, with run.IT set when another element record follows) or
// the first record that cannot be read or that the tables cannot take.
RecordOutcome read_element_records(int unit, BuildRun& run);

// Copies a record's beam words into row `row` (0-based) of the table.
void fillin(float ZS, const std::array<float, 17>& SIG, const std::array<float, 13>& RM,
            ElementTable& table, std::int32_t row);

// Rotates the transverse columns of every row with a nonzero roll ZRO back
// into the unrolled frame.
void rotated_frame_correction(ElementTable& table);

}  // namespace plotbuild
