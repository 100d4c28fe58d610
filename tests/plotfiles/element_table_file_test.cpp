// FOR015.DAT: record sizes, the header prefix, the whole round trip and the
// capacity check of the reader.
#include "plotfiles/element_table_file.h"

#include <gtest/gtest.h>

#include "framed_bytes.h"
#include "plotfiles/element_table.h"
#include "work_dir.h"

namespace {

using namespace plotfiles;

// Builds a three-element table with no constraints or shifts, so the fit records stay empty. It
// puts values at a few chosen spots so that byte offsets can be checked. INDMAX and IND are both
// 3, and R66, longitudinal and cross_plane each get one entry per element.
ElementTableFile three_elements() {
  ElementTableFile f;
  f.header.DIM1 = "m";
  f.header.DIM2 = "mm";
  f.header.DIM5 = "GeV";
  f.header.P = 0.59F;
  f.header.INDMAX = f.header.IND = 3;
  f.header.SAVE3 = -0.25F;
  f.elements.resize(3);
  f.elements[0].TITEL = "*BEAM*";
  f.elements[1].TITEL = "*DRIFT*";
  f.elements[1].LABEL = "D1";
  f.elements[1].Z = 2.0F;
  f.elements[1].ANG = 7.0F;
  f.elements[2].XN = -1.0F;
  f.R66 = {1.0F, 1.0F, 1.0F};
  f.longitudinal.resize(3);
  f.longitudinal[2].R56 = 0.5F;
  f.DIM7 = "cm";
  f.cross_plane.resize(3);
  f.cross_plane[1].R24 = 4.0F;
  return f;
}

// Opening with unknown status lets each call create or replace the file. Closing it before
// returning is what lets the callers read the finished bytes as FOR015.DAT.
void write_file(const ElementTableFile& f) {
  rec::open(kElementTableUnit, kElementTableFileName, rec::OpenStatus::kUnknown,
            rec::Form::kUnformatted);
  write_element_table_file(kElementTableUnit, f);
  rec::close(kElementTableUnit);
}

// Old status needs the file that write_file or dir.write left behind.
void open_for_reading() {
  rec::open(kElementTableUnit, kElementTableFileName, rec::OpenStatus::kOld,
            rec::Form::kUnformatted);
}

TEST(ElementTableFile, ThreeElementsWithoutFitGiveThirteenRecords) {
  suite_test::CurrentWorkDir dir;
  write_file(three_elements());
  const auto r = payloads(dir.read("FOR015.DAT"));
  ASSERT_EQ(r.size(), 13U);
  // Each element takes 126 bytes of R2: 3 × 126 = 378. R3 and R4 are empty because there are no
  // constraints or shifts, and R5 holds JMAX and ICH. R7 holds SLITS and R8 holds the three R66
  // reals. R9 gives 12 bytes per element, R10 is the two-character DIM7, and R11 to R13 give 8
  // bytes per element.
  const std::vector<std::size_t> sizes = {456, 378, 0, 0, 8, 0, 4, 12, 36, 2, 8, 8, 8};
  for (std::size_t i = 0; i < sizes.size(); ++i) EXPECT_EQ(r[i].size(), sizes[i]) << i;
  // The first 16 bytes are unit texts, followed by P, a zero real and the two counts, both 3 here.
  // SAVE3 is the last word, at 456 − 4 = 452.
  EXPECT_EQ(r[0].substr(0, 32),
            "m mm    GeV     " + be_real(0.59F) + be_real(0.0F) + be_int(3) + be_int(3));
  EXPECT_EQ(r[0].substr(452, 4), be_real(-0.25F));
  // Element 2 starts at 126: kind, label, Z; ANG is its last word.
  EXPECT_EQ(r[1].substr(126, 18), "*DRIFT*   D1  " + be_real(2.0F));
  EXPECT_EQ(r[1].substr(248, 4), be_real(7.0F));
  // Element 3 starts at 2 × 126 = 252, and its XN sits 118 bytes into it.
  EXPECT_EQ(r[1].substr(252 + 118, 4), be_real(-1.0F));
  // Element 3's R9 entry starts at 2 × 12 = 24, so R56 is its third word, at 32.
  EXPECT_EQ(r[8].substr(32, 4), be_real(0.5F));
  EXPECT_EQ(r[9], "cm");
  // R12 belongs to element 2; R24 is its second word, and the first word is zero.
  EXPECT_EQ(r[11], be_real(0.0F) + be_real(4.0F));
}

// Two constraints at 28 bytes each make R3 56 bytes. R4 holds the one shift as four reals and a
// ten-character label. R6 holds the JMAX labels of 4 characters each, then IREM, then FAIL, each
// ICH long.
TEST(ElementTableFile, EveryListReadsBackAsWritten) {
  suite_test::CurrentWorkDir dir;
  ElementTableFile f = three_elements();
  f.header.IN = 2;
  f.header.IS = 1;
  f.header.ICH = 2;
  f.header.CHI[1] = 3.5F;
  f.header.IPOINT[1] = 1;
  f.constraints.resize(2);
  f.constraints[1].LABF = "F2";
  f.constraints[1].VAL = 9.0F;
  f.shifts.resize(1);
  f.shifts[0].LABS = "SH1";
  f.shifts[0].Y0PA = 0.125F;
  f.JMAX = 3;
  f.ICH = 2;
  f.LABVS = {"Q1", "Q2", "Q3"};
  f.IREM = {1, 3};
  f.FAIL = {0, 1};
  f.SLITS = 1;
  write_file(f);

  const auto r = payloads(dir.read("FOR015.DAT"));
  ASSERT_EQ(r.size(), 13U);
  EXPECT_EQ(r[2].size(), 56U);
  EXPECT_EQ(r[3], be_real(0) + be_real(0) + be_real(0) + be_real(0.125F) + "SH1       ");
  EXPECT_EQ(r[4], be_int(3) + be_int(2));
  EXPECT_EQ(r[5], "Q1  Q2  Q3  " + be_int(1) + be_int(3) + be_int(0) + be_int(1));

  open_for_reading();
  ElementTableFile back;
  // The header has to be read first, because read_table_records takes its counts from it and
  // continues at R2.
  ASSERT_EQ(read_table_header(kElementTableUnit, rec::kErrAlt, back.header), rec::kOk);
  ASSERT_TRUE(read_table_records(kElementTableUnit, rec::kNoAlt, back).ok());
  rec::close(kElementTableUnit);
  EXPECT_EQ(back.header.CHI, f.header.CHI);
  EXPECT_EQ(back.header.IPOINT, f.header.IPOINT);
  EXPECT_EQ(back.header.DIM5, "GeV");
  EXPECT_EQ(back.elements[1].TITEL, "*DRIFT*");
  EXPECT_EQ(back.elements[2].XN, -1.0F);
  EXPECT_EQ(back.constraints[1].LABF, "F2");
  EXPECT_EQ(back.constraints[1].VAL, 9.0F);
  EXPECT_EQ(back.shifts[0].LABS, "SH1");
  EXPECT_EQ(back.JMAX, 3);
  EXPECT_EQ(back.LABVS[2], "Q3");
  EXPECT_EQ(back.IREM, f.IREM);
  EXPECT_EQ(back.FAIL, f.FAIL);
  EXPECT_EQ(back.SLITS, 1);
  EXPECT_EQ(back.R66, f.R66);
  EXPECT_EQ(back.longitudinal[2].R56, 0.5F);
  EXPECT_EQ(back.DIM7, "cm");
  EXPECT_EQ(back.cross_plane[1].R24, 4.0F);
}

// The prefix reader fills the header only as far as CHI[4], so CHI[5] keeps its default of 0. It
// still leaves the unit at R2 for read_element_columns.
TEST(ElementTableFile, PrefixReaderStopsAtRecordTwo) {
  suite_test::CurrentWorkDir dir;
  ElementTableFile f = three_elements();
  f.header.CHI[4] = 2.0F;
  f.header.CHI[5] = 9.0F;
  write_file(f);
  open_for_reading();
  TableHeaderRecord h;
  ASSERT_EQ(read_table_header_prefix(kElementTableUnit, rec::kNoAlt, h), rec::kOk);
  EXPECT_EQ(h.INDMAX, 3);
  EXPECT_EQ(h.CHI[4], 2.0F);
  EXPECT_EQ(h.CHI[5], 0.0F);
  std::vector<ElementColumns> elements;
  ASSERT_EQ(read_element_columns(kElementTableUnit, rec::kNoAlt, h.INDMAX, elements), rec::kOk);
  EXPECT_EQ(elements[1].LABEL, "D1");
  // This read confirms that the unit now sits at the empty R3.
  rec::read_record(kElementTableUnit);  // R3, empty
  rec::close(kElementTableUnit);
}

// INDMAX 2001, IN 201, IS 101, ICH 51 and −1 for each count must all be refused. kMaxShifts + 1 is
// refused further down.
TEST(ElementTableFile, CountsOutsideTheCapacitiesAreRefused) {
  suite_test::CurrentWorkDir dir;
  struct Case {
    const char* what;
    std::int32_t TableHeaderRecord::*count;
    std::int32_t value;
  };
  const Case cases[] = {
      {"INDMAX", &TableHeaderRecord::INDMAX, 2001}, {"IN", &TableHeaderRecord::IN, 201},
      {"IS", &TableHeaderRecord::IS, 101},          {"ICH", &TableHeaderRecord::ICH, 51},
      {"INDMAX", &TableHeaderRecord::INDMAX, -1},   {"IN", &TableHeaderRecord::IN, -1},
      {"IS", &TableHeaderRecord::IS, -1},           {"ICH", &TableHeaderRecord::ICH, -1}};
  for (const Case& c : cases) {
    ElementTableFile f;
    // The member pointer sets one count and leaves every other count at its default.
    f.header.*c.count = c.value;
    EXPECT_FALSE(counts_within_capacities(f.header)) << c.what;
    // No file is open on the unit in this loop, so the refusal has to come from the header counts
    // alone.
    EXPECT_TRUE(read_table_records(kElementTableUnit, rec::kNoAlt, f).over_capacity) << c.what;
  }
  // JMAX is not part of the header; it arrives in R5. A full write and read is therefore needed
  // before 2001 or −1 can be refused.
  for (const std::int32_t JMAX : {2001, -1}) {
    ElementTableFile f = three_elements();
    f.JMAX = JMAX;
    write_file(f);
    open_for_reading();
    ElementTableFile back;
    ASSERT_EQ(read_table_header(kElementTableUnit, rec::kErrAlt, back.header), rec::kOk);
    EXPECT_TRUE(read_table_records(kElementTableUnit, rec::kNoAlt, back).over_capacity) << JMAX;
    rec::close(kElementTableUnit);
  }
}

// The reader of the display and the listers: R1 and R2, the unit left at R3,
// and false for a header it cannot use.
TEST(ElementTableFile, SharedReaderTakesHeaderAndColumns) {
  suite_test::CurrentWorkDir dir;
  // Both header parts yield the elements, but only kWhole fills SAVE3; kPrefix leaves it at 0.
  // Either way the unit ends at R3, so four skips reach R7 and its SLITS.
  for (HeaderPart part : {HeaderPart::kPrefix, HeaderPart::kWhole}) {
    write_file(three_elements());
    open_for_reading();
    ElementTableFile table;
    ASSERT_TRUE(read_element_table(kElementTableUnit, part, table));
    ASSERT_EQ(table.elements.size(), 3U);
    EXPECT_EQ(table.elements[1].LABEL, "D1");
    EXPECT_EQ(table.header.SAVE3, part == HeaderPart::kWhole ? -0.25F : 0.0F);
    std::int32_t SLITS = -1;
    rec::read_record(kElementTableUnit);  // R3
    rec::read_record(kElementTableUnit);  // R4
    rec::read_record(kElementTableUnit);  // R5
    rec::read_record(kElementTableUnit);  // R6
    rec::read_record(kElementTableUnit, SLITS);
    EXPECT_EQ(SLITS, 0);
    rec::close(kElementTableUnit);
  }
  struct Case {
    const char* what;
    std::string bytes;
    TableRead why;
  };
  // A 60-byte R1 is too short to hold a header. The 456-byte cases put the element count at byte
  // 24, the same place the three-element file keeps its 3: 0 or −3 means no elements, and 2001
  // means too many.
  const Case unusable[] = {
      {"short R1", framed(std::string(60, ' ')), TableRead::kUnreadableHeader},
      {"no elements",
       framed(std::string(16, ' ') + std::string(8, '\0') + be_int(0) +
              std::string(456 - 28, '\0')),
       TableRead::kNoElements},
      {"negative count",
       framed(std::string(16, ' ') + std::string(8, '\0') + be_int(-3) +
              std::string(456 - 28, '\0')),
       TableRead::kNoElements},
      {"too many",
       framed(std::string(16, ' ') + std::string(8, '\0') + be_int(2001) +
              std::string(456 - 28, '\0')),
       TableRead::kTooManyElements},
  };
  // Each case is read twice, reopening the file in between, since the status reader consumes
  // records. read_element_table turns each of these reasons into false.
  for (const Case& c : unusable) {
    dir.write("FOR015.DAT", c.bytes);
    open_for_reading();
    ElementTableFile table;
    EXPECT_EQ(read_element_table_status(kElementTableUnit, HeaderPart::kPrefix, table), c.why)
        << c.what;
    rec::close(kElementTableUnit);
    open_for_reading();
    EXPECT_FALSE(read_element_table(kElementTableUnit, HeaderPart::kPrefix, table)) << c.what;
    rec::close(kElementTableUnit);
  }
}

// The later records alone, after the shared reader has left the unit at R3.
TEST(ElementTableFile, LaterRecordsReadInStretches) {
  // Each reader of later records carries on from where the previous one stopped. This order takes
  // R3 to R8, then R9 and R10, then R11 to R13.
  suite_test::CurrentWorkDir dir;
  write_file(three_elements());
  open_for_reading();
  ElementTableFile table;
  ASSERT_TRUE(read_element_table(kElementTableUnit, HeaderPart::kWhole, table));
  EXPECT_TRUE(read_fit_and_shift_records(kElementTableUnit, rec::kNoAlt, table).ok());
  EXPECT_EQ(table.R66, (std::vector<float>{1.0F, 1.0F, 1.0F}));
  EXPECT_TRUE(read_longitudinal_records(kElementTableUnit, rec::kNoAlt, table).ok());
  EXPECT_EQ(table.longitudinal[2].R56, 0.5F);
  EXPECT_EQ(table.DIM7, "cm");
  EXPECT_TRUE(read_cross_plane_records(kElementTableUnit, rec::kNoAlt, table).ok());
  EXPECT_EQ(table.cross_plane[1].R24, 4.0F);
  rec::close(kElementTableUnit);

  ElementTableFile over;
  // One shift over capacity is enough for each of the three readers to report over_capacity.
  over.header.IS = kMaxShifts + 1;
  EXPECT_TRUE(read_fit_and_shift_records(kElementTableUnit, rec::kNoAlt, over).over_capacity);
  EXPECT_TRUE(read_longitudinal_records(kElementTableUnit, rec::kNoAlt, over).over_capacity);
  EXPECT_TRUE(read_cross_plane_records(kElementTableUnit, rec::kNoAlt, over).over_capacity);
}

TEST(ElementTableFile, UnitTextsAsShown) {
  // "M " becomes lower case as a length unit, but not as a transverse unit. Transverse units lower
  // "MM" and "CM", while "CM" as a length unit stays as written.
  EXPECT_EQ(shown_length_unit("M "), "m ");
  EXPECT_EQ(shown_length_unit("CM"), "CM");
  EXPECT_EQ(shown_transverse_unit("MM"), "mm");
  EXPECT_EQ(shown_transverse_unit("CM"), "cm");
  EXPECT_EQ(shown_transverse_unit("M "), "M ");
}

}  // namespace
