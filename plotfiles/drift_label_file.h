// FOR010.DAT, labelled drift ends (DriftLabelFile): a record with the display
// selection and the steerer mode, then one record per labelled drift.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/record.h"

namespace plotfiles {

inline constexpr int kDriftLabelUnit = 10;
inline constexpr std::string_view kDriftLabelFileName = "FOR010.DAT";

struct DriftLabelFlagRecord {
  std::int32_t ISPEZ = 0;
  std::int32_t ILABS = 0;
};

struct DriftLabelRecord {
  float ZP = 0.0F;  // the drift's end in plot units
  rec::Text<4> LABEL;
};

void write_drift_label_flags(int unit, const DriftLabelFlagRecord& record);
rec::IoStatus read_drift_label_flags(int unit, rec::Alt alt, DriftLabelFlagRecord& record);
void write_drift_label(int unit, const DriftLabelRecord& record);
rec::IoStatus read_drift_label(int unit, rec::Alt alt, DriftLabelRecord& record);

}  // namespace plotfiles
