/*
 * Lists quadrupoles, solenoids and sextupoles from the magnet table and, in the same scan, builds
 * the session's DAC list of quadrupoles through their calibration entries. scan_quads runs with
 * listing on for QUADS and off for QDAC and QAMP. list_dac_table then writes the list from the
 * last scan, either as DAC values or as currents. The calibration file is read once per session
 * and kept. Consecutive quadrupoles with equal aperture, length, DAC value and label share one
 * DAC-list row.
 */
#include "calibration/calibration.h"
#include "listers/tables/frame.h"
#include "listers/tables/tables.h"
#include "plotfiles/element_kind.h"
#include "plotfiles/magnet_table_file.h"

namespace tables {
namespace {

const TableInfo kQuadsTable{"(' ',A1,'[0J',10X,'QUADS, SOLENOIDS & SEXTUPOLES',/)",
                            "(/,11X,'QUADS, SOLENOIDS & SEXTUPOLES',/)", "QUADS.DAT"};
const TableInfo kQdacTable{"(' ',A1,'[0J     QUAD-DAC',/)", "(/,'     QUAD-DAC',/)", "QDAC.DAT"};
const TableInfo kQampTable{"(' ',A1,'[0J       QUAD-AMP',/)", "(/,'     QUAD-AMP',/)", "QAMP.DAT"};

// Later scans reuse session.calibration instead of rereading the file.
void load_calibration(Session& session) {
  if (session.calibration_loaded) return;
  calibration::read_quad_calibration_file(session.calibration, rec::kNoAlt);
  session.calibration_loaded = true;
}

void write_quad_row(int out, const plotfiles::MagnetTableRecord& m) {
  // Electrostatic quadrupoles show their field in kV/cm; the other quadrupoles show B with DIM4.
  if (m.TITEL == plotfiles::kEquad) {
    rec::write(out, "(1X,A10,A4,F8.3,1X,A2,F8.1,1X,A2,F10.5,1X,'kV/cm')", m.TITEL, m.LABEL, m.LENG,
               m.DIM1, m.AP, m.DIM2, m.B);
  } else {
    rec::write(out, "(1X,A10,A4,F8.3,1X,A2,F8.1,1X,A2,F10.5,1X,A2,I10)", m.TITEL, m.LABEL, m.LENG,
               m.DIM1, m.AP, m.DIM2, m.B, m.DIM4);
  }
}

// The quadrupole met last, which a slice of the same magnet repeats.
struct PreviousQuad {
  float ap = 0.0f;
  float leng = 0.0f;
  std::int32_t dac = 0;
  rec::Text<4> label;
};

// Adds a quadrupole to the DAC list: a new row unless it repeats the
// previous one.  False when a new row does not fit.
bool add_to_dac_list(DacList& dac, PreviousQuad& previous, const plotfiles::MagnetTableRecord& m,
                     const DacRow& row) {
  // Only a consecutive repeat merges: the row is compared with the last quadrupole added, not with
  // every row.
  const bool same = dac.count > 0 && m.AP == previous.ap && m.LENG == previous.leng &&
                    row.dac == previous.dac && m.LABEL == previous.label;
  if (!same) {
    // At 100 rows a new quadrupole is refused, but a repeat of the 100th row is still accepted.
    if (dac.count == kDacListCapacity) return false;
    ++dac.count;
  }
  // A repeat overwrites its row, so the row holds the newest slice's current and DAC flag.
  dac.rows[static_cast<std::size_t>(dac.count - 1)] = row;
  // previous changes only for quadrupoles that reach the list; a quadrupole skipped for lack of
  // conversion does not break a run of slices around it.
  previous = {m.AP, m.LENG, row.dac, m.LABEL};
  return true;
}

}  // namespace

void scan_quads(Session& session, bool list) {
  load_calibration(session);
  // The list is rebuilt from empty on each scan.
  session.dac.count = 0;
  PreviousQuad previous;
  bool dac_list_full = false;
  TableFrame frame(session, kQuadsTable);
  if (list) frame.heading();
  using plotfiles::kMagnetTableUnit;
  rec::open(kMagnetTableUnit, plotfiles::kMagnetTableFileName, rec::OpenStatus::kOld,
            rec::Form::kUnformatted);
  plotfiles::MagnetTableRecord m;
  while (plotfiles::read_magnet_table_record(kMagnetTableUnit, rec::kErrEndAlt, m).ok()) {
    const bool solenoid_or_sextupole = m.TITEL == plotfiles::kSolo || m.TITEL == plotfiles::kSext;
    const bool quadrupole = m.TITEL == plotfiles::kQuad || m.TITEL == plotfiles::kEquad;
    if (!solenoid_or_sextupole && !quadrupole) continue;
    // Solenoids and sextupoles are counted even when nothing is listed, so the count stays the
    // same with listing on or off.
    frame.count();
    if (solenoid_or_sextupole) {
      if (!list) continue;
      rec::write(frame.out(), "(1X,A10,A4,F8.3,1X,A2,F8.1,1X,A2,F10.5,1X,A2)", m.TITEL, m.LABEL,
                 m.LENG, m.DIM1, m.AP, m.DIM2, m.B, m.DIM4);
      if (!frame.paging_check()) break;
      continue;
    }
    const calibration::CalibrationEntry* entry =
        calibration::calibration_lookup(session.calibration, m.LABEL, m.LENG, m.AP);
    // A quadrupole without an entry gets a default-constructed Calibration; the check below
    // decides whether that gives a DAC row.
    const calibration::Calibration c =
        entry != nullptr ? entry->coefficients : calibration::Calibration{};
    if (list) {
      write_quad_row(frame.out(), m);
      if (!frame.paging_check()) break;
    }
    // An entry with a1 or jmax of 0 has no conversion: no DAC-list row.
    if (c.a1 == 0.0f || c.jmax == 0.0f || dac_list_full) continue;
    DacRow row;
    row.label = m.LABEL;
    calibration::getdac(m.B, row.dac, row.current, c);
    // "G" and "KG" mark rows converted without a calibration entry.
    row.flag = entry != nullptr ? " " : "G";
    row.unit = entry != nullptr ? "A " : "KG";
    // Once the list is full, no further rows are tried, but the listing goes on.
    dac_list_full = !add_to_dac_list(session.dac, previous, m, row);
  }
  if (list && frame.counted() == 0) frame.no_data();
  rec::rewind(kMagnetTableUnit);
  if (list) frame.end();
  if (dac_list_full) rec::message("DAC list full: only the first 100 rows are listed.");
}

Next list_dac_table(Session& session, Keyword which) {
  const bool dac = which == Keyword::kQdac;
  TableFrame frame(session, dac ? kQdacTable : kQampTable);
  frame.heading();
  for (int i = 0; i < session.dac.count; ++i) {
    const DacRow& row = session.dac.rows[static_cast<std::size_t>(i)];
    if (dac) {
      rec::write(frame.out(), "(5X,A4,2X,I5,1X,A1)", row.label, row.dac, row.flag);
    } else {
      rec::write(frame.out(), "(5X,A4,1X,F9.3,1X,A2)", row.label, row.current, row.unit);
    }
    frame.count();
    if (!frame.paging_check()) break;
  }
  frame.end();
  // Returns kFullPrompt, not the keyword field like the other tables.
  return Next::kFullPrompt;
}

}  // namespace tables
