// The 28-byte fit-constraint entry shared by FOR015.DAT (record 3) and the
// fit table file FOR013.DAT.
#pragma once

#include "common/record.h"

namespace plotfiles {

struct FitConstraintEntry {
  rec::Text<4> LABF;
  float ZZ = 0.0F;
  float F1 = 0.0F;
  float F2 = 0.0F;
  float CON = 0.0F;
  float DEL = 0.0F;
  float VAL = 0.0F;
};

void put(rec::RecordWriter& writer, const FitConstraintEntry& entry);
void get(rec::RecordReader& reader, FitConstraintEntry& entry);

}  // namespace plotfiles
