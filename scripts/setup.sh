#!/usr/bin/env bash
# Installs the Debian packages the project builds with (when run as root) and
# builds it into build/ (or $QUILLBOX_BUILD). Sourced by the other scripts.
set -euo pipefail

QUILLBOX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QUILLBOX_BUILD=${QUILLBOX_BUILD:-$QUILLBOX_ROOT/build}

packages=(
  cmake ninja-build g++ clang pkg-config
  libgtest-dev libbenchmark-dev
  libfreetype-dev libfontconfig-dev fonts-liberation2 fonts-dejavu-core
  libpng-dev libsdl2-dev pxlib-dev libsqlite3-dev libpq-dev postgresql libpcre2-dev
  xvfb xdotool x11-utils openbox python3
)

install_missing_packages() {
  local missing=()
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing; install them as root and run again:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_and_build BUILD_DIR [cmake options...]
configure_and_build() {
  local dir=$1; shift
  cmake -S "$QUILLBOX_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  ninja -C "$dir"
}

install_missing_packages
