#!/usr/bin/env bash
# Builds holdem for another system with the toolchain file cmake/toolchains/SYSTEM.cmake and runs
# every test but the exhaustive ones under that system's emulator; for Windows it also makes the
# ZIP download and runs the transcript test on the holdem.exe unpacked from it.
# Usage: tests/cross/cross_test.sh SYSTEM [BUILD_FOLDER], SYSTEM one of s390x-linux, i686-linux,
# windows-x86_64.
set -euo pipefail
cd "$(dirname "$0")/../.."
system=${1:?usage: cross_test.sh SYSTEM [BUILD_FOLDER]}
build=${2:-build-$system}
toolchain=cmake/toolchains/$system.cmake
[ -f "$toolchain" ] || { echo "cross_test: no toolchain file $toolchain" >&2; exit 1; }

cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DHOLDEM_BUILD_TESTS=ON -DHOLDEM_EXHAUSTIVE_TESTS=OFF -DHOLDEM_BUILD_PYTHON=OFF -DHOLDEM_WERROR=ON \
    -DHOLDEM_GTEST_SOURCE=/usr/src/googletest >/dev/null
if [ "$system" = windows-x86_64 ]; then
    # The first program wine runs makes its configuration folder; made here, before the build
    # lists each test program's tests and before tests that run side by side, any of which could
    # start making it and fail.
    wine=$(sed -n 's/^HOLDEM_WINE:FILEPATH=//p' "$build/CMakeCache.txt")
    WINEDEBUG=-all "$wine" wineboot --init
    server=$(dirname "$wine")/wineserver
    [ -x "$server" ] || server=wineserver
    "$server" --wait
fi
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j 4

if [ "$system" = windows-x86_64 ]; then
    (cd "$build" && cpack >/dev/null)
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
    zip=$build/packages/holdem-$version-win64.zip
    unpacked=$build/unpacked
    rm -rf "$unpacked" && mkdir -p "$unpacked"
    python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' \
        "$zip" "$unpacked"
    top=$unpacked/holdem-$version-win64
    for file in bin/holdem.exe README.txt LICENSE.txt; do
        [ -f "$top/$file" ] || { echo "cross_test: $zip lacks $file" >&2; exit 1; }
    done
    python3 tests/app/main_test.py --emulator="env WINEDEBUG=-all $wine" --system=Windows \
        "$top/bin/holdem.exe" TranscriptTest
    echo "cross_test: $zip holds holdem.exe, README.txt and LICENSE.txt; its holdem.exe passes the transcript test"
fi
echo "cross_test: $system passes"
