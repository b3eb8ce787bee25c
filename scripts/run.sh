#!/usr/bin/env bash
# Installs what is missing, builds Pelvano and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELVANO_TESTS=OFF >/dev/null
cmake --build build --target pelvano
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Pelvano under a virtual X server (xvfb-run)." >&2
  exec xvfb-run -a build/pelvano "$@"
fi
exec build/pelvano "$@"
