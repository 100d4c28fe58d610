#include "plotfiles/quad_card_file.h"

namespace plotfiles {

void write_quad_card(int unit, const QuadCard& card) {
  rec::write(unit, "(' 5.',F7.4,F8.3,F7.2,' /',A4,'/ ;')", card.LENG, card.B, card.AP, card.LABEL);
}

}  // namespace plotfiles
