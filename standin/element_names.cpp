/*
 * Maps an element type code to the kind name shared with the plot files. The fringe-or-rotation
 * code maps to the rotation name.
 */
#include "standin/element_names.h"

#include "plotfiles/element_kind.h"

namespace standin {

std::string_view kind_name(int type) {
  namespace code = plotfiles::type_code;
  switch (type) {
    case code::kBeam:
      return plotfiles::kBeam;
    case code::kFringeOrRotat:
      return plotfiles::kRotat;
    case code::kDrift:
      return plotfiles::kDrift;
    case code::kBend:
      return plotfiles::kBend;
    case code::kQuad:
      return plotfiles::kQuad;
    case code::kSlit:
      return plotfiles::kSlit;
    case code::kAxisShift:
      return plotfiles::kAxisShift;
    case code::kSext:
      return plotfiles::kSext;
    case code::kSolo:
      return plotfiles::kSolo;
    case code::kZRo:
      return plotfiles::kZRo;
    default:
      // An unknown code gets ten blanks instead of an empty view.
      return "          ";
  }
}

}  // namespace standin
