// FOR016.DAT, the beam at the last element (FinalBeamFile): one record of
// sixteen reals (DELP before P here).
#pragma once

#include <string_view>

#include "common/record.h"

namespace plotfiles {

inline constexpr int kFinalBeamUnit = 16;
inline constexpr std::string_view kFinalBeamFileName = "FOR016.DAT";

struct FinalBeamRecord {
  float XMAX = 0.0F;
  float PXMAX = 0.0F;
  float YMAX = 0.0F;
  float PYMAX = 0.0F;
  float DELP = 0.0F;
  float P = 0.0F;
  float R12X = 0.0F;
  float R34 = 0.0F;
  float D = 0.0F;
  float DP = 0.0F;
  float DY = 0.0F;
  float DPY = 0.0F;
  float X0 = 0.0F;
  float X0P = 0.0F;
  float Y0 = 0.0F;
  float Y0P = 0.0F;
};

void write_final_beam_record(int unit, const FinalBeamRecord& record);
rec::IoStatus read_final_beam_record(int unit, rec::Alt alt, FinalBeamRecord& record);

}  // namespace plotfiles
