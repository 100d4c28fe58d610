// The field readers on arbitrary text: one field of kind A, I or F (E and G
// fields are read as F fields) at a position of a line.  Input: the kind, the width, the
// decimals (for A: the item's length less one), the start position, then the
// line.  A number that was read is written back by the output editors of
// every kind, each of which must fill exactly its width.
#include "common/fields.h"

#include <array>
#include <string>

#include "fuzz/support/byte_source.h"

namespace {

void expect_width(const std::string& out, int width, const char* editor) {
  fuzz::expect(out.size() == static_cast<std::size_t>(width), editor);
}

void write_back(double value, int width, int decimals) {
  std::string out;
  rec::put_f(out, value, width, decimals);
  expect_width(out, width, "F output is not as wide as its field");
  out.clear();
  rec::put_e(out, value, width, decimals);
  expect_width(out, width, "E output is not as wide as its field");
  out.clear();
  rec::put_g(out, value, width, decimals);
  expect_width(out, width, "G output is not as wide as its field");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ByteSource in({data, size});
  const char kind = "AIF"[in.byte() % 3];
  const int width = in.byte() + 1;
  const int decimals = in.byte();
  std::size_t pos = in.byte();
  const std::size_t start = pos;
  const std::string_view line = fuzz::as_text(in.rest());
  if (kind == 'A') {
    std::array<char, 256> text{};
    rec::get_a(line, pos, width == 256 ? -1 : width, std::span(text).first(decimals + 1u));
    return 0;
  }
  if (kind == 'I') {
    std::int32_t value = 0;
    if (rec::get_i(line, pos, width, value) != 0) return 0;
    fuzz::expect(pos <= start + static_cast<std::size_t>(width), "I field read past its width");
    std::string out;
    rec::put_i(out, value, width);
    expect_width(out, width, "I output is not as wide as its field");
    std::size_t again = 0;
    std::int32_t reread = 0;
    if (out[0] != '*' && (rec::get_i(out, again, width, reread) != 0 || reread != value)) {
      fuzz::expect(false, "I output does not read back as the same integer");
    }
    return 0;
  }
  float value = 0;
  if (rec::get_f(line, pos, width, decimals, value) != 0) return 0;
  fuzz::expect(pos <= start + static_cast<std::size_t>(width), "F field read past its width");
  write_back(value, width, decimals);
  return 0;
}
