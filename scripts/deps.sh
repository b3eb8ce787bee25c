#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, only when one is missing.
# xdg-utils and a small browser show the help pages. Liberation Sans answers the program's "Arial" with
# Arial's metrics, also where another package (the URW fonts of the printing stack) offers a look-alike
# of other widths; DejaVu Sans answers "Tahoma" and the desktop's sans-serif.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
          libsqlite3-dev libzip-dev libreoffice-calc-nogui googletest libgtest-dev libgmock-dev libbenchmark-dev
          qt6-translations-l10n xvfb xauth fonts-dejavu-core fonts-liberation xdg-utils dillo)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
