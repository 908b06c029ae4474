#!/usr/bin/env bash
# Stored files under rough handling: every stored file cut short or replaced by noise, a full disk, a read-only data
# folder, and the app killed at random moments while it plays and saves. The app must start and play each time, say
# what it could not do, and every file left behind must be whole (the old one or the new one).
# Usage: files_test.sh BUILD_DIR
set -u
build="$1"
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "$0")/emulator.sh"
play=$(emulated "$build/gilvo-play")
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
ok() { echo "ok   $*"; }
visit=$'open KitchenHelper\nwait 3\nmonkey 10 stay'

# whole FOLDER: settings and schedules parse as JSON, pictures are PNGs that end with their last chunk.
whole() {
  python3 - "$1" <<'PY'
import json, pathlib, struct, sys, zlib
bad = []
for f in pathlib.Path(sys.argv[1]).rglob("*"):
    if not f.is_file() or ".broken-" in f.name or f.name.endswith((".tmp", ".part")):
        continue
    data = f.read_bytes()
    if f.suffix == ".json":
        try:
            json.loads(data)
        except ValueError as e:
            bad.append(f"{f.name}: {e}")
    elif f.suffix == ".png":
        ok = data[:8] == b"\x89PNG\r\n\x1a\n"
        at = 8
        while ok and at + 8 <= len(data):
            size, kind = struct.unpack(">I4s", data[at:at + 8])
            chunk = data[at + 4:at + 8 + size]
            if at + 12 + size > len(data) or zlib.crc32(chunk) != struct.unpack(">I", data[at + 8 + size:at + 12 + size])[0]:
                ok = False
                break
            at += 12 + size
            if kind == b"IEND":
                break
        if not ok or at != len(data):
            bad.append(f"{f.name}: not a whole PNG")
for b in bad:
    print(b)
sys.exit(1 if bad else 0)
PY
}

# 1. A first visit leaves the settings and the rest on disk.
base="$work/base"
printf 'galleryDir: %s\n' "$work/base-gallery" >"$work/base.yaml"
if printf '%s\n' "$visit" | "$play" --no-draw --seed 1 --data-dir "$base" --config "$work/base.yaml" - >"$work/out" 2>&1 &&
  [ -s "$base/settings.json" ]; then
  ok "a first visit stores $(cd "$base" && find . -type f | wc -l) files"
else
  fail "the first visit: $(tail -3 "$work/out")"
fi

# 2. Each stored file cut short, or replaced by noise: the app starts and plays, and a file it reads is set aside.
for file in $(cd "$base" && find . -type f | sed 's|^\./||'); do
  for damage in cut noise; do
    data="$work/d-$damage"
    rm -rf "$data" && cp -r "$base" "$data"
    size=$(stat -c %s "$data/$file")
    if [ "$damage" = cut ]; then
      truncate -s $((size / 2)) "$data/$file"
    else
      head -c $((size > 0 ? size : 64)) /dev/urandom >"$data/$file"
    fi
    if ! printf '%s\n' "$visit" | "$play" --no-draw --seed 2 --data-dir "$data" - >"$work/out" 2>&1; then
      fail "$file $damage: the app did not play on: $(grep -E ' (fault|error) ' "$work/out" | head -3)"
    elif ! whole "$data" >"$work/why"; then
      fail "$file $damage: left a broken file: $(cat "$work/why")"
    else
      ok "$file $damage: plays on$(grep -q "ignored" "$work/out" && echo ", said so and kept the old copy aside")"
    fi
  done
done

# 3. A full disk: no byte can be written. The app plays, says the settings cannot be saved, and stores nothing.
data="$work/full"
(
  trap '' XFSZ
  ulimit -f 0
  printf '%s\n' "$visit" | exec "$play" --no-draw --seed 3 --data-dir "$data" -
) 2>&1 | cat >"$work/out"
rc=${PIPESTATUS[0]}
if [ "$rc" -ne 0 ]; then
  fail "full disk: the app did not play on (exit $rc): $(grep -E ' (fault|error) ' "$work/out" | head -3)"
elif ! grep -qiE "cannot (be )?(save|write)|could not" "$work/out"; then
  fail "full disk: nothing said that saving failed"
elif ! whole "$data" >"$work/why"; then
  fail "full disk: a cut file was left: $(cat "$work/why")"
else
  ok "full disk: plays on and says: $(grep -iE "cannot (be )?(save|write)|could not" "$work/out" | head -1 | cut -c1-100)"
fi

# 4. A read-only data folder (as an ordinary user, since root writes anywhere).
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
else
  as_user=()
fi
data="$work/readonly"
cp -r "$base" "$data"
chmod 755 "$work"
chmod -R a+rX,a-w "$data"
before=$(cat "$data/settings.json")
printf '%s\n' "$visit" | HOME="$work" "${as_user[@]}" "$play" --no-draw --seed 4 --data-dir "$data" - >"$work/out" 2>&1
rc=$?
if [ "$rc" -ne 0 ]; then
  fail "read-only folder: the app did not play on (exit $rc): $(grep -E ' (fault|error) ' "$work/out" | head -3)"
elif [ "$(cat "$data/settings.json")" != "$before" ]; then
  fail "read-only folder: the settings changed"
elif ! grep -qiE "cannot (be )?(save|write)|could not|read-only|permission" "$work/out"; then
  fail "read-only folder: nothing said that saving failed"
else
  ok "read-only folder: plays on and says so"
fi
chmod -R u+w "$data"

# 5. Killed at random moments while it plays and saves: whatever is on disk afterwards is whole.
data="$work/killed"
printf 'galleryDir: %s\n' "$work/killed-gallery" >"$work/killed.yaml"
for round in 1 2 3 4 5 6; do
  printf 'open KitchenHelper\nmonkey 60 stay\n' |
    "$play" --seed "$((10 + round))" --data-dir "$data" --config "$work/killed.yaml" - >/dev/null 2>&1 &
  pid=$!
  sleep "$(awk -v r="$round" 'BEGIN { srand(r); printf "%.2f", 1 + rand() * 5 }')"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if ! whole "$data" >"$work/why" || ! whole "$work/killed-gallery" >>"$work/why" 2>/dev/null; then
    fail "killed in round $round: $(cat "$work/why")"
  fi
done
# What a killed writer left aside (its process is gone) is cleared at the next start, wherever it lies.
sh -c 'exit 0' &
gone=$!
wait "$gone"
mkdir -p "$data/SaveFiles"
printf 'cut' >"$data/.settings.json.tmp-$gone-abcdef-1"
printf 'cut' >"$data/SaveFiles/.page.png.tmp-$gone-abcdef-2"
if printf 'wait 2\n' | "$play" --no-draw --data-dir "$data" - >"$work/out" 2>&1; then
  ok "killed six times at random moments: every file whole, and the app starts again"
else
  fail "after the kills the app does not start: $(tail -3 "$work/out")"
fi
left=$(find "$data" -name '.*.tmp-*' | wc -l)
[ "$left" -eq 0 ] && ok "nothing written aside is left after a start" || fail "$left files written aside are left after a start"

[ "$failures" -eq 0 ]
