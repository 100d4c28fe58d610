#!/usr/bin/env bash
# Peak memory of fitedit reading a FOR001.DAT whose title line is N MiB long
# (default 64), against the same deck with that line cut to 80 columns.
# The two runs alternate, R times each (default 5); the medians and their
# ratio are printed.  Needs python3.
#
#   bench/long_line_memory.sh [build-dir] [N] [R]
set -euo pipefail

build=${1:-build}
mib=${2:-64}
runs=${3:-5}
fitedit=$(cd "$build/bin" && pwd)/fitedit
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$fitedit" "$work" "$mib" "$runs" <<'PY'
import os, statistics, subprocess, sys
fitedit, work, mib, runs = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
tail = b"  1. 1.0 ;\nSENTINEL\nSENTINEL\n"
title = b"/LONG/" + b"x" * 74

def write_deck(name):
    path = os.path.join(work, name, "FOR001.DAT")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(title)
        if name == "long":
            piece = b"y" * (1 << 20)
            for _ in range(mib):
                f.write(piece)
        f.write(b"\n" + tail)

# The most memory fitedit held up to its first prompt, by which it has read
# the whole file (VmHWM counts from the program's start, not the fork).
def peak_kib(name):
    write_deck(name)
    p = subprocess.Popen([fitedit], cwd=os.path.join(work, name), stdin=subprocess.PIPE,
                         stdout=subprocess.PIPE)
    seen = b""
    while b">Enter code" not in seen:
        seen += os.read(p.stdout.fileno(), 4096)
    with open(f"/proc/{p.pid}/status") as status:
        hwm = next(int(l.split()[1]) for l in status if l.startswith("VmHWM:"))
    p.communicate(b"\n")
    assert p.returncode == 0
    return hwm

peaks = {"cut": [], "long": []}
for _ in range(runs):
    for name in ("cut", "long"):
        peaks[name].append(peak_kib(name))
cut, long = statistics.median(peaks["cut"]), statistics.median(peaks["long"])
print(f"peak memory, median of {runs}: 80-column line {cut:.0f} KiB, "
      f"{mib} MiB line {long:.0f} KiB, ratio {long / cut:.2f}")
PY
