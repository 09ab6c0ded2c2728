#!/usr/bin/env bash
# Sets up, builds and starts the tool (Linux build).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEYRA_BUILD_TESTS=OFF
cmake --build "$root/build" --target VeyraTools
exec "$root/build/VeyraTools" "$@"
