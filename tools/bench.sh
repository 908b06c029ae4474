#!/usr/bin/env bash
# Measures the budgets on the software renderer at 1280x720, each against its reference taken in the same run.
# Usage: tools/bench.sh BUILD_DIR [--cold]   (--cold also times a cold build, which takes minutes)
set -euo pipefail
# The budgets are set for a machine of 8 cores: on a larger one the software renderer spreads the references' plain
# layers over every core, which the games' frames cannot match, so the whole run keeps to 8 of them.
cpus=$(python3 -c "import os; c = sorted(os.sched_getaffinity(0)); print(','.join(map(str, c[:8])) if len(c) > 8 else '')")
if [ -n "$cpus" ] && [ -z "${GILVO_BENCH_PINNED:-}" ]; then
  GILVO_BENCH_PINNED=1 exec taskset -c "$cpus" "$0" "$@"
fi
build="$1"
root="$(cd "$(dirname "$0")/.." && pwd)"
cold="${2:-}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

json() { python3 -c "import json,sys; print(json.loads(sys.argv[1])[sys.argv[2]])" "$1" "$2"; }
stats() { grep '^stats ' | sed 's/^stats //'; }
# Numbers are shown to a tenth, or a hundredth below ten; anything else as it is.
num() { python3 -c "import sys
try: v = float(sys.argv[1]); print(round(v, 2 if abs(v) < 10 else 1))
except ValueError: print(sys.argv[1])" "$1"; }
row() { printf '%-48s %10s %10s %10s\n' "$1" "$(num "$2")" "$(num "$3")" "$4"; }
verdict() { python3 -c "import sys; print('ok' if float(sys.argv[1]) <= float(sys.argv[2]) else 'OVER')" "$1" "$2"; }

# Other work on the machine moves a single run's frame times by a tenth either way, the references' too: the 3D
# frames, which sit closest to their budget, and the references are each the median of three runs.
median3() {  # KEY COMMAND...: of three runs' statistics, those whose KEY is the median
  local key=$1 a b c
  shift
  a=$("$@")
  b=$("$@")
  c=$("$@")
  python3 -c "import json, sys
print(sorted(sys.argv[2:], key=lambda run: json.loads(run)[sys.argv[1]])[1])" "$key" "$a" "$b" "$c"
}
drawn() {  # SCRIPT: one drawn run from a fresh data folder
  "$build/gilvo-play" --data-dir "$(mktemp -d -p "$work")" "$1" | stats
}

# The bare window's launch is a tenth of a second, so a single run's noise, four times over, would decide the launch
# row: it and the app's launch are each the median of three runs too.
bare=$(median3 first_picture_seconds "$build/gilvo-bench" window)
layers10=$(median3 frame_ms_p99 "$build/gilvo-bench" layers 10)
layers16=$(median3 frame_ms_p99 "$build/gilvo-bench" layers 16)
layers50=$(median3 frame_ms_p99 "$build/gilvo-bench" layers 50)
painting=$("$build/gilvo-bench" paint)

printf 'wait 20\nmonkey 20 stay\n' >"$work/play.txt"
play=$("$build/gilvo-play" --data-dir "$work/d1" "$work/play.txt" | stats)
printf 'wait 60\nmonkey 60 stay\n' >"$work/logic.txt"
logic=$("$build/gilvo-play" --no-draw --data-dir "$work/d2" "$work/logic.txt" | stats)
printf 'switch Bench3D\nwait 10\n' >"$work/3d.txt"
three=$(median3 frame_ms_p99 drawn "$work/3d.txt")
printf 'switch PizzaMaker3DBench\nwait 10\n' >"$work/pizza3d.txt"
pizza3d=$(median3 frame_ms_p99 drawn "$work/pizza3d.txt")
printf 'switch PizzaRunner\nwait 7\ntap 0.5,0.6\nwait 20\n' >"$work/runner.txt"
runner=$(median3 frame_ms_p99 drawn "$work/runner.txt")
printf 'wait 0.02\n' >"$work/first.txt"
first=$(median3 first_picture_seconds drawn "$work/first.txt")

row "What" "Measured" "Budget" ""
p99=$(json "$play" frame_ms_p99); ref=$(json "$layers10" frame_ms_p99)
row "2D frame in play, p99 (ms)" "$p99" "$ref" "$(verdict "$p99" "$ref")"
p99=$(json "$painting" frame_ms_p99); ref=$(json "$layers10" frame_ms_p99)
row "Painting frame, 1024 page, p99 (ms)" "$p99" "$ref" "$(verdict "$p99" "$ref")"
worst=$(json "$play" frame_ms_max); ref=$(json "$layers50" frame_ms_p99)
row "Worst frame, curtain open (ms)" "$worst" "$ref" "$(verdict "$worst" "$ref")"
speed=$(python3 -c "import sys; print(round(float(sys.argv[1]) / float(sys.argv[2]), 1))" "$(json "$logic" game_seconds)" "$(json "$logic" wall_seconds)")
row "Game logic alone (times real time)" "$speed" ">= 50" "$(python3 -c "import sys; print('ok' if float(sys.argv[1]) >= 50 else 'UNDER')" "$speed")"
launch=$(json "$first" first_picture_seconds); ref=$(python3 -c "import sys; print(4 * float(sys.argv[1]))" "$(json "$bare" first_picture_seconds)")
row "Launch to first picture (s)" "$launch" "$ref" "$(verdict "$launch" "$ref")"
peak=$(json "$play" peak_mib); ref=$(python3 -c "import sys; print(2 * float(sys.argv[1]))" "$(json "$bare" peak_mib)")
row "Peak memory in play (MiB)" "$peak" "$ref" "$(verdict "$peak" "$ref")"
# Trips in and out of games by touch, without drawing: the memory after 50 against that after 5.
trip_games=(KitchenHelper SurpriseMix PizzaRecipe ColouringSheet TraceShapes)
: >"$work/trips.txt"
for i in $(seq 1 50); do
  g=${trip_games[$(((i - 1) % ${#trip_games[@]}))]}
  printf 'open %s\nwait 2\ntap Back\nwait 0.8\ntap "PluginManager/Common Canvas/Game Quit/Buttons/Yes"\nuntil scene Scene2_SelectionScene\nwait 1\n' "$g" >>"$work/trips.txt"
  if [ "$i" -eq 5 ] || [ "$i" -eq 50 ]; then printf 'memory\n' >>"$work/trips.txt"; fi
done
trips=$("$build/gilvo-play" --no-draw --data-dir "$work/d7" "$work/trips.txt" | grep -o 'memory_mib=[0-9.]*' | sed 's/.*=//')
after5=$(sed -n 1p <<<"$trips"); after50=$(sed -n 2p <<<"$trips")
if [ -n "$after5" ] && [ -n "$after50" ]; then
  growth=$(python3 -c "import sys; print(round(100 * (float(sys.argv[2]) / float(sys.argv[1]) - 1), 1))" "$after5" "$after50")
  row "Memory after 50 trips vs 5 (%)" "$growth" "5" "$(verdict "$growth" 5) ($after5 -> $after50 MiB)"
else
  row "Memory after 50 trips vs 5 (%)" "-" "5" "FAILED: a trip did not come back"
fi
p99=$(json "$three" frame_ms_p99); ref=$(json "$layers16" frame_ms_p99)
row "3D frame, a pizza and 100 models, p99 (ms)" "$p99" "$ref" "$(verdict "$p99" "$ref")"
p99=$(json "$pizza3d" frame_ms_p99); ref=$(json "$layers16" frame_ms_p99)
row "3D pizza maker, 100 toppings, p99 (ms)" "$p99" "$ref" "$(verdict "$p99" "$ref")"
p99=$(json "$runner" frame_ms_p99); ref=$(json "$layers16" frame_ms_p99)
row "3D frame, the delivery runner in play, p99 (ms)" "$p99" "$ref" "$(verdict "$p99" "$ref")"

# In a real window on a virtual display, drawn and paced as the app's own loop does: the CPU of the whole process as a
# share of one core over 10 s, against the reference layers drawn 60 times a second; and the first picture on the
# screen, read back from it, against a bare window's read the same way.
echo
row "Real window" "Measured" "Budget" ""
# The server picks a free display number and writes it once it listens.
Xvfb -displayfd 5 -screen 0 1280x720x24 -nolisten tcp 5>"$work/display" >/dev/null 2>&1 &
xserver=$!
trap 'kill "$xserver" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(head -1 "$work/display")"
windowed() { DISPLAY="$display" SDL_VIDEODRIVER=x11 "$@"; }
cpu() {  # NAME SCRIPT: the CPU share the last "cpu" command of a windowed run reports
  printf '%b' "$2" >"$work/$1.txt"
  { windowed "$build/gilvo-play" --window --seed 5 --data-dir "$(mktemp -d -p "$work")" "$work/$1.txt" 2>&1 |
    grep -o 'cpu_percent=[0-9.]*' | tail -1 | sed 's/.*=//'; } || true
}
ref2dcpu=$(json "$(windowed "$build/gilvo-bench" layers 10 --paced 10)" cpu_percent)
ref3dcpu=$(json "$(windowed "$build/gilvo-bench" layers 16 --paced 10)" cpu_percent)
home=$(cpu home 'until scene Scene1_HomeScene\nwait 3\ncpu\nwait 10\ncpu\n')
row "CPU at rest on home, 10 s (% of a core)" "${home:--}" "20" "$(verdict "${home:-999}" 20)"
game2d=$(cpu game2d 'open KitchenHelper\nwait 1\ncpu\nmonkey 10 stay\ncpu\n')
row "CPU in a 2D game, KitchenHelper (%)" "${game2d:--}" "$ref2dcpu" "$(verdict "${game2d:-999}" "$ref2dcpu")"
game3d=$(cpu game3d 'open PizzaMaker3D\nwait 1\ncpu\nmonkey 10 stay\ncpu\n')
row "CPU in the 3D pizza maker (%)" "${game3d:--}" "$ref3dcpu" "$(verdict "${game3d:-999}" "$ref3dcpu")"
barefirst=$(median3 first_picture_seconds windowed "$build/gilvo-bench" first -- "$build/gilvo-bench" window --stay 1)
appfirst=$(median3 first_picture_seconds windowed "$build/gilvo-bench" first -- "$build/gilvo" --data-dir "$work/first")
launch=$(json "$appfirst" first_picture_seconds)
ref=$(python3 -c "import sys; print(2.5 * float(sys.argv[1]))" "$(json "$barefirst" first_picture_seconds)")
row "First picture on the screen (s)" "$launch" "$ref" "$(verdict "$launch" "$ref")"

# Every game the menus offer, entered by touch and played by a fixed-seed monkey: its frames against the 2D or the 3D
# reference, and its peak memory against twice a bare window that draws.
echo
row "Game (p99 ms / peak MiB)" "Measured" "Budget" ""
ref2d=$(json "$layers10" frame_ms_p99); ref3d=$(json "$layers16" frame_ms_p99)
refmem=$(python3 -c "import sys; print(2 * float(sys.argv[1]))" "$(json "$bare" peak_mib)")
for game in $("$build/gilvo-play" --games); do
  ref=$ref2d
  if grep -E "scene: ${game}[,}]" "$root/content/shell/games.asset.yaml" | grep -q "is3d: true"; then ref=$ref3d; fi
  printf 'open %s\nwait 1\nmonkey 8 stay\n' "$game" >"$work/game.txt"
  "$build/gilvo-play" --seed 5 --data-dir "$work/g-$game" "$work/game.txt" >"$work/game.out" 2>&1 || true
  g=$(stats <"$work/game.out" || true)
  if [ -z "$g" ]; then
    row "$game" "-" "" "FAILED"
    continue
  fi
  p99=$(json "$g" frame_ms_p99); peak=$(json "$g" peak_mib)
  row "$game frame" "$p99" "$ref" "$(verdict "$p99" "$ref")"
  row "$game memory" "$peak" "$refmem" "$(verdict "$peak" "$refmem")"
  # A colouring page is split into its areas behind the curtain.
  split=$( (grep -o 'ready in [0-9.]* s' "$work/game.out" || true) | sed 's/ready in \([0-9.]*\) s/\1/' | sort -n | tail -1)
  if [ -n "$split" ]; then row "$game page split and ready (s)" "$split" "1" "$(verdict "$split" 1)"; fi
done
echo

time_build() {  # seconds to rebuild after touching a file
  touch "$1"
  local t0 t1
  t0=$(date +%s.%N)
  cmake --build "$build" >/dev/null
  t1=$(date +%s.%N)
  python3 -c "import sys; print(round(float(sys.argv[2]) - float(sys.argv[1]), 2))" "$t0" "$t1"
}
t=$(time_build "$root/src/engine/ui/Button.cpp")
row "Build: one edited component (s)" "$t" "15" "$(verdict "$t" 15)"
t=$(time_build "$root/content/home/Scene1_HomeScene.scene.yaml")
row "Build: one edited content file (s)" "$t" "3" "$(verdict "$t" 3)"
if [ "$cold" = "--cold" ]; then
  t0=$(date +%s.%N)
  cmake -S "$root" -B "$work/cold" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER= >/dev/null
  cmake --build "$work/cold" -j8 >/dev/null
  t1=$(date +%s.%N)
  t=$(python3 -c "import sys; print(round(float(sys.argv[2]) - float(sys.argv[1]), 1))" "$t0" "$t1")
  row "Build: cold on 8 cores, no cache (s)" "$t" "600" "$(verdict "$t" 600)"
fi
