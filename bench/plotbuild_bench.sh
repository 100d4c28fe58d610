#!/usr/bin/env bash
# Times plotbuild and replot as whole processes on a generated run of 2000
# elements with 200 fit constraints, against a bare start of the same binary
# (plotbuild in an empty directory, which ends at once).  The three commands
# run in turn, round after round, and each figure is the median of its runs;
# the two ratios are the medians of plotbuild and replot over the median of
# the bare start.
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

# The median of the numbers in a file, one a line.
median() {
  sort -n "$1" | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m }'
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

mkdir -p "$work/empty"
run_dir 2000
for ((r = 0; r < rounds; r++)); do
  (cd "$work/empty" && one_run "$bin/plotbuild") >>"$work/bare.us"
  (cd "$work/run2000" && one_run "$bin/plotbuild") >>"$work/plotbuild.us"
  (cd "$work/run2000" && one_run "$bin/replot") >>"$work/replot.us"
done
bare=$(median "$work/bare.us")
build=$(median "$work/plotbuild.us")
replot=$(median "$work/replot.us")
echo "2000 elements, 200 fit constraints; medians of $rounds alternating runs:"
awk -v b="$bare" -v p="$build" -v r="$replot" 'BEGIN {
  printf "  bare start %.2f ms, plotbuild %.2f ms, replot %.2f ms\n", b / 1000, p / 1000, r / 1000
  printf "  plotbuild / bare start: %.2fx\n", p / b
  printf "  replot / bare start:    %.2fx\n", r / b
}'

if command -v valgrind >/dev/null; then
  echo "instructions (callgrind):"
  echo "  bare start: $(cd "$work/empty" && instructions "$bin/plotbuild")"
  for n in 500 1000 2000; do
    [[ -d $work/run$n ]] || run_dir "$n"
    echo "  $n elements, plotbuild $(cd "$work/run$n" && instructions "$bin/plotbuild")"
    echo "  $n elements, replot    $(cd "$work/run$n" && instructions "$bin/replot")"
  done
fi
