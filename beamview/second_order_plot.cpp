#include "beamview/second_order_plot.h"

namespace beamview {

// Not built yet: nothing is drawn.
void dtmw(const SecondOrderCodes&, float, float, std::int32_t, std::int32_t&, float, float) {}
void dtmps(graphics::PsPen&, const SecondOrderCodes&, float, float, std::int32_t, std::int32_t&,
           std::int32_t) {}

}  // namespace beamview
