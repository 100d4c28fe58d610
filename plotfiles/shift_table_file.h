// FOR018.DAT, the axis shifts and slits (ShiftTableFile): one 38-byte record
// per entry, with the kind and z of the element it belongs to.
#pragma once

#include <string_view>

#include "common/record.h"

namespace plotfiles {

inline constexpr int kShiftTableUnit = 18;
inline constexpr std::string_view kShiftTableFileName = "FOR018.DAT";

struct ShiftTableRecord {
  rec::Text<10> TITEL;
  rec::Text<4> LABEL;
  float X0A = 0.0F;
  rec::Text<2> DIM2;  // stands twice in the record
  float X0PA = 0.0F;
  float Y0A = 0.0F;
  float Y0PA = 0.0F;
  float Z = 0.0F;
};

void write_shift_table_record(int unit, const ShiftTableRecord& record);
rec::IoStatus read_shift_table_record(int unit, rec::Alt alt, ShiftTableRecord& record);

}  // namespace plotfiles
