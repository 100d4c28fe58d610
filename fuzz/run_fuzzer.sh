#!/usr/bin/env bash
# Fuzzes one target for FUZZ_SECONDS seconds (default 15): first on the
# corpus it grew in earlier runs, its seeds and the kept regression inputs,
# then on fresh inputs.  A crashing input is written to RUN/crashes/NAME/;
# the whole log is RUN/logs/NAME.log and its figures RUN/logs/NAME.summary.
#
#   run_fuzzer.sh BINARY NAME SEEDS REGRESSIONS RUN [DICTIONARY]
set -u
binary=$1 name=$2 seeds=$3 regressions=$4 run=$5 dict=${6:-}
seconds=${FUZZ_SECONDS:-15}
corpus=$run/corpus/$name
crashes=$run/crashes/$name
log=$run/logs/$name.log
mkdir -p "$corpus" "$crashes" "$run/logs"

inputs=("$corpus" "$seeds")
[ -d "$regressions" ] && inputs+=("$regressions")
options=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1
  -artifact_prefix="$crashes/")
[ -n "$dict" ] && options+=(-dict="$dict")

UBSAN_OPTIONS=print_stacktrace=1 "$binary" "${options[@]}" "${inputs[@]}" >"$log" 2>&1
status=$?

# libFuzzer's last status line holds the coverage; its final stats the runs.
stat() { sed -n "s/^stat::$1: *//p" "$log" | tail -n 1; }
last=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
field() { sed -n "s/.* $1: \([0-9a-zA-Z]*\).*/\1/p" <<<"$last"; }
printf '%-20s %10s runs %8s/s  cov %5s  ft %6s  corpus %5s  %s\n' "$name" \
  "$(stat number_of_executed_units)" "$(stat average_exec_per_sec)" "$(field cov)" \
  "$(field ft)" "$(field corp | cut -d/ -f1)" "$([ $status -eq 0 ] && echo ok || echo FAILED)" |
  tee "$run/logs/$name.summary"
if [ $status -ne 0 ]; then
  tail -n 80 "$log"
  echo "The crashing input is in $crashes/; replay it with: $binary FILE"
fi
exit $status
