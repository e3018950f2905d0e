#!/usr/bin/env bash
# Checks that each shared library keeps the ABI stored for its soname in packaging/abi/: the
# libraries are built shared with debug information, each one's ABI over the public headers is
# read with abidw and compared with abidiff against the stored one, and any change but an added
# function or variable fails, as it would break programs built against the release. A new major
# version, with new sonames, stores its ABI with --update. Needs abigail-tools.
# Usage: check_abi.sh [--update] [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
update=false
if [ "${1:-}" = --update ]; then
    update=true
    shift
fi
build=$(realpath -m "${1:-build-abi}")
for tool in abidw abidiff; do
    command -v "$tool" >/dev/null || { echo "check_abi: needs $tool (Debian: abigail-tools)" >&2; exit 1; }
done
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_SHARED_LIBS=ON \
    -DHOLDEM_BUILD_TESTS=OFF -DHOLDEM_BUILD_PROGRAM=OFF -DHOLDEM_BUILD_PYTHON=OFF >/dev/null
cmake --build "$build" --target holdem_cards holdem_eval holdem_equity >/dev/null
version=$(bash packaging/version.sh)
for library in cards eval equity; do
    soname=libholdem_$library.so.${version%%.*}
    stored=packaging/abi/$soname.abi.gz
    built=$build/$soname.abi
    abidw --headers-dir include/holdem --drop-private-types --no-show-locs --no-corpus-path \
        --no-comp-dir-path --type-id-style hash --out-file "$built" \
        "$build/src/$library/libholdem_$library.so.$version"
    if $update; then
        mkdir -p packaging/abi
        gzip -9 -n -c "$built" >"$stored"
        echo "check_abi: stored the ABI of $soname"
        continue
    fi
    [ -f "$stored" ] || { echo "check_abi: no ABI stored for $soname; a new major version stores it with --update" >&2; exit 1; }
    gzip -d -c "$stored" >"$build/$soname.stored.abi"
    if ! abidiff --no-added-syms "$build/$soname.stored.abi" "$built"; then
        echo "check_abi: $soname changed its ABI: keep it, or make a new major version" >&2
        exit 1
    fi
    echo "check_abi: $soname keeps its ABI"
done
