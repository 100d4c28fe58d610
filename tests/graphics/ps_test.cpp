// The PostScript page writer: exact lines, the escaped text form, and every
// page rendered by Ghostscript.
#include "graphics/ps.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/pen.h"
#include "tests/graphics/ps_page.h"

namespace {

namespace fs = std::filesystem;

// The translation line matches the fourth and fifth coltag values the fixture sets, 85.0 and 40.0.
const std::vector<std::string> kOpening = graphics_test::page_opening("  85.0  40.0 translate");

class PsWriter : public ::testing::Test {
 protected:
  // Each test runs in its own fresh directory, because the writer and render_problems use plain
  // names in the current directory.
  void SetUp() override {
    char pattern[] = "/tmp/ps_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    old_ = fs::current_path();
    fs::current_path(dir_);
    // coltag is shared state of the writer, so every test starts from these values: colour on, x
    // scaled by 0.64 and y by 0.63.
    graphics::ps::coltag = {1, 0.64f, 0.63f, 85.0f, 40.0f, 10.0f};
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }

  static std::string contents(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  static std::string joined(std::vector<std::string> lines) {
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
  }

  // A whole expected page: the fixed opening, the body lines, then the closing " st showpage" that
  // pscls or the pen writes.
  static std::vector<std::string> page(std::vector<std::string> body) {
    std::vector<std::string> lines = kOpening;
    lines.insert(lines.end(), body.begin(), body.end());
    lines.push_back(" st showpage");
    return lines;
  }

  static void expect_renders(const std::string& name) {
    EXPECT_EQ(graphics_test::render_problems(name), "");
  }

  fs::path dir_;
  fs::path old_;
};

// With the fixture's factors, the point 1000, 700 lands at 1000 * 0.64 = 640.00 and 700 * 0.63 =
// 441.00.
void example_page() {
  graphics::ps::psopen("KELVA.PS");
  graphics::ps::pstxts(10.0f);
  graphics::ps::setcol(2);
  graphics::ps::psmov(1000.0f, 700.0f);
  graphics::ps::psdrw(0.0f, 0.0f);
  graphics::ps::pscls();
}

TEST_F(PsWriter, ColourPageHasSeventeenExactLines) {
  example_page();
  EXPECT_EQ(contents("KELVA.PS"), joined(page({
                                      " /Courier findfont 10.0 scalefont setfont",
                                      " st 1.0 0.0 0.0 c st",
                                      " 640.00 441.00 m",
                                      "   0.00   0.00 d",
                                  })));
  expect_renders("KELVA.PS");
}

TEST_F(PsWriter, BlackPageWritesNoColourLine) {
  // With coltag.colour 0 the setcol(2) of example_page writes no line at all.
  graphics::ps::coltag.colour = 0;
  example_page();
  EXPECT_EQ(contents("KELVA.PS"), joined(page({
                                      " /Courier findfont 10.0 scalefont setfont",
                                      " 640.00 441.00 m",
                                      "   0.00   0.00 d",
                                  })));
  expect_renders("KELVA.PS");
}

TEST_F(PsWriter, BodyRecords) {
  // Factors of 1 make the expected numbers those passed in.
  graphics::ps::coltag.xfac = 1.0f;
  graphics::ps::coltag.yfac = 1.0f;
  graphics::ps::psopen("KELVA.PS");
  graphics::ps::pstxts(12.0f);
  graphics::ps::pstext(10.0f, 20.0f, "Q1  ");  // trailing blanks kept
  graphics::ps::pslinw(2.0f);
  graphics::ps::psmov(-12.5f, 3.0f);
  // Each coordinate takes a seven character field with two decimals, as the expected lines show:
  // 9999.99 fills it, -12.50 gets one leading blank.
  graphics::ps::psdrw(9999.99f, 3.0f);  // the widest x that fits its field
  graphics::ps::setcol(7);
  // Only indexes with a PostScript colour write a line; here 7 gives yellow, 1.0 1.0 0.0.
  graphics::ps::setcol(8);   // no such PostScript colour: nothing
  graphics::ps::setcol(-1);  // likewise
  graphics::ps::psflush();
  graphics::ps::pscls();
  EXPECT_EQ(contents("KELVA.PS"), joined(page({
                                      " /Courier findfont 12.0 scalefont setfont",
                                      "  10.00  20.00 m (Q1  ) s st",
                                      " st 2.00 w st",
                                      " -12.50   3.00 m",
                                      "9999.99   3.00 d",
                                      " st 1.0 1.0 0.0 c st",
                                      " st",
                                  })));
  expect_renders("KELVA.PS");
}

// Texts reach the page inside a PostScript string: brackets and
// backslashes are escaped, so a label cannot end the string early.
TEST_F(PsWriter, TextsAreEscaped) {
  graphics::ps::coltag.xfac = 1.0f;
  graphics::ps::coltag.yfac = 1.0f;
  // Each bracket and backslash gets one backslash in front; a string without them is unchanged.
  EXPECT_EQ(graphics::ps::ps_string("a(b)c\\d"), "a\\(b\\)c\\\\d");
  EXPECT_EQ(graphics::ps::ps_string("plain"), "plain");
  graphics::ps::psopen("KELVA.PS");
  graphics::ps::pstxts(10.0f);
  // The label tries to close the string and append commands; escaped, it stays one string shown by
  // a single s.
  graphics::ps::pstext(1.0f, 2.0f, ") s st showpage quit (\\");
  graphics::ps::pscls();
  const std::string file = contents("KELVA.PS");
  EXPECT_NE(file.find("   1.00   2.00 m (\\) s st showpage quit \\(\\\\) s st\n"),
            std::string::npos)
      << file;
  expect_renders("KELVA.PS");
}

TEST_F(PsWriter, SecondOpenReplacesTheFile) {
  example_page();
  // The second open truncates the file, so none of the first page's body lines remain.
  graphics::ps::psopen("KELVA.PS");
  graphics::ps::pscls();
  EXPECT_EQ(contents("KELVA.PS"), joined(page({})));
  expect_renders("KELVA.PS");
}

TEST_F(PsWriter, FileThatCannotBeCreatedIsFatal) {
  // A missing directory ends the process with the open error; the fixture's directory has no such
  // subdirectory.
  EXPECT_DEATH(graphics::ps::psopen("no/such/dir/KELVA.PS"), "open: No such file or directory");
}

TEST_F(PsWriter, NameIsTakenWithoutTrailingBlanks) {
  // Trailing blanks in the name are dropped before the file is created.
  graphics::ps::psopen("OTHER.PS   ");
  graphics::ps::pscls();
  EXPECT_TRUE(fs::exists("OTHER.PS"));
  EXPECT_EQ(contents("OTHER.PS"), joined(page({})));
}

TEST_F(PsWriter, PenWritesTheSameRecords) {
  {
    // The pen takes its own coltag with factors of 1, so coordinates pass unscaled.
    graphics::PsPen pen("KELVA.PS", {1, 1.0f, 1.0f, 85.0f, 40.0f, 10.0f});
    pen.text_size(9.0f);
    pen.colour(6);
    pen.move(1.0f, 2.0f);
    pen.draw(3.0f, 4.0f);
    pen.text(5.0f, 6.0f, "(x)");
    pen.flush();
  }  // the page ends with the pen
  EXPECT_EQ(contents("KELVA.PS"), joined(page({
                                      " /Courier findfont  9.0 scalefont setfont",
                                      " st 0.0 0.0 1.0 c st",
                                      "   1.00   2.00 m",
                                      "   3.00   4.00 d",
                                      "   5.00   6.00 m (\\(x\\)) s st",
                                      " st",
                                  })));
  expect_renders("KELVA.PS");
}

// A stroke leaves no current point: a draw right after a width, a colour,
// a text or a flush first moves back to where the pen stood.
TEST_F(PsWriter, PenMovesBeforeADrawAfterAStroke) {
  // In the expected page a draw after a stroke first writes a move back to the last point drawn or
  // moved to; after the text at 0, 0 the move goes back to 4, 4, not to the text.
  graphics::PsPen pen("KELVA.PS", {1, 1.0f, 1.0f, 85.0f, 40.0f, 10.0f});
  pen.text_size(10.0f);
  pen.move(1.0f, 1.0f);
  pen.line_width(0.45f);
  pen.draw(2.0f, 2.0f);
  pen.colour(2);
  pen.draw(3.0f, 3.0f);
  // Colour 9 has no PostScript colour, so nothing is stroked and the draw to 4, 4 continues the
  // path without a move.
  pen.colour(9);  // writes nothing, strokes nothing
  pen.draw(4.0f, 4.0f);
  pen.text(0.0f, 0.0f, "T");
  pen.draw(5.0f, 5.0f);
  pen.flush();
  pen.draw(6.0f, 6.0f);
  pen.close();
  EXPECT_EQ(contents("KELVA.PS"), joined(page({
                                      " /Courier findfont 10.0 scalefont setfont",
                                      "   1.00   1.00 m",
                                      " st 0.45 w st",
                                      "   1.00   1.00 m",
                                      "   2.00   2.00 d",
                                      " st 1.0 0.0 0.0 c st",
                                      "   2.00   2.00 m",
                                      "   3.00   3.00 d",
                                      "   4.00   4.00 d",
                                      "   0.00   0.00 m (T) s st",
                                      "   4.00   4.00 m",
                                      "   5.00   5.00 d",
                                      " st",
                                      "   5.00   5.00 m",
                                      "   6.00   6.00 d",
                                  })));
  expect_renders("KELVA.PS");
}

// A point beyond what a field can hold is drawn at the edge of the range:
// a y keeps the blank that parts it from its x, and no field is asterisks.
TEST_F(PsWriter, CoordinatesStayInsideTheirFields) {
  // A y field keeps a blank in front, so y is held to -99.99 to 999.99 while x may reach -999.99
  // to 9999.99, as the expected lines show.
  graphics::ps::coltag.xfac = 1.0f;
  graphics::ps::coltag.yfac = 1.0f;
  graphics::ps::psopen("KELVA.PS");
  graphics::ps::psmov(5.0f, -100.0f);
  // 12000 becomes 9999.99 and 1000 becomes 999.99; next, NaN becomes 0.00 and -1000 becomes
  // -999.99.
  graphics::ps::psdrw(12000.0f, 1000.0f);
  graphics::ps::psdrw(-1000.0f, std::nanf(""));
  // Infinity is held to the largest x, 9999.99.
  graphics::ps::pstext(std::numeric_limits<float>::infinity(), 5.0f, "x");
  graphics::ps::pscls();
  EXPECT_EQ(contents("KELVA.PS"), joined(page({
                                      "   5.00 -99.99 m",
                                      "9999.99 999.99 d",
                                      "-999.99   0.00 d",
                                      "9999.99   5.00 m (x) s st",
                                  })));
  expect_renders("KELVA.PS");
}

TEST_F(PsWriter, OpenWhileAPageIsOpenStartsANewFile) {
  graphics::ps::psopen("KELVA.PS");
  graphics::ps::psmov(1.0f, 1.0f);
  // The move written before the second open is lost with the first file.
  graphics::ps::psopen("KELVA.PS");
  graphics::ps::pscls();
  EXPECT_EQ(contents("KELVA.PS"), joined(page({})));
}

}  // namespace
