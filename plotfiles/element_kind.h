// The element kinds (column TITEL), the type codes that open Kelvarion's
// element records, and the kind each code makes.  Kinds are 10 characters,
// blank-padded, and are compared on all 10 characters.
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
// A kind that some readers know and the builder never writes.
inline constexpr std::string_view kEPrism = "*E-PRISM* ";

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

// The kind each element-making type code gives.  The builder decides a few
// codes by the record and the run as well: type 2 with XDA(1) = 1000 is a
// "*FRINGE*  ", type 5 while EQUAD is set an "*EQUAD*   ", and types 6 and
// 14 make an element only under their conditions.
struct TypeKind {
  std::int32_t code;
  std::string_view kind;
};
inline constexpr TypeKind kKindsByType[] = {
    {type_code::kBeam, kBeam},           {type_code::kFringeOrRotat, kRotat},
    {type_code::kDrift, kDrift},         {type_code::kBend, kBend},
    {type_code::kQuad, kQuad},           {type_code::kSlit, kSlit},
    {type_code::kAxisShift, kAxisShift}, {type_code::kAcc, kAcc},
    {type_code::kMatrix, kMatrix},       {type_code::kSext, kSext},
    {type_code::kSolo, kSolo},           {type_code::kZRo, kZRo},
    {type_code::kWien, kWien},           {type_code::kSpaceCharge, kSpaceCharge},
    {type_code::kRfCavity, kRfCavity},   {type_code::kScint, kScint},
};

// The kind of a type code, or an empty view for a code that makes no element.
constexpr std::string_view kind_of_type(std::int32_t code) {
  for (const TypeKind& entry : kKindsByType) {
    if (entry.code == code) return entry.kind;
  }
  return {};
}

}  // namespace plotfiles
