#!/usr/bin/env bash
# Checks holdem as other projects take it, from a build folder of holdem (default build; configured
# here if it is not yet): the source tarball holds exactly the files git tracks and its README's
# run command builds and starts the program; then one consumer program evaluates a hand through
# each way in the table below, built with strict warnings as errors, and must print the hand's
# slots and the version; the Python package, when the build folder has it, imports from where it is
# installed and evaluates a hand. Needs git, pkg-config, g++ and clang++ (Debian: git pkg-config g++
# clang).
# Usage: check_consumers.sh [BUILD_FOLDER]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "${1:-$root/build}")
work=$build/consumers
version=$(bash "$root/packaging/version.sh")
expected="1 5 13 12 9 0 0 wins 15/44 $version"
hand=$'214 309 105 207 411 303 112\nn\n'
strict=(-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Werror)

fail() {
    echo "check_consumers: $*" >&2
    exit 1
}

for tool in git pkg-config g++ clang++; do
    command -v "$tool" >/dev/null || fail "needs $tool"
done
[ -f "$build/CMakeCache.txt" ] ||
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHOLDEM_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" >/dev/null
rm -rf "$work" && mkdir -p "$work"

# The source tarball: the tracked files and nothing else, and a run command that works unpacked.
cmake --build "$build" --target package_source >/dev/null
tarball=$build/packages/holdem-$version.tar.gz
diff <(git -C "$root" ls-files | sort) \
    <(tar -tzf "$tarball" | grep -v '/$' | sed "s|^holdem-$version/||" | sort) ||
    fail "the source tarball does not hold exactly the files git tracks"
tar -xzf "$tarball" -C "$work"
run_command=$(grep -m1 '^cmake .*build/src/app/holdem$' "$work/holdem-$version/README.md")
(cd "$work/holdem-$version" && bash -c "$run_command" <<<"$hand" >"$work/session.txt" 2>&1) ||
    fail "the README's run command failed in the unpacked source tarball"
grep -q "A high; 9 kicker" "$work/session.txt" || fail "the unpacked program did not name the hand"

# Installed trees: static libraries from the build folder, shared ones from a build of their own.
cmake --install "$build" --prefix "$work/static" >/dev/null
cmake -S "$root" -B "$work/shared-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=ON -DHOLDEM_BUILD_TESTS=OFF >/dev/null
cmake --build "$work/shared-build" >/dev/null
cmake --install "$work/shared-build" --prefix "$work/shared" >/dev/null
diff <(cd "$root/include" && find . -name '*.h' | sort) \
    <(cd "$work/static/include" && find . -type f | sort) ||
    fail "the installed headers are not exactly the public ones of include/"

# way | how the consumer project is configured (for pkg-config: the compiler)
ways=(
    "add_subdirectory|-DHOLDEM_CONSUME=subdirectory -DHOLDEM_SOURCE_DIR=$root"
    "FetchContent|-DHOLDEM_CONSUME=fetchcontent -DHOLDEM_URL=file://$tarball"
    "find_package, static|-DHOLDEM_CONSUME=package -DCMAKE_PREFIX_PATH=$work/static"
    "find_package, shared|-DHOLDEM_CONSUME=package -DCMAKE_PREFIX_PATH=$work/shared"
    "pkg-config, g++|g++"
    "pkg-config, clang++|clang++"
)
for i in "${!ways[@]}"; do
    way=${ways[i]%%|*}
    how=${ways[i]#*|}
    folder=$work/way$i
    mkdir -p "$folder"
    if [[ $way == pkg-config* ]]; then
        read -r -a flags < <(PKG_CONFIG_PATH=$(dirname "$work"/static/lib*/pkgconfig/holdem.pc) \
            pkg-config --cflags --libs holdem)
        "$how" -std=c++20 "${strict[@]}" "$root/tests/consumer/holdem_consumer.cpp" "${flags[@]}" \
            -o "$folder/holdem_consumer" || fail "$way: the consumer does not compile"
    else
        read -r -a options <<<"$how"
        cmake -S "$root/tests/consumer" -B "$folder" -G Ninja "${options[@]}" >/dev/null ||
            fail "$way: the consumer does not configure"
        cmake --build "$folder" >/dev/null || fail "$way: the consumer does not build"
    fi
    got=$("$folder/holdem_consumer") || fail "$way: the consumer failed"
    [[ $got == "$expected" ]] || fail "$way: the consumer printed '$got', expected '$expected'"
    echo "check_consumers: $way: $got"
done
# The Python package, installed with the static libraries, imported from where it was installed.
if grep -q '^HOLDEM_BUILD_PYTHON:BOOL=ON$' "$build/CMakeCache.txt"; then
    python=$(sed -n 's/^Python3_EXECUTABLE:[A-Z]*=//p' "$build/CMakeCache.txt")
    package_dir=$(sed -n 's/^HOLDEM_PYTHON_INSTALL_DIR:[A-Z]*=//p' "$build/CMakeCache.txt")
    [ -f "$work/static/$package_dir/holdem/py.typed" ] ||
        fail "the Python package is not installed in $package_dir"
    got=$(cd "$work" && PYTHONPATH="$work/static/$package_dir" "$python" -c \
        'import holdem; print(holdem.__file__, holdem.strength("Ah Kh Qh Jh Th"), holdem.__version__)') ||
        fail "the installed Python package does not import"
    [[ $got == "$work/static/$package_dir/holdem/__init__.py 7462 $version" ]] ||
        fail "the installed Python package printed '$got'"
    echo "check_consumers: Python package in $package_dir: $got"
fi
readelf -d "$work/way3/holdem_consumer" | grep -q "NEEDED.*libholdem_eval.so.${version%%.*}" ||
    fail "the shared consumer does not load libholdem_eval.so.${version%%.*}"
echo "check_consumers: the source tarball and all ${#ways[@]} ways of using holdem work"
