#!/usr/bin/env bash
# The children's mash across the whole app, short and with fixed seeds, in the sanitizers' build beside this one:
# ads off and on, online and offline and with the sample catalogue, as logic alone, and once drawn. Any report of the
# address or undefined-behaviour sanitizer, or any leak, fails it. With no sanitizers' build, or one older than the
# sources, it is skipped.
# Usage: sanitized_monkey_test.sh SOURCE_DIR [SECONDS_WHOLE_APP] [SECONDS_DRAWN]
set -u
build="$1/build-sanitize"
whole="${2:-40}"
drawn="${3:-15}"
skip=77
if [ ! -x "$build/gilvo-play" ] || [ ! -d "$build/assets" ]; then
  echo "skipped: no sanitizers' build (cmake --preset sanitize && cmake --build build-sanitize --target gilvo-play bake)"
  exit "$skip"
fi
if [ -n "$(find "$1/src" "$1/tools" -newer "$build/gilvo-play" \( -name '*.cpp' -o -name '*.h' \) -print -quit)" ]; then
  echo "skipped: the sanitizers' build is older than the sources (cmake --build build-sanitize --target gilvo-play bake)"
  exit "$skip"
fi
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")/.." && pwd)/leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
"$(dirname "$0")/monkey_test.sh" "$build" 0 "$whole" 5
failed=$?

# Drawn, the renderer and the GL driver's use of our buffers are checked as well.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
printf 'monkey %s\n' "$drawn" | "$build/gilvo-play" --seed 8 - >"$out" 2>&1
if [ $? -ne 0 ]; then
  echo "FAIL whole app, drawn"
  grep -E ' (fault|error) |Sanitizer|runtime error|^ *#[0-9]+ |^SUMMARY' "$out" | head -40
  failed=1
else
  echo "ok   whole app, drawn: $drawn s"
fi
exit "$failed"
