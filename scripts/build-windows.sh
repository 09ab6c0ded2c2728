#!/usr/bin/env bash
# Windows cross builds:
#  1. the 32-bit product, VeyraTools.exe (compiled and linked only: this
#     machine cannot run 32-bit Windows programs);
#  2. the 64-bit platform-layer tests and the stand-in game;
#  3. those tests under Wine, in a throwaway prefix with the null display
#     driver (no X server needed).
# Exits non-zero when a build or a test fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

echo "== i686: VeyraTools.exe =="
cmake -S . -B build-win32 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake \
  -DCMAKE_BUILD_TYPE=Release -DVEYRA_BUILD_TESTS=OFF
cmake --build build-win32 --target VeyraTools

echo "== x86_64: platform tests =="
cmake -S . -B build-win64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DVEYRA_PLATFORM_TESTS_ONLY=ON
cmake --build build-win64 --target veyra_platform_tests qmdlx_standin

echo "== x86_64: platform tests under Wine =="
wine=/usr/lib/wine/wine64
export WINEPREFIX="$root/build-win64/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"

# A fresh prefix, set to the null display driver: the stand-in opens a window,
# and so needs no X server. The server is restarted so that the desktop
# process starts again with that driver.
trap 'wineserver -k 2>/dev/null || true' EXIT
timeout 300 "$wine" wineboot -i >/dev/null 2>&1
timeout 60 "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
wineserver -k || true
wineserver -w

# A persistent server for the test run; ended on exit so that nothing hangs.
wineserver -p

status=0
(cd build-win64/tests && timeout 600 "$wine" ./veyra_platform_tests.exe --gtest_brief=1) || status=$?
if [ "$status" -ne 0 ]; then
  echo "platform tests under Wine failed (exit $status)" >&2
fi
exit "$status"
