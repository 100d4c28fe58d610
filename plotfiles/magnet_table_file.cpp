/*
 * Writes and reads one magnet-table record, whose slot after B depends on TITEL. An "*EQUAD*   "
 * carries the fixed field unit there, and any other magnet its DIM4.
 */
#include "plotfiles/magnet_table_file.h"

#include "plotfiles/element_kind.h"

namespace plotfiles {

void write_magnet_table_record(int unit, const MagnetTableRecord& r) {
  rec::RecordWriter w(unit);
  w.put(r.TITEL).put(r.LABEL).put(r.LENG).put(r.DIM1).put(r.AP).put(r.DIM2).put(r.B);
  if (r.TITEL == kEquad) {
    w.put(kEquadFieldUnit);
  } else {
    w.put(r.DIM4);
  }
  w.put(r.XN).put(r.ANG).put(r.DIM6);
  w.finish();
}

rec::IoStatus read_magnet_table_record(int unit, rec::Alt alt, MagnetTableRecord& r) {
  rec::RecordReader reader(unit, alt);
  reader.get(r.TITEL).get(r.LABEL).get(r.LENG).get(r.DIM1).get(r.AP).get(r.DIM2).get(r.B);
  // Branches on TITEL only when it was read. After a failed read, the DIM4 branch runs instead.
  if (reader.status().ok() && r.TITEL == kEquad) {
    rec::Text<6> field_unit;
    // The field unit is read and dropped, so all 48 bytes are consumed, and DIM4 is blanked.
    reader.get(field_unit);
    r.DIM4 = "";
  } else {
    reader.get(r.DIM4);
  }
  reader.get(r.XN).get(r.ANG).get(r.DIM6);
  return reader.finish();
}

}  // namespace plotfiles
