// The eight table files: byte layout of each record and reading back.
#include <gtest/gtest.h>

#include "framed_bytes.h"
#include "plotfiles/beamline_table_file.h"
#include "plotfiles/final_beam_file.h"
#include "plotfiles/fit_table_file.h"
#include "plotfiles/initial_beam_file.h"
#include "plotfiles/magnet_table_file.h"
#include "plotfiles/measurement_marker_file.h"
#include "plotfiles/shift_table_file.h"
#include "plotfiles/start_beam_file.h"
#include "work_dir.h"

namespace {

using namespace plotfiles;

void open_unit(int unit, std::string_view name, rec::OpenStatus status) {
  rec::open(unit, name, status, rec::Form::kUnformatted);
}

// After Z, each value is followed by its unit text. YMAX repeats DIM2, and D and DY each carry
// DIM2 and DIM3 together as "mm% ".
TEST(TableFileRecords, BeamlineRecordRepeatsItsUnits) {
  suite_test::CurrentWorkDir dir;
  BeamlineTableRecord r;
  r.TITEL = "*QUAD*";
  r.LABEL = "Q1";
  r.Z = 1.0F;
  r.DIM1 = "m";
  r.XMAX = 2.0F;
  r.DIM2 = "mm";
  r.YMAX = 3.0F;
  r.D = 4.0F;
  r.DIM3 = "%";
  r.DY = 5.0F;
  open_unit(kBeamlineTableUnit, kBeamlineTableFileName, rec::OpenStatus::kUnknown);
  write_beamline_table_record(kBeamlineTableUnit, r);
  rec::close(kBeamlineTableUnit);
  const auto p = payloads(dir.read("FOR003.DAT"));
  ASSERT_EQ(p.size(), 1U);
  EXPECT_EQ(p[0], "*QUAD*    Q1  " + be_real(1) + "m " + be_real(2) + "mm" + be_real(3) + "mm" +
                      be_real(4) + "mm% " + be_real(5) + "mm% ");
  open_unit(kBeamlineTableUnit, kBeamlineTableFileName, rec::OpenStatus::kOld);
  BeamlineTableRecord back;
  EXPECT_EQ(read_beamline_table_record(kBeamlineTableUnit, rec::kNoAlt, back), rec::kOk);
  rec::close(kBeamlineTableUnit);
  // The reader splits "mm% " back into its parts, so DIM3 reads as "%".
  EXPECT_EQ(back.DIM3, "%");
  EXPECT_EQ(back.DY, 5.0F);
}

// Both records are written from the same fields. The *EQUAD* record writes the six-character "
// kV/cm" where *QUAD* writes DIM4, so its later fields move along by 4 bytes.
TEST(TableFileRecords, MagnetRecordsOfBothForms) {
  suite_test::CurrentWorkDir dir;
  MagnetTableRecord quad;
  quad.TITEL = "*QUAD*";
  quad.LABEL = "Q1";
  quad.LENG = 0.5F;
  quad.DIM1 = "m";
  quad.AP = 3.0F;
  quad.DIM2 = "mm";
  quad.B = 2.5F;
  quad.DIM4 = "kG";
  quad.XN = 1.0F;
  quad.ANG = 2.0F;
  quad.DIM6 = "deg";
  MagnetTableRecord equad = quad;
  equad.TITEL = "*EQUAD*";
  open_unit(kMagnetTableUnit, kMagnetTableFileName, rec::OpenStatus::kUnknown);
  write_magnet_table_record(kMagnetTableUnit, quad);
  write_magnet_table_record(kMagnetTableUnit, equad);
  rec::close(kMagnetTableUnit);
  const auto p = payloads(dir.read("FOR011.DAT"));
  ASSERT_EQ(p.size(), 2U);
  const std::string common = "Q1  " + be_real(0.5F) + "m " + be_real(3) + "mm" + be_real(2.5F);
  EXPECT_EQ(p[0], "*QUAD*    " + common + "kG" + be_real(1) + be_real(2) + "deg ");
  EXPECT_EQ(p[1], "*EQUAD*   " + common + " kV/cm" + be_real(1) + be_real(2) + "deg ");

  open_unit(kMagnetTableUnit, kMagnetTableFileName, rec::OpenStatus::kOld);
  MagnetTableRecord a, b;
  EXPECT_EQ(read_magnet_table_record(kMagnetTableUnit, rec::kNoAlt, a), rec::kOk);
  // XN and DIM6 of the second record must come back in place after the wider unit text.
  EXPECT_EQ(read_magnet_table_record(kMagnetTableUnit, rec::kNoAlt, b), rec::kOk);
  EXPECT_EQ(read_magnet_table_record(kMagnetTableUnit, rec::kErrEndAlt, b), rec::kEndOfFile);
  rec::close(kMagnetTableUnit);
  EXPECT_EQ(a.DIM4, "kG");
  EXPECT_EQ(a.ANG, 2.0F);
  EXPECT_EQ(b.TITEL, "*EQUAD*");
  EXPECT_EQ(b.XN, 1.0F);
  EXPECT_EQ(b.DIM6, "deg");
}

TEST(TableFileRecords, BeamRecordsInTheirOrder) {
  suite_test::CurrentWorkDir dir;
  StartBeamRecord start;
  start.Z = 1;
  start.DP = 9;
  start.P = 10;
  start.DELP = 11;
  start.DIM1 = "m";
  start.DIM2 = "mm";
  start.DIM3 = "%o";
  start.DIM5 = "GeV";
  InitialBeamRecord initial;
  initial.SAVE1 = 1;
  initial.SAVE3 = 5;
  initial.DELP = 10;
  FinalBeamRecord final_beam;
  final_beam.DELP = 5;
  final_beam.P = 6;
  final_beam.Y0P = 16;
  open_unit(kStartBeamUnit, kStartBeamFileName, rec::OpenStatus::kUnknown);
  write_start_beam_record(kStartBeamUnit, start);
  rec::close(kStartBeamUnit);
  open_unit(kInitialBeamUnit, kInitialBeamFileName, rec::OpenStatus::kUnknown);
  write_initial_beam_record(kInitialBeamUnit, initial);
  rec::close(kInitialBeamUnit);
  open_unit(kFinalBeamUnit, kFinalBeamFileName, rec::OpenStatus::kUnknown);
  write_final_beam_record(kFinalBeamUnit, final_beam);
  rec::close(kFinalBeamUnit);

  // The start record is 54 bytes. From byte 32 come DP, P and DELP, then the unit texts of 2, 2, 2
  // and 4 characters.
  const auto s = payloads(dir.read("FOR012.DAT"));
  ASSERT_EQ(s.size(), 1U);
  ASSERT_EQ(s[0].size(), 54U);
  EXPECT_EQ(s[0].substr(32), be_real(9) + be_real(10) + be_real(11) + "m mm%oGeV ");
  const auto i = payloads(dir.read("FOR017.DAT"));
  ASSERT_EQ(i.size(), 1U);
  // SAVE1 and SAVE3 are each followed by 12 zero bytes, then come a zero real and DELP.
  EXPECT_EQ(i[0], be_real(1) + std::string(12, '\0') + be_real(5) + std::string(12, '\0') +
                      be_real(0) + be_real(10));
  const auto f = payloads(dir.read("FOR016.DAT"));
  ASSERT_EQ(f.size(), 1U);
  // The final record is 64 bytes, with DELP at 16, P at 20 and Y0P in the last word.
  ASSERT_EQ(f[0].size(), 64U);
  EXPECT_EQ(f[0].substr(16, 8), be_real(5) + be_real(6));
  EXPECT_EQ(f[0].substr(60), be_real(16));

  open_unit(kStartBeamUnit, kStartBeamFileName, rec::OpenStatus::kOld);
  StartBeamRecord start_back;
  EXPECT_EQ(read_start_beam_record(kStartBeamUnit, rec::kNoAlt, start_back), rec::kOk);
  rec::close(kStartBeamUnit);
  EXPECT_EQ(start_back.DIM5, "GeV");
  EXPECT_EQ(start_back.DELP, 11.0F);
  open_unit(kFinalBeamUnit, kFinalBeamFileName, rec::OpenStatus::kOld);
  FinalBeamRecord final_back;
  EXPECT_EQ(read_final_beam_record(kFinalBeamUnit, rec::kNoAlt, final_back), rec::kOk);
  rec::close(kFinalBeamUnit);
  EXPECT_EQ(final_back.P, 6.0F);
  open_unit(kInitialBeamUnit, kInitialBeamFileName, rec::OpenStatus::kOld);
  InitialBeamRecord initial_back;
  EXPECT_EQ(read_initial_beam_record(kInitialBeamUnit, rec::kNoAlt, initial_back), rec::kOk);
  rec::close(kInitialBeamUnit);
  EXPECT_EQ(initial_back.SAVE3, 5.0F);
}

TEST(TableFileRecords, MarkersFitTableAndShifts) {
  suite_test::CurrentWorkDir dir;
  open_unit(kMeasurementMarkerUnit, kMeasurementMarkerFileName, rec::OpenStatus::kUnknown);
  // Flags and markers are each three integers per record.
  write_measurement_flags(kMeasurementMarkerUnit, {1, 0, 1});
  write_measurement_marker(kMeasurementMarkerUnit, {2, 500, -350});
  rec::close(kMeasurementMarkerUnit);
  EXPECT_EQ(payloads(dir.read("FOR014.DAT")),
            (std::vector<std::string>{be_int(1) + be_int(0) + be_int(1),
                                      be_int(2) + be_int(500) + be_int(-350)}));

  FitConstraintEntry entry;
  entry.LABF = "F1";
  entry.ZZ = 1;
  entry.VAL = 6;
  open_unit(kFitTableUnit, kFitTableFileName, rec::OpenStatus::kUnknown);
  write_fit_step_record(kFitTableUnit, 5.5F);
  write_fit_constraint_record(kFitTableUnit, entry);
  write_no_fit_record(kFitTableUnit);
  rec::close(kFitTableUnit);
  const auto fits = payloads(dir.read("FOR013.DAT"));
  ASSERT_EQ(fits.size(), 3U);
  // All three fit-table records are 28 bytes. A step record holds "CHI2" and the value. A
  // constraint holds LABF, ZZ, 16 zero bytes and VAL. A no-fit record holds "NOFI" and zeros.
  EXPECT_EQ(fits[0], "CHI2" + be_real(5.5F) + std::string(20, '\0'));
  EXPECT_EQ(fits[1], "F1  " + be_real(1) + std::string(16, '\0') + be_real(6));
  EXPECT_EQ(fits[2], "NOFI" + std::string(24, '\0'));
  open_unit(kFitTableUnit, kFitTableFileName, rec::OpenStatus::kOld);
  const FitTableRecordKind kinds[] = {FitTableRecordKind::kStep, FitTableRecordKind::kConstraint,
                                      FitTableRecordKind::kNoFit};
  // One reader takes every record of the fit table, and fit_table_record_kind tells the three
  // kinds apart by their content.
  for (FitTableRecordKind kind : kinds) {
    FitConstraintEntry back;
    ASSERT_EQ(read_fit_table_record(kFitTableUnit, rec::kNoAlt, back), rec::kOk);
    EXPECT_EQ(fit_table_record_kind(back), kind);
  }
  rec::close(kFitTableUnit);

  ShiftTableRecord shift;
  shift.TITEL = "*SLIT*";
  shift.LABEL = "S1";
  shift.X0A = 1;
  shift.DIM2 = "mm";
  shift.Y0A = 3;
  shift.Z = 7;
  open_unit(kShiftTableUnit, kShiftTableFileName, rec::OpenStatus::kUnknown);
  write_shift_table_record(kShiftTableUnit, shift);
  rec::close(kShiftTableUnit);
  const auto shifts = payloads(dir.read("FOR018.DAT"));
  ASSERT_EQ(shifts.size(), 1U);
  // Each transverse value is followed by DIM2 and then a zero real, and Z comes last.
  EXPECT_EQ(shifts[0], "*SLIT*    S1  " + be_real(1) + "mm" + be_real(0) + be_real(3) + "mm" +
                           be_real(0) + be_real(7));
  open_unit(kShiftTableUnit, kShiftTableFileName, rec::OpenStatus::kOld);
  ShiftTableRecord back;
  EXPECT_EQ(read_shift_table_record(kShiftTableUnit, rec::kNoAlt, back), rec::kOk);
  rec::close(kShiftTableUnit);
  EXPECT_EQ(back.Z, 7.0F);
  EXPECT_EQ(back.TITEL, "*SLIT*");
}

}  // namespace
