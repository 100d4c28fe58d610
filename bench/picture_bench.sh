#!/usr/bin/env bash
# Times beamview's window and picture on a private Xvfb without a window
# manager, for the example beam line and for a generated line of 2000
# elements, both run through the stand-in computation and plotbuild:
#
#   bench/picture_bench.sh [build-dir] [redraws] [other-build-dir] [rounds]
#
# For each line, `rounds` rounds (default 31) of three starts, in the line's
# working directory:
# - start to window mapped, for beamview itself and for window_floor, a
#   program of Xlib alone that does the same X work up to the map (the
#   floor).  bench/map_clock times each from just before its fork to the
#   MapNotify of its window, then kills it.  The two run one right after the
#   other, beamview first in even rounds; printed are the median, the
#   interquartile range and the range of each, and of beamview / floor taken
#   pair by pair.
# - mapped to first picture: picture_bench 0, timed inside the process from
#   inixwi's return to the XSync after the first drawing; its median and
#   spread over the rounds.
# Then one run of picture_bench with `redraws` full redraws: the median full
# redraw, the median bare round trip measured alternately beside it, and the
# X requests of one drawing.
#
# With a second build directory (for instance one of an earlier commit), the
# two builds are then timed side by side, `rounds` rounds of a pair, the
# order alternating: beamview's start to window mapped (map_clock), and
# picture_bench's first picture and median of `redraws` full redraws (each
# from one run).  Printed is each ratio, this build over the other, taken
# pair by pair: its median, interquartile range and range.
set -euo pipefail
shopt -s inherit_errexit # a failed run inside $(...) ends the script too

build=${1:-build}
redraws=${2:-100}
other=${3:-}
rounds=${4:-31}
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

# One summary line of the numbers read (bench/summary.awk), after the options.
summary() { awk "$@" -f "$root/bench/summary.awk"; }

# Runs the commands $3 and $4 one right after the other, $3 first when the
# round $1 is even, and appends their outputs to the file $2 on one line.
time_pair() {
  local round=$1 file=$2 a=$3 b=$4 out_a out_b
  if ((round % 2 == 0)); then out_a=$($a); fi
  out_b=$($b)
  if ((round % 2 == 1)); then out_a=$($a); fi
  echo "$out_a $out_b" >>"$file"
}

# The value of one line of picture_bench's report.
value() { awk -v key="$1" 'index($0, key) == 1 { print $(NF - 1) }'; }

# The commands timed, run in a line's working directory.
beamview_start() { "$bench/map_clock" "$bin/beamview"; }
floor_start() { "$bench/map_clock" "$bench/window_floor"; }
first_picture() { "$bench/picture_bench" 0 | value "mapped to first picture"; }

# The figures of one line, in its working directory.
time_line() (
  cd "$work/$1"
  echo "== $1 line ($(wc -l <FOR009.DAT) lines of FOR009.DAT), $rounds rounds"
  for ((r = 0; r < rounds; r++)); do
    time_pair "$r" "$work/$1.starts" beamview_start floor_start
    first_picture >>"$work/$1.first"
  done
  echo "start to window mapped, fork to MapNotify:"
  echo "  beamview          $(summary -v unit=ms <"$work/$1.starts")"
  echo "  floor (Xlib)      $(awk '{ print $2 }' "$work/$1.starts" | summary -v unit=ms)"
  echo "  beamview / floor, pair by pair: $(awk '{ print $1 / $2 }' "$work/$1.starts" | summary)"
  echo "mapped to first picture, in the process:"
  echo "  $(summary -v unit=ms <"$work/$1.first")"
  "$bench/picture_bench" "$redraws" | grep -v '^mapped to first picture'
)

for line in example long; do time_line "$line"; done
[ -n "$other" ] || exit 0

other_bin=$(cd "$other/bin" && pwd)
other_bench=$(cd "$other/bench" && pwd)
other_start() { "$bench/map_clock" "$other_bin/beamview"; }

# First picture and median full redraw, in milliseconds, of one run of the
# picture_bench in the directory $1.
pictures() {
  local report
  report=$("$1/picture_bench" "$redraws")
  echo "$(value "mapped to first picture" <<<"$report") $(value "full redraw" <<<"$report")"
}
this_pictures() { pictures "$bench"; }
other_pictures() { pictures "$other_bench"; }

# The ratios of this build over the other, pair by pair, in one line's
# working directory.
compare_line() (
  cd "$work/$1"
  for ((r = 0; r < rounds; r++)); do
    time_pair "$r" "$work/$1.starts2" beamview_start other_start
    time_pair "$r" "$work/$1.pictures2" this_pictures other_pictures
  done
  echo "== $1 line, this build / the other, pair by pair over $rounds rounds:"
  echo "  start to window mapped   $(awk '{ print $1 / $2 }' "$work/$1.starts2" | summary)"
  echo "  mapped to first picture  $(awk '{ print $1 / $3 }' "$work/$1.pictures2" | summary)"
  echo "  full redraw              $(awk '{ print $2 / $4 }' "$work/$1.pictures2" | summary)"
)

for line in example long; do compare_line "$line"; done
