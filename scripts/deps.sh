#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, only when one is missing.
# xdg-utils and a small browser show the help pages.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
          libsqlite3-dev libzip-dev libreoffice-calc-nogui googletest libgtest-dev libgmock-dev libbenchmark-dev
          qt6-translations-l10n xvfb xauth fonts-dejavu-core xdg-utils dillo)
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
