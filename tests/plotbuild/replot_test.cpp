// replot: the plot files again from FOR015.DAT, and what it does with a
// missing, short or oversized element-table file.
#include <gtest/gtest.h>

#include <csignal>
#include <map>

#include "plotfiles/element_table_file.h"
#include "sample_line.h"

namespace {

// Every file in this list is written by plotbuild and then again by replot. FOR009.DAT and
// FOR015.DAT are left out of the list and compared on their own.
const char* const kPlotFiles[] = {"FOR003.DAT", "FOR007.DAT", "FOR008.DAT", "FOR010.DAT",
                                  "FOR011.DAT", "FOR012.DAT", "FOR013.DAT", "FOR014.DAT",
                                  "FOR016.DAT", "FOR017.DAT", "FOR018.DAT"};

// FOR009.DAT without the date and time of its header line.
std::string labels_without_time() {
  std::string bytes = suite_test::read_file("FOR009.DAT");
  // Drops the 18 bytes from 69 through 86, so label files written at different moments still
  // compare equal.
  return bytes.substr(0, 69) + bytes.substr(87);
}

TEST(Replot, WritesTheSameFilesAsTheBuild) {
  suite_test::CurrentWorkDir dir;
  sample_line().write();
  write_inputs(kSampleDisplay, kSampleTitle);
  ASSERT_EQ(dir.run("plotbuild").status(), 0);
  std::map<std::string, std::string> built;
  for (const char* name : kPlotFiles) built[name] = dir.read(name);
  const std::string labels = labels_without_time();
  const std::string table = dir.read("FOR015.DAT");
  // With the built plot files and FOR002.DAT removed, replot can only rebuild them from
  // FOR015.DAT, and no leftover file can pass the comparison.
  for (const char* name : kPlotFiles) std::filesystem::remove(name);
  std::filesystem::remove("FOR002.DAT");

  const suite_test::ProgramRun r = dir.run("replot");
  EXPECT_EQ(r.status(), 0);
  EXPECT_EQ(r.out, kWritten);
  for (const char* name : kPlotFiles) EXPECT_EQ(dir.read(name), built[name]) << name;
  EXPECT_EQ(labels_without_time(), labels);
  EXPECT_EQ(dir.read("FOR015.DAT"), table);
}

TEST(Replot, NeverReportsTheElementLimit) {
  suite_test::CurrentWorkDir dir;
  TraceFile f;
  // The 2001 drift records at z 0 to 2000 are one more than the 2000 that plotbuild reports.
  // Replot, working from FOR015.DAT, prints only the closing line.
  for (int i = 0; i < 2001; ++i) f.add(3, "", {1}, static_cast<float>(i));
  f.write();
  write_inputs();
  EXPECT_EQ(dir.run("plotbuild").out, "          more than 2000 elements.\n" + kWritten);
  EXPECT_EQ(dir.run("replot").out, kWritten);
}

TEST(Replot, WithoutAUsableElementTable) {
  suite_test::CurrentWorkDir dir;
  write_inputs();
  suite_test::ProgramRun r = dir.run("replot");
  // With no FOR015.DAT at all, replot stops with status 2 and this message.
  EXPECT_EQ(r.status(), 2);
  EXPECT_EQ(r.out, " You have to run Kelvarion first.\n");
  // A file of one record of 455 blanks is refused the same way, before any plot file is written.
  dir.write("FOR015.DAT", framed(std::string(455, ' ')));
  r = dir.run("replot");
  EXPECT_EQ(r.status(), 2);
  EXPECT_EQ(r.out, " You have to run Kelvarion first.\n");
  for (const char* name : kPlotFiles) EXPECT_FALSE(dir.exists(name)) << name;

  // An empty file is not refused with the message: the run aborts with no output, and its status
  // is 128 plus the signal number.
  dir.write("FOR015.DAT", "");
  r = dir.run("replot");
  EXPECT_EQ(r.status(), 128 + SIGABRT);
  EXPECT_EQ(r.out, "");
}

TEST(Replot, LaterRecordCutShortIsFatal) {
  suite_test::CurrentWorkDir dir;
  sample_line().write();
  write_inputs(kSampleDisplay, kSampleTitle);
  ASSERT_EQ(dir.run("plotbuild").status(), 0);
  const std::string table = dir.read("FOR015.DAT");
  // Dropping the last 10 bytes keeps the start of the table but cuts a later record short. The
  // read then hits end of file and the run aborts with that text on stderr.
  dir.write("FOR015.DAT", table.substr(0, table.size() - 10));
  const suite_test::ProgramRun r = dir.run("replot");
  EXPECT_EQ(r.status(), 128 + SIGABRT);
  EXPECT_NE(r.err.find("end of file"), std::string::npos) << r.err;
}

TEST(Replot, CountsOutsideTheCapacitiesAreRefused) {
  struct Case {
    std::size_t offset;  // of the count in the first record
    std::int32_t value;
    std::string message;
  };
  const std::string too_much = " FOR015.DAT holds a count that the element table cannot take.\n";
  // Offsets 24, 32, 36 and 40 hold counts with capacities of 2000, 200, 100 and 50, and each case
  // is one past its capacity. A negative count at 32, 36 or 40 is refused with the same message,
  // while zero or a negative count at 24 gets the no-element message.
  const Case cases[] = {{24, 2001, too_much},
                        {32, 201, too_much},
                        {36, 101, too_much},
                        {40, 51, too_much},
                        {32, -1, too_much},
                        {36, -1, too_much},
                        {40, -1, too_much},
                        {24, 0, " FOR015.DAT holds no element.\n"},
                        {24, -3, " FOR015.DAT holds no element.\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    suite_test::CurrentWorkDir dir;
    sample_line().write();
    write_inputs(kSampleDisplay, kSampleTitle);
    ASSERT_EQ(dir.run("plotbuild").status(), 0);
    for (const char* name : kPlotFiles) std::filesystem::remove(name);
    std::string table = dir.read("FOR015.DAT");
    // The payload starts 4 bytes into the file, so payload offset 24 is byte 28 of the file.
    table.replace(4 + c.offset, 4, be_int(c.value));
    dir.write("FOR015.DAT", table);
    const suite_test::ProgramRun r = dir.run("replot");
    EXPECT_EQ(r.status(), 2);
    EXPECT_EQ(r.out, c.message);
    for (const char* name : kPlotFiles) EXPECT_FALSE(dir.exists(name)) << name;
  }
}

TEST(Replot, VariedParameterLabelCountsOutsideTheCapacityAreRefused) {
  // A one-element table is written directly through the file definitions with every other count at
  // its smallest, so only JMAX, at 2001 or -1, can cause the refusal.
  for (const std::int32_t JMAX : {2001, -1}) {
    SCOPED_TRACE(JMAX);
    suite_test::CurrentWorkDir dir;
    write_inputs();
    plotfiles::ElementTableFile f;
    f.header.INDMAX = f.header.IND = 1;
    f.elements.resize(1);
    f.R66 = {1};
    f.longitudinal.resize(1);
    f.cross_plane.resize(1);
    f.JMAX = JMAX;
    rec::open(92, "FOR015.DAT", rec::OpenStatus::kUnknown, rec::Form::kUnformatted);
    plotfiles::write_element_table_file(92, f);
    rec::close(92);
    const suite_test::ProgramRun r = dir.run("replot");
    EXPECT_EQ(r.status(), 2);
    EXPECT_EQ(r.out, " FOR015.DAT holds a count that the element table cannot take.\n");
  }
}

}  // namespace
