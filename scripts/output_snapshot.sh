#!/usr/bin/env bash
# Every output byte of a build on the example beam line, kept to be compared
# with another build's (about four minutes):
#
#   scripts/output_snapshot.sh BUILD-DIR OUT-DIR     # OUT-DIR must not exist
#   diff -r OUT-BEFORE OUT-AFTER                      # silent: nothing changed
#
# Lays out the example beam line (standin/examples, the shell stand-ins, bin
# linked to BUILD-DIR/bin) and runs ./s there; from that run every program
# walks its main paths, each walk (a scene) in a fresh copy of the directory:
#
#   replot; tablist on the screen, in print and in file mode, and its display
#   editor followed by replot; tabshow with every table, P, Enter, no table
#   and an unknown one; sigmaview; secordtab; elemlist and elemlist2 on both
#   forms of FOR002.DAT; fitedit (lists, activation, a new sequence, lines
#   inserted and deleted, the end of input); revline N, Y, ./s and Y again;
#   beamview, on a private Xvfb: the main window with P1, P2, PX, PG, L, C,
#   the print menu, the inspector's DAC entry, R, NE, NI, N and "New
#   Reference"; K, then 2ND with four codes, one code and none; the ellipse
#   viewers E, L and S with labels, z values, stepping by answer and by
#   button, pages of two and four frames, every print answer, HELP, an
#   unknown label and the menu.
#
# OUT-DIR/NN-SCENE/NN-STEP holds the step's `command` and `input`, the
# program's `stdout`, `stderr` and `status`, and in `files/` every file the
# step made or wrote (a file rewritten unchanged too); `removed` lists the
# files it removed.  A beamview step keeps `window.png`, the window after it
# (and `menu.png`, the menu it opened); beamview's output and status are in
# the step where it ended, and a walk whose beamview ended early leaves out
# its remaining steps.  ./print is a recorder: it logs the call in print.log
# and keeps the file as printed.N.MODE.FILE (KELVA.PS of every print among
# them); ./vemo2 keeps FOR024.DAT as it gets it, as handed.N.FOR024.DAT,
# before the stand-in applies it.
#
# What would differ from one run to the next is taken out: the programs run
# with BUILD-DIR/tests/libfixed_clock.so preloaded, which holds the clock at
# 2000-01-01 00:00:00 UTC (the date and time in FOR009.DAT's header also
# appear in beamview's picture and in KELVA.PS), and dates and times are
# blanked in every file but the pictures.  Nothing is rendered to PDF, whose
# files hold dates.  BUILD-DIR/tests/beamview_remote works the window and
# waits 1.5 s at every prompt, past the second from which the window layer
# repairs exposed parts of the window, so that no picture depends on timing.  Two snapshots of one build are identical.
# SNAPSHOT_TOOLS=OTHER-BUILD-DIR takes the two tools from another build, for
# a build that has none; a build with sanitizers does not take the preload.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD-DIR OUT-DIR" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "$1/bin" && pwd)
tools=$(cd "${SNAPSHOT_TOOLS:-$1}/tests" && pwd)
remote=$tools/beamview_remote
clock=$tools/libfixed_clock.so
for needed in "$remote" "$clock" "$bin/beamview" "$bin/standin_optics"; do
  [ -e "$needed" ] || { echo "output_snapshot: $needed is missing" >&2; exit 2; }
done
if [ -e "$2" ]; then
  echo "output_snapshot: $2 exists already" >&2
  exit 2
fi
mkdir -p "$2"
out=$(cd "$2" && pwd)

export LC_ALL=C TZ=UTC
ulimit -c 0 # an aborting program leaves no core file behind
work=$(mktemp -d)
xvfb=
bv_pid=
cleanup() {
  if [ -n "$bv_pid" ]; then kill "$bv_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "output_snapshot: $*" >&2
  exit 1
}

# --- Scenes and steps ---------------------------------------------------------

scene_no=0
base=$work/layout
# scene NAME: a fresh copy of the base directory to work in.
scene() {
  scene_no=$((scene_no + 1))
  step_no=0
  scene_out=$out/$(printf %02d "$scene_no")-$1
  dir=$work/scenes/$1
  mkdir -p "$scene_out" "$work/scenes"
  cp -a "$base" "$dir"
}

# begin_step NAME [COMMAND...]: notes what the directory holds now.
begin_step() {
  step_no=$((step_no + 1))
  step_out=$scene_out/$(printf %02d "$step_no")-$1
  shift
  mkdir -p "$step_out"
  printf '%s\n' "$*" >"$step_out/command"
  (cd "$dir" && ls -A) >"$work/before"
  touch "$work/stamp"
  sleep 0.05 # the next write gets a later time stamp
}

# end_step: keeps what the step made, wrote or removed.
end_step() {
  local name
  (cd "$dir" && find . -type f -newer "$work/stamp" | sort) | while read -r name; do
    mkdir -p "$step_out/files"
    cp "$dir/$name" "$step_out/files/"
  done
  (cd "$dir" && ls -A) | comm -23 "$work/before" - >"$step_out/removed"
  [ -s "$step_out/removed" ] || rm "$step_out/removed"
}

# input LINE...: the standard input of the next program started.
input() {
  printf '%s\n' "$@" >"$work/input"
}

# take_input: the input given for this step, kept with it.
take_input() {
  touch "$work/input"
  mv "$work/input" "$step_out/input"
}

# run NAME PROGRAM [ARGUMENTS...]: a program in the directory.
run() {
  local name=$1
  shift
  begin_step "$name" "$@"
  take_input
  # The subshell waits for the program itself and keeps the shell's report
  # of a program that aborts out of the snapshot's output.
  (
    status=0
    cd "$dir"
    LD_PRELOAD=$clock "$@" <"$step_out/input" >"$step_out/stdout" 2>"$step_out/stderr" ||
      status=$?
    echo "$status" >"$step_out/status"
  ) 2>/dev/null
  end_step
}

# --- beamview -----------------------------------------------------------------

# bv_start TITLE [ARGUMENTS...]: beamview up to its first prompt, in the
# window of that title.
bv_start() {
  [ -z "$bv_pid" ] || fail "beamview of the last walk still runs"
  title=$1
  shift
  begin_step start beamview "$@"
  take_input
  (cd "$dir" && exec env LD_PRELOAD="$clock" bin/beamview "$@" <"$step_out/input" \
    >"$work/bv.stdout" 2>"$work/bv.stderr") &
  bv_pid=$!
  act wait
}

# bv NAME ACTION [ARGUMENTS...]: one action of beamview_remote.  Once
# beamview has ended, the rest of its walk is left out.
bv() {
  [ -n "$bv_pid" ] || return 0
  begin_step "$@"
  shift
  if [ "$1" = menu ]; then set -- "$@" "$step_out/menu.png"; fi
  act "$@"
}

# act ACTION [ARGUMENTS...]: the action, then the window's picture, or how
# beamview ended.
act() {
  local outcome=0
  "$remote" "$title" "$@" || outcome=$?
  case $outcome in
    0) "$remote" "$title" shot "$step_out/window.png" || fail "beamview: no picture" ;;
    3) bv_ended ;;
    *)
      kill -0 "$bv_pid" 2>/dev/null && fail "beamview: $(basename "$step_out") did not come"
      bv_ended
      ;;
  esac
  end_step
}

bv_ended() {
  local status=0
  wait "$bv_pid" || status=$?
  bv_pid=
  echo "$status" >"$step_out/status"
  mv "$work/bv.stdout" "$step_out/stdout"
  mv "$work/bv.stderr" "$step_out/stderr"
}

# --- The example run ----------------------------------------------------------

lay_out() {
  mkdir -p "$base"
  cp "$root/standin/examples/FOR001.DAT" "$root/standin/examples/QUADS.CAL" \
    "$root/standin/examples/.dispoff" "$base/"
  for script in edit i s; do cp "$root/standin/scripts/$script" "$base/"; done
  cat >"$base/print" <<'EOF'
#!/bin/sh
# Records a print: the call in print.log, the file as printed.N.MODE.FILE.
printf 'print %s %s\n' "$1" "$2" >>print.log
cp "$2" "printed.$(wc -l <print.log).$1.$2"
EOF
  cat >"$base/vemo2" <<EOF
#!/bin/sh
# Keeps FOR024.DAT as handed.N.FOR024.DAT, then applies it by the stand-in.
n=\$(ls handed.*.FOR024.DAT 2>/dev/null | wc -l)
[ -f FOR024.DAT ] && cp FOR024.DAT "handed.\$((n + 1)).FOR024.DAT"
exec "$root/standin/scripts/vemo2"
EOF
  chmod +x "$base/print" "$base/vemo2"
  ln -s "$bin" "$base/bin"
}

lay_out
scene run
run s ./s
[ "$(cat "$step_out/status")" = 0 ] || fail "./s failed: $(cat "$step_out/stderr")"
base=$dir # every later scene starts from this run

scene replot
run replot bin/replot

# --- Listers ------------------------------------------------------------------

tables=(BE Q Q QD QA B BL F S D C)
scene tablist
input BE Q Q Q QA QD QA B BL F S C D "" XX ""
run screen bin/tablist
input P "${tables[@]}" SC BE ""
run print bin/tablist
input FI "${tables[@]}" ""
run file bin/tablist
input D YTIT,700 XMPL,250 FOO,1 ZMAX,100000000 "" ""
run display bin/tablist
run replot bin/replot

scene tabshow
for table in BEAM QUADS QDAC QAMP BENDS BEAMLINE FITS SHIFTS DISPLAY COOR; do
  input F
  run "$table" bin/tabshow "$table"
done
input P
run BEAM-print bin/tabshow BEAM
input ""
run QUADS-exit bin/tabshow QUADS
run no-table bin/tabshow
input ""
run unknown bin/tabshow XX

scene sigmaview
input HELP Q4 "" -1 12.6 P B2 "" DT XX QUIT
run walk bin/sigmaview

scene secordtab
input HELP Q4 B2 "" -1 5 XX QUIT
run walk bin/secordtab

scene elemlist
input "" "" Y Y
run elemlist-table bin/elemlist
run elemlist2-table bin/elemlist2
run listing bin/standin_optics --listing
input "" "" "" "" Y Y
run elemlist-listing bin/elemlist
input "" "" "" "" Y Y
run elemlist2-listing bin/elemlist2

# --- Input tools --------------------------------------------------------------

scene fitedit
input HELP P P2 P3,4 S XX ""
run lists bin/fitedit
input D2 S ""
run deactivate bin/fitedit
input A2 1 FX "" FD "" Q1 Q2 "" Q3 "" " 3. 0.1 ;" "" 2,2 " 5.01 /Q6/ ;" "" 2,-3 -3 S P ""
run edit bin/fitedit
input P
run end-of-input bin/fitedit
run s ./s

scene revline
input N
run keep bin/revline
input Y
run reverse bin/revline
run s ./s
input y
run reverse-again bin/revline

# --- beamview -----------------------------------------------------------------

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset -bs 3>"$work/display" \
  2>/dev/null &
xvfb=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start"
DISPLAY=":$(cat "$work/display")"
export DISPLAY

# The example's window is 1000 by 800 pixels; Q4 lies at x = 398.
scene beamview-main
input D2 ""
bv_start KELVARION
for answer in P1 P2 PX PG L C; do bv "$answer" answer "$answer"; done
bv print-menu menu 400 300 1 8
bv inspector-Q4 menu 398 300 3 5
bv dac answer 1800
bv R answer R
bv R-P1 answer P1
bv N answer N
bv new-reference menu 398 300 3 8
bv NE answer NE
bv NI answer NI # ./i runs fitedit on beamview's input: D2, then the end
bv N-again answer N
bv end answer ""

scene beamview-2nd
run K bin/beamview K
printf ' 5. 0.5000   2.637  20.00 /Q4  / ;\n' >"$dir/FOR024.DAT" # a new Q4 for the next run
run vemo2 ./vemo2
run s ./s
bv_start KELVARION 2ND 116 226 334 112
bv P1 answer P1
bv L answer L
bv N answer N
bv end answer ""
bv_start KELVARION 2ND 116
bv P2 answer P2
bv end control-z
bv_start KELVARION 2ND 612 999
bv end answer ""

scene beamview-E
input "" "" # the continue lines after HELP and the unknown label
bv_start "ELLIPSES (x,x' and y,y')" E
bv Q4 answer Q4
bv z-12 answer 12.
bv next answer " "
bv previous-button click 400 300 3
bv next-button click 400 300 2
bv two-frames answer "*2"
bv Q9 answer Q9
bv four-frames answer "*4"
bv B2 answer B2
bv D1-number answer D1
bv P1 answer P1
bv C answer C
bv one-frame answer "*1"
bv L answer L
bv P2 answer P2
bv HELP answer HELP
bv unknown answer 9999.
bv menu-two-frames menu 400 300 1 3
bv end answer QUIT

scene beamview-L
bv_start "ELLIPSE (dl,dp/p)" L
bv SL1 answer SL1
bv next answer " "
bv previous answer -1
bv two-frames answer "*2"
bv Q4 answer Q4
bv P1 answer P1
bv L answer L
bv C answer C
bv end answer QUIT

scene beamview-S
bv_start "ELLIPSES (x,y and x',y')" S
bv Q9 answer Q9
bv next-button click 400 300 2
bv four-frames answer "*4"
bv Q1 answer Q1
bv D1-number answer D1
bv B2 answer B2
bv P2 answer P2
bv C answer C
bv end control-z

[ -z "$bv_pid" ] || fail "beamview of the last walk still runs"

# --- Dates and times blanked --------------------------------------------------

find "$out" -type f ! -name '*.png' -exec perl -0777 -pi -e \
  's/\b\d{1,2}-(?:Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)-\d\d\s+\d\d:\d\d:\d\d/"#" x length($&)/ge' {} +
echo "output_snapshot: $(find "$out" -type f | wc -l) files in $out"
