// FOR015.DAT, the element-table file (ElementTableFile): the element table of
// a build with its fit tables, shift and slit table and unit tags, in
// 10 + INDMAX framed records.
//
// Record by record:  R1 header, R2 element columns, R3 fit constraints,
// R4 shifts and slits, R5 label and step counts, R6 varied-parameter labels
// with IREM and FAIL, R7 SLITS, R8 R66, R9 longitudinal values, R10 DIM7,
// R11.. R13 and R24 of one element each.  Readers that need only some of them
// read the others with no items (rec::read_record(unit, alt)), which skips a
// record whole.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/record.h"
#include "plotfiles/fit_constraint_entry.h"

namespace plotfiles {

inline constexpr int kElementTableUnit = 15;
inline constexpr std::string_view kElementTableFileName = "FOR015.DAT";

// Capacities of the element table; a builder never writes larger counts.
inline constexpr std::int32_t kMaxElements = 2000;
inline constexpr std::int32_t kMaxConstraints = 200;
inline constexpr std::int32_t kMaxShifts = 100;
inline constexpr std::int32_t kMaxFitSteps = 50;
inline constexpr std::int32_t kMaxVariedLabels = 2000;

// R1, 456 bytes; its first 64 bytes (up to CHI(5)) are the header prefix.
struct TableHeaderRecord {
  rec::Text<2> DIM1, DIM2, DIM3, DIM4;
  rec::Text<4> DIM5, DIM6;
  float P = 0.0F;
  float DELP = 0.0F;
  std::int32_t INDMAX = 0;
  std::int32_t IND = 0;
  std::int32_t IN = 0;
  std::int32_t IS = 0;
  std::int32_t ICH = 0;
  std::array<float, kMaxFitSteps> CHI{};
  std::array<std::int32_t, kMaxFitSteps> IPOINT{};
  float SAVE1 = 0.0F;
  float SAVE2 = 0.0F;
  float SAVE3 = 0.0F;
};

// One element of R2, 126 bytes, in file order.
struct ElementColumns {
  rec::Text<10> TITEL;
  rec::Text<4> LABEL;
  float Z = 0.0F, XMAX = 0.0F, YMAX = 0.0F, D = 0.0F, DY = 0.0F, LENG = 0.0F, AP = 0.0F;
  float B = 0.0F, PXMAX = 0.0F, R12X = 0.0F, DPY = 0.0F, PYMAX = 0.0F, DP = 0.0F, R34 = 0.0F;
  float X0 = 0.0F, Y0 = 0.0F, X0P = 0.0F, Y0P = 0.0F, CX = 0.0F, SX = 0.0F, CPX = 0.0F;
  float SPX = 0.0F, CY = 0.0F, SY = 0.0F, CPY = 0.0F, SPY = 0.0F, XN = 0.0F, ANG = 0.0F;
};

// One entry of R4, 26 bytes.
struct ShiftEntry {
  float X0A = 0.0F;
  float X0PA = 0.0F;
  float Y0A = 0.0F;
  float Y0PA = 0.0F;
  rec::Text<10> LABS;
};

// One element of R9.
struct LongitudinalValues {
  float DLMAX = 0.0F;
  float DPPMAX = 0.0F;
  float R56 = 0.0F;
};

// R11 onward: one record per element.
struct CrossPlaneRecord {
  float R13 = 0.0F;
  float R24 = 0.0F;
};

// The whole file.  The vectors hold as many entries as the header counts.
struct ElementTableFile {
  TableHeaderRecord header;                      // R1
  std::vector<ElementColumns> elements;          // R2
  std::vector<FitConstraintEntry> constraints;   // R3
  std::vector<ShiftEntry> shifts;                // R4
  std::int32_t JMAX = 0;                         // R5
  std::int32_t ICH = 0;                          // R5, the step count again
  std::vector<rec::Text<4>> LABVS;               // R6
  std::vector<std::int32_t> IREM;                // R6
  std::vector<std::int32_t> FAIL;                // R6
  std::int32_t SLITS = 0;                        // R7
  std::vector<float> R66;                        // R8
  std::vector<LongitudinalValues> longitudinal;  // R9
  rec::Text<2> DIM7;                             // R10
  std::vector<CrossPlaneRecord> cross_plane;     // R11..R10+INDMAX
};

void write_table_header(int unit, const TableHeaderRecord& header);
rec::IoStatus read_table_header(int unit, rec::Alt alt, TableHeaderRecord& header);
// Units, P, DELP, the five counts and CHI(1..5); the rest of R1 is skipped.
rec::IoStatus read_table_header_prefix(int unit, rec::Alt alt, TableHeaderRecord& header);

// True when every count of the header lies between 0 and its capacity above.
bool counts_within_capacities(const TableHeaderRecord& header);
// True when JMAX (R5) lies between 0 and its capacity.
bool label_count_within_capacity(std::int32_t JMAX);

// What the readers of the records after R1 give: the status of the records
// read, or a negative count or one beyond its capacity, found before the
// records that it counts are read (whatever the alternatives).
struct TableRecordsStatus {
  rec::IoStatus records;
  bool over_capacity = false;

  bool ok() const { return records.ok() && !over_capacity; }
};
inline constexpr TableRecordsStatus kOverCapacity{rec::kOk, true};

// R5 and R6 alone, the unit standing at R5: JMAX and ICH, then LABVS(1..JMAX),
// IREM(1..ICH) and FAIL(1..ICH) with R5's counts.  kOverCapacity when a
// count is negative or beyond its capacity (nothing read past R5).
TableRecordsStatus read_varied_parameter_records(int unit, rec::Alt alt, ElementTableFile& file);

// R2 alone, with INDMAX elements (0 or less: none).
rec::IoStatus read_element_columns(int unit, rec::Alt alt, std::int32_t INDMAX,
                                   std::vector<ElementColumns>& elements);

// Records R2 to R10 + INDMAX with the counts of file.header (R1 already
// written or read); the reader takes JMAX from R5 and refuses a negative
// count like one beyond its capacity.
void write_table_records(int unit, const ElementTableFile& file);
TableRecordsStatus read_table_records(int unit, rec::Alt alt, ElementTableFile& file);

// The same reading in three stretches, for readers that need only the later
// records: R3 to R8 (the unit standing at R3), R9 and R10, and R11 onward.
// Each gives kOverCapacity, before it reads, when a count of the header (or
// JMAX) lies beyond its capacity.
TableRecordsStatus read_fit_and_shift_records(int unit, rec::Alt alt, ElementTableFile& file);
TableRecordsStatus read_longitudinal_records(int unit, rec::Alt alt, ElementTableFile& file);
TableRecordsStatus read_cross_plane_records(int unit, rec::Alt alt, ElementTableFile& file);

// The whole file: R1, then the rest.
void write_element_table_file(int unit, const ElementTableFile& file);

}  // namespace plotfiles
