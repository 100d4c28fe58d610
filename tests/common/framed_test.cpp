// Framed binary records and the unit operations, on real files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "common/record.h"
#include "work_dir.h"

namespace {

using rec::Form;
using rec::OpenStatus;

// Each int becomes one character, so the callers keep the values within 0 to 255.
std::string bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// Builds a framed record: the payload between two copies of its length as four big-endian bytes,
// as written for unformatted units.
std::string record_of(const std::string& payload) {
  const auto n = static_cast<unsigned>(payload.size());
  const std::string length =
      bytes({int(n >> 24), int((n >> 16) & 255), int((n >> 8) & 255), int(n & 255)});
  return length + payload + length;
}

void open_binary(int unit, const char* name, OpenStatus status = OpenStatus::kUnknown) {
  rec::open(unit, name, status, Form::kUnformatted);
}

TEST(FramedRecords, WriteItemsBigEndianBetweenTwoLengths) {
  suite_test::CurrentWorkDir dir;
  open_binary(30, "a.dat");
  // The int 7 and float 1.5 (bits 3FC00000) take four bytes each, and "AB" is padded with blanks
  // to Text<4>, so the length is 12. The empty record that follows is just two zero lengths.
  rec::write_record(30, std::int32_t{7}, 1.5f, rec::Text<4>("AB"));
  rec::write_record(30);
  rec::close(30);
  EXPECT_EQ(dir.read("a.dat"),
            bytes({0, 0, 0, 12, 0, 0, 0, 7, 0x3F, 0xC0, 0, 0, 'A', 'B', ' ', ' ', 0, 0, 0, 12}) +
                std::string(8, '\0'));
}

// A record far longer than any buffer, between two short ones, in a file
// that held more before: the same framing and the same bytes.
TEST(FramedRecords, LongRecordsKeepTheirFraming) {
  suite_test::CurrentWorkDir dir;
  // The old 700000 bytes exceed everything written below, and the expected contents show the file
  // cut at the last record.
  dir.write("l.dat", std::string(700000, 'x'));
  open_binary(30, "l.dat");
  std::vector<std::int32_t> words(100000);
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = static_cast<std::int32_t>(i * 7919);
  rec::write_record(30, std::int32_t{1});
  {
    // The writer builds one record item by item. The block ends it before the next write_record;
    // the expected bytes show a single record of 400000 + 3 bytes.
    rec::RecordWriter writer(30);
    for (std::int32_t word : words) writer.put(word);
    writer.put(rec::Text<3>("END"));
  }
  rec::write_record(30, std::int32_t{2});
  rec::close(30);

  std::string expected = record_of(bytes({0, 0, 0, 1}));
  std::string payload;
  for (std::int32_t word : words) {
    const auto w = static_cast<std::uint32_t>(word);
    payload += bytes({int(w >> 24), int((w >> 16) & 255), int((w >> 8) & 255), int(w & 255)});
  }
  expected += record_of(payload + "END") + record_of(bytes({0, 0, 0, 2}));
  EXPECT_EQ(dir.read("l.dat"), expected);

  open_binary(30, "l.dat", OpenStatus::kOld);
  std::int32_t one = 0;
  std::vector<std::int32_t> read_back(words.size());
  rec::Text<3> end;
  std::int32_t two = 0;
  rec::read_record(30, one);
  // One read fills the whole vector and then the text from the same long record.
  rec::read_record(30, read_back, end);
  rec::read_record(30, two);
  EXPECT_EQ(read_back, words);
  EXPECT_EQ(end, "END");
  EXPECT_EQ(two, 2);
  rec::close(30);
}

TEST(FramedRecords, ShortReadsSkipTheRestOfTheRecord) {
  suite_test::CurrentWorkDir dir;
  dir.write("r.dat", record_of(std::string(456, 'x')) + record_of(bytes({0, 0, 0, 9})));
  open_binary(31, "r.dat", OpenStatus::kOld);
  char prefix[64];
  // Only 64 of the 456 bytes are taken; the next read still starts at the following record.
  rec::read_record(31, std::span<char>(prefix));
  std::int32_t nine = 0;
  rec::read_record(31, nine);
  EXPECT_EQ(nine, 9);
  // With kErrEndAlt, reading past the last record returns kEndOfFile.
  EXPECT_EQ(rec::read_record(31, rec::kErrEndAlt, nine), rec::kEndOfFile);
  rec::close(31);
}

TEST(FramedRecords, ReportsOffEndAndTruncation) {
  suite_test::CurrentWorkDir dir;
  dir.write("r.dat", record_of(std::string(32, '\0')));
  open_binary(32, "r.dat", OpenStatus::kOld);
  std::int32_t words[12];
  std::fill(std::begin(words), std::end(words), -1);
  // The record holds 32 bytes but 12 words are asked for: 8 are filled and kErrOffEnd comes back.
  EXPECT_EQ(rec::read_record(32, rec::kErrEndAlt, words), rec::kErrOffEnd);
  // The words the record holds are read; the rest are left alone.
  EXPECT_EQ(words[7], 0);
  EXPECT_EQ(words[8], -1);
  rec::close(32);

  // A length larger than the rest of the file, and a huge one: end of file,
  // never a large allocation.
  for (const std::string& broken : {bytes({0, 0, 1, 0, 1, 2, 3, 4}),
                                    bytes({0xFF, 0xFF, 0xFF, 0xF0, 1, 2, 3, 4}), bytes({0, 0})}) {
    dir.write("t.dat", broken);
    open_binary(33, "t.dat", OpenStatus::kOld);
    std::int32_t first = 0;
    std::int32_t second = 0;
    EXPECT_EQ(rec::read_record(33, rec::kErrEndAlt, first, second), rec::kEndOfFile);
    rec::close(33);
  }

  // The trailing length is not examined: a file cut inside it gives the
  // record, then end of file.
  dir.write("t.dat", bytes({0, 0, 0, 4, 0, 0, 0, 9, 0, 0}));
  open_binary(33, "t.dat", OpenStatus::kOld);
  std::int32_t nine = 0;
  EXPECT_EQ(rec::read_record(33, rec::kErrEndAlt, nine), rec::kOk);
  EXPECT_EQ(nine, 9);
  EXPECT_EQ(rec::read_record(33, rec::kErrEndAlt, nine), rec::kEndOfFile);
  rec::close(33);
}

TEST(FramedRecords, AFailedItemLeavesTheLaterItemsAlone) {
  suite_test::CurrentWorkDir dir;
  dir.write("r.dat", record_of(bytes({0, 0, 0, 1, 0, 0, 0, 2})));
  open_binary(32, "r.dat", OpenStatus::kOld);
  std::int32_t first = 0;
  rec::Text<8> text("before");
  std::int32_t last = 77;
  // The 8-byte text does not fit in the 4 bytes left after the first item, so only the first item
  // changes, and the last item is never touched.
  EXPECT_EQ(rec::read_record(32, rec::kErrAlt, first, text, last), rec::kErrOffEnd);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(text, "before");
  EXPECT_EQ(last, 77);
  rec::close(32);
}

TEST(FramedRecords, AReadOfTheOtherFormReturnsItsStatus) {
  suite_test::CurrentWorkDir dir;
  dir.write("t.txt", "    12\n");
  dir.write("b.dat", record_of(bytes({0, 0, 0, 12})));
  rec::open(33, "t.txt", OpenStatus::kOld);
  open_binary(34, "b.dat", OpenStatus::kOld);
  std::int32_t value = 0;
  // Each mismatched read reports its form error and leaves value at 0. The checks after it show
  // neither unit moved.
  EXPECT_EQ(rec::read_record(33, rec::kErrAlt, value), rec::kErrUnformattedIo);
  EXPECT_EQ(rec::read(34, "(I6)", rec::kErrAlt, value), rec::kErrFormattedIo);
  EXPECT_EQ(value, 0);
  // Both units are as they were.
  EXPECT_EQ(rec::read(33, "(I6)", rec::kErrAlt, value), rec::kOk);
  EXPECT_EQ(value, 12);
  EXPECT_EQ(rec::read_record(34, rec::kErrAlt, value), rec::kOk);
  EXPECT_EQ(value, 12);
  rec::close(33);
  rec::close(34);
}

TEST(FramedRecords, BackspaceReturnsToThePreviousRecord) {
  suite_test::CurrentWorkDir dir;
  open_binary(34, "b.dat");
  // Records hold 1, 2 and 3. After two reads, backspace steps back so that 2 is read again.
  for (std::int32_t i = 1; i <= 3; ++i) rec::write_record(34, i);
  rec::rewind(34);
  std::int32_t value = 0;
  rec::read_record(34, value);
  rec::read_record(34, value);
  rec::backspace(34);
  rec::read_record(34, value);
  EXPECT_EQ(value, 2);
  rec::read_record(34, value);
  EXPECT_EQ(rec::read_record(34, rec::kEndAlt, value), rec::kEndOfFile);
  // A backspace made after end of file was reported leaves the next read at end of file too.
  rec::backspace(34);  // after the end: stays at the end
  EXPECT_EQ(rec::read_record(34, rec::kEndAlt, value), rec::kEndOfFile);
  rec::close(34);
}

TEST(Units, OpenStatusesAndTheCuttingRule) {
  suite_test::CurrentWorkDir dir;
  // The missing file's errno comes back as the status, and opening it OLD creates nothing.
  EXPECT_EQ(rec::open(35, "missing.dat", OpenStatus::kOld, Form::kUnformatted,
                      rec::Access::kSequential, rec::kErrAlt),
            rec::IoStatus(ENOENT));
  EXPECT_FALSE(std::filesystem::exists("missing.dat"));
  // Unit number 100 is refused with kErrUnitNumber before any file is touched.
  EXPECT_EQ(rec::open(100, "x", OpenStatus::kUnknown, Form::kFormatted, rec::Access::kSequential,
                      rec::kErrAlt),
            rec::kErrUnitNumber);

  open_binary(35, "new.dat");
  // Trailing blanks in the name are ignored when checking whether the file exists.
  EXPECT_TRUE(rec::exists("new.dat   "));
  for (std::int32_t i = 0; i < 10; ++i) rec::write_record(35, i);
  rec::close(35);
  // Ten records of a 4-byte payload and two 4-byte lengths: 10 × 12 = 120 bytes.
  EXPECT_EQ(std::filesystem::file_size("new.dat"), 120u);

  // Reading leaves the file alone; opening UNKNOWN keeps it until written.
  open_binary(35, "new.dat");
  std::int32_t value = 0;
  rec::read_record(35, value);
  rec::close(35);
  EXPECT_EQ(std::filesystem::file_size("new.dat"), 120u);

  // Rewinding and writing three records leaves exactly those.
  open_binary(35, "new.dat");
  for (std::int32_t i = 0; i < 3; ++i) rec::write_record(35, i);
  rec::rewind(35);
  // Writing from the start after opening leaves the file ending at the last record written, so
  // after three records it is already 3 × 12 = 36 bytes at the rewind. The read that follows does
  // not change it.
  EXPECT_EQ(std::filesystem::file_size("new.dat"), 36u);
  rec::read_record(35, value);
  rec::close(35);
  EXPECT_EQ(std::filesystem::file_size("new.dat"), 36u);

  // Append adds at the end.
  rec::open(35, "new.dat", OpenStatus::kUnknown, Form::kUnformatted, rec::Access::kAppend);
  rec::write_record(35, std::int32_t{5});
  rec::close(35);
  EXPECT_EQ(std::filesystem::file_size("new.dat"), 48u);
}

TEST(Units, AUnitNeverOpenedGetsItsDefaultFile) {
  suite_test::CurrentWorkDir dir;
  // Unit 38 was never opened, so the write goes to fort.38: one record of 4 + 8 bytes.
  rec::write_record(38, std::int32_t{1});
  rec::close(38);
  EXPECT_EQ(std::filesystem::file_size("fort.38"), 12u);
}

TEST(Units, TextFilesLoseALastLineWithoutNewline) {
  suite_test::CurrentWorkDir dir;
  // "second" has no newline, so the second read reports end of file instead of giving it.
  dir.write("t.txt", "first\nsecond");
  rec::open(36, "t.txt", OpenStatus::kOld);
  rec::Text<10> line;
  EXPECT_EQ(rec::read(36, "(A)", rec::kErrEndAlt, line), rec::kOk);
  EXPECT_EQ(line, "first");
  EXPECT_EQ(rec::read(36, "(A)", rec::kErrEndAlt, line), rec::kEndOfFile);
  rec::close(36);
}

TEST(Units, FormattedRecordsOnAFile) {
  suite_test::CurrentWorkDir dir;
  rec::open(37, "f.txt", OpenStatus::kUnknown);
  // When items are left over, the layout starts over on a new line: (4I6) puts 5 and 6 on a second
  // line. The second layout starts over at its inner group 2(I2,I3), so 6 and 7 print as " 6  7".
  rec::write(37, "(4I6)", 1, 2, 3, 4, 5, 6);
  rec::write(37, "(I1,2(I2,I3))", 1, 2, 3, 4, 5, 6, 7);
  // The trailing $ keeps the line open, so the next write's "x" continues on it.
  rec::write(37, "(' >Enter code or press HELP : ',$)");
  rec::write(37, "(A)", "x");
  rec::close(37);
  EXPECT_EQ(dir.read("f.txt"),
            "     1     2     3     4\n     5     6\n"
            "1 2  3 4  5\n 6  7\n"
            " >Enter code or press HELP : x\n");

  rec::open(37, "f.txt", OpenStatus::kOld);
  std::int32_t n[6] = {};
  // Input repeats the layout the same way: four integers from the first line, then the next line
  // for the last two.
  EXPECT_EQ(rec::read(37, "(4I6)", rec::kErrEndAlt, n), rec::kOk);
  EXPECT_EQ(n[5], 6);
  rec::close(37);
}

}  // namespace
