# Sourced by the app's script tests. emulated PROGRAM prints what to run for the program: the program itself, or,
# when GILVO_EMULATOR is set (a cross-build's tests), a small script in $work that runs it through the emulator.
emulated() {
  if [ -z "${GILVO_EMULATOR:-}" ]; then
    printf '%s\n' "$1"
    return
  fi
  local wrapper  # one a program: two programs of one name (the app and a copy of it) must not share a wrapper
  wrapper=$(mktemp "$work/emulated-$(basename "$1").XXXXXX")
  printf '#!/usr/bin/env bash\nexec %q %q "$@"\n' "$GILVO_EMULATOR" "$1" >"$wrapper"
  chmod 755 "$wrapper"
  printf '%s\n' "$wrapper"
}
# How many times longer the app may take to come to a point: in the emulator every program runs several times
# slower, and many times slower where it draws.
slowness=1
if [ -n "${GILVO_EMULATOR:-}" ]; then slowness=10; fi
