// The DAC list of the quadrupoles: one row per quadrupole or per run of equal
// quadrupoles (slices of one magnet), built by the QUADS, QDAC and QAMP scan.
#pragma once

#include <array>
#include <cstdint>

#include "common/record.h"

namespace tables {

constexpr int kDacListCapacity = 100;

struct DacRow {
  rec::Text<4> label;
  std::int32_t dac = 0;
  rec::Text<1> flag;  // "G" without calibration entry
  float current = 0.0f;
  rec::Text<2> unit;  // "A " with calibration entry, "KG" without
};

struct DacList {
  std::array<DacRow, kDacListCapacity> rows;
  int count = 0;
};

}  // namespace tables
