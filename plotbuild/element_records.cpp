/*
 * Turns the trace's element records into the run's tables. read_element_records passes each record
 * in order to dispatch_record. There kind_of decides whether the record makes a row, which
 * make_row fills through set_columns and fillin; fit, beam-value, matrix and parameter records
 * update the run instead. DispatchState carries EQUAD, roll angle and field values from earlier
 * parameter records to later rows, so record order matters. rotated_frame_correction later rotates
 * the x/y column pairs of rows with a nonzero ZRO.
 */
#include "plotbuild/element_records.h"

#include <cmath>
#include <string_view>

#include "plotfiles/element_kind.h"

namespace plotbuild {
namespace {

namespace tc = plotfiles::type_code;

constexpr float kPi = 3.14159F;

// The word's leading characters, converted when the table knows them.
template <std::size_t N>
rec::Text<N> unit_tag(const rec::Text<4>& word,
                      std::initializer_list<std::pair<std::string_view, std::string_view>> table) {
  // Only the first N characters are kept, so "MM  " with N=2 becomes "MM" and maps to "mm". Words
  // not in the table keep their text.
  rec::Text<N> tag(word.view().substr(0, N));
  for (const auto& [from, to] : table) {
    if (tag == from) tag = to;
  }
  return tag;
}

// Rounded to the nearest integer, halves away from zero.
std::int32_t nearest_integer(float value) {
  // Magnitudes not below the limit give INT32_MIN, and so does NaN, because the comparison is
  // false for it.
  if (!(std::fabs(value) < 2147483520.0F)) return INT32_MIN;
  return static_cast<std::int32_t>(std::lround(value));
}

// The kind a record makes, or an empty view when it makes no row.
std::string_view kind_of(const plotfiles::TraceElementRecord& r, const DispatchState& state,
                         std::int32_t SLITS) {
  switch (r.TYP) {
    case tc::kFringeOrRotat:
      // A fringe-or-rotation record with 1000 as its first value is a fringe row. Otherwise it
      // takes the type's own kind.
      if (r.XDA[0] == 1000.0F) return plotfiles::kFringe;
      break;
    case tc::kQuad:
      // After a parameter record with IDENT 96, quadrupoles are listed as kEquad until one with
      // IDENT 95.
      if (state.EQUAD == 1) return plotfiles::kEquad;
      break;
    case tc::kSlit:
      // Slit records make rows only once IDENT 14 has set SLITS to 1. Before that they are
      // dropped.
      if (SLITS != 1) return {};
      break;
    case tc::kMatrix:
      // A matrix record at z zero makes no row. dispatch_record then merges its values into the
      // last row.
      if (r.ZS == 0.0F) return {};
      break;
    default:
      break;
  }
  return plotfiles::kind_of_type(r.TYP);
}

void take_start_values(BuildRun& run) {
  run.SAVE1 = run.table.XMAX[0];
  run.SAVE2 = run.table.PXMAX[0];
  run.SAVE3 = run.table.R12X[0];
}

void bend_rule(const plotfiles::TraceElementRecord& r, const DispatchState& state, ElementTable& t,
               std::int32_t row) {
  // Rolls of 90, -90 or 270 degrees store G2 negated in AP. Others, such as 180 or -270, keep its
  // sign.
  const bool rolled = state.IZROT == 90 || state.IZROT == -90 || state.IZROT == 270;
  t.AP[row] = rolled ? -state.G2 : state.G2;
  t.LENG[row] = r.XDA[0];
  t.B[row] = r.XDA[1];
  t.XN[row] = r.XDA[2];
  t.ANG[row] = r.XDA[3];
}

void parameter_rule(const plotfiles::TraceElementRecord& r, DispatchState& state, BuildRun& run) {
  // The 0.001 makes a code stored just under an integer, e.g. 13.9996, count as 14.
  const std::int32_t IDENT = plotfiles::truncate_to_integer(r.XDA[0] + 0.001F);
  const float value = r.XDA[1];
  switch (IDENT) {
    case 5:
      state.G2 = value;
      break;
    case 7:
      state.XK1 = value;
      break;
    case 8:
      state.XK2 = value;
      break;
    case 12:
      state.R1INV = value;
      break;
    case 13:
      state.R2INV = value;
      break;
    case 14:
      run.SLITS = 1;
      break;
    case 95:
      state.EQUAD = 0;
      break;
    case 96:
      state.EQUAD = 1;
      break;
    default:
      break;
  }
}

RecordOutcome fit_rule(const plotfiles::TraceElementRecord& r, BuildRun& run) {
  FitTables& f = run.fits;
  if (f.IN == kMaxConstraints) return RecordOutcome::kTooManyConstraints;
  plotfiles::FitConstraintEntry& c = f.constraints[f.IN];
  ++f.IN;
  c.LABF = r.LAB;
  c.F1 = r.XDA[0];
  c.F2 = r.XDA[1];
  c.CON = r.XDA[2];
  c.DEL = r.XDA[3];
  c.VAL = r.ZS;
  c.ZZ = r.SIG[0];
  // A record whose chi equals the previous step's adds only a constraint, and so does one that
  // arrives when the step table is full. CHIST starts at -0.1, so the first other chi opens step
  // 0.
  if (r.SIG[1] == f.CHIST || f.ICH == kMaxFitSteps) return RecordOutcome::kDone;
  const std::int32_t N = plotfiles::word_as_integer(r.SIG[2]);
  // These checks run after the constraint is counted but before ICH moves, so a rejected record
  // leaves the step tables unchanged.
  if (N > plotfiles::kMaxFitRecordLabels) return RecordOutcome::kLabelCountTooLarge;
  if (N > 0 && f.JMAX + N > kMaxVariedLabels) return RecordOutcome::kTooManyLabels;
  const std::int32_t step = f.ICH;
  ++f.ICH;
  // IPOINT points at this step's constraint. IREM is the label count after this step's labels, so
  // with JMAX 3 and N 2 the labels sit at 3 and 4 and IREM becomes 5.
  f.IPOINT[step] = f.IN - 1;
  f.CHIST = r.SIG[1];
  f.FAIL[step] = plotfiles::word_as_integer(r.RM[9]);
  for (std::int32_t k = 0; k < N; ++k) {
    f.LABVS[f.JMAX++] = plotfiles::word_as_text(r.SIG[3 + k]);
  }
  f.IREM[step] = f.JMAX;
  f.CHI[step] = f.CHIST;
  return RecordOutcome::kDone;
}

// A new shift or slit entry labelled by the record, or null when the table
// is full.
plotfiles::ShiftEntry* new_shift_entry(const plotfiles::TraceElementRecord& r, BuildRun& run) {
  if (run.shifts.IS == kMaxShifts) return nullptr;
  // Reset first, so fields a slit does not set keep their defaults.
  plotfiles::ShiftEntry& entry = run.shifts.entries[run.shifts.IS++];
  entry = plotfiles::ShiftEntry{};
  entry.LABS = r.LAB;
  return &entry;
}

// The columns of a row-making record beyond the row fill; false when the
// shift table is full.
bool set_columns(const plotfiles::TraceElementRecord& r, DispatchState& state, BuildRun& run,
                 std::int32_t row) {
  ElementTable& t = run.table;
  switch (r.TYP) {
    case tc::kBeam:
      run.P = r.XDA[0];
      run.DELP = r.SIG[11];
      t.ANG[row] = r.XDA[0];
      break;
    case tc::kFringeOrRotat:
      if (t.TITEL[row] == plotfiles::kFringe) {
        t.LENG[row] = r.XDA[1];
        t.AP[row] = r.XDA[2];
        t.B[row] = r.XDA[3];
      } else {
        t.LENG[row] = r.XDA[0];
        t.AP[row] = state.XK1;
        t.B[row] = state.XK2;
        // A rotation row directly after a bend takes R2INV as XN. Any other takes R1INV.
        const bool after_bend = row > 0 && t.TITEL[row - 1] == plotfiles::kBend;
        t.XN[row] = after_bend ? state.R2INV : state.R1INV;
      }
      break;
    case tc::kDrift:
      t.LENG[row] = r.XDA[0];
      break;
    case tc::kBend:
    case tc::kSolo:
    case tc::kWien:
      bend_rule(r, state, t, row);
      break;
    case tc::kQuad:
    case tc::kSext:
      t.LENG[row] = r.XDA[0];
      t.B[row] = r.XDA[1];
      t.AP[row] = r.XDA[2];
      break;
    case tc::kSlit: {
      plotfiles::ShiftEntry* entry = new_shift_entry(r, run);
      if (entry == nullptr) return false;
      // A slit record carries two code/value pairs. Code 1 stores the value as X0A and in ANG,
      // code 3 as Y0A and in AP, and other codes are ignored.
      const std::int32_t codes[2] = {plotfiles::truncate_to_integer(r.XDA[0]),
                                     plotfiles::truncate_to_integer(r.XDA[2])};
      const float values[2] = {r.XDA[1], r.XDA[3]};
      for (int k = 0; k < 2; ++k) {
        if (codes[k] == 1) entry->X0A = t.ANG[row] = values[k];
        if (codes[k] == 3) entry->Y0A = t.AP[row] = values[k];
      }
      break;
    }
    case tc::kAxisShift: {
      plotfiles::ShiftEntry* entry = new_shift_entry(r, run);
      if (entry == nullptr) return false;
      entry->X0A = r.XDA[0];
      entry->X0PA = r.XDA[1];
      entry->Y0A = r.XDA[2];
      entry->Y0PA = r.XDA[3];
      break;
    }
    case tc::kAcc:
      t.AP[row] = state.G2;
      t.LENG[row] = r.XDA[0];
      t.B[row] = r.XDA[1];
      break;
    case tc::kMatrix:
      // The length is the distance from the previous row's z, or the record's own z for the first
      // row.
      t.LENG[row] = r.ZS - (row > 0 ? t.Z[row - 1] : 0.0F);
      break;
    case tc::kZRo:
      t.ANG[row] = r.XDA[0];
      // ZROT sums the rolls in radians and IZROT holds the total in whole degrees. Two 45-degree
      // records give 90, which flips AP for later bends.
      state.ZROT = state.ZROT + r.XDA[0] * kPi / 180.0F;
      state.IZROT = nearest_integer(state.ZROT * 180.0F / kPi);
      break;
    case tc::kSpaceCharge:
      t.LENG[row] = r.XDA[0];
      t.B[row] = r.XDA[1];
      t.XN[row] = r.XDA[2];
      t.ANG[row] = r.XDA[3];
      break;
    case tc::kScint:
      run.RAUM = 1;
      break;
    default:
      break;
  }
  return true;
}

// The common steps of a record that makes a row.
RecordOutcome make_row(const plotfiles::TraceElementRecord& r, std::string_view kind,
                       DispatchState& state, BuildRun& run) {
  ElementTable& t = run.table;
  const std::int32_t row = t.INDMAX++;
  t.TITEL[row] = kind;
  // A full shift table stops the read, with this row already counted.
  if (!set_columns(r, state, run, row)) return RecordOutcome::kTooManyShifts;
  fillin(r.ZS, r.SIG, r.RM, t, row);
  t.LABEL[row] = r.TYP == tc::kScint ? rec::Text<4>() : r.LAB;
  t.ZRO[row] = state.ZROT;
  if (r.TYP == tc::kBeam && ++state.IBC == 1) take_start_values(run);
  // No two rows share a z, or the interpolation would divide by zero; this
  // holds for the last row the table takes as well.
  if (row > 0 && std::fabs(t.Z[row] - t.Z[row - 1]) <= 0.0009F) {
    // For z values 1.0000 and 1.0005, the second becomes 1.0001.
    t.Z[row] = t.Z[row - 1] + 0.0001F;
  }
  // The limit is reported only after the row is complete.
  return t.INDMAX == kMaxElements ? RecordOutcome::kLimitReached : RecordOutcome::kDone;
}

// After the element limit: is there another element record?
bool more_elements(int unit, const BuildRun& run) {
  // Reads on to the end of the file and consumes it. Only whether a further row-making record
  // exists is returned.
  plotfiles::TraceElementRecord record;
  while (plotfiles::read_trace_element(unit, rec::kErrEndAlt, record).ok()) {
    // makes_element uses a fresh DispatchState, whose EQUAD changes only the kind name, not
    // whether a row is made.
    if (makes_element(record, run)) return true;
  }
  return false;
}

}  // namespace

void take_unit_tags(const plotfiles::TraceHeaderRecord& h, UnitTags& u) {
  // Each tag takes the leading characters of one header word and is converted only for the listed
  // spellings, e.g. "CM" to "cm" and "PC" to "% ".
  u.DIM1 = unit_tag<2>(h.XDIME[7], {{"M ", "m "}, {"CM", "cm"}});
  u.DIM2 = unit_tag<2>(h.XDIME[0], {{"MM", "mm"}, {"CM", "cm"}});
  u.DIM3 = unit_tag<2>(h.XDIME[5], {{"PC", "% "}, {"PM", "%o"}});
  u.DIM4 = unit_tag<2>(h.XDIME[8], {{"KG", "kG"}});
  u.DIM5 = unit_tag<4>(h.XDIME[10], {{"GEV ", "GeV "}});
  u.DIM6 = unit_tag<4>(h.XDIME[6], {{"DEG ", "deg "}});
  u.DIM7 = unit_tag<2>(h.XDIME[4], {{"CM", "cm"}, {"MM", "mm"}});
}

RecordOutcome dispatch_record(const plotfiles::TraceElementRecord& r, DispatchState& state,
                              BuildRun& run) {
  const std::string_view kind = kind_of(r, state, run.SLITS);
  if (!kind.empty()) return make_row(r, kind, state, run);
  ElementTable& t = run.table;
  switch (r.TYP) {
    case tc::kFitConstraint:
      return fit_rule(r, run);
    case tc::kBeamValues:
      // Beam values before any row are dropped. Otherwise they overwrite the last row, and while
      // IBC is at most one they also renew SAVE1 to SAVE3.
      if (t.INDMAX > 0) {
        fillin(r.ZS, r.SIG, r.RM, t, t.INDMAX - 1);
        if (state.IBC <= 1) take_start_values(run);
      }
      break;
    case tc::kMatrix:
      if (t.INDMAX > 0) fillin(r.ZS, r.SIG, r.RM, t, t.INDMAX - 1);
      break;
    case tc::kParameter:
      parameter_rule(r, state, run);
      break;
    default:
      break;
  }
  return RecordOutcome::kDone;
}

bool makes_element(const plotfiles::TraceElementRecord& record, const BuildRun& run) {
  return !kind_of(record, DispatchState{}, run.SLITS).empty();
}

RecordOutcome read_element_records(int unit, BuildRun& run) {
  DispatchState state;
  plotfiles::TraceElementRecord record;
  for (;;) {
    // End of file is the normal finish. A read error stops with kUnreadable and keeps the rows
    // read so far.
    const rec::IoStatus status = plotfiles::read_trace_element(unit, rec::kErrEndAlt, record);
    if (status.end_of_file()) return RecordOutcome::kDone;
    if (status.error()) return RecordOutcome::kUnreadable;
    const RecordOutcome outcome = dispatch_record(record, state, run);
    // IT is set only when a later record would have made a row, so a table that exactly fits is
    // not flagged.
    if (outcome == RecordOutcome::kLimitReached && more_elements(unit, run)) run.IT = 1;
    if (outcome != RecordOutcome::kDone) return outcome;
  }
}

void fillin(float ZS, const std::array<float, 17>& SIG, const std::array<float, 13>& RM,
            ElementTable& t, std::int32_t row) {
  t.Z[row] = ZS;
  t.X0[row] = SIG[0];
  t.X0P[row] = SIG[1];
  t.Y0[row] = SIG[2];
  t.Y0P[row] = SIG[3];
  t.XMAX[row] = SIG[6];
  t.PXMAX[row] = SIG[7];
  t.YMAX[row] = SIG[8];
  t.PYMAX[row] = SIG[9];
  t.R12X[row] = SIG[12];
  t.R34[row] = SIG[13];
  Column* const transfer[13] = {&t.CX, &t.SX, &t.D,   &t.CPX, &t.SPX, &t.DP, &t.CY,
                                &t.SY, &t.DY, &t.CPY, &t.SPY, &t.DPY, &t.R66};
  for (int k = 0; k < 13; ++k) (*transfer[k])[row] = RM[k];
  t.DLMAX[row] = SIG[10];
  t.DPPMAX[row] = SIG[11];
  t.R56[row] = SIG[14];
  t.R13[row] = SIG[15];
  t.R24[row] = SIG[16];
}

// For each row with a nonzero ZRO, rotates the paired columns by that angle, then rebuilds sizes
// and correlations from rotated second moments.
void rotated_frame_correction(ElementTable& t) {
  std::pair<Column*, Column*> pairs[] = {{&t.D, &t.DY},  {&t.DP, &t.DPY},  {&t.CX, &t.CY},
                                         {&t.SX, &t.SY}, {&t.CPX, &t.CPY}, {&t.SPX, &t.SPY},
                                         {&t.X0, &t.Y0}, {&t.X0P, &t.Y0P}};
  for (std::int32_t i = 0; i < t.INDMAX; ++i) {
    if (t.ZRO[i] == 0.0F) continue;
    float sn = static_cast<float>(std::sin(static_cast<double>(t.ZRO[i])));
    float cs = static_cast<float>(std::cos(static_cast<double>(t.ZRO[i])));
    for (auto [u_column, v_column] : pairs) {
      const float u = (*u_column)[i];
      const float v = (*v_column)[i];
      (*u_column)[i] = u * cs - v * sn;
      (*v_column)[i] = u * sn + v * cs;
    }
    // From here on, sn and cs hold the squared sine and cosine.
    sn = sn * sn;
    cs = cs * cs;
    const float s11 = t.XMAX[i] * t.XMAX[i];
    const float s22 = t.PXMAX[i] * t.PXMAX[i];
    const float s21 = t.R12X[i] * t.XMAX[i] * t.PXMAX[i];
    const float s33 = t.YMAX[i] * t.YMAX[i];
    const float s44 = t.PYMAX[i] * t.PYMAX[i];
    const float s43 = t.R34[i] * t.YMAX[i] * t.PYMAX[i];
    auto root = [](float x) { return static_cast<float>(std::sqrt(static_cast<double>(x))); };
    // Only the diagonal moments enter, so at a 90-degree roll XMAX and YMAX swap.
    t.XMAX[i] = root(s11 * cs + s33 * sn);
    t.YMAX[i] = root(s11 * sn + s33 * cs);
    t.PXMAX[i] = root(s22 * cs + s44 * sn);
    t.PYMAX[i] = root(s22 * sn + s44 * cs);
    // These use the sizes just written above, so they must come after them.
    t.R12X[i] = (s21 * cs + s43 * sn) / (t.XMAX[i] * t.PXMAX[i]);
    t.R34[i] = (s21 * sn + s43 * cs) / (t.YMAX[i] * t.PYMAX[i]);
  }
}

}  // namespace plotbuild
