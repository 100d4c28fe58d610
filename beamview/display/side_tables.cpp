#include "beamview/display/side_tables.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "calibration/calibration.h"
#include "calibration/quad_calibration_file.h"
#include "common/record.h"
#include "plotfiles/element_kind.h"
#include "plotfiles/magnet_table_file.h"
#include "plotfiles/start_beam_file.h"

namespace beamview {
namespace {

namespace pf = plotfiles;

using Line = rec::Text<12>;
using BeamBlock = std::array<Line, 14>;

// Rows beyond this many quadrupoles are left out; from about the 52nd on
// they stand below the paper's edge anyway.
constexpr std::size_t kQuadRows = 100;

constexpr float kColumnX = 1005.0f;
constexpr float kBlockTop = 690.0f;
constexpr float kHeadingY = 498.0f;
constexpr float kLineStep = 12.0f;

Line labelled(std::string_view label, std::size_t at, std::string_view layout, float value) {
  Line line(label);
  rec::write(line.span().subspan(at), layout, value);
  return line;
}

Line beam_value(std::string_view label, float value) {
  return labelled(label, 4, "(F8.3)", value);
}

// The block of the initial beam; false when FOR012.DAT cannot be opened or
// its record read (an absent file is created empty).
bool read_beam_block(BeamBlock& block) {
  constexpr int kUnit = pf::kStartBeamUnit;
  if (!rec::open(kUnit, pf::kStartBeamFileName, rec::OpenStatus::kUnknown, rec::Form::kUnformatted,
                 rec::Access::kSequential, rec::kErrAlt)
           .ok()) {
    return false;
  }
  pf::StartBeamRecord r;
  const rec::IoStatus status = pf::read_start_beam_record(kUnit, rec::kErrEndAlt, r);
  rec::close(kUnit);
  if (!status.ok()) return false;
  const float epsx = r.XMAX * r.PXMAX * std::sqrt(std::fabs(1.0f - r.R12X * r.R12X));
  const float epsy = r.YMAX * r.PYMAX * std::sqrt(std::fabs(1.0f - r.R34 * r.R34));
  block = {Line("INITIAL BEAM"),
           beam_value("z", r.Z),
           beam_value("x", r.XMAX),
           beam_value("x'", r.PXMAX),
           beam_value("r12", r.R12X),
           beam_value("epsx", epsx),
           beam_value("y", r.YMAX),
           beam_value("y'", r.PYMAX),
           beam_value("r34", r.R34),
           beam_value("epsy", epsy),
           beam_value("R16", r.D),
           beam_value("R26", r.DP),
           labelled("p", 1, "(F11.5)", r.P),
           beam_value("dp/p", r.DELP)};
  return true;
}

// The quadrupoles of FOR011.DAT in order; false when it cannot be opened
// or one of its records cannot be read.
bool read_quads(std::vector<pf::MagnetTableRecord>& quads) {
  constexpr int kUnit = pf::kMagnetTableUnit;
  if (!rec::open(kUnit, pf::kMagnetTableFileName, rec::OpenStatus::kOld, rec::Form::kUnformatted,
                 rec::Access::kSequential, rec::kErrAlt)
           .ok()) {
    return false;
  }
  pf::MagnetTableRecord r;
  rec::IoStatus status;
  while ((status = pf::read_magnet_table_record(kUnit, rec::kErrEndAlt, r)).ok()) {
    if (r.TITEL == pf::kQuad || r.TITEL == pf::kEquad) quads.push_back(r);
  }
  rec::close(kUnit);
  return status == rec::kEndOfFile;
}

Line quad_row(const rec::Text<4>& label, std::int32_t value) {
  Line line(label.view());
  rec::write(line.span().subspan(4), "(I8)", value);
  return line;
}

void add_row(std::vector<Line>& rows, const Line& row) {
  if (rows.size() < kQuadRows) rows.push_back(row);
}

// One row per quadrupole with its DAC value; a quadrupole equal to the one
// that made the row before (aperture, length, DAC value, label) adds none,
// nor does one whose calibration converts nothing (a1 or jmax 0).
bool dac_rows(std::vector<Line>& rows) {
  calibration::CalibrationTable table;
  if (!calibration::read_quad_calibration_file(table, rec::kErrAlt).ok()) return false;
  std::vector<pf::MagnetTableRecord> quads;
  if (!read_quads(quads)) return false;
  struct Made {
    float AP, LENG;
    std::int32_t idac;
    rec::Text<4> LABEL;
  };
  std::optional<Made> previous;
  for (const pf::MagnetTableRecord& q : quads) {
    const calibration::CalibrationEntry* entry =
        calibration::calibration_lookup(table, q.LABEL, q.LENG, q.AP);
    const calibration::Calibration c =
        entry != nullptr ? entry->coefficients : calibration::Calibration{};
    if (c.a1 == 0.0f || c.jmax == 0.0f) continue;
    std::int32_t idac = 0;
    float amps = 0.0f;
    calibration::getdac(q.B, idac, amps, c);
    const Made made{q.AP, q.LENG, idac, q.LABEL};
    if (previous && previous->AP == made.AP && previous->LENG == made.LENG &&
        previous->idac == made.idac && previous->LABEL == made.LABEL) {
      continue;
    }
    add_row(rows, quad_row(q.LABEL, idac));
    previous = made;
  }
  return true;
}

// One row per quadrupole with its field in Gauss.
bool gauss_rows(std::vector<Line>& rows) {
  std::vector<pf::MagnetTableRecord> quads;
  if (!read_quads(quads)) return false;
  for (const pf::MagnetTableRecord& q : quads)
    add_row(rows, quad_row(q.LABEL, calibration::nint(1000.0f * q.B)));
  return true;
}

// The block, an empty line, the heading and the rows, 12 units apart.
void place(graphics::Pen& page, const BeamBlock& block, std::string_view heading,
           const std::vector<Line>& rows) {
  for (std::size_t n = 1; n <= block.size(); ++n) {
    page.text(kColumnX, kBlockTop - kLineStep * static_cast<float>(n), block[n - 1].view());
  }
  page.text(kColumnX, kHeadingY, heading);
  for (std::size_t r = 1; r <= rows.size(); ++r) {
    page.text(kColumnX, kHeadingY - kLineStep * static_cast<float>(r), rows[r - 1].view());
  }
}

}  // namespace

void bedacps(graphics::Pen& page) {
  BeamBlock block;
  std::vector<Line> rows;
  if (!read_beam_block(block) || !dac_rows(rows)) return;
  place(page, block, "QUAD     DAC", rows);
}

void begaussps(graphics::Pen& page) {
  BeamBlock block;
  std::vector<Line> rows;
  if (!read_beam_block(block) || !gauss_rows(rows)) return;
  place(page, block, "QUAD   Gauss", rows);
}

}  // namespace beamview
