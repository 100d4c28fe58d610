// The programs of the suite run one after the other on the example beam line,
// in a working directory laid out as `make demo` does, each reading the
// files the others wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "example_dir.h"
#include "work_dir.h"

namespace {

namespace fs = std::filesystem;

const char kBuilt[] = " Plot files and data tables written.\n";

// Every element label of the example beam line, in beam-line order.
const std::vector<std::string> kLabels = {
    "BEAM", "D1",  "SH1", "Q1", "Q2", "Q3", "D2", "SL1", "SV1", "B1", "D3",  "Q4", "Q5",  "SX1",
    "D4",   "AX1", "B2",  "D5", "Q6", "Q7", "Q8", "SH2", "SO1", "Q9", "Q10", "D6", "SL2", "DT"};

std::string padded(const std::string& label) {
  return label + std::string(4 - label.size(), ' ');
}

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A program that ended normally: status 0 and nothing on standard error (no
// fatal report, no sanitizer report).
void expect_clean(const suite_test::ProgramRun& run, const std::string& what) {
  EXPECT_EQ(run.signal, 0) << what;
  EXPECT_EQ(run.exit_status, 0) << what << "\n" << run.out;
  EXPECT_EQ(run.err, "") << what;
}

// The example working directory after `./s`: the stand-in computation and
// plotbuild have run.
class ExampleRun : public ::testing::Test {
 protected:
  void SetUp() override {
    suite_test::lay_out_example(dir_);
    const auto run = dir_.run("./s");
    expect_clean(run, "./s");
    ASSERT_EQ(run.out,
              std::string(" standin_optics: FOR004.DAT written for this beam line.\n") + kBuilt);
  }

  // `./s` again: plotbuild's only message is its final one.
  void rebuild() {
    const auto run = dir_.run("./s");
    expect_clean(run, "./s");
    EXPECT_EQ(run.out, kBuilt);
  }

  suite_test::WorkDir dir_;
};

TEST_F(ExampleRun, ReplotRebuildsThePlotFilesOfPlotbuild) {
  const std::vector<std::string> files = {"FOR003.DAT", "FOR007.DAT", "FOR008.DAT", "FOR010.DAT",
                                          "FOR011.DAT", "FOR012.DAT", "FOR013.DAT", "FOR014.DAT",
                                          "FOR016.DAT", "FOR017.DAT", "FOR018.DAT"};
  std::vector<std::string> built;
  for (const auto& name : files) {
    built.push_back(dir_.read(name));
    EXPECT_FALSE(built.back().empty()) << name;
  }
  // FOR009.DAT begins with the date and time of the run; the rest must agree.
  const auto body_of_009 = [&] {
    const std::string text = dir_.read("FOR009.DAT");
    return text.substr(text.find('\n'));
  };
  const std::string built_009 = body_of_009();

  const auto run = dir_.run("replot");
  expect_clean(run, "replot");
  EXPECT_EQ(run.out, kBuilt);
  for (std::size_t i = 0; i < files.size(); ++i)
    EXPECT_EQ(dir_.read(files[i]), built[i]) << files[i];
  EXPECT_EQ(body_of_009(), built_009);
}

struct TableCase {
  const char* keyword;
  const char* data_file;
  const char* row;  // a row of the example's table
  int rows;         // the least number of lines the table shows
};

TEST_F(ExampleRun, TabshowListsEveryTableAndFilesIt) {
  const TableCase cases[] = {
      {"BEAM", "BEAM.DAT", "     p      2.00000 GeV/c\n", 13},
      {"QUADS", "QUADS.DAT", " *QUAD*    Q4     0.500 m     20.0 mm   2.00000 kG\n", 12},
      {"QDAC", "QDAC.DAT", "     Q4     1365  \n", 10},
      {"QAMP", "QAMP.DAT", "     Q4     100.000 A \n", 10},
      {"BENDS", "BENDS.DAT", "*BEND*    B2     1.500 m", 6},
      {"BEAMLINE", "BEAMLINE.DAT", " *QUAD*    Q10   28.000 m", 49},
      {"FITS", "FITS.DAT", " *VAR* : Q4  , Q5  , Q9  , Q10 ,\n", 9},
      {"SHIFTS", "SHIFTS.DAT", " *AXIS SHIFT*  AX1     0.50 mm", 3},
      {"DISPLAY", "DISPLAY.DAT", "ZMAX           31.00\n", 18},
      {"COOR", "COORDS.DAT", " *DRIFT*    DT     30.5000", 49},
  };
  const std::string title = "Transfer line T2 to the target station";
  for (const auto& table : cases) {
    SCOPED_TRACE(table.keyword);
    const auto run = dir_.run("tabshow", "F\n\n", {table.keyword});
    expect_clean(run, table.keyword);
    EXPECT_EQ(run.out.rfind(title + "\n  \n", 0), 0u);
    EXPECT_NE(run.out.find(table.row), std::string::npos) << run.out;
    EXPECT_GE(static_cast<int>(count_of(run.out, "\n")), table.rows + 4) << run.out;
    EXPECT_EQ(run.out.find("no data found."), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("****"), std::string::npos) << run.out;  // a field too narrow
    EXPECT_NE(run.out.find(std::string(" ") + table.data_file + " data_file generated."),
              std::string::npos);
    const std::string data = dir_.read(table.data_file);
    EXPECT_NE(data.find(title), std::string::npos) << data;
    EXPECT_NE(data.find(table.row), std::string::npos) << data;
  }
}

TEST_F(ExampleRun, TablistPrintsFilesAndEditsTheDisplayForTheNextRun) {
  const std::string display = dir_.read("FOR004.DAT");
  // BEAM on the screen; QUADS with its DAC values; SHIFTS and FITS into the
  // print file; BEAM into its data file; back to the screen and YTIT edited.
  const auto run = dir_.run("tablist", "BE\nQ\nQ\nP\nS\nF\nFI\nBE\nSC\nD\nYTIT,700\n\n\n");
  expect_clean(run, "tablist");
  EXPECT_NE(run.out.find("    INITIAL  BEAM  CONDITION"), std::string::npos);
  EXPECT_NE(run.out.find("     Q10     916  \n"), std::string::npos);
  EXPECT_NE(run.out.find(" FITS.DAT appended on print_file OUTPUT.DAT."), std::string::npos);
  EXPECT_NE(run.out.find(" BEAM.DAT data_file generated."), std::string::npos);
  EXPECT_EQ(run.out.find("no data found."), std::string::npos);

  const std::string printed = dir_.read("OUTPUT.DAT");
  EXPECT_NE(printed.find(" *AXIS SHIFT*  AX1"), std::string::npos) << printed;
  EXPECT_NE(printed.find(" *VAR* : Q4  , Q5  ,\n"), std::string::npos) << printed;
  EXPECT_EQ(dir_.read("print.log"), "print text OUTPUT.DAT\n");
  EXPECT_NE(dir_.read("BEAM.DAT").find("     epsy     1.908 mmmrad\n"), std::string::npos);

  // Only the YTIT line changed (700 typed: one implied decimal), and the
  // next run takes the title position from it.
  std::string edited = display;
  const std::string ytit = "YTIT          730.00\n";
  ASSERT_NE(edited.find(ytit), std::string::npos) << display;
  edited.replace(edited.find(ytit), ytit.size(), "YTIT           70.00\n");
  EXPECT_EQ(dir_.read("FOR004.DAT"), edited);
  rebuild();
  const std::string labels = dir_.read("FOR009.DAT");
  EXPECT_NE(labels.find("\n        70\n"), std::string::npos) << labels;
}

TEST_F(ExampleRun, SigmaviewAndSecordtabShowTheElementsAsked) {
  const auto sigma = dir_.run("sigmaview", "Q4\nB2\nP\nDT\nQUIT\n");
  expect_clean(sigma, "sigmaview");
  EXPECT_NE(sigma.out.find("\n *QUAD*      z = 12.600 m      Q4  \n *SIGMA*\n"), std::string::npos)
      << sigma.out;
  EXPECT_NE(sigma.out.find("\n *BEND*      z = 18.800 m      B2  \n"), std::string::npos);
  EXPECT_NE(sigma.out.find(" SIGMA.DAT data_file for laser printer generated."), std::string::npos);
  const std::string printed = dir_.read("SIGMA.DAT");
  EXPECT_NE(printed.find(" *DRIFT*     z = 30.500 m      DT  \n"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("B2"), std::string::npos) << "shown before P";
  EXPECT_EQ(dir_.read("print.log"), "print text SIGMA.DAT\n");

  const auto second = dir_.run("secordtab", "Q4\nB2\n\nQUIT\n");
  expect_clean(second, "secordtab");
  for (const char* element :
       {"    *QUAD*     12.600 m       Q4  \n", "    *BEND*     18.800 m       B2  \n",
        "    *ROTAT*    18.800 m           \n"})
    EXPECT_NE(second.out.find(element), std::string::npos) << element << second.out;
  EXPECT_EQ(second.out.find("****"), std::string::npos) << second.out;
}

TEST_F(ExampleRun, ElemlistListsTheElementsOfBothFormsOfTheElementFile) {
  // The binary element file: the rows come from the element table, two
  // continue prompts for the 50 rows, then the file and printer questions.
  auto run = dir_.run("elemlist", "\n\nY\nN\n");
  expect_clean(run, "elemlist");
  for (const auto& label : kLabels)
    EXPECT_NE(run.out.find("\"" + padded(label) + "\""), std::string::npos) << label;
  EXPECT_NE(run.out.find("*LENGTH*               30.5000 m \n"), std::string::npos) << run.out;
  const std::string table_rows = dir_.read("ELEMENT.DAT");
  EXPECT_EQ(table_rows.rfind(" Transfer line T2 to the target station", 0), 0u) << table_rows;
  EXPECT_NE(table_rows.find("*QUAD*      \"Q10 \"      0.4000 m"), std::string::npos);
  const auto refused = dir_.run("elemlist2");
  expect_clean(refused, "elemlist2");
  EXPECT_EQ(refused.out, " FOR002 is unformatted, run ZEM first.\n");

  // The listing form: both programs copy the same element lines.
  expect_clean(dir_.run("bin/standin_optics", "", {"--listing"}), "standin_optics --listing");
  const std::string pages(4, '\n');
  run = dir_.run("elemlist", pages + "N\n");
  expect_clean(run, "elemlist");
  const auto run2 = dir_.run("elemlist2", pages + "N\n");
  expect_clean(run2, "elemlist2");
  EXPECT_EQ(run2.out, run.out);
  for (const auto& label : kLabels)
    EXPECT_NE(run.out.find(" " + padded(label) + "    "), std::string::npos) << label;
  EXPECT_NE(run.out.find(" ===> Output to file ELEMENT.DAT [Y/N] ? "), std::string::npos);
}

TEST_F(ExampleRun, FiteditKeepsTheFileAndItsSequencesDriveTheNextRun) {
  const std::string input = dir_.read("FOR001.DAT");
  auto run = dir_.run("fitedit", "P\nS\n\n");
  expect_clean(run, "fitedit");
  EXPECT_NE(run.out.find(" *** Sequence #  3 ***\n"), std::string::npos) << run.out;
  EXPECT_EQ(dir_.read("FOR001.DAT"), input);

  // Sequence 2 off: the next run reports only the fit of sequence 3.
  run = dir_.run("fitedit", "D2\n\n");
  expect_clean(run, "fitedit");
  EXPECT_NE(run.out.find(" Sequence #  2 deactivated\n"), std::string::npos) << run.out;
  rebuild();
  const auto fits = dir_.run("tabshow", "", {"FITS"});
  expect_clean(fits, "tabshow FITS");
  EXPECT_EQ(count_of(fits.out, " CHI**2="), 1u) << fits.out;
  EXPECT_NE(fits.out.find(" *VAR* : Q9  , Q10 ,\n"), std::string::npos) << fits.out;

  // On again: the file is as it was.
  expect_clean(dir_.run("fitedit", "A2\n\n"), "fitedit");
  EXPECT_EQ(dir_.read("FOR001.DAT"), input);
}

TEST_F(ExampleRun, RevlineTwiceStillGivesARun) {
  const auto beam_line_order = [&] {
    const auto run = dir_.run("tabshow", "", {"BEAMLINE"});
    expect_clean(run, "tabshow BEAMLINE");
    return run.out.find("Q10 ") < run.out.find("Q1 ");
  };
  EXPECT_FALSE(beam_line_order());

  auto run = dir_.run("revline", "Y\n");
  expect_clean(run, "revline");
  const std::string reversed = dir_.read("FOR001.DAT");
  EXPECT_EQ(reversed.rfind(" /*PLOT*Transfer line T2 to the target station/\n", 0), 0u);
  EXPECT_NE(reversed.find("\n SENTINEL\n SENTINEL\n"), std::string::npos) << reversed;
  rebuild();
  EXPECT_TRUE(beam_line_order()) << "the reversed line starts at Q10";

  run = dir_.run("revline", "Y\n");
  expect_clean(run, "revline");
  rebuild();
  EXPECT_FALSE(beam_line_order());
  const auto sigma = dir_.run("sigmaview", "30.5\nQUIT\n");
  expect_clean(sigma, "sigmaview");
  EXPECT_NE(sigma.out.find(" *DRIFT*     z = 30.500 m"), std::string::npos) << sigma.out;
}

}  // namespace
