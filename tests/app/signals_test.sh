#!/usr/bin/env bash
# The end signals a desktop sends (at logout, or a system shutting down) quit the app the way its own quit does:
# the usage figures and "app_quit" are kept, and it exits cleanly.
# Usage: signals_test.sh BUILD_DIR
set -u
build="$1"
work=$(mktemp -d)
trap 'kill -9 "${app:-0}" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
failures=0
source "$(dirname "$0")/emulator.sh"
gilvo=$(emulated "$build/gilvo")
# (A background job of a script ignores SIGINT, so the terminal's interrupt is left to the window test's keys.)
for signal in TERM HUP; do
  data="$work/$signal"
  "$gilvo" --data-dir "$data" --size 640x360 >"$work/out" 2>"$work/err" &
  app=$!
  started=
  for _ in $(seq 1 300); do
    grep -qF "Online services module initialized" "$work/err" && started=1 && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$started" ] || { echo "FAIL SIG$signal: the app did not start"; tail -5 "$work/err"; failures=$((failures + 1)); continue; }
  sleep 1
  kill "-$signal" "$app"
  ended=
  for _ in $(seq 1 100); do
    kill -0 "$app" 2>/dev/null || { ended=1; break; }
    sleep 0.1
  done
  [ -n "$ended" ] || kill -9 "$app" 2>/dev/null
  wait "$app"
  rc=$?
  if [ -z "$ended" ]; then
    echo "FAIL SIG$signal: the app is still running 10 s later"
    failures=$((failures + 1))
  elif [ "$rc" -ne 0 ]; then
    echo "FAIL SIG$signal: exit $rc"
    failures=$((failures + 1))
  elif ! grep -q '"name":"app_quit"' "$data/analytics.jsonl" 2>/dev/null; then
    echo "FAIL SIG$signal: no app_quit in the events"
    failures=$((failures + 1))
  elif ! grep -q '"AveragePlayTimeInSeconds"' "$data/settings.json"; then
    echo "FAIL SIG$signal: the play time was not kept"
    failures=$((failures + 1))
  else
    echo "ok   SIG$signal: quits, keeping the usage figures and app_quit"
  fi
done
[ "$failures" -eq 0 ]
