#!/usr/bin/env bash
# Installs the Debian packages LUMARET needs to build, run and test.
# Usage: scripts/install-deps.sh [run|package|test|bench]   (default: test)
#   run      build and start the card
#   package  also build its Debian package (cpack -G DEB)
#   test     also run every test
#   bench    also run bench/wine_load.sh on its native64 route
set -euo pipefail
what=${1:-test}
if [ "$(id -u)" -ne 0 ]; then
    exec sudo "$0" "$@"
fi

run_packages=(
    cmake g++ make pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libfontconfig-dev libx11-dev fonts-liberation
    libdecor-0-plugin-1-cairo
)
# dpkg-buildflags and dpkg-shlibdeps, and file, which cpack's DEB generator
# runs on every installed file.
package_packages=(
    dpkg-dev file
)
test_packages=(
    libgtest-dev
    libcairo2-dev libjpeg62-turbo-dev
    xvfb xdotool x11-utils imagemagick openbox
    clang libclang-rt-14-dev
    g++-mingw-w64-i686 python3-pefile
    debootstrap qemu-system-x86 e2fsprogs
    g++-i686-linux-gnu qemu-user-static
    desktop-file-utils lintian devscripts
    libxdamage-dev
    fonttools fluxbox twm wmctrl weston
)
# A 64-bit build of the Windows card and the Wine that runs it natively.
bench_packages=(
    wine64 g++-mingw-w64-x86-64
)

case "$what" in
    run) packages=("${run_packages[@]}") ;;
    package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
    test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
    bench) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}" "${bench_packages[@]}") ;;
    *) echo "usage: $0 [run|package|test|bench]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
fi
