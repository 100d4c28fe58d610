// The stand-ins for the outside computation and scripts, run in a working
// directory laid out from the example beam line as `make demo` does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/record.h"
#include "example_dir.h"
#include "plotfiles/element_trace_file.h"
#include "plotfiles/envelope_curve_file.h"
#include "plotfiles/floor_coordinate_file.h"
#include "plotfiles/second_order_file.h"
#include "work_dir.h"

namespace {

namespace fs = std::filesystem;

// The directory of the built programs, fixed at build time; standin_optics is run from here by
// full path, and EndToEnd checks here for plotbuild.
const fs::path kBin = SUITE_BIN_DIR;

// Cuts the text at each newline and drops whatever follows the last one. So "a\nb\n" gives {"a",
// "b"} but "a\nb" gives only {"a"}, and an empty text gives no lines.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// A working directory with the example beam line, the shell stand-ins and
// the link bin to the built programs.
class ExampleDir : public ::testing::Test {
 protected:
  // Each test starts in a fresh directory laid out before its body runs, so files that one test
  // writes or has a program rewrite never reach the next test.
  void SetUp() override { suite_test::lay_out_example(dir_); }

  suite_test::WorkDir dir_;
};

// The records of FOR002.DAT after its header, read by the suite's definition.
std::vector<plotfiles::TraceElementRecord> read_trace(const fs::path& file,
                                                      plotfiles::TraceHeaderRecord& header) {
  // Opens the file as unit 2 and reads the header once. It then collects element records until the
  // first read that is not ok, so the end of the file ends the loop instead of failing the test.
  // It closes unit 2 before returning, so a later call can open that unit again.
  std::vector<plotfiles::TraceElementRecord> records;
  rec::open(2, file.string(), rec::OpenStatus::kOld, rec::Form::kUnformatted);
  plotfiles::read_trace_header(2, rec::kNoAlt, header);
  plotfiles::TraceElementRecord record;
  while (plotfiles::read_trace_element(2, rec::kEndAlt, record).ok()) records.push_back(record);
  rec::close(2);
  return records;
}

// Works the same way on unit 10; the header is read only to get past it and is then dropped.
std::vector<plotfiles::MatrixRecord> read_second_order(const fs::path& file) {
  std::vector<plotfiles::MatrixRecord> records;
  rec::open(10, file.string(), rec::OpenStatus::kOld, rec::Form::kUnformatted);
  plotfiles::SecondOrderHeader header;
  plotfiles::read_second_order_header(10, rec::kNoAlt, header);
  plotfiles::MatrixRecord record;
  while (plotfiles::read_matrix_record(10, rec::kEndAlt, record).ok()) records.push_back(record);
  rec::close(10);
  return records;
}

using StandinComputation = ExampleDir;

TEST_F(StandinComputation, ElementRecordsReadBackWithTheBeamAlongTheLine) {
  const auto result = dir_.run((kBin / "standin_optics").string());
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out, " standin_optics: FOR004.DAT written for this beam line.\n");
  plotfiles::TraceHeaderRecord header;
  const auto records = read_trace(dir_.file("FOR002.DAT"), header);
  // The element lister recognises the binary file by these words.
  EXPECT_EQ(header.XDIME[1], "MR");
  EXPECT_EQ(header.XDIME[3], "MR");
  EXPECT_EQ(header.XDIME[7], "M");
  EXPECT_EQ(header.XDIME[10], "GEV");

  std::vector<plotfiles::TraceElementRecord> elements, fits;
  // Records of TYP 10 go to fits and all others go to elements, each keeping the file's order; the
  // indices used below count within these two lists.
  for (const auto& r : records) (r.TYP == 10 ? fits : elements).push_back(r);
  // 48 elements, the correlation card and the two parameter cards.
  ASSERT_EQ(elements.size(), 51U);
  EXPECT_EQ(elements.front().TYP, 1);
  EXPECT_FLOAT_EQ(elements.front().XDA[0], 2.0F);  // momentum
  // The position ZS never decreases from one element to the next, and the line ends at 30.5.
  for (std::size_t i = 1; i < elements.size(); ++i)
    EXPECT_GE(elements[i].ZS, elements[i - 1].ZS) << i;
  EXPECT_FLOAT_EQ(elements.back().ZS, 30.5F);

  // After the 1 m drift D1: x = 2 mm, x' = 1 mrad, r12 = -0.5 give
  // sigma11 = 4 - 2 + 1 and a waist (r12 = 0); R12 = 1 m = 1 mm/mrad.
  const auto& d1 = elements[3];
  ASSERT_EQ(d1.LAB, "D1");
  // SIG[6] holds the square root of the sigma11 of 3 given above, and SIG[12] holds the
  // correlation, which is zero at the waist.
  EXPECT_NEAR(d1.SIG[6], std::sqrt(3.0F), 1e-5);
  EXPECT_NEAR(d1.SIG[12], 0.0F, 1e-6);
  EXPECT_NEAR(d1.RM[1], 1.0F, 1e-6);
  // The first bend makes the dispersion rho (1 - cos theta), in mm per percent.
  const auto b1 =
      std::find_if(elements.begin(), elements.end(), [](const auto& r) { return r.LAB == "B1"; });
  ASSERT_NE(b1, elements.end());
  // Here rho = 66.71282 / 12 ≈ 5.5594, and 2.0 / rho ≈ 0.35975 rad is taken as the bend angle.
  // That angle is 20.61 degrees, compared with XDA[3], and gives RM[2] ≈ 5.5594 × 0.06402 × 10 ≈
  // 3.559.
  const double rho = 33.35641 * 2.0 / 12.0;
  EXPECT_NEAR(b1->RM[2], rho * (1 - std::cos(2.0 / rho)) * 10, 1e-3);
  EXPECT_NEAR(b1->XDA[3], 2.0 / rho * 180 / M_PI, 1e-3);

  // Two fit steps: FD with Q4, Q5 varied, then FD, FX, FY with Q9, Q10 too.
  ASSERT_EQ(fits.size(), 4U);
  EXPECT_EQ(plotfiles::word_as_integer(fits[0].SIG[2]), 2);
  EXPECT_EQ(plotfiles::word_as_integer(fits[1].SIG[2]), 4);
  EXPECT_EQ(plotfiles::word_as_text(fits[1].SIG[6]), "Q10");
  // SIG[1] differs between fits[0] and fits[1] but agrees between fits[1] and fits[3], so it tells
  // the first fit step from the second.
  EXPECT_NE(fits[0].SIG[1], fits[1].SIG[1]);
  EXPECT_EQ(fits[1].SIG[1], fits[3].SIG[1]);
  // Constraints in beam-line order; FX and FY ask for the half-widths at the
  // end of the line: the values achieved there.
  EXPECT_EQ(fits[1].LAB, "FX");
  // FX's ZS must equal the half-width in SIG[6] of the last element, and its SIG[0] holds the end
  // position 30.5.
  EXPECT_FLOAT_EQ(fits[1].ZS, elements.back().SIG[6]);
  EXPECT_FLOAT_EQ(fits[1].SIG[0], 30.5F);
  EXPECT_EQ(fits[2].LAB, "FY");
  EXPECT_FLOAT_EQ(fits[2].ZS, elements.back().SIG[8]);
  EXPECT_EQ(fits[3].LAB, "FD");
}

TEST_F(StandinComputation, SecondOrderAndFloorFilesFollowTheLine) {
  ASSERT_EQ(dir_.run((kBin / "standin_optics").string()).exit_status, 0);
  // Each of the 45 matrices adds its nonzero entries to one count. rolled is set from B2's total
  // rotation truncated to whole degrees, and a later B2 record would overwrite an earlier one.
  const auto matrices = read_second_order(dir_.file("FOR000.DAT"));
  ASSERT_EQ(matrices.size(), 45U);
  int nonzero = 0;
  bool rolled = false;
  for (const auto& m : matrices) {
    for (float v : m.MAT) nonzero += v != 0.0F;
    if (m.LABEL == "B2") rolled = std::trunc(m.TOTROT) == 90.0F;
  }
  EXPECT_GT(nonzero, 1000);
  EXPECT_TRUE(rolled);
  EXPECT_EQ(matrices.back().LABEL, "DT");
  EXPECT_FLOAT_EQ(matrices.back().Z, 30.5F);

  const std::vector<std::string> floor = lines_of(dir_.read("FOR029.DAT"));
  // FOR029.DAT holds one heading line and then one line for each of the 48 elements.
  ASSERT_EQ(floor.size(), 1U + 48U);
  EXPECT_EQ(floor[0].substr(0, 17), " KIND       LABEL");
  EXPECT_EQ(floor.back().substr(0, 16), " *DRIFT*    DT  ");
}

// An existing FOR004.DAT stays byte for byte, and the "written" message is not printed at all.
TEST_F(StandinComputation, KeepsTheUsersDisplayParameters) {
  dir_.write("FOR004.DAT", "ZMAX           20.00\n");
  const auto result = dir_.run((kBin / "standin_optics").string());
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(dir_.read("FOR004.DAT"), "ZMAX           20.00\n");
}

TEST_F(StandinComputation, ReportsWhatItCannotRun) {
  std::string input = dir_.read("FOR001.DAT");
  const std::string marked = " /*PLOT*Waist at the target/";
  input.replace(input.find(marked), marked.size(), " /Waist at the target/");
  dir_.write("FOR001.DAT", input);
  auto result = dir_.run((kBin / "standin_optics").string());
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_NE(result.out.find(" standin_optics: no *PLOT* marker in FOR001.DAT"), std::string::npos);
  plotfiles::TraceHeaderRecord header;
  EXPECT_TRUE(read_trace(dir_.file("FOR002.DAT"), header).empty());

  dir_.write("FOR001.DAT", " /T/\n 0\n 1. 2. 1. 2. 1. 1. 0.1 2. ;\n 3. 1,5 ;\n SENTINEL\n");
  result = dir_.run((kBin / "standin_optics").string());
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.out, " standin_optics: FOR001.DAT line 4: cannot read \"1,5\"\n");

  fs::remove(dir_.file("FOR001.DAT"));
  result = dir_.run((kBin / "standin_optics").string());
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.out, " standin_optics: FOR001.DAT not found.\n");
}

std::vector<plotfiles::EnvelopeSample> read_envelopes(const fs::path& file) {
  std::vector<plotfiles::EnvelopeSample> samples;
  // The flag record's IPOIN is passed on to read_envelope_samples, which fills samples from the
  // rest of unit 7.
  rec::open(7, file.string(), rec::OpenStatus::kOld, rec::Form::kUnformatted);
  plotfiles::EnvelopeFlagRecord flags;
  plotfiles::read_envelope_flags(7, rec::kNoAlt, flags);
  plotfiles::read_envelope_samples(7, rec::kNoAlt, flags.IPOIN, samples);
  rec::close(7);
  return samples;
}

// The run as the display program starts it: ./s, which runs the stand-in
// computation and then plotbuild.
class EndToEnd : public ExampleDir {
 protected:
  void SetUp() override {
    // The skip comes before the directory is laid out, so a build without plotbuild skips this
    // test instead of failing it.
    if (!fs::exists(kBin / "plotbuild")) GTEST_SKIP() << "plotbuild is not built in " << kBin;
    ExampleDir::SetUp();
  }
};

TEST_F(EndToEnd, PlotbuildDrawsTheEnvelopesInsideTheFrame) {
  const auto result = dir_.run("./s");
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out,
            " standin_optics: FOR004.DAT written for this beam line.\n"
            " Plot files and data tables written.\n");
  EXPECT_EQ(result.err, "");
  const auto samples = read_envelopes(dir_.file("FOR007.DAT"));
  ASSERT_GT(samples.size(), 350U);
  // The low bounds start at the top of their ranges and the high bounds at the bottom, so the
  // first sample sets all four. Each axis must then spread more than 50 units.
  float x_low = 350, x_high = 0, y_low = 700, y_high = 350;
  for (const auto& s : samples) {
    // Strictly inside: a value at 0 or 700 would be clamped, one at 350 empty.
    EXPECT_GT(s.XQ, 0.0F);
    EXPECT_LT(s.XQ, 350.0F);
    EXPECT_GT(s.YQ, 350.0F);
    EXPECT_LT(s.YQ, 700.0F);
    x_low = std::min(x_low, s.XQ), x_high = std::max(x_high, s.XQ);
    y_low = std::min(y_low, s.YQ), y_high = std::max(y_high, s.YQ);
  }
  EXPECT_GT(x_high - x_low, 50.0F);
  EXPECT_GT(y_high - y_low, 50.0F);
}

TEST_F(EndToEnd, ChangedQuadrupoleChangesTheEnvelopeBehindIt) {
  ASSERT_EQ(dir_.run("./s").exit_status, 0);
  const auto before = read_envelopes(dir_.file("FOR007.DAT"));
  // Q9 from -2.940 kG to -1.000 kG; it spans z 26.9 to 27.3 m of the 31 m plot.
  dir_.write("FOR024.DAT", " 5. 0.4000  -1.000  15.00 /Q9  / ;\n");
  ASSERT_EQ(dir_.run("./vemo2").exit_status, 0);
  const auto result = dir_.run("./s");
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_EQ(result.out, " Plot files and data tables written.\n");
  const auto after = read_envelopes(dir_.file("FOR007.DAT"));
  ASSERT_EQ(after.size(), before.size());
  // ZQ runs over 1000 units for the 31 m plot, so Q9 spans about 867.7 to 880.6. No sample before
  // it may change, and more than 20 behind it must change.
  const float q9_start = 26.9F * 1000 / 31, q9_end = 27.3F * 1000 / 31;
  int changed_behind = 0;
  for (std::size_t k = 0; k < after.size(); ++k) {
    const bool changed = after[k].XQ != before[k].XQ || after[k].YQ != before[k].YQ;
    if (after[k].ZQ < q9_start) {
      EXPECT_FALSE(changed) << after[k].ZQ;
    }
    if (after[k].ZQ > q9_end) changed_behind += changed;
  }
  EXPECT_GT(changed_behind, 20);
}

using PrintScript = ExampleDir;

TEST_F(PrintScript, LogsEachCallAndRendersPostScript) {
  dir_.write("OUTPUT.DAT", "table\n");
  dir_.write("KELVA.PS", "%!PS\nnewpath 100 100 moveto 200 200 lineto stroke\nshowpage\n");
  EXPECT_EQ(dir_.run("./print", "", {"text", "OUTPUT.DAT"}).exit_status, 0);
  EXPECT_EQ(dir_.run("./print", "", {"dev1", "KELVA.PS"}).exit_status, 0);
  EXPECT_EQ(dir_.read("print.log"), "print text OUTPUT.DAT\nprint dev1 KELVA.PS\n");
  // The PDF is checked only when gs can be found on the path. A text call must never produce a
  // PDF.
  if (system("command -v gs >/dev/null 2>&1") == 0) {
    EXPECT_EQ(dir_.read("KELVA.pdf").substr(0, 5), "%PDF-");
  }
  EXPECT_FALSE(dir_.exists("OUTPUT.pdf"));
}

TEST_F(PrintScript, RefusesWhatIsNotAPlainFileOrMode) {
  dir_.write("KELVA.PS", "%!PS\nshowpage\n");
  // Every call must end with status 1 and a message on standard error. Together they must not
  // create pwned, start print.log, create victim through the OUT.pdf link, or overwrite the
  // KELVA.pdf that already exists.
  const std::vector<std::vector<std::string>> calls = {{"bw", "KELVA.PS;touch pwned"},
                                                       {"bw", "$(touch pwned)"},
                                                       {"bw", "-sOutputFile=pwned"},
                                                       {"bw", "../KELVA.PS"},
                                                       {"lp", "KELVA.PS"},
                                                       {"bw", "MISSING.PS"},
                                                       {"bw", "%d.PS"},
                                                       {"bw", "LINKED.PS"},
                                                       {"bw", "OUT.PS"},
                                                       {"bw", "KELVA.pdf"},
                                                       {"text", "KELVA.pdf"}};
  // A link given as a plain name, and a link where the PDF copy would go.
  fs::create_symlink(dir_.file("KELVA.PS"), dir_.file("LINKED.PS"));
  dir_.write("OUT.PS", "%!PS\nshowpage\n");
  fs::create_symlink(dir_.file("victim"), dir_.file("OUT.pdf"));
  dir_.write("KELVA.pdf", "%PDF-1.4 the user's own\n");
  for (const auto& args : calls) {
    const auto result = dir_.run("./print", "", args);
    EXPECT_EQ(result.exit_status, 1) << args[0] << " " << args[1];
    EXPECT_NE(result.err, "") << args[1];
  }
  EXPECT_FALSE(dir_.exists("pwned"));
  EXPECT_FALSE(dir_.exists("print.log"));
  EXPECT_FALSE(dir_.exists("victim"));
  EXPECT_EQ(dir_.read("KELVA.pdf"), "%PDF-1.4 the user's own\n");
}

using Vemo2Script = ExampleDir;

TEST_F(Vemo2Script, SetsTheFieldOfTheCardsWithTheSameLabel) {
  const std::string before = dir_.read("FOR001.DAT");
  // Cards as the display program writes them: the later card for Q9 wins.
  dir_.write("FOR024.DAT",
             " 5. 0.4000   1.000  15.00 /Q9  / ;\n"
             " 5. 0.4000  -3.100  15.00 /Q9  / ;\n"
             " 5. 0.5000   1.500  20.00 /Q1  / ;\n"
             " 5. 0.5000   9.000  20.00 /NONE/ ;\n");
  // FOR001.DAT is set to owner read and write before the run and checked afterwards, so the
  // rewrite must keep its permissions. No name beginning "FOR001.DAT." may be left behind.
  fs::permissions(dir_.file("FOR001.DAT"), fs::perms::owner_read | fs::perms::owner_write);
  const auto result = dir_.run("./vemo2");
  EXPECT_EQ(result.exit_status, 0);
  // An unknown label is reported on standard error while the run still exits 0, and the cards for
  // known labels are applied.
  EXPECT_NE(result.err.find("no quadrupole NONE"), std::string::npos);
  std::string expected = before;
  const auto replace = [&](const std::string& from, const std::string& to) {
    const std::size_t at = expected.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    expected.replace(at, from.size(), to);
  };
  // Only the field is rewritten, with three decimals; the length and aperture keep their old text,
  // as on " 5. 0.4 -3.100 15.0 /Q9/ ;".
  replace(" 5. 0.4 -2.940 15.0 /Q9/ ;\n", " 5. 0.4 -3.100 15.0 /Q9/ ;\n");
  replace(" 5. 0.5 1.733 20.0 /Q1/ ;\n", " 5. 0.5 1.500 20.0 /Q1/ ;\n");
  EXPECT_EQ(dir_.read("FOR001.DAT"), expected);
  // The fit sequences' label cards for Q9 carry no field and stay as they were.
  EXPECT_NE(expected.find("  5.01 /Q9/ ;\n"), std::string::npos);
  EXPECT_EQ(fs::status(dir_.file("FOR001.DAT")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  int leftovers = 0;
  for (const auto& entry : fs::directory_iterator(dir_.path()))
    leftovers += entry.path().filename().string().starts_with("FOR001.DAT.");
  EXPECT_EQ(leftovers, 0);
}

TEST_F(Vemo2Script, WithoutCardsLeavesTheInputAlone) {
  const std::string before = dir_.read("FOR001.DAT");
  // An empty card file must leave the input byte for byte as it was.
  dir_.write("FOR024.DAT", "");
  EXPECT_EQ(dir_.run("./vemo2").exit_status, 0);
  EXPECT_EQ(dir_.read("FOR001.DAT"), before);
}

using StandinListing = ExampleDir;

TEST_F(StandinListing, HasTheShapeTheElementListerReads) {
  // With --listing the program writes a printed listing into FOR002.DAT instead of the binary
  // records.
  const auto result = dir_.run((kBin / "standin_optics").string(), "", {"--listing"});
  ASSERT_EQ(result.exit_status, 0) << result.out << result.err;
  const std::vector<std::string> lines = lines_of(dir_.read("FOR002.DAT"));
  ASSERT_GT(lines.size(), 3U);
  EXPECT_EQ(lines[0], " /Transfer line T2 to the target station/");
  EXPECT_EQ(lines[1].substr(0, 7), "1*PLOT*");
  // Element lines by the lister's rule: "*" in column 2, but not the
  // transfer-matrix heading (nor the page start of the run).
  int elements = 0;
  for (const std::string& line : lines)
    elements += line.size() > 1 && line[0] == ' ' && line[1] == '*' && line.find("TRANSFORM") != 2;
  EXPECT_EQ(elements, 48);
  EXPECT_EQ(lines[2].substr(0, 16), " *BEAM*     BEAM");
  EXPECT_NE(std::find(lines.begin(), lines.end(), " *TRANSFORM 1*"), lines.end());
}

}  // namespace
