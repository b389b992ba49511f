#!/bin/bash
# Builds the Debian package and checks it as a packager would: lintian with
# no errors or warnings, a hardened binary and a Depends line that names the
# libraries and the font. As root (as in CI) it then installs the package
# with apt-get as a user would and starts the installed card.
source "$(dirname "$0")/xsession.bash"

(cd "$workdir" && cpack -G DEB --config "$LUMARET_BUILD_DIR/CPackConfig.cmake" >cpack.log 2>&1) ||
    fail "cpack failed: $(cat "$workdir/cpack.log")"
deb=$(ls "$workdir"/lumaret_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-liberation libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0; do
    [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

# Informational tags may stay (the background picture's bytes happen to
# spell a word lintian knows); errors and warnings may not.
lintian --fail-on error,warning -EvIL +pedantic "$deb" >"$workdir/lintian.log" 2>&1 ||
    fail "lintian: $(grep -v '^N: ' "$workdir/lintian.log")"

# Debian's flags on this release give no control-flow protection, so that
# one check is left out.
dpkg-deb -x "$deb" "$workdir/contents"
hardening-check --nocfprotection "$workdir/contents/usr/games/lumaret" ||
    fail "the packaged card lacks some of Debian's hardening"

if [[ $(id -u) -ne 0 ]]; then
    echo "deb_package: package checked; installing it skipped (needs root)"
    exit 0
fi

remove_package() { apt-get -o DPkg::Lock::Timeout=900 remove -y lumaret >/dev/null 2>&1 || true; }
trap 'remove_package; cleanup' EXIT
DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y "$deb" >"$workdir/apt.log" 2>&1 ||
    fail "apt-get install failed: $(tail -5 "$workdir/apt.log")"
[[ -x /usr/games/lumaret && -f /usr/share/applications/gr.velmora.Lumaret.desktop ]] ||
    fail "the package did not install the card and its entry"

start_x
start_window_manager
lumaret=/usr/games/lumaret
start_card
sleep 1
card_alive || fail "the installed card ended by itself: $(cat "$workdir/card.err")"
echo "deb_package: ok"
