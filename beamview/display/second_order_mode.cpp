/*
 * Detects the "2ND" mode from argument 1 and packs arguments 2 to 5 into the second-order codes,
 * starting from codes of zero bytes only.
 */
#include "beamview/display/second_order_mode.h"

#include <cstddef>

namespace beamview {

bool second_order_mode(const Answer& argument1) {
  return argument1.view().starts_with("2ND");
}

SecondOrderCodes no_second_order_codes() {
  SecondOrderCodes inf;
  for (char& c : inf.span()) c = '\0';
  return inf;
}

SecondOrderCodes second_order_codes(const std::array<rec::Text<3>, 4>& arguments) {
  SecondOrderCodes inf = no_second_order_codes();
  for (std::size_t j = 0; j < arguments.size(); ++j) {
    // Item j takes bytes 4j to 4j+3: byte 4j stays zero and the three characters follow, so j = 1
    // fills bytes 5 to 7.
    for (std::size_t k = 0; k < 3; ++k) inf[4 * j + 1 + k] = arguments[j][k];
  }
  return inf;
}

SecondOrderCodes second_order_codes_of_command_line() {
  std::array<rec::Text<3>, 4> arguments;
  for (std::size_t j = 0; j < arguments.size(); ++j) {
    // Index j + 2 reads command-line arguments 2 to 5.
    rec::arg(static_cast<int>(j) + 2, arguments[j]);
  }
  return second_order_codes(arguments);
}

}  // namespace beamview
