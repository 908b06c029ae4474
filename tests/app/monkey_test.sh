#!/usr/bin/env bash
# Children mash: random taps, drags, pauses and back keys, with a fixed seed so a failure replays. In every game the
# menus offer (staying in it), then across the whole app with ads off and on, online and offline, and with the sample
# catalogue of the brand's other apps served on loopback. No run may fault, and touch may never stay blocked for more
# than 15 s. A build with the sanitizers also fails a run on any report of theirs (leaks too, when asked for).
# Usage: monkey_test.sh BUILD_DIR [SECONDS_PER_GAME] [SECONDS_WHOLE_APP] [JOBS] [LOG_DIR]
# SECONDS_PER_GAME 0 leaves the games out; JOBS runs that many at once; LOG_DIR keeps each run's output there.
set -u
build="$1"
per_game="${2:-20}"
whole="${3:-60}"
jobs="${4:-1}"
logs="${5:-}"
here="$(cd "$(dirname "$0")" && pwd)"
work=$(mktemp -d)
server=""
trap '[ -n "$server" ] && kill "$server"; rm -rf "$work"' EXIT
source "$here/emulator.sh"
play=$(emulated "$build/gilvo-play")
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
[ -n "$logs" ] && mkdir -p "$logs"
mkdir -p "$work/out" "$work/result"

# run NAME SCRIPT [ARGS...]: the driver must exit 0 and report touch blocked for at most 15 s. Writes its verdict to
# a file of its own, so several may run at once.
run() {
  local name="$1" script="$2"
  shift 2
  local file="${name//[^A-Za-z0-9]/-}"
  local out="$work/out/$file"
  printf '%s\n' "$script" | "$play" --no-draw "$@" - >"$out" 2>&1
  local rc=$?
  local blocked game
  blocked=$(grep -o '"blocked_seconds_max": *[0-9.e+-]*' "$out" | tail -1 | sed 's/.*: *//')
  game=$(grep -o '"game_seconds": *[0-9.e+-]*' "$out" | tail -1 | sed 's/.*: *//')
  local ads
  ads=$(grep -c "\] ad .* shown" "$out")
  {
    if [ "$rc" -ne 0 ] || [ -z "$blocked" ] || awk -v b="$blocked" 'BEGIN { exit !(b > 15) }'; then
      echo "FAIL $name: exit $rc, touch blocked at most ${blocked:-?} s"
      grep -E ' (fault|error) |Sanitizer|runtime error|^ *#[0-9]+ |^SUMMARY' "$out" | head -40
      tail -5 "$out"
    else
      printf 'ok   %s: %s s of game time, touch blocked at most %s s%s\n' "$name" "${game%.*}" "$blocked" \
        "$([ "${ads:-0}" -gt 0 ] && echo ", $ads ads shown")"
    fi
  } >"$work/result/$file"
  # A kept log holds the run's warnings, faults and reports, not its every line.
  [ -n "$logs" ] && grep -vE '^\[[0-9.]+\] (log|event|sound|scene|ad|url) ' "$out" >"$logs/$file.log"
  rm -f "$out"
  cat "$work/result/$file"
}

# The runs going on in the background, the catalogue's server left out.
running() { jobs -rp | grep -cvx "${server:-none}"; }
# Starts `run` in the background, keeping at most JOBS at once.
start() {
  while [ "$(running)" -ge "$jobs" ]; do wait -n; done
  run "$@" &
}

if [ "$per_game" != 0 ]; then
  seed=11
  for game in $("$play" --games); do
    start "$game" "open $game
monkey $per_game stay" --seed "$seed"
    seed=$((seed + 1))
  done
fi

if [ "$whole" != 0 ]; then
  printf 'ads: sample\n' >"$work/ads.yaml"
  # Port 9 on loopback: nothing listens, so the probe finds the device offline at once.
  printf 'probeUrl: http://127.0.0.1:9/\n' >"$work/offline.yaml"
  printf 'ads: sample\nprobeUrl: http://127.0.0.1:9/\n' >"$work/ads-offline.yaml"
  # Online, a parent accepts the ads' consent form first: a monkey would mostly decline it, and then no ad would ever
  # show. Offline the form cannot come, and the app plays on without ads.
  consent='wait 2
tap "PluginManager/Common Canvas/Consent Form/Buttons/Positive"
wait 1'
  start "whole app" "monkey $whole" --seed 3
  start "whole app, ads" "$consent
monkey $whole" --seed 4 --config "$work/ads.yaml"
  start "whole app, offline" "monkey $whole" --seed 5 --config "$work/offline.yaml"
  start "whole app, ads, offline" "monkey $whole" --seed 6 --config "$work/ads-offline.yaml"

  # The sample catalogue on a free loopback port, with ads as well: every screen of the other apps fills.
  port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  if "$here/../../tools/promo/make_sample.sh" "$work/promo" "http://127.0.0.1:$port/" >/dev/null 2>&1; then
    /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$work/promo" >/dev/null 2>&1 &
    server=$!
    printf 'ads: sample\ncatalogueUrl: http://127.0.0.1:%s/\n' "$port" >"$work/catalogue.yaml"
    start "whole app, catalogue" "$consent
monkey $whole" --seed 7 --config "$work/catalogue.yaml"
  else
    echo "FAIL whole app, catalogue: the sample catalogue could not be made" >"$work/result/catalogue"
  fi
fi
while [ "$(running)" -gt 0 ]; do wait -n; done

! grep -qh '^FAIL' "$work"/result/* 2>/dev/null
