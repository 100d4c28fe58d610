#!/usr/bin/env bash
# Runs the record benchmarks with their repetitions interleaved at random and
# prints the medians, then each layout row's median over the snprintf row's.
#
#   bench/record_bench.sh [build-dir] [repetitions]
set -euo pipefail

build=${1:-build}
repetitions=${2:-31}
"$build/bench/record_bench" --benchmark_repetitions="$repetitions" \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null |
  awk -F, '$1 ~ /_median"$/ {
      name = $1; gsub(/"|_median/, "", name); cpu[name] = $4
      printf "%-14s median %8.1f ns\n", name, $4
    }
    END {
      printf "layout row / snprintf row:      %.2fx\n", cpu["LayoutRow"] / cpu["SnprintfRow"]
      if ("KeptLayoutRow" in cpu) {
        printf "kept layout row / snprintf row: %.2fx\n", cpu["KeptLayoutRow"] / cpu["SnprintfRow"]
      }
    }'
