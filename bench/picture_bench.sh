#!/usr/bin/env bash
# Times the beam-line picture in the window on a private Xvfb, for the
# example beam line and for a generated line of 2000 elements, both run
# through the stand-in computation and plotbuild:
#
#   bench/picture_bench.sh [build-dir] [redraws] [other-build-dir] [rounds]
#
# For each line: start to the window being mapped, mapped to the first
# complete picture, the median full redraw with the median bare round trip
# measured alternately beside it, and the X requests of one drawing.
#
# With a second build directory (for instance one of an earlier commit),
# the two builds' pictures are then timed side by side: `rounds` runs of
# each, alternating, and the medians of their full redraws and first
# pictures with the ratio of the two (this build over the other).
set -euo pipefail

build=${1:-build}
redraws=${2:-100}
other=${3:-}
rounds=${4:-15}
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "$build/bin" && pwd)
bench=$(cd "$build/bench" && pwd)
work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A working directory with the stand-in scripts and the given input deck.
lay_out() {
  local dir=$1 deck=$2
  mkdir -p "$dir"
  cp "$deck" "$dir/FOR001.DAT"
  cp "$root/standin/examples/QUADS.CAL" "$dir/"
  for script in print edit i vemo2 s; do cp "$root/standin/scripts/$script" "$dir/"; done
  ln -s "$bin" "$dir/bin"
  (cd "$dir" && ./s >/dev/null)
}

# 999 cells of a labelled drift and a labelled quadrupole after the beam
# card: 1999 elements; every tenth drift is a steerer.
long_deck() {
  echo " /Bench line of 2000 elements/"
  echo " 0"
  echo " 1. 2.0 1.0 2.0 1.0 1.0 0.1 2.0 /BEAM/ ;"
  for ((i = 1; i <= 999; i++)); do
    if ((i % 10 == 0)); then drift=$(printf 'S%03d' "$i"); else drift=$(printf 'D%03d' "$i"); fi
    if ((i % 2)); then k=1.0; else k=-1.0; fi
    printf ' 3. 0.3 /%s/ ;\n 5. 0.2 %s 20.0 /%s/ ;\n' "$drift" "$k" "$(printf 'Q%03d' "$i")"
  done
  echo " SENTINEL"
  echo " /*PLOT*Bench line of 2000 elements/"
  echo " -1"
  echo " SENTINEL"
  echo " SENTINEL"
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"

lay_out "$work/example" "$root/standin/examples/FOR001.DAT"
long_deck >"$work/long.deck"
lay_out "$work/long" "$work/long.deck"

for line in example long; do
  echo "== $line line ($(cd "$work/$line" && wc -l <FOR009.DAT) lines of FOR009.DAT)"
  (cd "$work/$line" && "$bench/picture_bench" "$redraws")
done
[ -n "$other" ] || exit 0

# The value of one line of picture_bench's report.
value() { awk -v key="$1" 'index($0, key) == 1 { print $(NF - 1) }'; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

other_bench=$(cd "$other/bench" && pwd)
for line in example long; do
  : >"$work/a.first" && : >"$work/a.redraw" && : >"$work/b.first" && : >"$work/b.redraw"
  for ((r = 0; r < rounds; r++)); do
    for side in a b; do
      if [ $side = a ]; then program=$bench/picture_bench; else program=$other_bench/picture_bench; fi
      report=$(cd "$work/$line" && "$program" "$redraws")
      value "mapped to first picture" <<<"$report" >>"$work/$side.first"
      value "full redraw" <<<"$report" >>"$work/$side.redraw"
    done
  done
  for what in first redraw; do
    a=$(median <"$work/a.$what")
    b=$(median <"$work/b.$what")
    awk -v l="$line" -v w="$what" -v a="$a" -v b="$b" -v n="$rounds" 'BEGIN {
      printf "== %s line, %s: %s ms (this build) vs %s ms (other), medians of %d alternating runs, ratio %.2f\n", l, w, a, b, n, a / b }'
  done
done
