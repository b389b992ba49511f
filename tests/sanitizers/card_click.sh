#!/bin/bash
# The real card from the sanitizer build (-DLUMARET_SANITIZE=ON) under a
# window manager: it runs a few seconds of the slideshow, a click on the
# exit label ends it with status 0, and no sanitizer has anything to say.
# Usage: tests/sanitizers/card_click.sh BUILD_DIR
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
export LUMARET_BUILD_DIR=${1:?usage: card_click.sh BUILD_DIR}
export LUMARET_SOURCE_DIR=${LUMARET_SOURCE_DIR:-$(cd "$here/../.." && pwd)}
source "$here/../e2e/xsession.bash"

# What third-party libraries keep for the process's life is not the card's.
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"

start_x
start_window_manager
start_card
sleep 3
card_alive || fail "the card ended by itself: $(cat "$workdir/card.err")"
# The leak check at exit takes a moment in this build.
label_click_ends_card "sanitized card" "$card_window" 10
echo "card_click: ok"
