#!/bin/bash
# Installs into a temporary prefix and checks what a desktop needs: the
# binary, a valid desktop entry, the window's icon at 16 and 32 pixels made
# from the .ico's own images and drawn afresh at 48 to 256, and a running
# window whose WM_CLASS matches the entry's StartupWMClass.
source "$(dirname "$0")/xsession.bash"

prefix="$workdir/prefix"
cmake --install "$LUMARET_BUILD_DIR" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

entry="$prefix/share/applications/gr.velmora.Lumaret.desktop"
[[ -x "$prefix/games/lumaret" ]] || fail "no games/lumaret"
[[ -f "$entry" ]] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"

field() { sed -n "s/^$1=//p" "$entry"; }
for expected in "Type=Application" "Name=LUMARET" "Exec=lumaret" "Icon=lumaret" "Terminal=false"; do
    grep -qx "$expected" "$entry" || fail "the entry lacks $expected"
done
[[ -n "$(field Comment)" ]] || fail "the entry has no Comment"
[[ -n "$(field Categories)" ]] || fail "the entry has no Categories"

# Each PNG must hold exactly the pixels of its image in the .ico.
ico="$LUMARET_SOURCE_DIR/assets/lumaret.ico"
for pair in "32 0" "16 1"; do
    read -r size index <<<"$pair"
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/lumaret.png"
    [[ -f "$png" ]] || fail "no ${size}x${size} icon"
    [[ "$(identify -format '%wx%h' "$png")" == "${size}x${size}" ]] || fail "the ${size}x${size} icon has another size"
    convert "ico:$ico[$index]" -depth 8 rgba:"$workdir/ico.rgba"
    convert "$png" -depth 8 rgba:"$workdir/png.rgba"
    # Fully transparent pixels may differ in colour; compare the rest.
    cmp -s <(od -An -v -tx1 -w4 "$workdir/ico.rgba" | sed 's/^ .. .. .. 00$/transparent/') \
           <(od -An -v -tx1 -w4 "$workdir/png.rgba" | sed 's/^ .. .. .. 00$/transparent/') ||
        fail "the ${size}x${size} icon differs from the .ico's image"
done

# The larger icons are drawn, not copied, so they cannot match pixel for
# pixel; shrunk to 32 pixels each must still look like the .ico's image (a
# mirrored tree scores about 0.22, the drawn ones about 0.18).
convert "ico:$ico[0]" -background white -flatten "$workdir/ico32.png"
for size in 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/lumaret.png"
    [[ -f "$png" ]] || fail "no ${size}x${size} icon"
    [[ "$(identify -format '%wx%h' "$png")" == "${size}x${size}" ]] || fail "the ${size}x${size} icon has another size"
    convert "$png" -resize 32x32 -background white -flatten "$workdir/shrunk.png"
    distance=$(compare -metric RMSE "$workdir/shrunk.png" "$workdir/ico32.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/') || true
    awk -v d="$distance" 'BEGIN { exit !(d < 0.2) }' ||
        fail "the ${size}x${size} icon does not look like the .ico's tree (RMSE $distance)"
done

start_x
start_window_manager
lumaret="$prefix/games/lumaret"
start_card
wm_class=$(xprop -id "$card_window" WM_CLASS | sed 's/.*= //')
[[ "$wm_class" == "\"$(field StartupWMClass)\", \"$(field StartupWMClass)\"" ]] ||
    fail "WM_CLASS is $wm_class, the entry says StartupWMClass=$(field StartupWMClass)"
echo "install_desktop: ok"
