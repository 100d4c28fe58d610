#include "graphics/coltag.h"

namespace graphics::ps {

Coltag coltag;

}  // namespace graphics::ps
