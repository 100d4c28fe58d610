// What the element inspector shows: the element under the pointer with its
// calibration, the menu lines by their layouts, the DAC prompt, and the
// quadrupole card it writes.
#include "beamview/display/pointed_element.h"

#include <gtest/gtest.h>

#include "plotfiles/quad_card_file.h"
#include "work_dir.h"

namespace beamview {
namespace {

plotfiles::ElementColumns element(std::string_view kind, std::string_view label, float Z, float B,
                                  float LENG = 0.5f, float AP = 50.0f) {
  plotfiles::ElementColumns e;
  e.TITEL = kind;
  e.LABEL = label;
  e.Z = Z;
  e.B = B;
  e.LENG = LENG;
  e.AP = AP;
  return e;
}

calibration::CalibrationEntry entry(std::string_view label, std::int32_t leff, std::int32_t ja,
                                    calibration::Calibration c) {
  calibration::CalibrationEntry e;
  e.qlab = label;
  e.leff = leff;
  e.ja = ja;
  e.coefficients = c;
  return e;
}

class InspectedElementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table_.elements = {element("*DRIFT*   ", "D1", 1.0f, 0.0f),
                       element("*QUAD*    ", "Q1", 1.5f, 2.0f),
                       element("*QUAD*    ", "", 2.0f, -1.2345f),
                       element("*QUAD*    ", "Q2", 2.5f, 1.2345f, 0.5f, 40.0f)};
    table_.header.INDMAX = 4;
    calibrations_.entries[0] = entry("Q1", 0, 0, kLinear);
    calibrations_.entries[1] = entry("%%%%", 500, 500, kGeneric);
    calibrations_.count = 2;
  }

  // 5 kG at 100 A, 1000 at full scale; and a reversed converter.
  static constexpr calibration::Calibration kLinear{0.0f,    5.0f,   0.0f,   0.0f,
                                                    1000.0f, 100.0f, 1000.0f};
  static constexpr calibration::Calibration kGeneric{0.0f,    1.0f, 0.0f,    0.0f,
                                                     1000.0f, 1.0f, -2000.0f};

  plotfiles::ElementTableFile table_;
  calibration::CalibrationTable calibrations_;
};

// The first element whose end lies beyond z: a click exactly at an end
// inspects the next element.
TEST_F(InspectedElementTest, FirstElementEndingBeyondZ) {
  EXPECT_EQ(inspect_element(table_, calibrations_, -3.0f).LABEL, "D1");
  EXPECT_EQ(inspect_element(table_, calibrations_, 0.999f).LABEL, "D1");
  EXPECT_EQ(inspect_element(table_, calibrations_, 1.0f).LABEL, "Q1");
  EXPECT_EQ(inspect_element(table_, calibrations_, 2.4f).LABEL, "Q2");
  const InspectedElement beyond = inspect_element(table_, calibrations_, 2.5f);
  EXPECT_EQ(beyond.TITEL, "**********");
  EXPECT_EQ(beyond.LABEL, "****");
  EXPECT_EQ(beyond.dac, 0);
  EXPECT_EQ(beyond.LENG, 0.0f);
}

// An entry of its own label, a generic one of the element's length and
// aperture, or the default: the field in Gauss.
TEST_F(InspectedElementTest, DacValueByTheElementsCalibration) {
  const InspectedElement q1 = inspect_element(table_, calibrations_, 1.2f);
  EXPECT_EQ(q1.dac, 400);
  EXPECT_EQ(calibration::getfield(250, q1.calibration), 1.25f);
  const InspectedElement unlabelled = inspect_element(table_, calibrations_, 1.7f);
  EXPECT_EQ(unlabelled.dac, 2469);  // -1.2345 kG on a reversed converter of 2000 per kG
  EXPECT_EQ(calibration::getfield(1000, unlabelled.calibration), -0.5f);
  const InspectedElement q2 = inspect_element(table_, calibrations_, 2.2f);
  EXPECT_EQ(q2.dac, 1235);
  EXPECT_EQ(calibration::getfield(4567, q2.calibration), 4.567f);
}

TEST_F(InspectedElementTest, MenuLinesByTheirLayouts) {
  const InspectedElement q1 = inspect_element(table_, calibrations_, 1.2f);
  const InspectorMenu quad = inspector_menu(1.2f, q1);
  const std::string_view expected[] = {
      " Z =   1.200 m                ", " *QUAD*                       ",
      " Q1                           ", " leff = 0.5000 m              ",
      " B =   400 DAC                ", " a =  50.00 mm                ",
      " New Run                    R ", " New  Reference             N ",
  };
  for (std::size_t i = 0; i < quad.size(); ++i) EXPECT_EQ(quad[i].view(), expected[i]) << i;
  EXPECT_TRUE(offers_dac_entry(q1));
  EXPECT_EQ(dac_prompt(quad).view(), " B =   400 DAC, Enter new DAC value: ");

  const InspectedElement beyond = inspect_element(table_, calibrations_, 9.0f);
  const InspectorMenu none = inspector_menu(-12345.0f, beyond);
  EXPECT_EQ(none[0].view(), " Z =******** m                ");
  EXPECT_EQ(none[1].view(), " **********                   ");
  EXPECT_EQ(none[2].view(), " ****                         ");
  EXPECT_EQ(none[3].view(), " leff = 0.0000 m              ");
  EXPECT_EQ(none[4].view(), " B =     0 DAC                ");
  EXPECT_EQ(none[5].view(), " a =   0.00 mm                ");
  EXPECT_FALSE(offers_dac_entry(beyond));
}

// Only a "*QUAD*" takes a DAC value, not an "*EQUAD*".
TEST_F(InspectedElementTest, DacEntryForQuadrupolesOnly) {
  InspectedElement e;
  for (std::string_view kind : {"*QUAD*    ", "*EQUAD*   ", "*BEND*    ", "**********"}) {
    e.TITEL = kind;
    EXPECT_EQ(offers_dac_entry(e), kind == "*QUAD*    ") << kind;
  }
}

// The field of the typed value by the element's calibration.  No card, and
// a line that says why, for an entry without a conversion or for numbers
// the card's columns cannot hold (they would reach the run as asterisks).
TEST_F(InspectedElementTest, CardOfATypedValue) {
  const InspectedElement q1 = inspect_element(table_, calibrations_, 1.2f);
  const TypedCard typed = quad_card(q1, 250);
  ASSERT_TRUE(typed.card);
  EXPECT_EQ(typed.card->B, 1.25f);
  EXPECT_EQ(typed.card->LENG, 0.5f);
  EXPECT_EQ(typed.card->AP, 50.0f);
  EXPECT_EQ(typed.card->LABEL, "Q1");

  constexpr std::string_view kNoConversion =
      "No card written: the magnet's QUADS.CAL entry has a1, jmax or dmax 0.";
  constexpr std::string_view kWideField =
      "No card written: the new field does not fit columns 11-18 of the card.";
  constexpr std::string_view kWideMagnet =
      "No card written: the magnet's length or aperture does not fit the card.";
  struct Case {
    calibration::Calibration c;
    float LENG;
    std::int32_t dac;
    std::string_view refusal;
  };
  const Case cases[] = {
      {{0.0f, 0.0f, 0.0f, 0.0f, 1000.0f, 100.0f, 1000.0f}, 0.5f, 250, kNoConversion},  // a1
      {{0.0f, 5.0f, 0.0f, 0.0f, 1000.0f, 0.0f, 1000.0f}, 0.5f, 250, kNoConversion},    // jmax
      {{0.0f, 5.0f, 0.0f, 0.0f, 1000.0f, 100.0f, 0.0f}, 0.5f, 0, kNoConversion},       // dmax
      {{0.0f, 1.0e5f, 0.0f, 0.0f, 1000.0f, 100.0f, 1000.0f}, 0.5f, 250, kWideField},   // 25000 kG
      {{0.0f, 1.0e37f, 0.0f, 0.0f, 1000.0f, 1.0f, 1.0e-30f}, 0.5f, 250, kWideField},   // infinite
      {{0.0f, 1000.0f, 0.0f, 0.0f, 1000.0f, 100.0f, 1000.0f}, 0.5f, -999, {}},         // -999.000
      {{0.0f, 1000.0f, 0.0f, 0.0f, 1000.0f, 100.0f, 1000.0f}, 0.5f, -1000, kWideField},
      {{0.0f, 5.0f, 0.0f, 0.0f, 1000.0f, 100.0f, 1000.0f}, 99.9f, 250, {}},
      {{0.0f, 5.0f, 0.0f, 0.0f, 1000.0f, 100.0f, 1000.0f}, 100.0f, 250, kWideMagnet},
  };
  for (const Case& k : cases) {
    InspectedElement e = q1;
    e.calibration = k.c;
    e.LENG = k.LENG;
    const TypedCard refused = quad_card(e, k.dac);
    EXPECT_EQ(refused.card.has_value(), k.refusal.empty()) << k.refusal;
    EXPECT_EQ(refused.refusal, k.refusal);
  }
}

TEST(QuadCardFile, CardColumns) {
  suite_test::CurrentWorkDir dir;
  rec::open(plotfiles::kQuadCardUnit, plotfiles::kQuadCardFileName, rec::OpenStatus::kUnknown);
  plotfiles::write_quad_card(plotfiles::kQuadCardUnit, {0.5f, 4.567f, 50.0f, "Q1"});
  plotfiles::write_quad_card(plotfiles::kQuadCardUnit, {0.125f, -12.3456f, 7.5f, "QF12"});
  plotfiles::write_quad_card(plotfiles::kQuadCardUnit, {1.0f, 123456.0f, 0.0f, ""});
  rec::close(plotfiles::kQuadCardUnit);
  EXPECT_EQ(dir.read("FOR024.DAT"),
            " 5. 0.5000   4.567  50.00 /Q1  / ;\n"
            " 5. 0.1250 -12.346   7.50 /QF12/ ;\n"
            " 5. 1.0000********   0.00 /    / ;\n");
}

}  // namespace
}  // namespace beamview
