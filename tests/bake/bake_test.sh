#!/usr/bin/env bash
# Bakes a small fixture content folder and checks the outputs, the incremental second run, removal and errors.
# Usage: bake_test.sh GILVO_BAKE FIXTURE_DIR NODE_MODULES
set -uo pipefail
bake=$1 fixture=$2 node_modules=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0

check() {  # check NAME COMMAND...
    local name=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $name" >&2
    fi
}

run_bake() {  # run_bake CONTENT: sets rc, out (stdout) and err (stderr)
    "$bake" --content "$1" --node-modules "$node_modules" --out "$work/assets" >"$work/stdout" 2>"$work/stderr"
    rc=$?
    out=$(cat "$work/stdout")
    err=$(cat "$work/stderr")
}

png_size() {  # the width x height in a PNG's header
    local hex
    hex=$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')
    echo "$((16#${hex:0:8}))x$((16#${hex:8:8}))"
}

wav_format() { echo "$(soxi -c "$1") $(soxi -r "$1") $(soxi -b "$1")"; }
mtimes() { find "$work/assets" -type f ! -name '.*' -printf '%P %T@\n' | sort; }

cp -r "$fixture/kitchen" "$work/content"
assets=$work/assets

# First run: everything is made.
run_bake "$work/content"
check "first run succeeds: $err" test "$rc" -eq 0
check "drawing at its own size" test "$(png_size "$assets/sprites/bowl.png" 2>/dev/null)" = 120x80
check "emoji at 256 px" test "$(png_size "$assets/sprites/emoji/pizza.png" 2>/dev/null)" = 256x256
check "effect is mono 48 kHz 16-bit" test "$(wav_format "$assets/sounds/pop.wav" 2>/dev/null)" = "1 48000 16"
check "voice is mono 48 kHz 16-bit" test "$(wav_format "$assets/sounds/yum.wav" 2>/dev/null)" = "1 48000 16"
check "music is stereo 48 kHz 16-bit" test "$(wav_format "$assets/music/tune.wav" 2>/dev/null)" = "2 48000 16"
check "music is exactly one loop long" test "$(soxi -s "$assets/music/tune.wav" 2>/dev/null)" = 96000
peak=$(sox "$assets/sounds/pop.wav" -n stats 2>&1 | awk '/Pk lev dB/ {print $4}')
check "effect peaks at -3 dBFS, got $peak" test "$peak" = "-3.00"
check "content copied" cmp -s "$work/content/scene.yaml" "$assets/content/scene.yaml"
check "recipes copied as content too" test -f "$assets/content/sounds/pop.yaml"
for font in Fredoka-Regular Fredoka-SemiBold Fredoka-Bold NotoSans-Regular NotoSans-Bold NotoSansArabic-Regular \
    NotoSansArabic-Bold; do
    check "font $font" test -s "$assets/fonts/$font.ttf"
done
check "only referenced emoji" test "$(ls "$assets/sprites/emoji")" = pizza.png

# Second run: nothing is redone.
before=$(mtimes)
state=$(stat -c %y "$assets/.bake-state")
run_bake "$work/content"
check "second run succeeds" test "$rc" -eq 0
check "second run bakes nothing: $out" grep -q '^gilvo-bake: 0 baked' <<<"$out"
check "second run leaves every output alone" test "$before" = "$(mtimes)"
check "second run leaves its state file alone" test "$state" = "$(stat -c %y "$assets/.bake-state")"

# A torn state file is not trusted: everything is made again.
head -c 200 "$assets/.bake-state" >"$work/torn" && mv "$work/torn" "$assets/.bake-state"
run_bake "$work/content"
check "torn state remakes everything: $out" grep -q ', 0 up to date' <<<"$out"
run_bake "$work/content"
check "and then holds again: $out" grep -q '^gilvo-bake: 0 baked' <<<"$out"

# An edited source is remade, and only it.
sleep 0.01
printf '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"/>\n' >"$work/content/art/bowl.svg"
run_bake "$work/content"
check "edited drawing is the one remade: $out" grep -q '^gilvo-bake: 1 baked' <<<"$out"
check "edited drawing has its new size" test "$(png_size "$assets/sprites/bowl.png")" = 40x30

# A removed source takes its outputs with it; an emoji no longer named goes too.
rm "$work/content/art/bowl.svg" "$work/content/scene.yaml"
run_bake "$work/content"
check "removal run succeeds" test "$rc" -eq 0
check "removed drawing's sprite is gone" test ! -e "$assets/sprites/bowl.png"
check "unreferenced emoji is gone" test ! -e "$assets/sprites/emoji/pizza.png"
check "removed content copy is gone" test ! -e "$assets/content/scene.yaml"
check "removals are counted: $out" grep -q ', 3 removed' <<<"$out"

# Errors name the file, and the line where there is one. Each case is one file in an otherwise empty folder.
error_case() {  # error_case NAME RELATIVE_PATH CONTENT EXPECTED_TEXT
    local name=$1 file=$2 text=$3 expected=$4
    rm -rf "$work/bad" "$work/assets"
    mkdir -p "$(dirname "$work/bad/$file")"
    printf '%s\n' "$text" >"$work/bad/$file"
    run_bake "$work/bad"
    check "$name fails" test "$rc" -ne 0
    check "$name names $expected: $err" grep -qF -- "$expected" <<<"$err"
}
error_case "unknown emoji" shop/scene.yaml $'name: Shop\nicon: emoji/no-such-thing-at-all' \
    "shop/scene.yaml:2: unknown emoji 'no-such-thing-at-all'"
error_case "broken YAML" shop/scene.yaml $'name: Shop\nlist: [1, 2' "shop/scene.yaml:3"
error_case "unknown recipe field" shop/sounds/ding.yaml $'kind: synth\nsox: [synth, 0.1, sine, 440]\nloud: 3' \
    "shop/sounds/ding.yaml:3: unknown field 'loud'"
error_case "clipping peak refused" shop/sounds/ding.yaml $'kind: synth\nsox: [synth, 0.1, sine, 440]\npeak: 0' \
    "shop/sounds/ding.yaml:3: peak"
error_case "clipping inside the chain" shop/sounds/ding.yaml $'kind: synth\nsox: [synth, 0.1, sine, 440, gain, 12]' \
    "shop/sounds/ding.yaml: sox WARN"
error_case "failing tool" shop/sounds/ding.yaml $'kind: synth\nsox: [synth, 0.1, no-such-wave, 440]' \
    "shop/sounds/ding.yaml: sox failed"
error_case "bar of the wrong length" shop/music/song.yaml \
    $'kind: score\ntempo: 100\nbars: 1\ntracks:\n  - {notes: ["C4 q, D4 q, E4 q"]}' "shop/music/song.yaml:5"
film=$'width: 64\nheight: 36\nlength: 1\nlayers:'
error_case "film of an unknown drawing" shop/intro.film.yaml "$film"$'\n  - {picture: shop/sign, width: 10}' \
    "shop/intro.film.yaml:5: no drawing 'shop/sign'"
error_case "film picture outside the content" shop/intro.film.yaml "$film"$'\n  - {picture: ../../etc/x, width: 10}' \
    "shop/intro.film.yaml:5: '../../etc/x' is not a content name"
error_case "film keys back in time" shop/intro.film.yaml \
    "$film"$'\n  - colour: "#FFFFFF"\n    width: 8\n    height: 8\n    keys: [{t: 0.5}, {t: 0.2}]' \
    "shop/intro.film.yaml:8: t: keys must go forward in time"
error_case "film ease unknown" shop/intro.film.yaml \
    "$film"$'\n  - colour: "#FFFFFF"\n    width: 8\n    height: 8\n    keys: [{t: 0, ease: wobbly}]' \
    "shop/intro.film.yaml:8: ease: 'wobbly'"
error_case "broken drawing" shop/art/sign.svg '<svg xmlns="http://www.w3.org/2000/svg"' "shop/art/sign.svg"

echo "$passed passed, $failed failed"
test "$failed" -eq 0
