// FOR015.DAT that the viewers cannot use: a header too short or counting no
// element or too many, a count beyond its table, and damaged or missing
// files, which end through the fatal path without reading out of bounds.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framed_bytes.h"
#include "tests/graphics/x11_driver.h"
#include "viewer_fixture.h"
#include "work_dir.h"

namespace {

using beamview_test::stepped_table;
using beamview_test::write_table;

constexpr int kAborted = 128 + 6;
const std::string kFatalPlace = "apparent state: unit 15 named FOR015.DAT\n";

std::string assembled(const std::vector<std::string>& records) {
  std::string bytes;
  for (const std::string& r : records) bytes += framed(r);
  return bytes;
}

class UnusableTable : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.running()) << "Xvfb did not start";
    setenv("DISPLAY", server_.display().c_str(), 1);
    write_table(stepped_table());
    records_ = payloads(dir_.read("FOR015.DAT"));
    ASSERT_EQ(records_.size(), 19U);
  }

  // The records of the stepped table with record `index` (from 0) replaced.
  std::string with_record(std::size_t index, const std::string& payload) const {
    std::vector<std::string> records = records_;
    records[index] = payload;
    return assembled(records);
  }
  // The header with the 32-bit count at `offset` set to `value`.
  std::string with_count(std::size_t offset, std::int32_t value) const {
    std::string header = records_[0];
    header.replace(offset, 4, be_int(value));
    return with_record(0, header);
  }
  // The file cut `keep` bytes into the payload of record `index`.
  std::string cut_in(std::size_t index, std::size_t keep) const {
    std::vector<std::string> before(records_.begin(), records_.begin() + index);
    return assembled(before) + be32(static_cast<std::uint32_t>(records_[index].size())) +
           records_[index].substr(0, keep);
  }

  struct Case {
    const char* what;
    std::string file;  // its bytes, or "-" for none
    const char* modes;
    std::string out;
    int status;
    std::string err;  // how standard error begins, or what it holds
  };

  void check(const Case& c) {
    for (const char* mode = c.modes; *mode != '\0'; ++mode) {
      if (c.file == "-") {
        std::filesystem::remove("FOR015.DAT");
      } else {
        dir_.write("FOR015.DAT", c.file);
      }
      const auto run = dir_.run("beamview", "", {std::string(1, *mode)});
      EXPECT_EQ(run.out, c.out) << c.what << " " << *mode;
      EXPECT_EQ(run.status(), c.status) << c.what << " " << *mode;
      EXPECT_NE(run.err.find(c.err), std::string::npos) << c.what << " " << *mode << "\n"
                                                        << run.err;
    }
  }

  graphics_test::Xvfb server_;
  suite_test::CurrentWorkDir dir_;
  std::vector<std::string> records_;
};

TEST_F(UnusableTable, EndsWithAMessage) {
  const Case cases[] = {
      {"R1 of 60 bytes", assembled({std::string(60, ' '), records_[1]}), "ELS",
       " Run functions T, S, TB or R first.\n", 0, ""},
      {"R1 of 100 bytes", with_record(0, records_[0].substr(0, 100)), "LS",
       " Run functions T, S, TB or R first.\n", 0, ""},
      {"no element", with_count(24, 0), "ELS", " FOR015.DAT lists no element.\n", 0, ""},
      {"2001 elements", with_count(24, 2001), "ELS", " FOR015.DAT lists more than 2000 elements.\n",
       0, ""},
      {"201 constraints", with_count(32, 201), "LS",
       " FOR015.DAT is damaged: a count beyond its table.\n", 0, ""},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(UnusableTable, DamagedFileIsFatal) {
  const Case cases[] = {
      {"missing", "-", "ELS", "", kAborted, "open: No such file or directory\n" + kFatalPlace},
      {"empty", "", "ELS", "", kAborted, "end of file\n" + kFatalPlace},
      {"cut in R2", cut_in(1, 500), "ELS", "", kAborted, kFatalPlace},
      {"R2 short", with_record(1, records_[1].substr(0, 1000)), "ELS", "", kAborted,
       "off end of record\n" + kFatalPlace},
      {"cut in R9", cut_in(8, 50), "LS", "", kAborted, kFatalPlace},
      {"R9 short", with_record(8, records_[8].substr(0, 12)), "LS", "", kAborted,
       "off end of record\n" + kFatalPlace},
      {"cut in the last record", cut_in(18, 4), "S", "", kAborted, kFatalPlace},
  };
  for (const Case& c : cases) check(c);
}

}  // namespace
