// FOR011.DAT, the magnet table (MagnetTableFile): one record per magnet, 44
// bytes; an electrostatic quadrupole ("*EQUAD*   ") has the 6-character
// field unit " kV/cm" in place of DIM4, which makes its record 48 bytes.
#pragma once

#include <string_view>

#include "common/record.h"

namespace plotfiles {

inline constexpr int kMagnetTableUnit = 11;
inline constexpr std::string_view kMagnetTableFileName = "FOR011.DAT";
inline constexpr std::string_view kEquadFieldUnit = " kV/cm";

struct MagnetTableRecord {
  rec::Text<10> TITEL;
  rec::Text<4> LABEL;
  float LENG = 0.0F;
  rec::Text<2> DIM1;
  float AP = 0.0F;  // the aperture's magnitude
  rec::Text<2> DIM2;
  float B = 0.0F;
  rec::Text<2> DIM4;  // not in the record of an "*EQUAD*   "
  float XN = 0.0F;
  float ANG = 0.0F;
  rec::Text<4> DIM6;
};

// The record form follows TITEL, on writing and on reading.
void write_magnet_table_record(int unit, const MagnetTableRecord& record);
rec::IoStatus read_magnet_table_record(int unit, rec::Alt alt, MagnetTableRecord& record);

}  // namespace plotfiles
