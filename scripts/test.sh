#!/usr/bin/env bash
# Sets up, builds and runs every test of the Linux build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build"
cd "$root/build"
ctest --output-on-failure -j"$(nproc)" --timeout 300
