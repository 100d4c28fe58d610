/*
 * Writes sequence lines through layouts built per line: the number takes width_ positions, and the
 * text is written only up to its last non-blank column.
 */
#include "inputtools/fitedit/listing.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/record.h"

namespace fitedit {
namespace {

void heading(int k) {
  rec::write(rec::kStdOutUnit, "(' *** Sequence #',I3,' ***')", static_cast<std::int32_t>(k));
}

}  // namespace

void Lister::whole(int k) {
  heading(k);
  lines(k, 1, store_.length(k));
}

void Lister::lines(int k, int from, int to) {
  const int first = store_.first[static_cast<std::size_t>(k - 1)];
  for (int n = from; n <= to; ++n) {
    if (n >= 100) width_ = 3;
    const inputtools::Card& card = store_.at(first + n - 1);
    const std::string layout = "(1X,1H#,I" + std::to_string(width_) + ",2X,A" +
                               std::to_string(inputtools::card_width(card)) + ")";
    rec::write(rec::kStdOutUnit, layout, static_cast<std::int32_t>(n), card);
  }
}

void list_window(const inputtools::CardStore& store, int k, int a, int b) {
  const int count = store.length(k);
  int from = 1;
  int to = count;
  if (count > 11) {
    // The centre leans one line later for a range of two lines. For a=b=20 of 30 lines the window
    // is 15..25; near the end, a=b=28 gives 23..33, which is pulled back to 20..30.
    const int centre = (a + b) / 2 + (a != b ? 1 : 0);
    from = std::max(1, centre - 5);
    to = from + 10;
    if (to > count) {
      to = count;
      from = std::max(1, count - 10);
    }
  }
  heading(k);
  Lister(store).lines(k, from, to);
}

}  // namespace fitedit
