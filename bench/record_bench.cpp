// Writing one table row with a layout, by its text and by the parsed layout a
// call site keeps, against the same row built by snprintf.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "common/record.h"

namespace {

constexpr const char* kLayout = "(1X,A10,A4,F8.3,1X,A2,F8.1,1X,A2,F10.5,1X,A2)";

template <class L>
void write_rows(benchmark::State& state, const L& layout) {
  const rec::Text<10> titel("*QUAD*");
  const rec::Text<4> label("Q1");
  rec::Text<80> line;
  float z = 12.345f;
  for (auto _ : state) {
    rec::write(line, layout, titel, label, z, "m ", 200.0f, "cm", 4.56789f, "kG");
    benchmark::DoNotOptimize(line);
    z += 0.001f;
  }
}

void LayoutRow(benchmark::State& state) {
  write_rows(state, kLayout);
}
BENCHMARK(LayoutRow);

void KeptLayoutRow(benchmark::State& state) {
  write_rows(state, rec::layout_for(kLayout));
}
BENCHMARK(KeptLayoutRow);

void SnprintfRow(benchmark::State& state) {
  char line[81];
  float z = 12.345f;
  for (auto _ : state) {
    std::snprintf(line, sizeof line, " %10s%4s%8.3f %2s%8.1f %2s%10.5f %2s", "*QUAD*    ", "Q1  ",
                  static_cast<double>(z), "m ", 200.0, "cm", static_cast<double>(4.56789f), "kG");
    benchmark::DoNotOptimize(line);
    z += 0.001f;
  }
}
BENCHMARK(SnprintfRow);

}  // namespace

BENCHMARK_MAIN();
