/*
 * Converts the run's element table, fit tables, shift entries and unit tags to the file image of
 * FOR015.DAT and back. columns_of and restore_columns copy one row's per-element columns field for
 * field. element_table_file_of and restore_from add the header counts, the per-row R66,
 * longitudinal and cross-plane groups, and the counted fit and shift entries. A column added to
 * ElementTable has to be added in both directions, or plot2 would not get it back.
 */
#include "plotbuild/element_table_io.h"

#include <algorithm>

namespace plotbuild {
namespace {

// Gathers row i into one file record. restore_columns is its exact inverse, so the two field lists
// must stay in step.
plotfiles::ElementColumns columns_of(const ElementTable& t, std::int32_t i) {
  plotfiles::ElementColumns e;
  e.TITEL = t.TITEL[i];
  e.LABEL = t.LABEL[i];
  e.Z = t.Z[i];
  e.XMAX = t.XMAX[i];
  e.YMAX = t.YMAX[i];
  e.D = t.D[i];
  e.DY = t.DY[i];
  e.LENG = t.LENG[i];
  e.AP = t.AP[i];
  e.B = t.B[i];
  e.PXMAX = t.PXMAX[i];
  e.R12X = t.R12X[i];
  e.DPY = t.DPY[i];
  e.PYMAX = t.PYMAX[i];
  e.DP = t.DP[i];
  e.R34 = t.R34[i];
  e.X0 = t.X0[i];
  e.Y0 = t.Y0[i];
  e.X0P = t.X0P[i];
  e.Y0P = t.Y0P[i];
  e.CX = t.CX[i];
  e.SX = t.SX[i];
  e.CPX = t.CPX[i];
  e.SPX = t.SPX[i];
  e.CY = t.CY[i];
  e.SY = t.SY[i];
  e.CPY = t.CPY[i];
  e.SPY = t.SPY[i];
  e.XN = t.XN[i];
  e.ANG = t.ANG[i];
  return e;
}

void restore_columns(const plotfiles::ElementColumns& e, ElementTable& t, std::int32_t i) {
  t.TITEL[i] = e.TITEL;
  t.LABEL[i] = e.LABEL;
  t.Z[i] = e.Z;
  t.XMAX[i] = e.XMAX;
  t.YMAX[i] = e.YMAX;
  t.D[i] = e.D;
  t.DY[i] = e.DY;
  t.LENG[i] = e.LENG;
  t.AP[i] = e.AP;
  t.B[i] = e.B;
  t.PXMAX[i] = e.PXMAX;
  t.R12X[i] = e.R12X;
  t.DPY[i] = e.DPY;
  t.PYMAX[i] = e.PYMAX;
  t.DP[i] = e.DP;
  t.R34[i] = e.R34;
  t.X0[i] = e.X0;
  t.Y0[i] = e.Y0;
  t.X0P[i] = e.X0P;
  t.Y0P[i] = e.Y0P;
  t.CX[i] = e.CX;
  t.SX[i] = e.SX;
  t.CPX[i] = e.CPX;
  t.SPX[i] = e.SPX;
  t.CY[i] = e.CY;
  t.SY[i] = e.SY;
  t.CPY[i] = e.CPY;
  t.SPY[i] = e.SPY;
  t.XN[i] = e.XN;
  t.ANG[i] = e.ANG;
}

}  // namespace

// Only the used part of each table goes to the file: INDMAX rows, IN constraints, IS shifts, JMAX
// labels and ICH entries of IREM and FAIL. Each range is taken as begin() plus the count, so each
// count must lie within its array.
plotfiles::ElementTableFile element_table_file_of(const BuildRun& run) {
  const ElementTable& t = run.table;
  const FitTables& fits = run.fits;
  plotfiles::ElementTableFile f;
  plotfiles::TableHeaderRecord& h = f.header;
  h.DIM1 = run.units.DIM1;
  h.DIM2 = run.units.DIM2;
  h.DIM3 = run.units.DIM3;
  h.DIM4 = run.units.DIM4;
  h.DIM5 = run.units.DIM5;
  h.DIM6 = run.units.DIM6;
  h.P = run.P;
  h.DELP = run.DELP;
  // IND and INDMAX both carry the row count; restore_from reads INDMAX only.
  h.INDMAX = h.IND = t.INDMAX;
  h.IN = fits.IN;
  h.IS = run.shifts.IS;
  h.ICH = fits.ICH;
  h.CHI = fits.CHI;
  h.IPOINT = fits.IPOINT;
  h.SAVE1 = run.SAVE1;
  h.SAVE2 = run.SAVE2;
  h.SAVE3 = run.SAVE3;
  const auto rows = static_cast<std::size_t>(t.INDMAX);
  f.elements.reserve(rows);
  f.R66.reserve(rows);
  f.longitudinal.reserve(rows);
  f.cross_plane.reserve(rows);
  for (std::int32_t i = 0; i < t.INDMAX; ++i) {
    f.elements.push_back(columns_of(t, i));
    f.R66.push_back(t.R66[i]);
    f.longitudinal.push_back({t.DLMAX[i], t.DPPMAX[i], t.R56[i]});
    f.cross_plane.push_back({t.R13[i], t.R24[i]});
  }
  f.constraints.assign(fits.constraints.begin(), fits.constraints.begin() + fits.IN);
  f.shifts.assign(run.shifts.entries.begin(), run.shifts.entries.begin() + run.shifts.IS);
  f.JMAX = fits.JMAX;
  f.ICH = fits.ICH;
  f.LABVS.assign(fits.LABVS.begin(), fits.LABVS.begin() + fits.JMAX);
  f.IREM.assign(fits.IREM.begin(), fits.IREM.begin() + fits.ICH);
  f.FAIL.assign(fits.FAIL.begin(), fits.FAIL.begin() + fits.ICH);
  f.SLITS = run.SLITS;
  f.DIM7 = run.units.DIM7;
  return f;
}

// Each vector of f must hold at least as many entries as its header count, because the row loop
// indexes the row groups by i. No vector may be longer than the fixed array it goes into, because
// std::copy writes the whole vector.
void restore_from(const plotfiles::ElementTableFile& f, BuildRun& run) {
  const plotfiles::TableHeaderRecord& h = f.header;
  run.units.DIM1 = h.DIM1;
  run.units.DIM2 = h.DIM2;
  run.units.DIM3 = h.DIM3;
  run.units.DIM4 = h.DIM4;
  run.units.DIM5 = h.DIM5;
  run.units.DIM6 = h.DIM6;
  run.units.DIM7 = f.DIM7;
  run.P = h.P;
  run.DELP = h.DELP;
  run.SAVE1 = h.SAVE1;
  run.SAVE2 = h.SAVE2;
  run.SAVE3 = h.SAVE3;
  run.SLITS = f.SLITS;
  ElementTable& t = run.table;
  t.INDMAX = h.INDMAX;
  for (std::int32_t i = 0; i < t.INDMAX; ++i) {
    restore_columns(f.elements[i], t, i);
    t.R66[i] = f.R66[i];
    t.DLMAX[i] = f.longitudinal[i].DLMAX;
    t.DPPMAX[i] = f.longitudinal[i].DPPMAX;
    t.R56[i] = f.longitudinal[i].R56;
    t.R13[i] = f.cross_plane[i].R13;
    t.R24[i] = f.cross_plane[i].R24;
  }
  // The counts IN, ICH, JMAX and IS come from the header and f.JMAX, while the entries are copied
  // by vector size. A file from element_table_file_of, whose vectors are exactly as long as those
  // counts, restores both consistently.
  FitTables& fits = run.fits;
  fits.IN = h.IN;
  std::copy(f.constraints.begin(), f.constraints.end(), fits.constraints.begin());
  fits.ICH = h.ICH;
  fits.CHI = h.CHI;
  fits.IPOINT = h.IPOINT;
  std::copy(f.IREM.begin(), f.IREM.end(), fits.IREM.begin());
  std::copy(f.FAIL.begin(), f.FAIL.end(), fits.FAIL.begin());
  fits.JMAX = f.JMAX;
  std::copy(f.LABVS.begin(), f.LABVS.end(), fits.LABVS.begin());
  run.shifts.IS = h.IS;
  std::copy(f.shifts.begin(), f.shifts.end(), run.shifts.entries.begin());
}

}  // namespace plotbuild
