// A small beam line with one element of most kinds, fit constraints, a slit
// and an axis shift, for the tests of the files a run writes.
#pragma once

#include "program_fixture.h"

// Beam values of row i: simple binary fractions.
inline Beam beam_of_row(int i) {
  Beam b;
  b.XMAX = 1.0F + 0.5F * static_cast<float>(i);
  b.YMAX = 2.0F + 0.25F * static_cast<float>(i);
  b.PXMAX = 1.0F;
  b.PYMAX = 0.5F;
  b.D = 0.5F * static_cast<float>(i);
  b.DP = 0.125F;
  b.DY = 0.25F;
  b.X0 = 0.125F * static_cast<float>(i);
  b.Y0 = -0.125F;
  b.DPPMAX = 0.125F;
  return b;
}

// Rows: 1 beam z 0, 2 drift D1 z 2, 3 quad Q1 z 2.5, 4 drift z 6, 5 bend B1
// z 8, 6 equad E1 z 9, 7 slit S1 z 10, 8 axis shift SH1 z 11, 9 drift SD1
// z 12, 10 drift D9 z 25; four fit constraints F1 to F4.
inline TraceFile sample_line() {
  Beam first;
  first.XMAX = 2;
  first.PXMAX = 1;
  first.R12X = -0.5F;
  first.YMAX = 3;
  first.PYMAX = 1.5F;
  first.R34 = 0.25F;
  first.DPPMAX = 0.125F;
  first.D = 0.5F;
  first.DP = 0.25F;
  first.DY = 0.75F;
  first.DPY = -0.25F;
  TraceFile f;
  f.add(1, "", {0.5F}, 0.0F, first);
  f.add(3, "D1", {2}, 2.0F, beam_of_row(2));
  f.add(16, "", {5, 2.5F}, 0);
  f.add(5, "Q1", {0.5F, 2.34567F, 2.5F}, 2.5F, beam_of_row(3));
  f.add(3, "", {3.5F}, 6.0F, beam_of_row(4));
  f.add(4, "B1", {2, 1.23456F, 0.5F, 10}, 8.0F, beam_of_row(5));
  f.add(16, "", {96}, 0);
  f.add(5, "E1", {1, 0.75F, 5}, 9.0F, beam_of_row(6));
  f.add(16, "", {14}, 0);
  f.add(6, "S1", {1, 5, 3, 2.5F}, 10.0F, beam_of_row(7));
  f.add(7, "SH1", {0.5F, 0.25F, -0.5F, 1}, 11.0F, beam_of_row(8));
  f.fit("F1", {1, 1, 2, 0.1F}, 5, 2.5F, 4, {"Q1"});
  f.fit("F2", {3, 3, -2, 0.1F}, 10, 1, 4);
  f.fit("F3", {2, 2, 1, 0.1F}, 3, 0.5F, 2, {"Q1", "B1"}, 1);
  f.fit("F4", {9, 3, 0.5F, 0.1F}, 30, 0.25F, 2);
  f.add(3, "SD1", {1}, 12.0F, beam_of_row(9));
  f.add(3, "D9", {13}, 25.0F, beam_of_row(10));
  return f;
}

inline const std::string kSampleDisplay =
    "ZMIN      0\nZMAX      20\nSPEZ2     3\nMEASX     1\nMEASD     1\nSPEZ      1\n"
    "STEER     1\n";
inline const std::string kSampleTitle = "/ BEAM LINE 1 *PLOT*/\n";
