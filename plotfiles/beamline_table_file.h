// FOR003.DAT, the beam-line table (BeamlineTableFile): one 48-byte record per
// element.  The units DIM2 and DIM3 stand in the record more than once; the
// reader takes every copy into the one field.
#pragma once

#include <string_view>

#include "common/record.h"

namespace plotfiles {

inline constexpr int kBeamlineTableUnit = 3;
inline constexpr std::string_view kBeamlineTableFileName = "FOR003.DAT";

struct BeamlineTableRecord {
  rec::Text<10> TITEL;
  rec::Text<4> LABEL;
  float Z = 0.0F;
  rec::Text<2> DIM1;
  float XMAX = 0.0F;
  rec::Text<2> DIM2;
  float YMAX = 0.0F;
  float D = 0.0F;
  rec::Text<2> DIM3;
  float DY = 0.0F;
};

void write_beamline_table_record(int unit, const BeamlineTableRecord& record);
rec::IoStatus read_beamline_table_record(int unit, rec::Alt alt, BeamlineTableRecord& record);

}  // namespace plotfiles
