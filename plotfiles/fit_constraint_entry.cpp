/*
 * Puts and gets one 28-byte fit-constraint entry, the label then six reals. put and get must keep
 * the same order.
 */
#include "plotfiles/fit_constraint_entry.h"

namespace plotfiles {

void put(rec::RecordWriter& writer, const FitConstraintEntry& entry) {
  writer.put(entry.LABF).put(entry.ZZ).put(entry.F1).put(entry.F2).put(entry.CON);
  writer.put(entry.DEL).put(entry.VAL);
}

void get(rec::RecordReader& reader, FitConstraintEntry& entry) {
  reader.get(entry.LABF).get(entry.ZZ).get(entry.F1).get(entry.F2).get(entry.CON);
  reader.get(entry.DEL).get(entry.VAL);
}

}  // namespace plotfiles
