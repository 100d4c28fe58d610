// The tables of the listers as tablist shows them on the terminal: rows,
// paging, no-data lines, the DAC list with its question, and the tables
// that end the program.
#include <gtest/gtest.h>

#include <string>

#include "framed_bytes.h"
#include "tests/listers_tables/fixtures.h"

namespace listers_tables_test {
namespace {

constexpr const char* kTitle = "RUN 7";

// Everything tablist writes before it reads the first keyword.
std::string screen_start() {
  return screen_setup() + title_row(kTitle) + keyword_prompt() + keyword_field();
}

// Counts occurrences of part, resuming the search one character after each hit so that overlapping
// hits count too. The count is returned as text to compare with the cases' strings.
std::string count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return std::to_string(n);
}

// Each test gets a work directory with the plot title and the print script.
class TablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    write_plot_title(dir_, kTitle);
    write_print_stand_in(dir_);
  }
  suite_test::ProgramRun tablist(const std::string& input) { return dir_.run("tablist", input); }

  suite_test::WorkDir dir_;
};

// n identical bend records; each one gives the bend row shown in
// EndOfInputAtTheContinuePromptStopsTheTable.
std::vector<plotfiles::MagnetTableRecord> bends(int n) {
  std::vector<plotfiles::MagnetTableRecord> list;
  for (int i = 0; i < n; ++i) list.push_back(magnet("*BEND*    ", "B", 1.0F, 30.0F, 12.5F));
  return list;
}

// n axis-shift records with all values zero.
std::vector<plotfiles::ShiftTableRecord> shifts(int n) {
  std::vector<plotfiles::ShiftTableRecord> list(static_cast<std::size_t>(n));
  for (auto& s : list) {
    s.TITEL = "*AXIS SHI*";
    s.LABEL = "S1";
    s.DIM2 = "mm";
  }
  return list;
}

// Solenoids and sextupoles, alternately: rows of the QUADS table that add
// nothing to the DAC list.
std::vector<plotfiles::MagnetTableRecord> solenoids_and_sextupoles(int n) {
  std::vector<plotfiles::MagnetTableRecord> list;
  for (int i = 0; i < n; ++i) {
    list.push_back(magnet(i % 2 == 0 ? "*SOLO*    " : "*SEXT*    ", "S", 0.2F, 40.0F, 0.5F));
  }
  return list;
}

// A continue prompt follows each nineteenth counted row, and each case supplies one empty line per
// expected prompt. BENDS prompts after 19 rows, SHIFTS already after 18, and QUADS with 40
// solenoids and sextupoles prompts twice. The empty QUADS.CAL gives the QUADS cases a calibration
// file with no entries.
TEST_F(TablesTest, PagingPromptsAfterEveryNineteenCountedRows) {
  dir_.write("QUADS.CAL", "");
  struct Case {
    std::vector<plotfiles::MagnetTableRecord> magnets;
    int shifts;
    const char* input;
    const char* prompts;
  } cases[] = {
      {bends(18), 0, "b\n", "0"},
      {bends(19), 0, "b\n\n", "1"},
      {bends(38), 0, "b\n\n\n", "2"},
      {{}, 17, "s\n", "0"},
      {{}, 18, "s\n\n", "1"},  // the SHIFTS count starts at 1
      {solenoids_and_sextupoles(18), 0, "q\n", "0"},
      {solenoids_and_sextupoles(19), 0, "q\n\n", "1"},
      {solenoids_and_sextupoles(40), 0, "q\n\n\n", "2"},
  };
  for (const Case& c : cases) {
    // Each case writes both files anew before its run.
    write_magnets(dir_, c.magnets);
    write_shifts(dir_, shifts(c.shifts));
    const suite_test::ProgramRun r = tablist(c.input);
    EXPECT_EQ(count_of(r.out, continue_prompt()), c.prompts)
        << c.input << c.magnets.size() << " " << c.shifts;
    // A prompt comes only after the last row when the count ends on it.
    EXPECT_EQ(r.out.substr(r.out.size() - keyword_field().size() - exit_record().size()),
              keyword_field() + exit_record());
  }
}

// The input ends after "b", so the prompt after row 19 meets the end of input. Rows 20 to 25 are
// never shown, and tablist goes back to the keyword field and ends.
TEST_F(TablesTest, EndOfInputAtTheContinuePromptStopsTheTable) {
  write_magnets(dir_, bends(25));
  const suite_test::ProgramRun r = tablist("b\n");
  const std::string row =
      "*BEND*    B      1.000 m     30.0 mm   12.5000 kG  n =   0.000  B.A =  0.00 deg \n";
  std::string rows;
  for (int i = 0; i < 19; ++i) rows += row;
  EXPECT_EQ(r.out, screen_start() + " " + esc("[0J") + std::string(24, ' ') +
                       "BENDING MAGNETS\n\n" + rows + continue_prompt() + keyword_field() +
                       exit_record());
}

// The listing shows *AXIS SHI* as *AXIS SHIFT* and pads *SLIT* under TYPE. It gives x and y with
// two decimals, x' and y' in mrad, and z with three decimals, so 12.3456 becomes 12.346.
TEST_F(TablesTest, ShiftsRowsAndTheirTypeTexts) {
  plotfiles::ShiftTableRecord slit;
  slit.TITEL = "*SLIT*    ";
  slit.LABEL = "SL1";
  slit.X0A = 1.5F;
  slit.DIM2 = "mm";
  slit.Y0A = 2.25F;
  slit.Z = 12.3456F;
  plotfiles::ShiftTableRecord shift = shifts(1)[0];
  shift.X0PA = -0.5F;
  shift.Y0PA = 0.75F;
  write_shifts(dir_, {shift, slit});
  const suite_test::ProgramRun r = tablist("s\n");
  EXPECT_EQ(r.out,
            screen_start() + " " + esc("[0J") +
                "   TYPE      LABEL      x          x'           y          y'          z\n" +
                " *AXIS SHIFT*  S1      0.00 mm   -0.50 mrad    0.00 mm    0.75 mrad    0.000 m\n" +
                "    *SLIT*     SL1     1.50 mm    0.00 mrad    2.25 mm    0.00 mrad   12.346 m\n" +
                keyword_field() + exit_record());
}

// An empty shift file, a magnet file holding only a drift, and a fit file with only a NOFI record
// each give their heading and no_data. The drift appears neither as a bend nor in the QUADS table.
TEST_F(TablesTest, EmptyTablesWriteTheNoDataLines) {
  write_shifts(dir_, {});
  write_magnets(dir_, {magnet("*DRIFT*   ", "", 1.0F, 0.0F, 0.0F)});
  write_fits(dir_, {{"NOFI"}}, {}, {}, {});
  dir_.write("QUADS.CAL", "");
  const suite_test::ProgramRun r = tablist("s\nb\nf\nq\n");
  EXPECT_EQ(r.out,
            screen_start() + " " + esc("[0J") +
                "   TYPE      LABEL      x          x'           y          y'          z\n" +
                no_data() + keyword_field() + " " + esc("[0J") + std::string(24, ' ') +
                "BENDING MAGNETS\n\n" + no_data() + keyword_field() + " " + esc("[0J") +
                std::string(24, ' ') + "FIT CONDITIONS\n\n" + no_data() + keyword_field() + " " +
                esc("[0J") + std::string(10, ' ') + "QUADS, SOLENOIDS & SEXTUPOLES\n\n" +
                no_data() + keyword_field() + exit_record());
}

// After the no_data line of BEAMLINE or COOR, exit_record follows at once, so "be" is never read.
// In print mode, COORDS.DAT is appended to OUTPUT.DAT, which print then receives as "text
// OUTPUT.DAT".
TEST_F(TablesTest, BeamlineAndCoorWithoutDataEndTheProgram) {
  write_beamline(dir_, {});
  write_floor_coordinates(dir_, {});
  const std::string beamline_heading =
      " " + esc("[0J") + "TITEL    LABEL    Z           X          Y          R16           R36\n";
  EXPECT_EQ(tablist("bl\nbe\n").out, screen_start() + beamline_heading + no_data() + exit_record());
  EXPECT_EQ(tablist("p\nc\nbe\n").out,
            screen_start() + " " + esc("[0J") + esc("[4;0H") +
                " requested kelvarion data will be queued for printing\n" + keyword_field() +
                std::string(70, ' ') + esc("[4;0H") +
                " COORDS.DAT appended on print_file OUTPUT.DAT.\n" + exit_record());
  EXPECT_EQ(dir_.read("print.log"), "text OUTPUT.DAT\n");
  EXPECT_NE(dir_.read("printed.1").find("     Floor Layout Coordinates\n\n" + no_data()),
            std::string::npos);
}

// D of -0.126 shows as -0.13 mm/% and DY of 1000 as 1000.00 mm/%; in file mode "c" writes
// COORDS.DAT.
TEST_F(TablesTest, BeamlineAndCoorRows) {
  plotfiles::BeamlineTableRecord q;
  q.TITEL = "*QUAD*    ";
  q.LABEL = "Q1";
  q.Z = 1.5F;
  q.DIM1 = "m ";
  q.XMAX = 2.5F;
  q.DIM2 = "mm";
  q.YMAX = 3.25F;
  q.D = -0.126F;
  q.DIM3 = "% ";
  q.DY = 1000.0F;
  write_beamline(dir_, {q});
  const std::string long_line(120, 'x');
  write_floor_coordinates(dir_, {"  1.000  2.000", long_line});
  const suite_test::ProgramRun r = tablist("bl\nfi\nc\n");
  EXPECT_EQ(r.out.substr(screen_start().size()),
            " " + esc("[0J") +
                "TITEL    LABEL    Z           X          Y          R16           R36\n"
                " *QUAD*    Q1     1.500 m     2.50 mm    3.25 mm   -0.13 mm/%  1000.00 mm/% \n" +
                keyword_field() + " " + esc("[0J") + esc("[4;0H") +
                " requested kelvarion data will appear as a data_file.\n" + keyword_field() +
                " COORDS.DAT data_file generated.                       \n" + keyword_field() +
                exit_record());
  // Each coordinate line takes 100 columns: the 14-character line gets 86 blanks and the
  // 120-character line is cut to 100. The title line is padded to 80 columns.
  EXPECT_EQ(dir_.read("COORDS.DAT"), "\n " + std::string(kTitle) + std::string(79 - 5, ' ') +
                                         "\n\n\n" + "\n     Floor Layout Coordinates\n\n" +
                                         "  1.000  2.000" + std::string(86, ' ') + "\n" +
                                         std::string(100, 'x') + "\n");
}

// QUADS.CAL line: label, length (mm), aperture (0.1 mm), a0 a1 a2 a3 j0 jmax dmax.
std::string cal_line(const char* label, const char* reals) {
  // Length 300 mm and aperture 250 × 0.1 mm match the 0.3 m and 25.0 mm of the magnets these tests
  // write; the label is passed already padded to four characters.
  return std::string(" QUAD  ") + label + "   300   250" + reals + "\n";
}

// The QUADS table lists every quadrupole, the repeated Q1 included, and leaves out the bend, and
// the question follows it. In the DAC list, Q1 with its calibration shows 494 with no unit, and in
// the AMP list it shows 12.345 A. Q2 and E1, which have no calibration entry, show their field
// times 1000 in G, or the field in KG.
TEST_F(TablesTest, QuadsListAndTheDacListWithItsQuestion) {
  dir_.write("QUADS.CAL",
             cal_line("Q1  ", "    0.0   10.0    0.0    0.0 1000.0  100.0 4000.0") +
                 cal_line("QZ  ", "    0.0    0.0    0.0    0.0 1000.0  100.0 4000.0") +
                 cal_line("QJ  ", "    0.0   10.0    0.0    0.0 1000.0    0.0 4000.0"));
  write_magnets(dir_, {magnet("*QUAD*    ", "Q1", 0.3F, 25.0F, 1.2345F),
                       magnet("*BEND*    ", "B1", 1.0F, 30.0F, 12.5F),
                       magnet("*QUAD*    ", "Q1", 0.3F, 25.0F, 1.2345F),
                       magnet("*QUAD*    ", "Q2", 0.3F, 25.0F, -0.5F),
                       magnet("*QUAD*    ", "QZ", 0.3F, 25.0F, 1.0F),
                       magnet("*QUAD*    ", "QJ", 0.3F, 25.0F, 1.0F),
                       magnet("*SEXT*    ", "S1", 0.2F, 40.0F, 0.5F),
                       magnet("*EQUAD*   ", "E1", 0.2F, 40.0F, 15.0F)});
  const std::string heading = " " + esc("[0J") + std::string(10, ' ') +
                              "QUADS, SOLENOIDS & SEXTUPOLES\n\n" +
                              " *QUAD*    Q1     0.300 m     25.0 mm   1.23450 kG\n"
                              " *QUAD*    Q1     0.300 m     25.0 mm   1.23450 kG\n"
                              " *QUAD*    Q2     0.300 m     25.0 mm  -0.50000 kG\n"
                              " *QUAD*    QZ     0.300 m     25.0 mm   1.00000 kG\n"
                              " *QUAD*    QJ     0.300 m     25.0 mm   1.00000 kG\n"
                              " *SEXT*    S1     0.200 m     40.0 mm   0.50000 kG\n"
                              " *EQUAD*   E1     0.200 m     40.0 mm  15.00000 kV/cm\n";
  const std::string question = " " + esc("[2;0H") + esc("[7m") +
                               "enter: Q(DAC)/QA(MP) for DAC/AMP values or RETURN:" + esc("[0m") +
                               std::string(15, ' ') + "\n" + std::string(70, ' ') + "\n";
  const std::string full_prompt = title_row(kTitle) + keyword_prompt() + keyword_field();
  // Entries with a1 = 0 (QZ) or jmax = 0 (QJ) give no DAC-list row.
  const std::string dac = " " + esc("[0J") + "     QUAD-DAC\n\n" +
                          "     Q1      494  \n"
                          "     Q2     -500 G\n"
                          "     E1    15000 G\n";
  const std::string amp = " " + esc("[0J") + "       QUAD-AMP\n\n" +
                          "     Q1      12.345 A \n"
                          "     Q2      -0.500 KG\n"
                          "     E1      15.000 KG\n";
  // Answering "q" gives the DAC list and "qa" the AMP list, each followed by the full keyword
  // prompt.
  EXPECT_EQ(tablist("q\nq\n").out, screen_start() + heading + question + keyword_field() + dac +
                                       full_prompt + exit_record());
  EXPECT_EQ(tablist("quads\nqa\n").out, screen_start() + heading + question + keyword_field() +
                                            amp + full_prompt + exit_record());
  // The question does not take "qd": tablist goes straight back to the keyword prompt.
  EXPECT_EQ(tablist("q\nqd\n").out,
            screen_start() + heading + question + keyword_field() + full_prompt + exit_record());
  // At the keyword prompt, QDAC1 and QAMPS list at once, without the QUADS table or the question.
  EXPECT_EQ(tablist("qdac1\nqamps\n").out,
            screen_start() + dac + full_prompt + amp + full_prompt + exit_record());
}

// With no quadrupole, qd writes only the keyword field.
TEST_F(TablesTest, QdacWithoutQuadrupolesWritesNothing) {
  write_magnets(dir_, {magnet("*SEXT*    ", "S1", 0.2F, 40.0F, 0.5F)});
  dir_.write("QUADS.CAL", "");
  EXPECT_EQ(tablist("qd\n").out, screen_start() + keyword_field() + exit_record());
  // The table of sextupoles has no question after it.
  const suite_test::ProgramRun r = tablist("q\n");
  EXPECT_EQ(r.out.substr(r.out.size() - keyword_field().size() - exit_record().size()),
            keyword_field() + exit_record());
}

// Without QUADS.CAL, qd ends with a nonzero status. With 101 lines, the program stops with the
// overflow message before writing anything further, yet still with status 0.
TEST_F(TablesTest, MissingCalibrationFileIsFatalAndOverflowStops) {
  write_magnets(dir_, {magnet("*QUAD*    ", "Q1", 0.3F, 25.0F, 1.0F)});
  EXPECT_NE(tablist("qd\n").status(), 0);
  std::string lines;
  for (int i = 0; i < 101; ++i) lines += cal_line("Q9  ", "    0.0    1.0");
  dir_.write("QUADS.CAL", lines);
  const suite_test::ProgramRun r = tablist("qd\n");
  EXPECT_EQ(r.err, "STOP FILE QUADS.CAL OVERFLOW statement executed\n");
  EXPECT_EQ(r.out, screen_start());
  EXPECT_EQ(r.status(), 0);
}

// Two quadrupoles that differ only in aperture or length still give two equal rows. The DAC value
// without calibration is the field times 1000, so 1.001 kG gives 1001 G.
TEST_F(TablesTest, QuadrupolesDifferingInOneValueGetRowsOfTheirOwn) {
  dir_.write("QUADS.CAL", "");
  const plotfiles::MagnetTableRecord q1 = magnet("*QUAD*    ", "Q1", 0.3F, 25.0F, 1.0F);
  const std::string q1_row = "     Q1     1000 G\n";
  const struct {
    const char* differs;
    plotfiles::MagnetTableRecord next;
    std::string row;
  } cases[] = {
      {"aperture", magnet("*QUAD*    ", "Q1", 0.3F, 30.0F, 1.0F), q1_row},
      {"DAC value", magnet("*QUAD*    ", "Q1", 0.3F, 25.0F, 1.001F), "     Q1     1001 G\n"},
      {"label", magnet("*QUAD*    ", "Q2", 0.3F, 25.0F, 1.0F), "     Q2     1000 G\n"},
      {"length", magnet("*QUAD*    ", "Q1", 0.4F, 25.0F, 1.0F), q1_row},
  };
  for (const auto& c : cases) {
    write_magnets(dir_, {q1, c.next});
    EXPECT_EQ(tablist("qd\n").out, screen_start() + " " + esc("[0J") + "     QUAD-DAC\n\n" +
                                       q1_row + c.row + title_row(kTitle) + keyword_prompt() +
                                       keyword_field() + exit_record())
        << c.differs;
  }
}

// Quadrupole i has the label i and the DAC value i.
plotfiles::MagnetTableRecord numbered_quad(int i) {
  return magnet("*QUAD*    ", std::to_string(i), 0.3F, 25.0F, 0.001F * static_cast<float>(i));
}

// A second copy of quadrupole 99 matches the last row and adds nothing, while a distinct 101st
// quadrupole makes the list report itself full. The five extra empty lines answer the paging
// prompts.
TEST_F(TablesTest, DacListHoldsAHundredRowsAndSaysWhenFull) {
  dir_.write("QUADS.CAL", "");
  const struct {
    std::vector<int> after_hundred;  // quadrupoles after 0 to 99
    bool full;
  } cases[] = {
      {{99}, false},  // a slice of the hundredth fits
      {{100}, true},
      {{100, 100}, true},
      {{100, 99}, true},  // like the last listed row, after one was lost
  };
  for (const auto& c : cases) {
    std::vector<plotfiles::MagnetTableRecord> quads;
    for (int i = 0; i < 100; ++i) quads.push_back(numbered_quad(i));
    for (int i : c.after_hundred) quads.push_back(numbered_quad(i));
    write_magnets(dir_, quads);
    const suite_test::ProgramRun r = tablist("qd\n" + std::string(5, '\n'));
    const std::string message = " DAC list full: only the first 100 rows are listed.\n";
    EXPECT_EQ(r.out.find(message) != std::string::npos, c.full) << c.after_hundred.size();
    EXPECT_EQ(count_of(r.out, " G\n"), "100");
    EXPECT_NE(r.out.find("     99       99 G\n"), std::string::npos);
    // No case lists a row for quadrupole 100.
    EXPECT_EQ(r.out.find("     100 "), std::string::npos);
  }
}

// A CHI2 record starts a step and shows CHI**2 in E format, with *FAILED* when its FAIL entry is
// nonzero. IREM holds the running end of each step's labels, so 12 and 14 give V1 to V12 and V13
// to V14, ten to a line. Other keys are constraint rows that show their first value with three
// decimals.
TEST_F(TablesTest, FitsWithStepsConstraintsAndVariedLabels) {
  std::vector<std::string> labels;
  for (int i = 1; i <= 14; ++i) labels.push_back("V" + std::to_string(i));
  write_fits(dir_, {{"CHI2", 1.5e-3F}, {"F1", 2.5F}, {"CHI2", 12.0F}, {"F2", 3.0F}}, labels,
             {12, 14}, {0, 1});
  const std::string constraint_tail = "        1.5000 /0.01000     (   1.49000 )";
  const suite_test::ProgramRun r = tablist("f\n");
  EXPECT_EQ(r.out.substr(screen_start().size()),
            " " + esc("[0J") + std::string(24, ' ') + "FIT CONDITIONS\n\n" +
                " CHI**2= 0.15000E-02\n"
                " *VAR* : V1  , V2  , V3  , V4  , V5  , V6  , V7  , V8  , V9  , V10 ,\n"
                " V11 , V12 ,\n"
                " F1  " +
                constraint_tail + "     2.500       1.   2.\n" +
                " CHI**2= 0.12000E+02         *FAILED*\n"
                " *VAR* : V13 , V14 ,\n"
                " F2  " +
                constraint_tail + "     3.000       1.   2.\n" + keyword_field() + exit_record());
}

// Only 50 of the 51 steps are listed, and the first lists labels up to 1000. Because every IREM is
// 1005, the other 49 steps show an empty *VAR* line. "p" sends the table to print, read back from
// printed.1.
TEST_F(TablesTest, FitsListsFiftyStepsAndAThousandLabels) {
  std::vector<std::string> labels;
  for (int i = 1; i <= 1005; ++i) labels.push_back(std::to_string(i));
  std::vector<FitRecord> records(51, FitRecord{"CHI2", 1.0F});
  write_fits(dir_, records, labels, std::vector<int>(50, 1005), std::vector<int>(50, 0));
  tablist("p\nf\n");
  const std::string printed = dir_.read("printed.1");
  EXPECT_EQ(count_of(printed, " CHI**2="), "50");
  EXPECT_EQ(count_of(printed, " *VAR* :\n"), "49");
  EXPECT_NE(printed.find(" 991 , 992 , 993 , 994 , 995 , 996 , 997 , 998 , 999 , 1000,\n CHI**2"),
            std::string::npos);
  EXPECT_EQ(printed.find("1001"), std::string::npos);
}

// Each case ends with the message instead of rows: 2001 labels, or a JMAX or ICH patched to -1.
TEST_F(TablesTest, FitsEndsWithAMessageForCountsOutsideTheCapacities) {
  // Offsets in FOR015.DAT of JMAX and ICH (record 5, after four records of
  // a table without elements).
  constexpr std::size_t kJmaxAt = 464 + 3 * 8 + 4;
  constexpr std::size_t kIchAt = kJmaxAt + 4;
  const struct {
    std::size_t labels;
    std::size_t patched_at;  // 0: nothing patched
  } cases[] = {{2001, 0}, {2, kJmaxAt}, {2, kIchAt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.patched_at);
    write_fits(dir_, {{"CHI2", 1.0F}}, std::vector<std::string>(c.labels, "V"), {1}, {0});
    if (c.patched_at != 0) {
      std::string table = dir_.read("FOR015.DAT");
      // be_int(-1) replaces the four bytes of the chosen count.
      table.replace(c.patched_at, 4, be_int(-1));
      dir_.write("FOR015.DAT", table);
    }
    const suite_test::ProgramRun r = tablist("f\n");
    EXPECT_EQ(r.out.substr(screen_start().size()),
              " " + esc("[0J") + std::string(24, ' ') + "FIT CONDITIONS\n\n" +
                  " FOR015.DAT holds a fit step or label count that cannot be listed.\n" +
                  exit_record());
  }
}

}  // namespace
}  // namespace listers_tables_test
