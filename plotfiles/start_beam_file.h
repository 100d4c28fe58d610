// FOR012.DAT, the beam at the start of the plotted range (StartBeamFile):
// one 54-byte record.
#pragma once

#include <string_view>

#include "common/record.h"

namespace plotfiles {

inline constexpr int kStartBeamUnit = 12;
inline constexpr std::string_view kStartBeamFileName = "FOR012.DAT";

struct StartBeamRecord {
  float Z = 0.0F;
  float XMAX = 0.0F;
  float PXMAX = 0.0F;
  float R12X = 0.0F;
  float YMAX = 0.0F;
  float PYMAX = 0.0F;
  float R34 = 0.0F;
  float D = 0.0F;
  float DP = 0.0F;
  float P = 0.0F;
  float DELP = 0.0F;
  rec::Text<2> DIM1;
  rec::Text<2> DIM2;
  rec::Text<2> DIM3;
  rec::Text<4> DIM5;
};

void write_start_beam_record(int unit, const StartBeamRecord& record);
rec::IoStatus read_start_beam_record(int unit, rec::Alt alt, StartBeamRecord& record);

}  // namespace plotfiles
