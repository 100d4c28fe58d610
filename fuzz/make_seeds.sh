#!/usr/bin/env bash
# Builds the seed inputs of every fuzz target from the example beam line:
# the stand-in computation and plotbuild run it in a scratch directory, and
# each file of the run becomes a seed of the target that reads it.  Targets
# whose input is more than a file get seeds in their own form (see each
# target's source); the layout target gets every layout text of the suite.
#
#   make_seeds.sh BIN-DIR SOURCE-DIR OUT-DIR
set -eu
bin=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
out=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cp "$source/standin/examples/FOR001.DAT" "$source/standin/examples/QUADS.CAL" \
  "$source/standin/examples/.dispoff" "$scratch/"
(cd "$scratch" && "$bin/standin_optics" >/dev/null && "$bin/plotbuild" >/dev/null)

rm -rf "$out"
seed() {  # seed TARGET NAME: standard input becomes the seed NAME of TARGET
  mkdir -p "$out/$1"
  cat >"$out/$1/$2"
}
from_run() {  # from_run TARGET FILE
  seed "$1" "$2" <"$scratch/$2"
}

from_run element_trace FOR002.DAT
from_run second_order FOR000.DAT
from_run display_parameters FOR004.DAT
from_run quad_calibration QUADS.CAL
seed window_geometry dispoff <"$scratch/.dispoff"
from_run element_table FOR015.DAT
from_run envelope_curves FOR007.DAT
from_run apertures FOR008.DAT
from_run plot_labels FOR009.DAT
from_run drift_labels FOR010.DAT
from_run magnet_table FOR011.DAT
from_run start_beam FOR012.DAT
from_run fit_table FOR013.DAT
from_run measurement_markers FOR014.DAT

# Framed records: each binary file read by the plan integer, 4-character
# text, real.
for file in FOR000.DAT FOR002.DAT FOR007.DAT FOR008.DAT FOR011.DAT FOR015.DAT; do
  { printf '\003\000\016\001'; cat "$scratch/$file"; } | seed framed "$file"
done

# The listing form of FOR002.DAT, which the stand-in writes in place of the
# binary one.
(cd "$scratch" && "$bin/standin_optics" --listing >/dev/null)
from_run element_listing FOR002.DAT

# Fields: kind (0 A, 1 I, 2 F), width - 1, decimals (A: length - 1),
# position, then a line: the value and keyword fields of the display
# parameters and a length and a coefficient of the calibration file.
field_seeds() {  # field_seeds FILE NAME HEADER: HEADER before each line of FILE
  local n=0 line
  while IFS= read -r line; do
    n=$((n + 1))
    { printf "$3"; printf '%s' "$line"; } | seed fields "$2-$n"
  done <"$1"
}
field_seeds "$scratch/FOR004.DAT" display-value '\002\011\000\012'
field_seeds "$scratch/FOR004.DAT" display-keyword '\000\011\011\000'
field_seeds "$scratch/QUADS.CAL" calibration-length '\001\003\000\015'
field_seeds "$scratch/QUADS.CAL" calibration-a0 '\002\006\001\027'

# Layouts: every quoted text of the suite's sources that looks like one.
n=0
grep -rhoE --include='*.cpp' --include='*.h' '"\([^"\\]*\)"' \
  "$source/common" "$source/plotfiles" "$source/plotbuild" "$source/calibration" \
  "$source/listers" "$source/inputtools" "$source/graphics" "$source/standin" |
  sed 's/^"//; s/"$//' | sort -u |
  while IFS= read -r layout; do
    n=$((n + 1))
    printf '%s' "$layout" | seed layout "$n"
  done

# The card store: FOR001.DAT, a zero byte, then the lines typed at fitedit.
codes=(
  'S\nP\n'
  'H\nP2\nP3,2\n\n'
  'D2\nA3\nS\n\n'
  '2\nFX\n\nFD\n\nQ4\n\n\n 10.0 /FY/ ;\n\n\n'
  '-2\n\n'
  '3,1\n  5.01 /Q6/ ;\n\n3,-2\n3,-1:2\n\n'
)
for i in "${!codes[@]}"; do
  { cat "$scratch/FOR001.DAT"; printf '\000'; printf "${codes[$i]}"; } | seed card_store "codes-$i"
done

touch "$out/made"
