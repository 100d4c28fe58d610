// The dispatch of element records on their type codes, the row fill, the
// fit tables, the unit tags and the rotated-frame correction.
#include "plotbuild/element_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "plotfiles/element_kind.h"

namespace {

using namespace plotbuild;
using plotfiles::TraceElementRecord;

// RM[12] is the word a values record copies into R66 (see BeamValuesAndStartValues). Setting it to
// 1 keeps R66 nonzero.
TraceElementRecord record(std::int32_t TYP, std::string_view LAB, std::array<float, 4> XDA,
                          float ZS) {
  TraceElementRecord r;
  r.TYP = TYP;
  r.LAB = LAB;
  r.XDA = XDA;
  r.ZS = ZS;
  r.RM[12] = 1.0F;
  return r;
}

// Records go through dispatch_record one at a time, sharing a DispatchState and a BuildRun. Tests
// that need several clean starts reset both.
class Dispatch : public ::testing::Test {
 protected:
  RecordOutcome feed(const TraceElementRecord& r) { return dispatch_record(r, state, *run); }
  RecordOutcome feed(std::int32_t TYP, std::array<float, 4> XDA = {}, float ZS = 0.0F,
                     std::string_view LAB = "") {
    return feed(record(TYP, LAB, XDA, ZS));
  }
  const ElementTable& t() const { return run->table; }
  // INDMAX counts rows, so last() is the index of the newest row. It is -1 when the table is
  // empty.
  std::int32_t last() const { return run->table.INDMAX - 1; }

  DispatchState state;
  // The run is held by pointer so that a test can swap in a fresh one, or one with preset
  // counters.
  std::unique_ptr<BuildRun> run = std::make_unique<BuildRun>();
};

// Twelve record types are fed, all with XDA {2, 3, 4, 5} and z rising by 1. The expected columns
// show which XDA words each kind keeps. Along the way the beam sets RAUM 1 and P to XDA[0], and
// the shift stores its label and Y0PA from XDA[3].
TEST_F(Dispatch, EachTypeMakesItsKindAndColumns) {
  struct Case {
    std::int32_t TYP;
    std::string_view kind;
    float LENG, AP, B, XN, ANG;
  };
  const std::array<float, 4> XDA = {2.0F, 3.0F, 4.0F, 5.0F};
  const Case cases[] = {
      {1, plotfiles::kBeam, 0, 0, 0, 0, 2},      {3, plotfiles::kDrift, 2, 0, 0, 0, 0},
      {4, plotfiles::kBend, 2, 10, 3, 4, 5},     {5, plotfiles::kQuad, 2, 4, 3, 0, 0},
      {7, plotfiles::kAxisShift, 0, 0, 0, 0, 0}, {11, plotfiles::kAcc, 2, 10, 3, 0, 0},
      {18, plotfiles::kSext, 2, 4, 3, 0, 0},     {19, plotfiles::kSolo, 2, 10, 3, 4, 5},
      {21, plotfiles::kWien, 2, 10, 3, 4, 5},    {22, plotfiles::kSpaceCharge, 2, 0, 3, 4, 5},
      {23, plotfiles::kRfCavity, 0, 0, 0, 0, 0}, {30, plotfiles::kScint, 0, 0, 0, 0, 0},
  };
  float z = 0.0F;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.TYP);
    z += 1.0F;
    // kDone means the record was taken and reading goes on.
    ASSERT_EQ(feed(c.TYP, XDA, z, "L1"), RecordOutcome::kDone);
    const std::int32_t i = last();
    EXPECT_EQ(t().TITEL[i], c.kind);
    EXPECT_EQ(t().Z[i], z);
    EXPECT_EQ(t().LENG[i], c.LENG);
    EXPECT_EQ(t().AP[i], c.AP);
    EXPECT_EQ(t().B[i], c.B);
    EXPECT_EQ(t().XN[i], c.XN);
    EXPECT_EQ(t().ANG[i], c.ANG);
  }
  EXPECT_EQ(t().INDMAX, 12);
  EXPECT_EQ(t().LABEL[0], "L1");
  EXPECT_TRUE(t().LABEL[last()].is_blank());  // the scintillator's label is dropped
  EXPECT_EQ(run->RAUM, 1);
  EXPECT_EQ(run->P, 2.0F);
  EXPECT_EQ(run->shifts.IS, 1);
  EXPECT_EQ(run->shifts.entries[0].Y0PA, 5.0F);
  EXPECT_EQ(run->shifts.entries[0].LABS, "L1");
}

// None of these records adds a row or a shift entry. They are a values record, a matrix record at
// z 0 with no row to fill, an unknown type, and a slit before any code-14 parameter.
TEST_F(Dispatch, RecordsWithoutRowsAndUnknownTypes) {
  feed(12, {}, 3.0F);
  feed(14, {}, 0.0F);
  feed(99, {1, 2, 3, 4}, 5.0F);
  feed(6, {1, 2, 3, 4}, 5.0F);  // no slits declared yet
  EXPECT_EQ(t().INDMAX, 0);
  EXPECT_EQ(run->shifts.IS, 0);
}

// Type-16 parameters with codes 12, 13 and 7 set values used by later type-2 records. An XDA[0] of
// 1000 makes a fringe row from XDA[1..3]. At 999.99 the record is a rotat row, with AP from code 7
// and XN from code 12. After the bend in row 2, the rotat in row 3 takes XN from code 13 instead.
TEST_F(Dispatch, FringeOrPoleFaceRotation) {
  feed(16, {12, 0.25F});
  feed(16, {13, 0.75F});
  feed(16, {7, 1.5F});
  feed(2, {1000.0F, 1, 2, 3}, 1.0F);
  EXPECT_EQ(t().TITEL[0], plotfiles::kFringe);
  EXPECT_EQ(t().LENG[0], 1.0F);
  EXPECT_EQ(t().AP[0], 2.0F);
  EXPECT_EQ(t().B[0], 3.0F);
  feed(2, {999.99F}, 2.0F);
  EXPECT_EQ(t().TITEL[1], plotfiles::kRotat);
  EXPECT_EQ(t().LENG[1], 999.99F);
  EXPECT_EQ(t().AP[1], 1.5F);
  EXPECT_EQ(t().XN[1], 0.25F);
  feed(4, {1}, 3.0F);
  feed(2, {0}, 4.0F);
  EXPECT_EQ(t().XN[3], 0.75F);
}

// Type-20 rolls add up and change the sign of the next bend's AP. A sum of 90, -90, 270, 89.7 or
// -89.7 gives -10, while 180, -270 and 89.4 keep 10. A lone roll of 90 makes a row with ANG 90,
// ZRO in radians using 3.14159, and IZROT 90.
TEST_F(Dispatch, RollsTurnBendAperturesAround) {
  struct Case {
    std::vector<float> rolls;
    float AP;
  };
  const Case cases[] = {{{45, 45}, -10}, {{180}, 10},    {{-270}, 10},    {{-90}, -10},
                        {{270}, -10},    {{89.7F}, -10}, {{-89.7F}, -10}, {{89.4F}, 10}};
  for (const Case& c : cases) {
    state = DispatchState{};
    run = std::make_unique<BuildRun>();
    float z = 0.0F;
    for (float roll : c.rolls) feed(20, {roll}, z += 1.0F);
    feed(4, {1, 2, 3, 4}, z + 1.0F);
    EXPECT_EQ(t().AP[last()], c.AP) << c.rolls[0];
  }
  state = DispatchState{};
  run = std::make_unique<BuildRun>();
  feed(20, {90}, 1.0F);
  EXPECT_EQ(t().ANG[0], 90.0F);
  EXPECT_EQ(t().ZRO[0], 90.0F * 3.14159F / 180.0F);
  EXPECT_EQ(state.IZROT, 90);
}

// XDA[0] of 4.9995 counts as code 5 and sets G2, but 4.998 does not. Code 96 turns later quads
// into equads and leaves sextupoles alone, and code 95 turns them back. The acc row takes G2 as
// its AP.
TEST_F(Dispatch, ParametersTakeEffectForLaterRecords) {
  feed(16, {4.9995F, 7.0F});
  EXPECT_EQ(state.G2, 7.0F);
  feed(16, {4.998F, 8.0F});
  EXPECT_EQ(state.G2, 7.0F);
  feed(5, {1, 2, 3}, 1.0F);
  feed(16, {96});
  feed(5, {1, 2, 3}, 2.0F);
  feed(18, {1, 2, 3}, 3.0F);
  feed(16, {95});
  feed(5, {1, 2, 3}, 4.0F);
  feed(11, {1, 2}, 5.0F);
  EXPECT_EQ(t().TITEL[0], plotfiles::kQuad);
  EXPECT_EQ(t().TITEL[1], plotfiles::kEquad);
  EXPECT_EQ(t().TITEL[2], plotfiles::kSext);
  EXPECT_EQ(t().TITEL[3], plotfiles::kQuad);
  EXPECT_EQ(t().AP[4], 7.0F);
}

// Code 14 declares slits. XDA[0] and XDA[2] are codes for the values XDA[1] and XDA[3], truncated
// to integers. Code 1 writes its value into ANG and X0A, code 3 into AP and Y0A, and code 2 sets
// neither here.
TEST_F(Dispatch, SlitsAfterTheirParameter) {
  feed(16, {14});
  feed(6, {1, 2.5F, 3, 1.5F}, 1.0F, "S1");
  feed(6, {3, 2.5F, 3, 1.5F}, 2.0F, "S2");
  feed(6, {2, 2.5F, 1.9F, 1.5F}, 3.0F, "S3");
  EXPECT_EQ(run->SLITS, 1);
  ASSERT_EQ(t().INDMAX, 3);
  ASSERT_EQ(run->shifts.IS, 3);
  const auto& e = run->shifts.entries;
  EXPECT_EQ(t().ANG[0], 2.5F);
  EXPECT_EQ(t().AP[0], 1.5F);
  EXPECT_EQ(e[0].X0A, 2.5F);
  EXPECT_EQ(e[0].Y0A, 1.5F);
  EXPECT_EQ(e[1].Y0A, 1.5F);  // both codes 3: the second value wins
  EXPECT_EQ(t().AP[1], 1.5F);
  EXPECT_EQ(e[1].X0A, 0.0F);
  EXPECT_EQ(e[2].X0A, 1.5F);  // code 1.9 truncates to 1
  EXPECT_EQ(t().ANG[2], 1.5F);
  EXPECT_EQ(e[2].Y0A, 0.0F);
}

TEST_F(Dispatch, CloseEndsAreMovedApart) {
  feed(3, {}, 1.0F);
  feed(3, {}, 1.0005F);
  feed(3, {}, 1.0F);
  feed(3, {}, 1.0015F);
  EXPECT_EQ(t().Z[1], 1.0F + 0.0001F);
  EXPECT_EQ(t().Z[2], 1.0F + 0.0001F + 0.0001F);
  EXPECT_EQ(t().Z[3], 1.0015F);
}

// Rows 0 to 1998 hold z 1 to 1999. The 2000th row still gets written and moved apart while the
// call reports kLimitReached. makes_element then shows what would count against the limit: a drift
// always, type 14 only with a nonzero z, and neither a slit without code 14 nor a fit record.
TEST_F(Dispatch, TheLastRowOfTheTableIsMovedApartToo) {
  for (std::int32_t i = 1; i < kMaxElements; ++i) {
    ASSERT_EQ(feed(3, {}, static_cast<float>(i)), RecordOutcome::kDone);
  }
  EXPECT_EQ(feed(3, {}, 1999.0F), RecordOutcome::kLimitReached);
  EXPECT_EQ(t().Z[1999], 1999.0F + 0.0001F);
  EXPECT_TRUE(makes_element(record(3, "", {}, 0), *run));
  EXPECT_FALSE(makes_element(record(14, "", {}, 0), *run));
  EXPECT_TRUE(makes_element(record(14, "", {}, 1), *run));
  EXPECT_FALSE(makes_element(record(6, "", {}, 1), *run));
  EXPECT_FALSE(makes_element(record(10, "", {}, 1), *run));
}

// The first beam copies SIG[6], SIG[7] and SIG[12] into SAVE1 to SAVE3, and SIG[11] into DELP. A
// values record then fills row 0's XMAX from SIG[6] and R66 from RM[12], and SAVE1 follows it.
// After a second beam, P changes but the SAVE values no longer do.
TEST_F(Dispatch, BeamValuesAndStartValues) {
  TraceElementRecord beam = record(1, "", {0.5F}, 0.0F);
  beam.SIG[6] = 2.0F;
  beam.SIG[7] = 3.0F;
  beam.SIG[11] = 0.25F;
  beam.SIG[12] = -0.5F;
  feed(beam);
  EXPECT_EQ(run->SAVE1, 2.0F);
  EXPECT_EQ(run->SAVE2, 3.0F);
  EXPECT_EQ(run->SAVE3, -0.5F);
  EXPECT_EQ(run->DELP, 0.25F);
  TraceElementRecord values = record(12, "", {}, 0.0F);
  values.SIG[6] = 4.0F;
  values.RM[12] = 0.5F;
  feed(values);
  EXPECT_EQ(t().XMAX[0], 4.0F);
  EXPECT_EQ(t().R66[0], 0.5F);
  EXPECT_EQ(run->SAVE1, 4.0F);
  beam.XDA[0] = 0.75F;
  beam.ZS = 1.0F;
  feed(beam);
  values.SIG[6] = 9.0F;
  feed(values);
  EXPECT_EQ(t().XMAX[1], 9.0F);
  EXPECT_EQ(run->SAVE1, 4.0F);  // a second beam: no new start values
  EXPECT_EQ(run->P, 0.75F);
}

// The start values are row 1 as it stands when the first beam arrives, and
// as beam values fill it while no second beam has come.
TEST_F(Dispatch, StartValuesAreRowOneUntilASecondBeam) {
  // A record of type TYP at z with XMAX x, PXMAX 10x and R12X -x.
  auto beam_words = [](std::int32_t TYP, float z, float x) {
    TraceElementRecord r = record(TYP, "", {1.0F}, z);
    r.SIG[6] = x;
    r.SIG[7] = 10.0F * x;
    r.SIG[12] = -x;
    return r;
  };
  // In the second case the values fill the drift's row, not row 1, so the beam's 2 stays. In the
  // third, with no beam at all, the values refill row 1 and the start values follow them to 7.
  const struct {
    const char* line;
    std::vector<TraceElementRecord> records;
    float x;
  } cases[] = {
      {"drift, beam", {beam_words(3, 1, 1), beam_words(1, 2, 2)}, 1},
      {"beam, drift, values", {beam_words(1, 1, 2), beam_words(3, 2, 3), beam_words(12, 0, 4)}, 2},
      {"drift, values", {beam_words(3, 1, 1), beam_words(12, 0, 7)}, 7},
      // A matrix fill changes row 1 without new start values; a second
      // beam takes none either.
      {"beam, matrix fill, beam",
       {beam_words(1, 1, 2), beam_words(14, 0, 8), beam_words(1, 2, 5)},
       2},
  };
  for (const auto& c : cases) {
    state = DispatchState{};
    run = std::make_unique<BuildRun>();
    for (const TraceElementRecord& r : c.records) feed(r);
    EXPECT_EQ(run->SAVE1, c.x) << c.line;
    EXPECT_EQ(run->SAVE2, 10.0F * c.x) << c.line;
    EXPECT_EQ(run->SAVE3, -c.x) << c.line;
  }
}

TEST_F(Dispatch, MatrixRowsOnlyWithTheirOwnZ) {
  feed(14, {}, 2.5F);
  EXPECT_EQ(t().LENG[0], 2.5F);
  feed(14, {}, 4.0F);
  EXPECT_EQ(t().LENG[1], 1.5F);
  TraceElementRecord fill = record(14, "", {}, 0.0F);
  fill.SIG[8] = 6.0F;
  feed(fill);
  EXPECT_EQ(t().INDMAX, 2);
  EXPECT_EQ(t().YMAX[1], 6.0F);
  EXPECT_EQ(t().Z[1], 0.0F);
}

// The label count goes in SIG[2], but at most 14 label words are stored from SIG[3]. This lets a
// record claim 15 labels. ZZ comes from SIG[0], CON from XDA[2], VAL from the z and FAIL from
// RM[9].
TraceElementRecord fit(float chi, std::vector<std::string_view> labels, std::int32_t fail = 0) {
  TraceElementRecord r = record(10, "F", {1, 1, 2.5F, 0.1F}, 7.0F);
  r.SIG[0] = 3.0F;
  r.SIG[1] = chi;
  r.SIG[2] = plotfiles::integer_word(static_cast<std::int32_t>(labels.size()));
  for (std::size_t k = 0; k < labels.size() && k < 14; ++k) {
    r.SIG[3 + k] = plotfiles::text_word(labels[k]);
  }
  r.RM[9] = plotfiles::integer_word(fail);
  return r;
}

// A change of chi starts a new step: two records at 5 and one at 3 give ICH 2, with step 1
// starting at constraint 2. Labels are kept only from the first record of a step, so XX is
// dropped, Q3 lands at index 2 and JMAX is 3. Fit records add no rows.
TEST_F(Dispatch, FitConstraintsAndSteps) {
  feed(fit(5.0F, {"Q1", "Q2"}));
  feed(fit(5.0F, {"XX"}));
  feed(fit(3.0F, {"Q3"}, 1));
  const FitTables& f = run->fits;
  EXPECT_EQ(f.IN, 3);
  EXPECT_EQ(f.ICH, 2);
  EXPECT_EQ(f.IPOINT[0], 0);
  EXPECT_EQ(f.IPOINT[1], 2);
  EXPECT_EQ(f.CHI[1], 3.0F);
  EXPECT_EQ(f.IREM[0], 2);
  EXPECT_EQ(f.IREM[1], 3);
  EXPECT_EQ(f.FAIL[1], 1);
  EXPECT_EQ(f.JMAX, 3);
  EXPECT_EQ(f.LABVS[2], "Q3");
  const plotfiles::FitConstraintEntry& c = f.constraints[2];
  EXPECT_EQ(c.LABF, "F");
  EXPECT_EQ(c.ZZ, 3.0F);
  EXPECT_EQ(c.CON, 2.5F);
  EXPECT_EQ(c.VAL, 7.0F);
  EXPECT_EQ(t().INDMAX, 0);
}

// Fifteen labels are refused outright. With chi changing every record, ICH stops at 50 and JMAX at
// 50 * 14 = 700, since later steps store nothing. The label table takes 1986 + 14 = 2000 but
// refuses 1990 + 14 = 2004. Constraints stop at 200.
TEST_F(Dispatch, FitTablesRefuseWhatTheyCannotHold) {
  std::vector<std::string_view> fifteen(15, "V");
  EXPECT_EQ(feed(fit(1.0F, fifteen)), RecordOutcome::kLabelCountTooLarge);

  run = std::make_unique<BuildRun>();
  std::vector<std::string_view> fourteen(14, "V");
  RecordOutcome outcome = RecordOutcome::kDone;
  for (int step = 0; step < 143 && outcome == RecordOutcome::kDone; ++step) {
    outcome = feed(fit(static_cast<float>(step), fourteen));
  }
  EXPECT_EQ(outcome, RecordOutcome::kDone);
  EXPECT_EQ(run->fits.ICH, 50);  // later steps are not recorded
  EXPECT_EQ(run->fits.JMAX, 700);

  run = std::make_unique<BuildRun>();
  run->fits.JMAX = 1986;
  EXPECT_EQ(feed(fit(1.0F, fourteen)), RecordOutcome::kDone);
  EXPECT_EQ(run->fits.JMAX, 2000);
  EXPECT_EQ(run->fits.LABVS[1999], "V");
  run = std::make_unique<BuildRun>();
  run->fits.JMAX = 1990;
  EXPECT_EQ(feed(fit(1.0F, fourteen)), RecordOutcome::kTooManyLabels);

  run = std::make_unique<BuildRun>();
  for (int i = 0; i < 200; ++i) ASSERT_EQ(feed(fit(1.0F, {})), RecordOutcome::kDone);
  EXPECT_EQ(feed(fit(1.0F, {})), RecordOutcome::kTooManyConstraints);
}

// The shift table holds 100 entries. The 101st type-7 record is refused with kTooManyShifts.
TEST_F(Dispatch, ShiftTableHoldsAHundredEntries) {
  for (int i = 0; i < 100; ++i) ASSERT_EQ(feed(7, {}, static_cast<float>(i)), RecordOutcome::kDone);
  EXPECT_EQ(feed(7, {}, 100.0F), RecordOutcome::kTooManyShifts);
}

// Each tag comes from one header word: DIM1 from XDIME[7], DIM2 from [0], DIM3 from [5], DIM7 from
// [4], DIM4 from [8], DIM5 from [10] and DIM6 from [6]. In the second pass, KM passes through
// unchanged, PC gives "% " and MMX gives mm.
TEST(UnitTags, ConvertedFromTheHeaderWords) {
  plotfiles::TraceHeaderRecord h;
  const char* words[11] = {"MM", "MR", "", "MR", "CM", "PM", "DEG", "M", "KG", "", "GEV"};
  for (int i = 0; i < 11; ++i) h.XDIME[i] = words[i];
  UnitTags u;
  take_unit_tags(h, u);
  EXPECT_EQ(u.DIM1.view(), "m ");
  EXPECT_EQ(u.DIM2.view(), "mm");
  EXPECT_EQ(u.DIM3.view(), "%o");
  EXPECT_EQ(u.DIM4.view(), "kG");
  EXPECT_EQ(u.DIM5.view(), "GeV ");
  EXPECT_EQ(u.DIM6.view(), "deg ");
  EXPECT_EQ(u.DIM7.view(), "cm");
  h.XDIME[7] = "KM";
  h.XDIME[0] = "CM";
  h.XDIME[5] = "PC";
  h.XDIME[4] = "MMX";
  take_unit_tags(h, u);
  EXPECT_EQ(u.DIM1.view(), "KM");
  EXPECT_EQ(u.DIM2.view(), "cm");
  EXPECT_EQ(u.DIM3.view(), "% ");
  EXPECT_EQ(u.DIM7.view(), "mm");
}

// A quarter-turn roll swaps the planes. XMAX trades with YMAX, PXMAX with PYMAX and R12X with R34,
// while D takes -DY and DY takes D. Row 0 has a ZRO of 0 and stays as it was.
TEST(RotatedFrame, QuarterTurnSwapsThePlanes) {
  auto run = std::make_unique<BuildRun>();
  ElementTable& t = run->table;
  t.INDMAX = 2;
  for (int i = 0; i < 2; ++i) {
    t.XMAX[i] = 3.0F;
    t.PXMAX[i] = 2.0F;
    t.R12X[i] = 0.5F;
    t.YMAX[i] = 1.0F;
    t.PYMAX[i] = 4.0F;
    t.R34[i] = -0.25F;
    t.D[i] = 1.5F;
    t.DY[i] = 0.5F;
  }
  t.ZRO[1] = 90.0F * 3.14159F / 180.0F;
  rotated_frame_correction(t);
  EXPECT_EQ(t.XMAX[0], 3.0F);  // no roll, no change
  EXPECT_NEAR(t.XMAX[1], 1.0F, 1e-5);
  EXPECT_NEAR(t.YMAX[1], 3.0F, 1e-5);
  EXPECT_NEAR(t.PXMAX[1], 4.0F, 1e-5);
  EXPECT_NEAR(t.PYMAX[1], 2.0F, 1e-5);
  EXPECT_NEAR(t.R12X[1], -0.25F, 1e-5);
  EXPECT_NEAR(t.R34[1], 0.5F, 1e-5);
  EXPECT_NEAR(t.D[1], -0.5F, 1e-5);
  EXPECT_NEAR(t.DY[1], 1.5F, 1e-5);
}

}  // namespace
