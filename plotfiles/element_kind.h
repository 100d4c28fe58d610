// The element kinds (column TITEL) and the type codes that open Kelvarion's
// element records.  Kinds are 10 characters, blank-padded, and are compared
// on all 10 characters.
#pragma once

#include <cstdint>
#include <string_view>

namespace plotfiles {

inline constexpr std::string_view kDrift = "*DRIFT*   ";
inline constexpr std::string_view kQuad = "*QUAD*    ";
inline constexpr std::string_view kSext = "*SEXT*    ";
inline constexpr std::string_view kEquad = "*EQUAD*   ";
inline constexpr std::string_view kBend = "*BEND*    ";
inline constexpr std::string_view kSolo = "*SOLO*    ";
inline constexpr std::string_view kWien = "*WIEN*    ";
inline constexpr std::string_view kFringe = "*FRINGE*  ";
inline constexpr std::string_view kRotat = "*ROTAT*   ";
inline constexpr std::string_view kZRo = "*Z RO*    ";
inline constexpr std::string_view kAxisShift = "*AXIS SHI*";
inline constexpr std::string_view kMatrix = "*MATRIX*  ";
inline constexpr std::string_view kBeam = "*BEAM*    ";
inline constexpr std::string_view kScint = "*SCINT*   ";
inline constexpr std::string_view kSpaceCharge = "*SP CH*   ";
inline constexpr std::string_view kRfCavity = "*RF CAV*  ";
inline constexpr std::string_view kAcc = "*ACC*     ";
inline constexpr std::string_view kSlit = "*SLIT*    ";

// Type codes of the element records (`TYP`).
namespace type_code {
inline constexpr std::int32_t kBeam = 1;
inline constexpr std::int32_t kFringeOrRotat = 2;
inline constexpr std::int32_t kDrift = 3;
inline constexpr std::int32_t kBend = 4;
inline constexpr std::int32_t kQuad = 5;
inline constexpr std::int32_t kSlit = 6;
inline constexpr std::int32_t kAxisShift = 7;
inline constexpr std::int32_t kFitConstraint = 10;
inline constexpr std::int32_t kAcc = 11;
inline constexpr std::int32_t kBeamValues = 12;
inline constexpr std::int32_t kMatrix = 14;
inline constexpr std::int32_t kParameter = 16;
inline constexpr std::int32_t kSext = 18;
inline constexpr std::int32_t kSolo = 19;
inline constexpr std::int32_t kZRo = 20;
inline constexpr std::int32_t kWien = 21;
inline constexpr std::int32_t kSpaceCharge = 22;
inline constexpr std::int32_t kRfCavity = 23;
inline constexpr std::int32_t kScint = 30;
}  // namespace type_code

}  // namespace plotfiles
