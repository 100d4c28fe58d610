// FOR008.DAT, apertures and slits (ApertureFile): a record with ICOMP, one
// box record per magnet, and, in a run with slits, a section marker followed
// by one jaw record per slit.  All positions in plot units.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/record.h"

namespace plotfiles {

inline constexpr int kApertureUnit = 8;
inline constexpr std::string_view kApertureFileName = "FOR008.DAT";
// First word of the slit section marker; readers take a first word above
// kSlitSectionThreshold as the marker.
inline constexpr float kSlitSectionMark = 2000.0F;
inline constexpr float kSlitSectionThreshold = 1500.0F;
// The bend flag in a box record, and the jaw values for a missing opening.
inline constexpr float kBendLowerFlag = 25.0F;
inline constexpr float kBendUpperFlag = 675.0F;
inline constexpr float kNoLowerJaw = 0.0F;
inline constexpr float kNoUpperJaw = 1000.0F;

struct ApertureBoxRecord {
  float Z1 = 0.0F;  // end position
  float Z2 = 0.0F;  // start position
  float X = 0.0F;   // lower line
  float Y = 0.0F;   // upper line
};

struct SlitJawRecord {
  float Z1 = 0.0F;
  float X = 0.0F;
  float Y = 0.0F;
};

void write_aperture_mode(int unit, std::int32_t ICOMP);
rec::IoStatus read_aperture_mode(int unit, rec::Alt alt, std::int32_t& ICOMP);

void write_aperture_box(int unit, const ApertureBoxRecord& record);
// Reads a box record; the slit section marker reads as a box whose Z1 is
// above the threshold.
rec::IoStatus read_aperture_box(int unit, rec::Alt alt, ApertureBoxRecord& record);
bool is_slit_section_marker(const ApertureBoxRecord& record);

// The marker: 2000.0 and three words without meaning (written as 0.0).
void write_slit_section_marker(int unit);

void write_slit_jaw(int unit, const SlitJawRecord& record);
rec::IoStatus read_slit_jaw(int unit, rec::Alt alt, SlitJawRecord& record);

}  // namespace plotfiles
