// FOR013.DAT, the fit table (FitTableFile): 28-byte records, each opened by a
// 4-character key.  "CHI2" opens a fit step (its chi-squared in the first
// real), "NOFI" stands alone in a run without fit, any other key is the label
// of a fit-constraint entry.
#pragma once

#include <string_view>

#include "common/record.h"
#include "plotfiles/fit_constraint_entry.h"

namespace plotfiles {

inline constexpr int kFitTableUnit = 13;
inline constexpr std::string_view kFitTableFileName = "FOR013.DAT";
inline constexpr std::string_view kFitStepKey = "CHI2";
inline constexpr std::string_view kNoFitKey = "NOFI";

enum class FitTableRecordKind { kStep, kNoFit, kConstraint };

void write_fit_step_record(int unit, float CHI);
void write_fit_constraint_record(int unit, const FitConstraintEntry& entry);
void write_no_fit_record(int unit);

// Reads any record of the file into the entry's layout (the key in LABF, the
// chi-squared of a step in ZZ).
rec::IoStatus read_fit_table_record(int unit, rec::Alt alt, FitConstraintEntry& record);
FitTableRecordKind fit_table_record_kind(const FitConstraintEntry& record);

}  // namespace plotfiles
