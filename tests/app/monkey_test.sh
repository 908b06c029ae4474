#!/usr/bin/env bash
# Children mash: random taps, drags, pauses and back keys, with a fixed seed so a failure replays. In every game the
# menus offer (staying in it), then across the whole app with ads off and on, online and offline. No run may fault,
# and touch may never stay blocked for more than 15 s.
# Usage: monkey_test.sh BUILD_DIR [SECONDS_PER_GAME] [SECONDS_WHOLE_APP]
set -u
build="$1"
per_game="${2:-20}"
whole="${3:-60}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/emulator.sh"
play=$(emulated "$build/gilvo-play")
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
failures=0

# run NAME SCRIPT [ARGS...]: the driver must exit 0 and report touch blocked for at most 15 s.
run() {
  local name="$1" script="$2"
  shift 2
  printf '%s\n' "$script" | "$play" --no-draw "$@" - >"$work/out" 2>&1
  local rc=$?
  local blocked
  blocked=$(grep -o '"blocked_seconds_max": *[0-9.e+-]*' "$work/out" | tail -1 | sed 's/.*: *//')
  local ads
  ads=$(grep -c "\] ad .* shown" "$work/out")
  if [ "$rc" -ne 0 ] || [ -z "$blocked" ] || awk -v b="$blocked" 'BEGIN { exit !(b > 15) }'; then
    echo "FAIL $name: exit $rc, touch blocked at most ${blocked:-?} s"
    grep -E ' (fault|error) ' "$work/out" | head -20
    tail -5 "$work/out"
    failures=$((failures + 1))
  else
    echo "ok   $name: touch blocked at most $blocked s$([ "${ads:-0}" -gt 0 ] && echo ", $ads ads shown")"
  fi
}

seed=11
for game in $("$play" --games); do
  run "$game" "open $game
monkey $per_game stay" --seed "$seed"
  seed=$((seed + 1))
done

printf 'ads: sample\n' >"$work/ads.yaml"
# Port 9 on loopback: nothing listens, so the probe finds the device offline at once.
printf 'probeUrl: http://127.0.0.1:9/\n' >"$work/offline.yaml"
printf 'ads: sample\nprobeUrl: http://127.0.0.1:9/\n' >"$work/ads-offline.yaml"
# Online, a parent accepts the ads' consent form first: a monkey would mostly decline it, and then no ad would ever
# show. Offline the form cannot come, and the app plays on without ads.
consent='wait 2
tap "PluginManager/Common Canvas/Consent Form/Buttons/Positive"
wait 1'
run "whole app" "monkey $whole" --seed 3
run "whole app, ads" "$consent
monkey $whole" --seed 4 --config "$work/ads.yaml"
run "whole app, offline" "monkey $whole" --seed 5 --config "$work/offline.yaml"
run "whole app, ads, offline" "monkey $whole" --seed 6 --config "$work/ads-offline.yaml"

[ "$failures" -eq 0 ]
