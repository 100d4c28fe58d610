// Framed record reading of arbitrary bytes.  Input: a count n (mod 16), n
// plan bytes, then the file.  Every record is read by the plan, a byte each
// item: low two bits 0 an integer, 1 a real, 2 a text of (byte >> 2) + 1
// characters, 3 the end of the record's items; records are read so to the
// end of the file or the first failure.
#include <array>
#include <vector>

#include "fuzz/support/byte_source.h"

namespace {

constexpr int kUnit = 20;

rec::IoStatus read_by_plan(fuzz::Bytes plan) {
  rec::RecordReader reader(kUnit, rec::kErrEndAlt);
  for (const std::uint8_t step : plan) {
    std::int32_t integer = 0;
    float real = 0;
    std::array<char, 64> text{};
    switch (step & 3) {
      case 0:
        reader.get(integer);
        break;
      case 1:
        reader.get(real);
        break;
      case 2:
        reader.get(std::span(text).first((step >> 2) + 1u));
        break;
      default:
        return reader.finish();
    }
  }
  return reader.finish();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ByteSource in({data, size});
  const fuzz::Bytes plan = in.take(in.byte() % 16);
  const fuzz::FileOnUnit file(kUnit, "framed.dat", in.rest(), rec::Form::kUnformatted);
  fuzz::read_all([&] { return read_by_plan(plan).ok(); });
  return 0;
}
