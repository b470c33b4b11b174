#!/usr/bin/env bash
# Builds the suite and runs every test: the normal build, the sanitizer build (address and
# undefined behaviour), and a short run of each fuzzer when clang is present. Each stage
# reports through CTest's summary; the script fails when any stage fails.
set -euo pipefail
cd "$(dirname "$0")"

jobs=$(nproc 2>/dev/null || echo 2)
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi

stage() {
  local dir=$1
  shift
  echo "==> $dir"
  cmake -S . -B "$dir" "${generator[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

stage build -DCMAKE_BUILD_TYPE=RelWithDebInfo
stage build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKAV_SANITIZE=ON -DKAV_BENCH=OFF

if command -v clang++ >/dev/null 2>&1; then
  stage build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKAV_FUZZ=ON \
    -DKAV_TESTS=OFF -DKAV_BENCH=OFF
else
  echo "==> clang++ not found: the fuzzers are not run"
fi
