#!/usr/bin/env bash
# Installs the Debian packages Pawvilla needs to build, test and play. Safe to run again:
# it asks apt only for what is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang clang-format
  libsqlite3-dev nlohmann-json3-dev libpugixml-dev libcpp-httplib-dev libssl-dev libcli11-dev
  libsodium-dev libpq-dev postgresql zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libx11-dev libvorbis-dev
  fonts-noto-cjk fonts-dejavu-core
  xvfb xauth xdotool openbox x11-utils x11-xserver-utils imagemagick sox appstream
  libglib2.0-dev dbus-daemon
  python3
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
