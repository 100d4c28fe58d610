// Small plot files made by hand, written by the plot-file definitions into
// the current directory, and KELVA.PS read back as lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plotfiles/aperture_file.h"
#include "plotfiles/drift_label_file.h"
#include "plotfiles/envelope_curve_file.h"
#include "plotfiles/measurement_marker_file.h"
#include "plotfiles/plot_label_file.h"

namespace beamview_test {

namespace pf = plotfiles;

using Lines = std::vector<std::string>;

// Records of the page: the two line widths, the colours, and the pen's
// rest before the page ends.
inline const std::string kThin = " st 0.45 w st";
inline const std::string kWide = " st 0.90 w st";
inline const std::string kBlack = " st 0.0 0.0 0.0 c st";
inline const std::string kRed = " st 1.0 0.0 0.0 c st";
inline const std::string kGreen = " st 0.0 1.0 0.0 c st";
inline const std::string kCyan = " st 0.0 1.0 1.0 c st";
inline const std::string kMagenta = " st 1.0 0.0 1.0 c st";
inline const std::string kBlue = " st 0.0 0.0 1.0 c st";
inline const std::string kEnd = "   0.00   0.00 m";

struct SlitLabel {
  float ZP = 0.0f;
  rec::Text<4> LABEL;
};

// FOR009.DAT, FOR010.DAT, FOR008.DAT and FOR014.DAT of one run; by default
// a plain frame and axis from 0 to 50 m and nothing else.
struct PlotFixture {
  // FOR009.DAT
  float zmin = 0.0f;
  float zmax = 50.0f;
  std::string title = "FIXTURE LINE";
  std::int32_t iyueb = 0;
  std::int32_t ispez2 = 0;
  std::vector<pf::MagnetLabelLine> labels;
  std::optional<std::vector<SlitLabel>> slit_labels;  // with the section marker
  // FOR010.DAT; without flags its first record is too short to read.
  std::optional<pf::DriftLabelFlagRecord> selection = pf::DriftLabelFlagRecord{};
  std::vector<pf::DriftLabelRecord> drifts;
  // FOR008.DAT
  std::int32_t icomp = 0;
  std::vector<pf::ApertureBoxRecord> boxes;
  std::optional<std::vector<pf::SlitJawRecord>> jaws;  // with the section marker
  // FOR014.DAT
  pf::MeasurementFlagRecord flags;
  std::vector<pf::MeasurementMarkerRecord> markers;

  void write() const;
};

// A magnet label line; the bend flag is the 10th character of BASCII.
pf::MagnetLabelLine label_line(float zp, std::string_view label, std::string_view bascii);

// An envelope curve file with every curve flag set as given.
void write_curves(std::string_view name, const pf::EnvelopeFlagRecord& flags,
                  const std::vector<pf::EnvelopeSample>& samples);

// A run whose x and y envelopes both lie flat at `xq` plot units across the
// whole frame.
void write_flat_run(std::string_view name, float xq);

// The lines of a file without their newlines.
std::vector<std::string> file_lines(std::string_view name);

// The lines from the n-th that equals `first` up to the one before the
// first later line that equals `end` (or to the file's end).
std::vector<std::string> lines_from(const std::vector<std::string>& lines, std::string_view first,
                                    std::string_view end, int n = 1);

}  // namespace beamview_test
