/*
 * These tests cover the second-order matrix file: how a row and a pair of columns map to a slot in
 * MAT, and how TOTROT picks a row with a sign. component_value combines the two to give the value
 * shown. A header and a matrix record are also written, and their framed bytes are checked and
 * read back.
 */
#include "plotfiles/second_order_file.h"

#include <gtest/gtest.h>

#include <string>

#include "common/record.h"
#include "work_dir.h"

namespace {

using plotfiles::component_index;
using plotfiles::component_pair;
using plotfiles::row_rule;

TEST(SecondOrderFile, ComponentIndexAndPair) {
  // The expected values fit 21 slots per row, with row j starting after (j − 1) × 21 slots. Within
  // a row, the pair (a, b) with a <= b sits at b(b − 1)/2 + a. For example, (5, 6, 6) gives 84 +
  // 15 + 6 = 105, and (2, 1, 1) gives 21 + 1 = 22.
  EXPECT_EQ(component_index(1, 2, 6), 17);
  EXPECT_EQ(component_index(5, 5, 6), 104);
  EXPECT_EQ(component_index(5, 6, 6), 105);
  EXPECT_EQ(component_index(1, 1, 1), 1);
  EXPECT_EQ(component_index(2, 1, 1), 22);
  // Every position of a row gives back its own pair, with j <= k.
  for (int k = 1; k <= 6; ++k) {
    for (int j = 1; j <= k; ++j) {
      const auto pair = component_pair(plotfiles::component_position(j, k));
      EXPECT_EQ(pair.j, j);
      EXPECT_EQ(pair.k, k);
    }
  }
}

TEST(SecondOrderFile, RowRule) {
  struct Case {
    float totrot;
    int rows[5];
    int signs[5];
  };
  // About ±180 keeps the rows and flips the sign of rows 1 to 4. About 90 swaps 1 with 3 and 2
  // with 4, and the signs of −90 are the reverse of those of 90. Values from 90 up to 90.9 still
  // count as 90, but 89.99 does not; 270, −270 and 0 leave everything as it is. Row 5 never
  // changes.
  const Case cases[] = {
      {180.0f, {1, 2, 3, 4, 5}, {-1, -1, -1, -1, 1}},
      {-180.5f, {1, 2, 3, 4, 5}, {-1, -1, -1, -1, 1}},
      {90.0f, {3, 4, 1, 2, 5}, {-1, -1, 1, 1, 1}},
      {90.9f, {3, 4, 1, 2, 5}, {-1, -1, 1, 1, 1}},
      {-90.0f, {3, 4, 1, 2, 5}, {1, 1, -1, -1, 1}},
      {89.99f, {1, 2, 3, 4, 5}, {1, 1, 1, 1, 1}},
      {270.0f, {1, 2, 3, 4, 5}, {1, 1, 1, 1, 1}},
      {-270.0f, {1, 2, 3, 4, 5}, {1, 1, 1, 1, 1}},
      {0.0f, {1, 2, 3, 4, 5}, {1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    for (int i = 1; i <= 5; ++i) {
      const auto choice = row_rule(c.totrot, i);
      EXPECT_EQ(choice.row, c.rows[i - 1]) << c.totrot << " i=" << i;
      EXPECT_EQ(choice.sign, c.signs[i - 1]) << c.totrot << " i=" << i;
    }
  }
}

// The value shown takes the row and sign of the row rule, never other columns.
TEST(SecondOrderFile, ComponentValueFollowsTheRowRule) {
  plotfiles::MatrixRecord record;
  record.MAT[static_cast<std::size_t>(component_index(1, 2, 6) - 1)] = 1.5f;
  record.MAT[static_cast<std::size_t>(component_index(3, 2, 6) - 1)] = 2.5f;
  record.MAT[static_cast<std::size_t>(component_index(5, 2, 6) - 1)] = 4.0f;
  EXPECT_EQ(plotfiles::component_value(record, 1, 2, 6), 1.5f);
  EXPECT_EQ(plotfiles::component_value(record, 3, 2, 6), 2.5f);
  // At 90.5, row 1 shows row 3's 2.5 with sign −1, row 3 shows row 1's 1.5, and row 5 keeps its
  // 4.0.
  record.TOTROT = 90.5f;
  EXPECT_EQ(plotfiles::component_value(record, 1, 2, 6), -2.5f);
  EXPECT_EQ(plotfiles::component_value(record, 3, 2, 6), 1.5f);
  EXPECT_EQ(plotfiles::component_value(record, 5, 2, 6), 4.0f);
  record.TOTROT = -180.0f;
  EXPECT_EQ(plotfiles::component_value(record, 3, 2, 6), -2.5f);
  // The component (1, 1) was never set, so the −180 sign still leaves 0.
  EXPECT_EQ(plotfiles::component_value(record, 1, 1, 6), 0.0f);
}

TEST(SecondOrderFile, RecordBytesAndReadBack) {
  const suite_test::WorkDir dir;
  const std::string path = dir.file("second_order_file_test.dat");
  plotfiles::MatrixRecord out;
  out.ITYPE = 5;
  out.Z = 1.5f;
  out.LABEL = "Q1";
  out.TOTROT = 90.0f;
  out.MAT[16] = -2.0f;
  rec::open(42, path, rec::OpenStatus::kUnknown, rec::Form::kUnformatted);
  plotfiles::SecondOrderHeader header;
  plotfiles::write_second_order_header(42, header);
  plotfiles::write_matrix_record(42, out);
  rec::close(42);

  const std::string bytes = dir.read("second_order_file_test.dat");
  // Each record is framed by its payload length before and after: 44 bytes of header, then a
  // 436-byte matrix record. 436 = 16 bytes of fields + 105 MAT words, and 105 is the largest slot
  // component_index gives.
  ASSERT_EQ(bytes.size(), 4u + 44u + 4u + 4u + 436u + 4u);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\0\0\0\x2c", 4));
  EXPECT_EQ(bytes.substr(52, 4), std::string("\0\0\x01\xb4", 4));
  // The matrix payload starts at 4 + 44 + 4 + 4 = 56 with ITYPE, Z, the four-character LABEL and
  // TOTROT, and MAT follows them.
  EXPECT_EQ(bytes.substr(56, 16), std::string("\0\0\0\x05\x3f\xc0\0\0Q1  \x42\xb4\0\0", 16));
  // MAT(17) at payload offset 16 + 4 * 16.
  EXPECT_EQ(bytes.substr(56 + 16 + 64, 4), std::string("\xc0\0\0\0", 4));

  rec::open(42, path, rec::OpenStatus::kOld, rec::Form::kUnformatted);
  plotfiles::SecondOrderHeader header_in;
  plotfiles::MatrixRecord in;
  EXPECT_EQ(plotfiles::read_second_order_header(42, rec::kNoAlt, header_in), rec::kOk);
  EXPECT_EQ(plotfiles::read_matrix_record(42, rec::kErrEndAlt, in), rec::kOk);
  EXPECT_EQ(in.ITYPE, 5);
  EXPECT_EQ(in.Z, 1.5f);
  EXPECT_EQ(in.LABEL, "Q1");
  EXPECT_EQ(in.TOTROT, 90.0f);
  EXPECT_EQ(in.MAT, out.MAT);
  // There is only one matrix record, so the second read ends with kEndOfFile.
  EXPECT_EQ(plotfiles::read_matrix_record(42, rec::kErrEndAlt, in), rec::kEndOfFile);
  rec::close(42);
}

}  // namespace
