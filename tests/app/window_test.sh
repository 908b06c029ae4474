#!/usr/bin/env bash
# The app in a real window under a virtual X display, driven by a real mouse and keyboard: launch, tap through home
# and a new-games card into a game, resize the window, press Escape in the game, quit, and find the settings on disk.
# Usage: window_test.sh BUILD_DIR
set -u
build="$1"
work=$(mktemp -d)
display=":$((90 + $$ % 9))"
cleanup() {
  [ -n "${app:-}" ] && kill -9 "$app" 2>/dev/null
  [ -n "${xserver:-}" ] && kill "$xserver" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL $*"; echo "--- app log"; tail -40 "$work/err"; exit 1; }
# wait_for TEXT SECONDS: polls the app's log (for longer in the emulator).
wait_for() {
  for _ in $(seq 1 $(($2 * 10 * slowness))); do
    grep -qF -- "$1" "$work/err" && return 0
    sleep 0.1
  done
  fail "no \"$1\" in the log after $(($2 * slowness)) s"
}

# until_logged TEXT SECONDS XDOTOOL-ARGS...: does it once a second until the log shows TEXT. A busy machine may
# still be showing the splash or a curtain when a fixed wait is over, and a click or key on it is lost.
until_logged() {
  local text=$1 seconds=$(($2 * slowness))
  shift 2
  for _ in $(seq 1 "$seconds"); do
    xdotool "$@"
    for _ in $(seq 1 10); do
      grep -qF -- "$text" "$work/err" && return 0
      sleep 0.1
    done
  done
  fail "no \"$text\" in the log after $seconds s of: xdotool $*"
}

source "$(dirname "$0")/emulator.sh"
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xserver=$!
# A real window on the virtual display, whatever the test run around us asks of other tests.
export DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
for _ in $(seq 1 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "FAIL no virtual display"; exit 1; }

# German: the splash film alone, no intro, so the first menu comes quickly.
printf 'language: de\n' >"$work/config.yaml"
"$(emulated "$build/gilvo")" --data-dir "$work/data" --config "$work/config.yaml" --size 1280x720 >"$work/out" 2>"$work/err" &
app=$!
# Every wait is bounded: a window that never comes must fail the test, not hang it.
window=
for _ in $(seq 1 $((300 * slowness))); do
  window=$(xdotool search --name "Gilvo Cooking" 2>/dev/null | head -1)
  [ -n "$window" ] && break
  kill -0 "$app" 2>/dev/null || fail "the app died before its window came"
  sleep 0.1
done
[ -n "$window" ] || fail "no window within $((30 * slowness)) s"
wait_for "Online services module initialized" 30
sleep 5  # the splash film and the curtain

# The play button on home: the middle, 516 of 720 pixels down.
until_logged "event play_button_clicked" 20 mousemove --window "$window" 640 516 click 1
wait_for "Banner Ad from SelectionSceneHandler" 10
sleep 1.5
# A card of the new-games popup, left of the middle: whichever new game it is, it comes in on the game scene.
loaded=$(grep -cF "Plugin Manager: Scene Loaded." "$work/err")
until_logged "sub_category_selected" 20 mousemove --window "$window" 520 393 click 1
# 2D games come in beside the game screen, 3D ones in its place: either way one more scene has loaded.
for _ in $(seq 1 $((150 * slowness))); do
  [ "$(grep -cF "Plugin Manager: Scene Loaded." "$work/err")" -gt "$loaded" ] && break
  sleep 0.1
done
[ "$(grep -cF "Plugin Manager: Scene Loaded." "$work/err")" -gt "$loaded" ] || fail "the game did not come in within $((15 * slowness)) s"
sleep 2

xdotool windowsize "$window" 1024 768
sleep 1
kill -0 "$app" 2>/dev/null || fail "the app died on a resize"
until_logged "event back_button from_screen=" 10 key --window "$window" Escape  # game_screen, or 3D_screen in 3D

kill -TERM "$app"
for _ in $(seq 1 $((50 * slowness))); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the app did not quit within $((5 * slowness)) s"
wait "$app"
rc=$?
app=
[ "$rc" -eq 0 ] || fail "the app exited with $rc"
grep -q '"FIRST_LAUNCH": 1' "$work/data/settings.json" || fail "the settings were not on disk"
echo "ok   a real window: home, a game, a resize, Escape, quit, settings kept"
