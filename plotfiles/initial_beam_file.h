// FOR017.DAT, the beam as the run began (InitialBeamFile): one record of ten
// reals.
#pragma once

#include <string_view>

#include "common/record.h"

namespace plotfiles {

inline constexpr int kInitialBeamUnit = 17;
inline constexpr std::string_view kInitialBeamFileName = "FOR017.DAT";

struct InitialBeamRecord {
  float SAVE1 = 0.0F;
  float SAVE2 = 0.0F;
  float YMAX = 0.0F;
  float PYMAX = 0.0F;
  float SAVE3 = 0.0F;
  float R34 = 0.0F;
  float D = 0.0F;
  float DP = 0.0F;
  float P = 0.0F;
  float DELP = 0.0F;
};

void write_initial_beam_record(int unit, const InitialBeamRecord& record);
rec::IoStatus read_initial_beam_record(int unit, rec::Alt alt, InitialBeamRecord& record);

}  // namespace plotfiles
