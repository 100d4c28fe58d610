// The three viewers on the example beam line after the stand-in run: a
// label selected, a page printed through the stand-in print command, and the
// illegal-input message listing the line's labels.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "example_dir.h"
#include "plotfiles/element_table.h"
#include "tests/graphics/ps_page.h"
#include "tests/graphics/screenshot.h"
#include "tests/graphics/x11_driver.h"
#include "viewer_session.h"
#include "work_dir.h"

namespace {

using namespace beamview_test;

// The example's .dispoff: 1000 by 800 pixels.
constexpr float kScaleX = 1.0f;
constexpr float kScaleY = 800.0f / 760.0f;

class ExampleLine : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.running()) << "Xvfb did not start";
    x_ = std::make_unique<graphics_test::X11Driver>(server_.display());
    suite_test::lay_out_example(dir_);
    const auto run = dir_.run("./s");
    ASSERT_EQ(run.status(), 0) << run.err;
    read_table();
  }

  void TearDown() override { graphics_test::keep_screenshot_of_failure(*x_); }

  void read_table() {
    constexpr int unit = plotfiles::kElementTableUnit;
    rec::open(unit, plotfiles::kElementTableFileName, rec::OpenStatus::kOld,
              rec::Form::kUnformatted);
    ASSERT_TRUE(plotfiles::read_element_table(unit, plotfiles::HeaderPart::kPrefix, table_));
    rec::close(unit);
  }

  // The z of the element labelled so, as the z line shows it.
  std::string z_of(const std::string& label) const {
    for (const auto& e : table_.elements) {
      if (e.LABEL == label) {
        char z[16];
        std::snprintf(z, sizeof z, "%7.3f", static_cast<double>(e.Z));
        return z;
      }
    }
    return "?";
  }

  // The illegal-input message of the example line, with its continue prompt.
  std::string illegal_input() const {
    char head[80];
    std::snprintf(head, sizeof head, " Z > Zmax =%8.3f m or none of the listed labels found:\n",
                  static_cast<double>(table_.elements.back().Z));
    std::string text = head;
    std::string line;
    int on_line = 0;
    for (const auto& e : table_.elements) {
      if (e.LABEL.is_blank()) continue;
      line += " " + std::string(e.LABEL.view()) + " ";
      if (++on_line == 12) {
        text += line.substr(0, line.size() - 1) + "\n";
        line.clear();
        on_line = 0;
      }
    }
    if (!line.empty()) text += line.substr(0, line.size() - 1) + "\n";
    return text + " <CR> for continue ";
  }

  // Runs a viewer: the answers, the first of which selects an element that
  // is then shown, and the end by Control and z.
  std::string run_viewer(const std::string& mode, const std::string& title,
                         std::initializer_list<const char*> answers) {
    ViewerSession session(*x_);
    EXPECT_TRUE(session.start(mode, title, kScaleX, kScaleY));
    session.process().send("");  // a continue line
    for (const char* a : answers) {
      session.answer(a);
      EXPECT_TRUE(session.wait_prompt()) << a;
      if (a == *answers.begin()) {
        EXPECT_GT(session.shown_element(kWideSlots, 1, 1), 0) << "nothing drawn";
      }
    }
    x_->key(XK_z, {XK_Control_L});
    EXPECT_EQ(session.wait_exit(), 0);
    return session.read_output();
  }

  graphics_test::Xvfb server_;
  suite_test::CurrentWorkDir dir_;
  std::unique_ptr<graphics_test::X11Driver> x_;
  plotfiles::ElementTableFile table_;
};

TEST_F(ExampleLine, TransverseEllipsesOfAQuadrupole) {
  const std::string out = run_viewer("E", "ELLIPSES (x,x' and y,y')", {"Q4", "P1", "9999."});
  EXPECT_EQ(out, illegal_input());
  EXPECT_EQ(dir_.read("print.log"), "print dev1 KELVA.PS\n");
  EXPECT_TRUE(dir_.exists("KELVA.pdf"));
  const std::string page = dir_.read("KELVA.PS");
  EXPECT_NE(page.find("(z= " + z_of("Q4") + " m   Q4  "), std::string::npos) << page;
  EXPECT_NE(page.find(" st 0.0 1.0 0.0 c st\n"), std::string::npos);
  EXPECT_EQ(graphics_test::render_problems("KELVA.PS"), "");
}

TEST_F(ExampleLine, CrossPlaneAndLongitudinalEllipses) {
  EXPECT_EQ(run_viewer("S", "ELLIPSES (x,y and x',y')", {"Q9", "P2"}), "");
  std::string page = dir_.read("KELVA.PS");
  EXPECT_NE(page.find("(z= " + z_of("Q9") + " m   Q9  "), std::string::npos) << page;
  EXPECT_EQ(page.find(" c st\n"), std::string::npos);
  EXPECT_EQ(graphics_test::render_problems("KELVA.PS"), "");

  EXPECT_EQ(run_viewer("L", "ELLIPSE (dl,dp/p)", {"SL1", "L"}), "");
  page = dir_.read("KELVA.PS");
  EXPECT_NE(page.find("(z= " + z_of("SL1") + " m   SL1 "), std::string::npos) << page;
  EXPECT_EQ(graphics_test::render_problems("KELVA.PS"), "");
  EXPECT_EQ(dir_.read("print.log"), "print dev2 KELVA.PS\nprint bw KELVA.PS\n");
}

}  // namespace
