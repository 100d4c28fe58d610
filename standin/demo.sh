#!/bin/sh
# Lays out build/demo from the example beam line with the shell stand-ins,
# runs the stand-in computation and plotbuild through ./s, and shows the
# result with the suite's programs that are built.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
demo=$root/build/demo
rm -rf "$demo"
mkdir -p "$demo"
cp "$root/standin/examples/FOR001.DAT" "$root/standin/examples/QUADS.CAL" \
  "$root/standin/examples/.dispoff" "$demo/"
for script in print edit i vemo2 s; do
  cp "$root/standin/scripts/$script" "$demo/"
done
ln -s ../bin "$demo/bin"
cd "$demo"
echo "== ./s in $demo"
if ! ./s; then
  echo "== ./s did not complete."
  exit 1
fi
for table in BEAM QUADS BENDS BEAMLINE FITS SHIFTS COOR; do
  if [ -x bin/tabshow ]; then
    echo
    echo "== tabshow $table"
    bin/tabshow "$table" </dev/null
    echo
  fi
done
echo
echo "== Files of the run in $demo:"
ls
[ -x bin/beamview ] || exit 0
echo
if [ -n "${DISPLAY:-}" ]; then
  echo "== beamview shows the beam line in a window on $DISPLAY, in $demo."
  echo "   Left button: the print menu; right button: the element under the pointer"
  echo "   (a quadrupole takes a new DAC value); answers typed in the window: P1, P2,"
  echo "   PX, PG, L, C print, NE, NI, R start a new run, N draws anew, Return ends."
  exec bin/beamview
fi
bin/beamview_demo "$demo"
