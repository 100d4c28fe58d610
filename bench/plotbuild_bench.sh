#!/usr/bin/env bash
# Times plotbuild and replot as whole processes on a generated run of 2000
# elements with 200 fit constraints, against a bare start of the same binary
# (plotbuild in an empty directory, which ends at once).  Each round runs two
# pairs, one right after the other: a bare start and plotbuild, then a bare
# start and replot, the bare start first in even rounds and second in odd
# ones.  Each pair gives a ratio (plotbuild or replot over its own bare
# start), so that a slow spell of the machine weighs on both sides of it;
# printed are the median, the interquartile range and the range of each
# ratio over the rounds, and the same of the times themselves for context.
# A time is the wall clock of one run, taken by the shell around it.
#
#   bench/plotbuild_bench.sh [build-dir] [rounds]
#
# Also counts instructions with callgrind when valgrind is installed, for the
# bare start and for runs of 500, 1000 and 2000 elements, to show how the work
# grows with the element count.  Needs python3 for the generator.
set -euo pipefail

build=${1:-build}
rounds=${2:-101}
bin=$(cd "$build/bin" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# FOR002.DAT with n elements (a drift-quad cell, slits and shifts among
# them) and 200 fit constraints in 50 fit steps.
generate() {
  python3 - "$1" <<'PY'
import struct, sys
n = int(sys.argv[1])
def record(payload):
    return struct.pack('>I', len(payload)) + payload + struct.pack('>I', len(payload))
def element(typ, label, xda, zs, sig, rm):
    return record(struct.pack('>i4s4ff17f13f', typ, label.ljust(4).encode(), *xda, zs, *sig, *rm))
words = ['MM', 'MR', '', 'MR', 'CM', 'PC', 'DEG', 'M', 'KG', '', 'GEV']
out = [record(b''.join(w.ljust(4).encode() for w in words) + struct.pack('>f', 0.0))]
out.append(element(16, '', [14, 0, 0, 0], 0, [0] * 17, [0] * 13))
def fits(z):
    # Kelvarion writes the fit constraints after the elements; here they come
    # before the last one, since no record after the 2000th element is used.
    for c in range(200):
        sig = [0.0] * 17
        sig[0] = z * c / 200.0
        sig[1] = 100.0 - c // 4
        sig[2] = struct.unpack('>f', struct.pack('>i', 4))[0]
        for k in range(4):
            sig[3 + k] = struct.unpack('>f', ('Q%03d' % k).encode())[0]
        out.append(element(10, 'F%03d' % c, [1 + (c % 3), 1 + (c % 3), 2.0, 0.1], 1.0, sig,
                           [0] * 13))
rm = [1, 0.5, 0.2, -0.1, 1, 0.01, 1, 0.5, 0, -0.1, 1, 0, 1]
z = 0.0
for i in range(n):
    if i == n - 1:
        fits(z)
    phase = (i % 40) / 40.0
    sig = [0.1, 0.01, -0.1, 0, 0, 0, 2 + phase, 1, 3 - phase, 1.5, 1, 0.1,
           phase - 0.5, 0.5 - phase, 0, 0, 0]
    if i == 0:
        out.append(element(1, '', [0.6, 0, 0, 0], z, sig, rm))
    elif i % 100 == 50:
        out.append(element(6, 'S%03d' % (i // 100), [1, 2, 3, 2], z, sig, rm))
    elif i % 100 == 75:
        out.append(element(7, 'A%03d' % (i // 100), [0.1, 0, 0.1, 0], z, sig, rm))
    elif i % 2:
        z += 0.2
        out.append(element(5, 'Q%03d' % (i % 1000), [0.2, 2.5, 30, 0], z, sig, rm))
    else:
        z += 0.8
        out.append(element(3, 'D%03d' % (i % 1000), [0.8, 0, 0, 0], z, sig, rm))
sys.stdout.buffer.write(b''.join(out))
PY
}

# Microseconds of one run of the command, timed by the shell itself (no
# extra process around the run).
one_run() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1 || true
  local end=$EPOCHREALTIME
  echo $((${end/./} - ${start/./}))
}

# Instructions of one run under callgrind, when valgrind is at hand.
instructions() {
  command -v valgrind >/dev/null || return 0
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    awk '/Collected/ { printf "%s instructions", $NF }'
}

run_dir() {
  local n=$1 dir="$work/run$1"
  mkdir -p "$dir"
  generate "$n" >"$dir/FOR002.DAT"
  printf 'ZMIN      0\nZMAX      %d\nSPEZ2     10\nDISP      1\n' $((n / 2 + 1)) >"$dir/FOR004.DAT"
  echo "BENCH LINE *PLOT*" >"$dir/FOR001.DAT"
  (cd "$dir" && "$bin/plotbuild" >/dev/null) # check that the run is accepted
}

# Runs the bare start and the command (plotbuild or replot in the run of
# 2000 elements) one right after the other, the bare start first when the
# round is even, and appends "bare command" microseconds to the file.
time_pair() {
  local round=$1 command=$2 file=$3 bare timed
  if ((round % 2 == 0)); then bare=$(cd "$work/empty" && one_run "$bin/plotbuild"); fi
  timed=$(cd "$work/run2000" && one_run "$bin/$command")
  if ((round % 2 == 1)); then bare=$(cd "$work/empty" && one_run "$bin/plotbuild"); fi
  echo "$bare $timed" >>"$file"
}

# One summary line of the numbers read (bench/summary.awk), after the options.
summary() { awk "$@" -f "$here/summary.awk"; }

mkdir -p "$work/empty"
run_dir 2000
for ((r = 0; r < rounds; r++)); do
  time_pair "$r" plotbuild "$work/plotbuild.pairs"
  time_pair "$r" replot "$work/replot.pairs"
done
echo "2000 elements, 200 fit constraints; $rounds rounds of a pair with plotbuild and a pair with replot:"
echo "  bare start  $(awk '{ print $1 / 1000 }' "$work"/*.pairs | summary -v unit=ms)"
echo "  plotbuild   $(awk '{ print $2 / 1000 }' "$work/plotbuild.pairs" | summary -v unit=ms)"
echo "  replot      $(awk '{ print $2 / 1000 }' "$work/replot.pairs" | summary -v unit=ms)"
echo "  plotbuild / bare start, pair by pair: $(awk '{ print $2 / $1 }' "$work/plotbuild.pairs" | summary)"
echo "  replot / bare start, pair by pair:    $(awk '{ print $2 / $1 }' "$work/replot.pairs" | summary)"

if command -v valgrind >/dev/null; then
  echo "instructions (callgrind):"
  echo "  bare start: $(cd "$work/empty" && instructions "$bin/plotbuild")"
  for n in 500 1000 2000; do
    [[ -d $work/run$n ]] || run_dir "$n"
    echo "  $n elements, plotbuild $(cd "$work/run$n" && instructions "$bin/plotbuild")"
    echo "  $n elements, replot    $(cd "$work/run$n" && instructions "$bin/replot")"
  done
fi
