#include "graphics/coltag.h"

namespace ps {

Coltag coltag;

}  // namespace ps
