#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, when they
# are missing.  As root it runs apt-get itself; otherwise it prints the line.
set -eu
packages=(
  cmake make g++ googletest libgtest-dev libbenchmark-dev
  libx11-dev libxtst-dev libpng-dev xvfb xfonts-75dpi xfonts-base x11-utils
  ghostscript tmux
  clang libclang-rt-dev llvm
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages; install them with:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
