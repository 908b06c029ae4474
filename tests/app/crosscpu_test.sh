#!/usr/bin/env bash
# The same seed and script give the same run on two CPUs: this machine's build and a cross-build run through its
# emulator play three fixed-seed mashes through the whole app with the same scenes, sounds, analytics events and
# end figures, and draw the same pictures within a small tolerance (the two GL rasterisers may round an edge
# differently).
# Usage: crosscpu_test.sh HOST_BUILD_DIR CROSS_BUILD_DIR   (GILVO_EMULATOR runs the cross-build's programs)
set -u
host="$1"
cross="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/emulator.sh"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
ok() { echo "ok   $*"; }
play_host="$host/gilvo-play"
play_cross=$(emulated "$cross/gilvo-play")

# The game lines that must match: what is shown and heard, what is logged for analytics, and the figures of the run
# that do not depend on the machine's speed.
game_lines() {
  grep -E '^\[[0-9.]+\] (scene|sound|log event) |^stats ' "$1" |
    sed -E 's/"(first_picture_seconds|wall_seconds|peak_mib|frame_ms_[a-z0-9]+)":[0-9.e+-]*,?//g'
}

for seed in 1 2 3; do
  printf 'wait 3\nmonkey 40\n' >"$work/mash.txt"
  "$play_host" --no-draw --seed "$seed" --data-dir "$work/h$seed" "$work/mash.txt" >"$work/h$seed.out" 2>&1
  "$play_cross" --no-draw --seed "$seed" --data-dir "$work/c$seed" "$work/mash.txt" >"$work/c$seed.out" 2>&1
  game_lines "$work/h$seed.out" >"$work/h$seed.lines"
  game_lines "$work/c$seed.out" >"$work/c$seed.lines"
  if [ ! -s "$work/h$seed.lines" ]; then
    fail "seed $seed: this machine's run printed no game lines"; cat "$work/h$seed.out" | tail -5
  elif cmp -s "$work/h$seed.lines" "$work/c$seed.lines"; then
    ok "seed $seed: $(wc -l <"$work/h$seed.lines") game lines alike"
  else
    fail "seed $seed: the runs part"; diff "$work/h$seed.lines" "$work/c$seed.lines" | head -8
  fi
done

# Pictures of home and of a game at the same moments.
printf 'wait 14\nshot %s/home.png\nopen KitchenHelper\nwait 2\nshot %s/game.png\n' "$work/h" "$work/h" >"$work/h.txt"
sed "s#$work/h/#$work/c/#g" "$work/h.txt" >"$work/c.txt"
mkdir -p "$work/h" "$work/c"
"$play_host" --seed 4 --size 640x360 --data-dir "$work/hp" "$work/h.txt" >/dev/null 2>&1
"$play_cross" --seed 4 --size 640x360 --data-dir "$work/cp" "$work/c.txt" >/dev/null 2>&1
for name in home game; do
  if verdict=$(python3 "$(dirname "$0")/picture_diff.py" "$work/h/$name.png" "$work/c/$name.png"); then
    ok "picture $name: $verdict"
  else
    fail "picture $name: $verdict"
  fi
done

echo "$((5 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
