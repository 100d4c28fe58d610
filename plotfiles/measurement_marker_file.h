// FOR014.DAT, the measurement markers (MeasurementMarkerFile): a first record
// with the three marker flags, then one record per marker.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/record.h"

namespace plotfiles {

inline constexpr int kMeasurementMarkerUnit = 14;
inline constexpr std::string_view kMeasurementMarkerFileName = "FOR014.DAT";

struct MeasurementFlagRecord {
  std::int32_t MEASX = 0;
  std::int32_t MEASY = 0;
  std::int32_t MEASD = 0;
};

struct MeasurementMarkerRecord {
  std::int32_t ITYP = 0;  // 1 horizontal, 2 vertical, 3 other
  std::int32_t IXP = 0;   // plot units
  std::int32_t IYP = 0;
};

void write_measurement_flags(int unit, const MeasurementFlagRecord& record);
rec::IoStatus read_measurement_flags(int unit, rec::Alt alt, MeasurementFlagRecord& record);
void write_measurement_marker(int unit, const MeasurementMarkerRecord& record);
rec::IoStatus read_measurement_marker(int unit, rec::Alt alt, MeasurementMarkerRecord& record);

}  // namespace plotfiles
