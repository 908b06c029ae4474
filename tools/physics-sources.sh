#!/usr/bin/env bash
# Fetches the released sources of the two physics libraries, at the versions of the Debian packages installed for
# ARCH, and unpacks them into DEST: the cross-build compiles them itself (see cmake/Physics.cmake).
# Usage: physics-sources.sh ARCH DEST
# The sources come from the same Debian archive the machine installs its packages from, through a private apt state
# under DEST, so nothing of the machine's own apt setup changes. Prints the two source folders, one per line.
set -euo pipefail
arch="$1"
dest="$2"
mkdir -p "$dest"
dest="$(cd "$dest" && pwd)"

version_of() {  # PACKAGE: the source version of the installed package PACKAGE:ARCH
  dpkg-query -W -f='${source:Version}' "$1:$arch"
}
bullet=$(version_of libbullet-dev)
box2d=$(version_of libbox2d-dev)
upstream() { local v="${1#*:}"; v="${v%-*}"; printf '%s' "${v%+dfsg*}"; }
bullet_dir="$dest/bullet3-$(upstream "$bullet")"
box2d_dir="$dest/box2d-$(upstream "$box2d")"

if [ ! -f "$bullet_dir/src/btBulletDynamicsAll.cpp" ] || [ ! -f "$box2d_dir/include/box2d/box2d.h" ]; then
  apt="$dest/apt"
  mkdir -p "$apt/lists/partial" "$apt/sources" "$apt/download"
  # The machine's own archives, read for their sources in place of their packages.
  found=0
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt/sources/$(basename "$f")"
    found=1
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -nE 's/^deb (.*)/deb-src \1/p' /etc/apt/sources.list >"$apt/sources.list"
    [ -s "$apt/sources.list" ] && found=1
  fi
  [ "$found" = 1 ] || { echo "physics-sources: no apt archive is set up on this machine" >&2; exit 1; }
  : >>"$apt/sources.list"
  opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/sources"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o APT::Sandbox::User=root -qq)
  apt-get "${opts[@]}" update >&2
  (cd "$apt/download" && apt-get "${opts[@]}" source --download-only "bullet=$bullet" "box2d=$box2d" >&2)
  rm -rf "$bullet_dir" "$box2d_dir"
  for archive in "$apt"/download/bullet_*.orig.tar.* "$apt"/download/box2d_*.orig.tar.*; do
    tar -xf "$archive" -C "$dest"
  done
  rm -rf "$apt"
fi
[ -f "$bullet_dir/src/btBulletDynamicsAll.cpp" ] && [ -f "$box2d_dir/include/box2d/box2d.h" ] ||
  { echo "physics-sources: the unpacked sources are not where expected under $dest" >&2; exit 1; }
printf '%s\n%s\n' "$bullet_dir" "$box2d_dir"
