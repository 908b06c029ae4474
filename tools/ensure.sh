# Sourced by ./run, ./test and ./bench: install what is missing, then configure and build one preset.
# Usage: ensure_built PRESET
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

say() { printf 'gilvo: %s\n' "$*" >&2; }

ensure_packages() {  # [LIST]: packages/debian.txt, or another list of packages/
  local list="${1:-debian.txt}" wanted missing=()
  wanted=$(grep -vE '^\s*(#|$)' "$ROOT/packages/$list")
  # A Node.js that brings its own npm (as some machines have) serves as well as Debian's two packages.
  if command -v node >/dev/null && command -v npm >/dev/null; then
    wanted=$(grep -vxE 'nodejs|npm' <<<"$wanted")
  fi
  # dpkg-query prints one status line per known package; anything not "installed" is missing.
  local status
  status=$(dpkg-query -W -f='${Package}:${Architecture} ${db:Status-Status}\n' $wanted 2>/dev/null || true)
  for p in $wanted; do
    [[ $p == *:* ]] || p="$p:$(dpkg --print-architecture)"
    grep -qxF -e "$p installed" -e "${p%%:*}:all installed" <<<"$status" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  say "installing missing Debian packages${sudo:+ with sudo}: ${missing[*]}"
  # Packages of another architecture (name:arch) need that architecture known to dpkg first.
  local arch
  for arch in $(printf '%s\n' "${missing[@]}" | sed -n 's/.*:\(.*\)/\1/p' | sort -u); do
    dpkg --print-foreign-architectures | grep -qx "$arch" || $sudo dpkg --add-architecture "$arch"
  done
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

ensure_npm() {
  local stamp="$ROOT/node_modules/.package-lock.json"
  if [ ! -f "$stamp" ] || [ "$ROOT/package-lock.json" -nt "$stamp" ]; then
    say "installing pinned art and fonts (npm ci)"
    (cd "$ROOT" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
  fi
}

ensure_built() {
  local preset="$1"
  ensure_packages
  ensure_npm
  if [ "$preset" = aarch64 ]; then
    # The cross-build bakes its content with this machine's own bake, and its runs are compared with this machine's.
    ensure_packages debian-arm64.txt
    [ -f "$ROOT/build/build.ninja" ] || (cd "$ROOT" && cmake --preset default >/dev/null)
    cmake --build "$ROOT/build" --target gilvo-bake gilvo-play -- --quiet
  fi
  local dir="$ROOT/build"
  [ "$preset" = default ] || dir="$ROOT/build-$preset"
  if [ ! -f "$dir/build.ninja" ]; then
    say "configuring ($preset)"
    (cd "$ROOT" && cmake --preset "$preset" >/dev/null)
  fi
  cmake --build "$dir" -- --quiet 2>&1 | grep -v '^ninja: no work to do' >&2 || true
  # grep ate ninja's status: ask again so a failed build stops here.
  cmake --build "$dir" -- --quiet >/dev/null 2>&1 || { cmake --build "$dir"; exit 1; }
  BUILD_DIR="$dir"
}
