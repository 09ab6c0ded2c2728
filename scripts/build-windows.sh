#!/usr/bin/env bash
# Windows cross builds:
#  1. the 32-bit product, VeyraTools.exe (compiled and linked only: this
#     machine cannot run 32-bit Windows programs);
#  2. the same tool for 64-bit Windows, the 64-bit platform-layer tests, the
#     stand-in game and the end-to-end driver;
#  3. those tests under Wine, in a throwaway prefix with the null display
#     driver (no X server needed);
#  4. the end-to-end run: the 64-bit tool beside the stand-in under Wine on a
#     virtual X display (Xvfb), which leaves a screenshot of each of the
#     tool's windows in build-win64/screenshots/.
# Exits non-zero when a build or a test fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

echo "== i686: VeyraTools.exe =="
cmake -S . -B build-win32 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake \
  -DCMAKE_BUILD_TYPE=Release -DVEYRA_BUILD_TESTS=OFF
cmake --build build-win32 --target VeyraTools

echo "== x86_64: the tool, platform tests, stand-in and end-to-end driver =="
# The whole tree is configured; only what the runs below need is built. The
# game's data is never embedded: the end-to-end run gives the tool a
# synthetic data file.
cmake -S . -B build-win64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DVEYRA_PLATFORM_TESTS_ONLY=OFF -DVEYRA_DATA_FILE=
cmake --build build-win64 --target veyra_platform_tests qmdlx_standin VeyraTools veyra_e2e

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

echo "== x86_64: the tool under Wine on a virtual display =="
# A display of our own (Xvfb picks a free number and tells it on fd 3).
xvfb_pid=
display_file=$(mktemp)
trap 'wineserver -k 2>/dev/null || true; [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true; rm -f "$display_file"' EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  sleep 0.05
done
if [ ! -s "$display_file" ]; then
  echo "Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$(head -n 1 "$display_file")"

# The X11 driver from now on, and the windows' font "ＭＳ ゴシック" (and
# "MS Gothic") drawn with IPAGothic, linked into the prefix. No window
# manager runs on the virtual display: the windows are left unmanaged, or
# Wine would wait some two seconds for one each time a shown window goes. The
# registry file is UTF-16, so the Japanese name does not depend on the
# locale. The server is restarted, as above, for the desktop to take the
# driver.
wineserver -k || true
wineserver -w
ln -sf /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf "$WINEPREFIX/drive_c/windows/Fonts/ipag.ttf"
reg_file="$WINEPREFIX/drive_c/e2e-display.reg"
{
  printf '\xff\xfe'
  printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
    '[HKEY_CURRENT_USER\Software\Wine\Drivers]' '"Graphics"="x11"' '' \
    '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]' '"Managed"="N"' '' \
    '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
    '"ＭＳ ゴシック"="IPAGothic"' '"MS Gothic"="IPAGothic"' | iconv -f UTF-8 -t UTF-16LE
} >"$reg_file"
timeout 60 "$wine" reg import 'C:\e2e-display.reg' >/dev/null 2>&1
wineserver -k || true
wineserver -w
wineserver -p

e2e_status=0
(cd build-win64/tests && timeout 180 "$wine" ./veyra_e2e.exe) || e2e_status=$?
if [ "$e2e_status" -ne 0 ]; then
  echo "end-to-end run under Wine failed (exit $e2e_status)" >&2
  status=$e2e_status
fi
exit "$status"
