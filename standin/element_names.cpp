#include "standin/element_names.h"

namespace standin {

std::string_view kind_name(int type) {
  switch (type) {
    case 1:
      return "*BEAM*    ";
    case 2:
      return "*ROTAT*   ";
    case 3:
      return "*DRIFT*   ";
    case 4:
      return "*BEND*    ";
    case 5:
      return "*QUAD*    ";
    case 6:
      return "*SLIT*    ";
    case 7:
      return "*AXIS SHI*";
    case 18:
      return "*SEXT*    ";
    case 19:
      return "*SOLO*    ";
    case 20:
      return "*Z RO*    ";
    default:
      return "          ";
  }
}

}  // namespace standin
