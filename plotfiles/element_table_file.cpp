/*
 * Reads and writes the element-table file: the header record, then the table records in file
 * order. Each list record (element columns, fit constraints, shifts) is built one item at a time
 * through the put/get overloads below. Every reader checks the header counts against their
 * capacities before it reads anything, so a negative or oversized count gives kOverCapacity, not a
 * shifted read or a large allocation. read_table_records runs the three stretch readers in file
 * order on one shared ElementTableFile and stops at the first failing status. The header must
 * already be in `f.header` when any of them runs.
 */
#include "plotfiles/element_table_file.h"

#include <algorithm>

namespace plotfiles {
namespace {

std::size_t count_of(std::int32_t n) {
  // Turns a negative count into 0, so count_of(-3) sizes a vector to nothing and count_of(7) gives
  // 7.
  return static_cast<std::size_t>(std::max(n, 0));
}

// A count the tables can take: a negative one would shift every item read
// after it.
bool within(std::int32_t count, std::int32_t capacity) {
  return count >= 0 && count <= capacity;
}

void put(rec::RecordWriter& w, const ElementColumns& e) {
  // The field order is the record layout: 10 + 4 text bytes and 28 reals make 126 bytes. The get
  // overload below must list the same fields in the same order.
  w.put(e.TITEL).put(e.LABEL).put(e.Z).put(e.XMAX).put(e.YMAX).put(e.D).put(e.DY).put(e.LENG);
  w.put(e.AP).put(e.B).put(e.PXMAX).put(e.R12X).put(e.DPY).put(e.PYMAX).put(e.DP).put(e.R34);
  w.put(e.X0).put(e.Y0).put(e.X0P).put(e.Y0P).put(e.CX).put(e.SX).put(e.CPX).put(e.SPX);
  w.put(e.CY).put(e.SY).put(e.CPY).put(e.SPY).put(e.XN).put(e.ANG);
}

void get(rec::RecordReader& r, ElementColumns& e) {
  // Must mirror put exactly, or every later element of R2 is read shifted.
  r.get(e.TITEL).get(e.LABEL).get(e.Z).get(e.XMAX).get(e.YMAX).get(e.D).get(e.DY).get(e.LENG);
  r.get(e.AP).get(e.B).get(e.PXMAX).get(e.R12X).get(e.DPY).get(e.PYMAX).get(e.DP).get(e.R34);
  r.get(e.X0).get(e.Y0).get(e.X0P).get(e.Y0P).get(e.CX).get(e.SX).get(e.CPX).get(e.SPX);
  r.get(e.CY).get(e.SY).get(e.CPY).get(e.SPY).get(e.XN).get(e.ANG);
}

// 4 reals and 10 text bytes, 26 bytes per shift entry. The get overload must keep this order.
void put(rec::RecordWriter& w, const ShiftEntry& s) {
  w.put(s.X0A).put(s.X0PA).put(s.Y0A).put(s.Y0PA).put(s.LABS);
}

void get(rec::RecordReader& r, ShiftEntry& s) {
  r.get(s.X0A).get(s.X0PA).get(s.Y0A).get(s.Y0PA).get(s.LABS);
}

// Writes one record of a list, item by item.
template <class T>
void write_list(int unit, const std::vector<T>& items) {
  // One writer per call, so a whole list becomes a single record, however many items it has.
  rec::RecordWriter w(unit);
  for (const T& item : items) put(w, item);
  w.finish();
}

// Reads one record of n items into `items`.
template <class T>
rec::IoStatus read_list(int unit, rec::Alt alt, std::int32_t n, std::vector<T>& items) {
  // Replaces any earlier contents with n default items before reading, so stale entries never
  // survive.
  items.assign(count_of(n), T{});
  rec::RecordReader r(unit, alt);
  for (T& item : items) get(r, item);
  // The status covers the whole record, not a single item.
  return r.finish();
}

}  // namespace

void write_table_header(int unit, const TableHeaderRecord& h) {
  // Writes all of CHI and IPOINT, 50 entries each, whatever ICH is. This gives 16 + 8 + 20 + 200 +
  // 200 + 12 = 456 bytes. The reader below lists the same fields in the same order.
  rec::write_record(unit, h.DIM1, h.DIM2, h.DIM3, h.DIM4, h.DIM5, h.DIM6, h.P, h.DELP, h.INDMAX,
                    h.IND, h.IN, h.IS, h.ICH, h.CHI, h.IPOINT, h.SAVE1, h.SAVE2, h.SAVE3);
}

rec::IoStatus read_table_header(int unit, rec::Alt alt, TableHeaderRecord& h) {
  return rec::read_record(unit, alt, h.DIM1, h.DIM2, h.DIM3, h.DIM4, h.DIM5, h.DIM6, h.P, h.DELP,
                          h.INDMAX, h.IND, h.IN, h.IS, h.ICH, h.CHI, h.IPOINT, h.SAVE1, h.SAVE2,
                          h.SAVE3);
}

rec::IoStatus read_table_header_prefix(int unit, rec::Alt alt, TableHeaderRecord& h) {
  // The span covers CHI[0..4], so 16 + 8 + 20 + 20 = 64 bytes are read. CHI past index 4, IPOINT
  // and the SAVE fields keep the values they held before.
  return rec::read_record(unit, alt, h.DIM1, h.DIM2, h.DIM3, h.DIM4, h.DIM5, h.DIM6, h.P, h.DELP,
                          h.INDMAX, h.IND, h.IN, h.IS, h.ICH, std::span<float>(h.CHI.data(), 5));
}

bool counts_within_capacities(const TableHeaderRecord& h) {
  // Checks INDMAX, IN, IS and ICH; IND is not checked.
  return within(h.INDMAX, kMaxElements) && within(h.IN, kMaxConstraints) &&
         within(h.IS, kMaxShifts) && within(h.ICH, kMaxFitSteps);
}

bool label_count_within_capacity(std::int32_t JMAX) {
  return within(JMAX, kMaxVariedLabels);
}

rec::IoStatus read_element_columns(int unit, rec::Alt alt, std::int32_t INDMAX,
                                   std::vector<ElementColumns>& elements) {
  return read_list(unit, alt, INDMAX, elements);
}

// Checks R5's own JMAX and ICH, not the header's. For example, JMAX 3 and ICH 2 give 3 labels and
// 2 entries each in IREM and FAIL.
TableRecordsStatus read_varied_parameter_records(int unit, rec::Alt alt, ElementTableFile& f) {
  const rec::IoStatus status = rec::read_record(unit, alt, f.JMAX, f.ICH);
  if (!status.ok()) return {status};
  // Returns with the unit just past R5, so R6 is left unread.
  if (!label_count_within_capacity(f.JMAX) || !within(f.ICH, kMaxFitSteps)) return kOverCapacity;
  f.LABVS.assign(count_of(f.JMAX), rec::Text<4>());
  f.IREM.assign(count_of(f.ICH), 0);
  f.FAIL.assign(count_of(f.ICH), 0);
  // The braces wrap the I/O status with over_capacity false.
  return {rec::read_record(unit, alt, f.LABVS, f.IREM, f.FAIL)};
}

// Counts come from the vector sizes, but readers size the vectors from the header, so the sizes
// must equal the header counts.
void write_table_records(int unit, const ElementTableFile& f) {
  write_list(unit, f.elements);
  write_list(unit, f.constraints);
  write_list(unit, f.shifts);
  rec::write_record(unit, f.JMAX, f.ICH);
  rec::write_record(unit, f.LABVS, f.IREM, f.FAIL);
  rec::write_record(unit, f.SLITS);
  rec::write_record(unit, f.R66);
  {
    rec::RecordWriter w(unit);
    for (const LongitudinalValues& v : f.longitudinal) w.put(v.DLMAX).put(v.DPPMAX).put(v.R56);
  }
  rec::write_record(unit, f.DIM7);
  // One record per element, which makes 10 + INDMAX records when cross_plane holds INDMAX entries.
  for (const CrossPlaneRecord& c : f.cross_plane) rec::write_record(unit, c.R13, c.R24);
}

TableRecordsStatus read_table_records(int unit, rec::Alt alt, ElementTableFile& f) {
  // Checks the counts before R2 is touched, so a bad header reads nothing.
  if (!counts_within_capacities(f.header)) return kOverCapacity;
  // Each later stretch runs only while every earlier one succeeded.
  TableRecordsStatus status{read_list(unit, alt, f.header.INDMAX, f.elements)};
  if (status.ok()) status = read_fit_and_shift_records(unit, alt, f);
  if (status.ok()) status = read_longitudinal_records(unit, alt, f);
  if (status.ok()) status = read_cross_plane_records(unit, alt, f);
  return status;
}

TableRecordsStatus read_fit_and_shift_records(int unit, rec::Alt alt, ElementTableFile& f) {
  const TableHeaderRecord& h = f.header;
  if (!counts_within_capacities(h)) return kOverCapacity;
  // The header has been checked above, so these vector sizes are bounded.
  rec::IoStatus status = read_list(unit, alt, h.IN, f.constraints);
  if (status.ok()) status = read_list(unit, alt, h.IS, f.shifts);
  if (status.ok()) status = rec::read_record(unit, alt, f.JMAX, f.ICH);
  if (!status.ok()) return {status};
  if (!label_count_within_capacity(f.JMAX)) return kOverCapacity;
  f.LABVS.assign(count_of(f.JMAX), rec::Text<4>());
  // IREM and FAIL are sized from the header's ICH, while R5's ICH only lands in `f.ICH`.
  f.IREM.assign(count_of(h.ICH), 0);
  f.FAIL.assign(count_of(h.ICH), 0);
  status = rec::read_record(unit, alt, f.LABVS, f.IREM, f.FAIL);
  if (status.ok()) status = rec::read_record(unit, alt, f.SLITS);
  if (!status.ok()) return {status};
  // One R66 value per element, INDMAX in all.
  f.R66.assign(count_of(h.INDMAX), 0.0F);
  return {rec::read_record(unit, alt, f.R66)};
}

TableRecordsStatus read_longitudinal_records(int unit, rec::Alt alt, ElementTableFile& f) {
  if (!counts_within_capacities(f.header)) return kOverCapacity;
  // R9 holds three reals per element in one record.
  f.longitudinal.assign(count_of(f.header.INDMAX), LongitudinalValues{});
  rec::IoStatus status;
  {
    rec::RecordReader r(unit, alt);
    for (LongitudinalValues& v : f.longitudinal) r.get(v.DLMAX).get(v.DPPMAX).get(v.R56);
    status = r.finish();
  }
  if (!status.ok()) return {status};
  // R10 holds DIM7 alone.
  return {rec::read_record(unit, alt, f.DIM7)};
}

TableRecordsStatus read_cross_plane_records(int unit, rec::Alt alt, ElementTableFile& f) {
  if (!counts_within_capacities(f.header)) return kOverCapacity;
  f.cross_plane.assign(count_of(f.header.INDMAX), CrossPlaneRecord{});
  // One record per element, read in order. On the first failure it returns, and later entries stay
  // zero.
  for (CrossPlaneRecord& c : f.cross_plane) {
    const rec::IoStatus status = rec::read_record(unit, alt, c.R13, c.R24);
    if (!status.ok()) return {status};
  }
  return {};
}

void write_element_table_file(int unit, const ElementTableFile& file) {
  // The header goes first; the readers expect R1 before R2.
  write_table_header(unit, file.header);
  write_table_records(unit, file);
}

}  // namespace plotfiles
