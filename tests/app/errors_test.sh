#!/usr/bin/env bash
# The app meets bad input with one clear message, never a crash; without a sound device it plays on silently.
# Usage: errors_test.sh BUILD_DIR
set -u
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/emulator.sh"
app=$(emulated "$build/gilvo")
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
failures=0

# expect NAME EXPECTED_TEXT COMMAND...: exits non-zero (not a signal), one line on stderr containing the text.
expect() {
  local name="$1" text="$2"
  shift 2
  "$@" >"$work/out" 2>"$work/err"
  local rc=$?
  local lines
  lines=$(grep -c . "$work/err")
  if [ "$rc" -eq 0 ] || [ "$rc" -ge 128 ] || [ "$lines" -ne 1 ] || ! grep -qF -- "$text" "$work/err"; then
    echo "FAIL $name: exit $rc, $lines lines:"; cat "$work/err"
    failures=$((failures + 1))
  else
    echo "ok   $name: $(cat "$work/err")"
  fi
}

expect "bad size" "--size must be" "$app" --data-dir "$work/d1" --size banana
printf 'language: de\nadz: sample\n' >"$work/bad.yaml"
expect "unknown configuration key" '"adz"' "$app" --data-dir "$work/d2" --config "$work/bad.yaml"
printf 'ads: yes\n' >"$work/bad2.yaml"
expect "bad configuration value" '"ads"' "$app" --data-dir "$work/d3" --config "$work/bad2.yaml"
expect "missing configuration" "nowhere.yaml" "$app" --data-dir "$work/d4" --config "$work/nowhere.yaml"
touch "$work/file"
expect "unwritable data folder" "data folder" "$app" --data-dir "$work/file/inside"
SDL_VIDEODRIVER=no-such-driver expect "no GL context" "video" "$app" --data-dir "$work/d5"

# A broken content file: a copy of the app beside a copy of its assets with the first scene spoiled.
mkdir -p "$work/copy"
cp "$build/gilvo" "$work/copy/gilvo"
cp -r "$build/assets" "$work/copy/assets"
first=$(sed -n 's/^  - //p' "$work/copy/assets/content/build.yaml" | head -1)
scene=$(find "$work/copy/assets/content" -name "$first.scene.yaml" | head -1)
printf 'name: First\ncomponents:\n  SpriteRenderer: {sprit: shared/kitchen}\n' >"$scene"
expect "broken content" ".scene.yaml:3:" "$(emulated "$work/copy/gilvo")" --data-dir "$work/d6"

# No sound device: the app keeps running (stopped by timeout) and says so at most once.
ALSOFT_DRIVERS=no-such-driver timeout 3 "$app" --data-dir "$work/d7" >"$work/out" 2>"$work/err"
rc=$?
if [ "$rc" -ne 124 ] || [ "$(grep -cE '^(warning|error|fault)' "$work/err")" -gt 1 ]; then
  echo "FAIL no sound device: exit $rc"; cat "$work/err"; failures=$((failures + 1))
else
  echo "ok   no sound device: played on for 3 s"
fi

echo "$((9 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
