/*
 * Lists the initial beam condition from the start-beam file. It writes the heading, reads one
 * record, derives the x and y emittances from it and writes thirteen labelled rows. A record that
 * does not read gives the no-data line and ends the lister with Next::kExit. Otherwise the unit is
 * closed, the frame ends and the lister returns to the keyword field.
 */
#include <array>
#include <cmath>
#include <string_view>

#include "listers/tables/frame.h"
#include "listers/tables/tables.h"
#include "plotfiles/start_beam_file.h"

namespace tables {
namespace {

const TableInfo kBeamTable{"(' ',A1,'[0J    INITIAL  BEAM  CONDITION',/)",
                           "(/,'     INITIAL  BEAM  CONDITION',/)", "BEAM.DAT"};

// The row labels; the lines pick them in their own order.
constexpr std::array<std::string_view, 13> text = {"z   ", "x   ", "x'  ", "r12 ", "y   ",
                                                   "y'  ", "r34 ", "R16 ", "R26 ", "p   ",
                                                   "dp/p", "epsx", "epsy"};

// Emittance from the half-width, the half-angle and their correlation: the
// products in 32-bit reals, the root in double precision.
float emittance(float size, float angle, float correlation) {
  // The magnitude of 1 - r*r is taken before the root, so a correlation beyond ±1 still gives a
  // real number; e.g. correlation 0.6 gives sqrt(0.64) = 0.8.
  const float root = static_cast<float>(
      std::sqrt(static_cast<double>(std::fabs(1.0f - correlation * correlation))));
  // E.g. size 2, angle 3 and correlation 0.6 give 2 * 3 * 0.8 = 4.8.
  return size * angle * root;
}

}  // namespace

Next list_beam(Session& session) {
  TableFrame frame(session, kBeamTable);
  frame.heading();
  using plotfiles::kStartBeamUnit;
  rec::open(kStartBeamUnit, plotfiles::kStartBeamFileName, rec::OpenStatus::kOld,
            rec::Form::kUnformatted);
  plotfiles::StartBeamRecord b;
  // A record shorter than the items read: no data, and the lister ends.
  if (!plotfiles::read_start_beam_record(kStartBeamUnit, rec::kErrAlt, b).ok()) {
    frame.no_data();
    return Next::kExit;
  }
  // epsx comes from the x half-width, x half-angle and r12; epsy comes from the y values with r34.
  const float epsx = emittance(b.XMAX, b.PXMAX, b.R12X);
  const float epsy = emittance(b.YMAX, b.PYMAX, b.R34);
  const int out = frame.out();
  // Rows are not written in label order: each emittance row (text[11], text[12]) follows the
  // correlation row of its plane.
  rec::write(out, "(5X,A4,F10.3,1X,A2,5X)", text[0], b.Z, b.DIM1);
  rec::write(out, "(5X,A4,F10.3,1X,A2,5X)", text[1], b.XMAX, b.DIM2);
  rec::write(out, "(5X,A4,F10.3,' mrad')", text[2], b.PXMAX);
  rec::write(out, "(5X,A4,F10.3,7X)", text[3], b.R12X);
  rec::write(out, "(5X,A4,F10.3,1X,A2,'mrad')", text[11], epsx, b.DIM2);
  rec::write(out, "(5X,A4,F10.3,1X,A2,5X)", text[4], b.YMAX, b.DIM2);
  rec::write(out, "(5X,A4,F10.3,' mrad')", text[5], b.PYMAX);
  rec::write(out, "(5X,A4,F10.3,7X)", text[6], b.R34);
  rec::write(out, "(5X,A4,F10.3,1X,A2,'mrad')", text[12], epsy, b.DIM2);
  rec::write(out, "(5X,A4,F10.3,1X,A2,'/',A2,2X)", text[7], b.D, b.DIM2, b.DIM3);
  rec::write(out, "(5X,A4,F10.3,1X,'mrad/',A2)", text[8], b.DP, b.DIM3);
  // Only the first three characters of DIM5 are written, followed by the literal '/c'.
  rec::write(out, "(5X,A4,F10.5,1X,A3,'/c')", text[9], b.P, b.DIM5.view().substr(0, 3));
  rec::write(out, "(5X,A4,F10.3,1X,A2,5X)", text[10], b.DELP, b.DIM3);
  rec::close(kStartBeamUnit);
  frame.end();
  return Next::kKeywordField;
}

}  // namespace tables
