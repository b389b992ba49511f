#!/usr/bin/env bash
# Installs the Debian packages LUMARET needs to build, run and test.
# Usage: scripts/install-deps.sh [run|test]   (default: test)
set -euo pipefail
what=${1:-test}
if [ "$(id -u)" -ne 0 ]; then
    exec sudo "$0" "$@"
fi

run_packages=(
    cmake g++ make pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libfontconfig-dev fonts-liberation
)
test_packages=(
    libgtest-dev
    libcairo2-dev libjpeg62-turbo-dev
    xvfb xdotool x11-utils imagemagick openbox
    clang libclang-rt-14-dev
    g++-mingw-w64-i686 python3-pefile
    wine64 g++-mingw-w64-x86-64
    g++-i686-linux-gnu qemu-user-static
    desktop-file-utils dpkg-dev file
)

packages=("${run_packages[@]}")
[ "$what" = test ] && packages+=("${test_packages[@]}")

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
fi
