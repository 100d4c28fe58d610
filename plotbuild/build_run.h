// Everything one builder run holds: the element table (as columns), the fit
// tables, the shift and slit table, the beam values, the unit tags, the run
// flags, the display parameters and the working columns of the sampling.
//
// Rows, constraints, steps and entries are stored from index 0: row I of
// the table is index I - 1.
#pragma once

#include <array>
#include <cstdint>

#include "common/record.h"
#include "plotfiles/display_parameter_file.h"
#include "plotfiles/element_table_file.h"

namespace plotbuild {

using plotfiles::kMaxConstraints;
using plotfiles::kMaxElements;
using plotfiles::kMaxFitSteps;
using plotfiles::kMaxShifts;
using plotfiles::kMaxVariedLabels;

using Column = std::array<float, kMaxElements>;

struct ElementTable {
  std::int32_t INDMAX = 0;
  std::array<rec::Text<10>, kMaxElements> TITEL;
  std::array<rec::Text<4>, kMaxElements> LABEL;
  Column Z{}, LENG{}, AP{}, B{}, XN{}, ANG{}, ZRO{};
  Column X0{}, X0P{}, Y0{}, Y0P{};
  Column XMAX{}, PXMAX{}, YMAX{}, PYMAX{};
  Column DLMAX{}, DPPMAX{};
  Column R12X{}, R34{}, R56{}, R13{}, R24{};
  Column CX{}, SX{}, D{}, CPX{}, SPX{}, DP{}, CY{}, SY{}, DY{}, CPY{}, SPY{}, DPY{}, R66{};
};

struct FitTables {
  std::int32_t IN = 0;  // constraints
  std::array<plotfiles::FitConstraintEntry, kMaxConstraints> constraints;
  std::int32_t ICH = 0;  // fit steps
  std::array<float, kMaxFitSteps> CHI{};
  std::array<std::int32_t, kMaxFitSteps> IPOINT{};
  std::array<std::int32_t, kMaxFitSteps> IREM{};
  std::array<std::int32_t, kMaxFitSteps> FAIL{};
  std::int32_t JMAX = 0;  // varied-parameter labels
  std::array<rec::Text<4>, kMaxVariedLabels> LABVS;
  float CHIST = -0.1F;
};

struct ShiftTable {
  std::int32_t IS = 0;
  std::array<plotfiles::ShiftEntry, kMaxShifts> entries;
};

struct UnitTags {
  rec::Text<2> DIM1, DIM2, DIM3, DIM4;
  rec::Text<4> DIM5, DIM6;
  rec::Text<2> DIM7;
};

// The columns of the envelope sampling.
struct SamplingColumns {
  Column QXMAX{}, QYMAX{}, QDP{}, QDPY{}, QX0P{}, QY0P{}, QCPX{}, QSPX{}, QCPY{}, QSPY{};
  float FAC = 1.0F;
};

struct BuildRun {
  ElementTable table;
  FitTables fits;
  ShiftTable shifts;
  UnitTags units;
  float P = 0.0F;
  float DELP = 0.0F;
  float SAVE1 = 0.0F;
  float SAVE2 = 0.0F;
  float SAVE3 = 0.0F;
  std::int32_t SLITS = 0;
  std::int32_t RAUM = 0;
  std::int32_t IT = 0;
  plotfiles::DisplayParameters display;
  SamplingColumns sampling;
};

}  // namespace plotbuild
