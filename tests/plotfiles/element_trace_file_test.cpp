// FOR002.DAT: header and element records, and the reinterpreted words of a
// fit-constraint record.
#include "plotfiles/element_trace_file.h"

#include <gtest/gtest.h>

#include "framed_bytes.h"
#include "work_dir.h"

namespace {

using namespace plotfiles;

// The element record is 148 bytes: TYP, a four-character LAB, the four XDA reals, then ZS at byte
// 24. SIG[16] at 92 = 28 + 16 × 4 puts SIG just after ZS, and RM[12] takes the last word.
TEST(ElementTraceFile, RecordsHaveTheirByteLayoutAndReadBack) {
  suite_test::CurrentWorkDir dir;
  TraceHeaderRecord header;
  header.XDIME[0] = "MM";
  header.XDIME[7] = "M";
  header.AMP = 1.5F;
  TraceElementRecord element;
  element.TYP = 5;
  element.LAB = "Q1";
  element.XDA = {0.5F, -2.0F, 30.0F, 0.0F};
  element.ZS = 12.25F;
  element.SIG[16] = 3.0F;
  element.RM[12] = 1.0F;

  rec::open(kElementTraceUnit, kElementTraceFileName, rec::OpenStatus::kUnknown,
            rec::Form::kUnformatted);
  write_trace_header(kElementTraceUnit, header);
  write_trace_element(kElementTraceUnit, element);
  rec::close(kElementTraceUnit);

  const auto records = payloads(dir.read("FOR002.DAT"));
  ASSERT_EQ(records.size(), 2U);
  std::string words;
  for (const auto& w : header.XDIME) words += std::string(w.view());
  EXPECT_EQ(records[0], words + be_real(1.5F));
  ASSERT_EQ(records[1].size(), 148U);
  EXPECT_EQ(records[1].substr(0, 28), be_int(5) + "Q1  " + be_real(0.5F) + be_real(-2.0F) +
                                          be_real(30.0F) + be_real(0.0F) + be_real(12.25F));
  EXPECT_EQ(records[1].substr(92, 4), be_real(3.0F));
  EXPECT_EQ(records[1].substr(144, 4), be_real(1.0F));

  rec::open(kElementTraceUnit, kElementTraceFileName, rec::OpenStatus::kOld,
            rec::Form::kUnformatted);
  TraceHeaderRecord header_back;
  TraceElementRecord element_back;
  EXPECT_EQ(read_trace_header(kElementTraceUnit, rec::kNoAlt, header_back), rec::kOk);
  EXPECT_EQ(read_trace_element(kElementTraceUnit, rec::kNoAlt, element_back), rec::kOk);
  // With kErrEndAlt, reading past the last record reports kEndOfFile instead of failing.
  EXPECT_EQ(read_trace_element(kElementTraceUnit, rec::kErrEndAlt, element_back), rec::kEndOfFile);
  rec::close(kElementTraceUnit);
  EXPECT_EQ(header_back.XDIME, header.XDIME);
  EXPECT_EQ(header_back.AMP, 1.5F);
  EXPECT_EQ(element_back.TYP, 5);
  EXPECT_EQ(element_back.LAB, "Q1");
  EXPECT_EQ(element_back.XDA, element.XDA);
  EXPECT_EQ(element_back.SIG, element.SIG);
  EXPECT_EQ(element_back.RM, element.RM);
}

// A complete 100-byte record is shorter than the 148 bytes of an element, which is an error. A
// length word that announces 148 bytes but is followed by only 60 bytes counts as end of file.
TEST(ElementTraceFile, ShortElementRecordIsAnErrorAndCutRecordAnEnd) {
  suite_test::CurrentWorkDir dir;
  dir.write("short.dat", framed(std::string(100, '\0')));
  dir.write("cut.dat", be32(148) + std::string(60, '\0'));
  TraceElementRecord element;
  rec::open(40, "short.dat", rec::OpenStatus::kOld, rec::Form::kUnformatted);
  EXPECT_TRUE(read_trace_element(40, rec::kErrEndAlt, element).error());
  rec::close(40);
  rec::open(40, "cut.dat", rec::OpenStatus::kOld, rec::Form::kUnformatted);
  EXPECT_EQ(read_trace_element(40, rec::kErrEndAlt, element), rec::kEndOfFile);
  rec::close(40);
}

TEST(ElementTraceFile, WordsCarryIntegersAndLabelTexts) {
  // integer_word carries the integer's bits in a real word, so its bytes equal be_int. text_word
  // pads to four characters with blanks.
  EXPECT_EQ(be_real(integer_word(3)), be_int(3));
  EXPECT_EQ(word_as_integer(integer_word(-7)), -7);
  EXPECT_EQ(be_real(text_word("QF1")), "QF1 ");
  EXPECT_EQ(word_as_text(text_word("AB")), "AB  ");
  EXPECT_EQ(be_real(text_word(std::string_view())), "    ");  // an empty view has no data
  EXPECT_EQ(word_as_integer(0.0F), 0);
}

}  // namespace
