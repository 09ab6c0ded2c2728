#!/usr/bin/env bash
# Builds the test programs of the layers below the hacks with AddressSanitizer
# and UndefinedBehaviorSanitizer (gcc: the sources need its Shift-JIS
# execution charset) in build-asan, and runs them; any report fails the run.
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL limit the jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-asan"
layers=(platform game settings hack items net)
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
  -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize"
targets=()
for layer in "${layers[@]}"; do targets+=("veyra_${layer}_tests"); done
cmake --build "$build" --target "${targets[@]}"

labels=$(IFS='|'; echo "${targets[*]}")
cd "$build"
export ASAN_OPTIONS=detect_leaks=1:exitcode=66
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=66
ctest --output-on-failure -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}" --timeout 300 -L "^($labels)\$"
