#include "beamview/second_order/second_order_codes.h"

#include <string_view>
#include <utility>

namespace beamview {
namespace {

constexpr int kItemLength = 4;

// The digits i, j, k of one item, each by its own one-digit field (a blank
// reads as 0); false when one is not a digit.
bool read_digits(std::string_view item, int& i, int& j, int& k) {
  return rec::read(item, "(1X,I1,2X)", rec::kErrAlt, i).ok() &&
         rec::read(item, "(2X,I1,1X)", rec::kErrAlt, j).ok() &&
         rec::read(item, "(3X,I1)", rec::kErrAlt, k).ok();
}

bool names_a_component(int i, int j, int k) {
  return i >= 1 && i <= 5 && j >= 1 && j <= 6 && k >= 1 && k <= 6;
}

}  // namespace

AcceptedCodes accept_codes(const SecondOrderCodes& inf) {
  AcceptedCodes accepted;
  for (int l = 0; l < kMaxSecondOrderCodes; ++l) {
    const std::string_view item = inf.view().substr(static_cast<std::size_t>(l * kItemLength),
                                                    static_cast<std::size_t>(kItemLength));
    int i = 0, j = 0, k = 0;
    if (!read_digits(item, i, j, k)) continue;
    if (i + j + k == 0) break;
    if (!names_a_component(i, j, k)) continue;
    if (j > k) std::swap(j, k);
    accepted.code[static_cast<std::size_t>(accepted.count++)] = {i, j, k, item.substr(1)};
  }
  return accepted;
}

}  // namespace beamview
