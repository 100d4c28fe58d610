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
if [ -x bin/beamview ]; then
  echo
  echo "== The beam line in a window: cd $demo && bin/beamview"
fi
