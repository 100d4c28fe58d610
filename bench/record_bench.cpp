// Writing one table row with a layout, against the same row built by snprintf.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "common/formatted.h"

namespace {

constexpr const char* kLayout = "(1X,A10,A4,F8.3,1X,A2,F8.1,1X,A2,F10.5,1X,A2)";

void LayoutRow(benchmark::State& state) {
  const rec::Text<10> titel("*QUAD*");
  const rec::Text<4> label("Q1");
  rec::Text<80> line;
  float z = 12.345f;
  for (auto _ : state) {
    rec::write(line, kLayout, titel, label, z, "m ", 200.0f, "cm", 4.56789f, "kG");
    benchmark::DoNotOptimize(line);
    z += 0.001f;
  }
}
BENCHMARK(LayoutRow);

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
