#!/usr/bin/env bash
# Builds every package of the commit twice, from two clones at different paths (the second below a
# folder named build-x, with a file in it that git does not track) and at different times, and
# checks that the two builds give the same bytes: the eleven Debian packages (six and the
# debugging symbols of five), the binary and the source tarballs, and the Windows ZIP with its holdem.exe.
# Each source tarball must hold exactly the files that git tracks. Needs what packaging/build_deb.sh
# needs and the MinGW-w64 compiler (Debian: g++-mingw-w64-x86-64-posix). Usage: check_reproducible.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$root/build-reproducible

fail() {
    echo "check_reproducible: $*" >&2
    exit 1
}

command -v git >/dev/null || fail "needs git (Debian: git)"
command -v x86_64-w64-mingw32-g++-posix >/dev/null ||
    fail "needs the MinGW-w64 compiler (Debian: g++-mingw-w64-x86-64-posix)"
git -C "$root" rev-parse --git-dir >/dev/null 2>&1 || fail "$root is not a git checkout"
[[ -z $(git -C "$root" status --porcelain --untracked-files=no) ]] ||
    echo "check_reproducible: changes not yet committed are not part of the check" >&2
# dpkg-deb gives a file the changelog's time only when the file is newer.
(($(date -d "$(dpkg-parsechangelog -l "$root/debian/changelog" -S Date)" +%s) <= $(date +%s))) ||
    fail "debian/changelog's date is still to come, so the Debian packages keep their files' own times"
rm -rf "$work" && mkdir -p "$work"
version=$(bash "$root/packaging/version.sh")

# Builds the packages in the clone CLONE with the README's commands, and gathers them in
# CLONE/packages. The Debian packages are built without their tests, which the test command runs.
build() {
    local clone=$1
    {
        cd "$clone" &&
            DEB_BUILD_OPTIONS=nocheck DEB_BUILD_PROFILES=nocheck bash packaging/build_deb.sh &&
            cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DHOLDEM_BUILD_TESTS=OFF &&
            cmake --build build && (cd build && cpack -G TGZ) &&
            cmake --build build --target package_source &&
            cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release -DHOLDEM_BUILD_TESTS=OFF \
                -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/windows-x86_64.cmake &&
            cmake --build build-windows && (cd build-windows && cpack -G ZIP)
    } >"$clone.log" 2>&1 || fail "the build in $clone failed; see $clone.log"
    cd "$root"
    mkdir -p "$clone/packages"
    cp "$clone"/build-deb/packages/*.deb "$clone"/build/packages/*.tar.gz \
        "$clone"/build-windows/packages/*.zip "$clone/packages/"
    if ! diff <(git -C "$clone" ls-files | sort) \
        <(tar -tzf "$clone/packages/holdem-$version.tar.gz" | grep -v '/$' |
            sed "s|^holdem-$version/||" | sort) >"$clone.files"; then
        head -5 "$clone.files" >&2
        fail "the source tarball of $clone does not hold exactly the files git tracks"
    fi
}

git clone --quiet "$root" "$work/first"
build "$work/first"
sleep 1  # a second later, so that any time taken from the clock differs
mkdir -p "$work/build-x"
git clone --quiet "$root" "$work/build-x/second"
echo "not tracked" >"$work/build-x/second/notes.txt"
build "$work/build-x/second"

count=0
for package in "$work"/first/packages/*; do
    name=$(basename "$package")
    cmp "$package" "$work/build-x/second/packages/$name" || fail "$name differs between the builds"
    count=$((count + 1))
done
[[ $count -eq 14 ]] || fail "expected 14 packages, found $count"
# holdem.exe as linked, before CPack strips it, and as the ZIP has it.
unzip_exe() {
    python3 -c 'import sys, zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))' "$@"
}
for folder in first build-x/second; do
    unzip_exe "$work/$folder/packages/holdem-$version-win64.zip" "holdem-$version-win64/bin/holdem.exe" \
        >"$work/$folder/holdem.exe"
done
cmp "$work/first/holdem.exe" "$work/build-x/second/holdem.exe" || fail "the ZIP's holdem.exe differs"
cmp "$work/first/build-windows/src/app/holdem.exe" "$work/build-x/second/build-windows/src/app/holdem.exe" ||
    fail "holdem.exe as linked differs"
echo "check_reproducible: two builds of $(git -C "$root" rev-parse --short HEAD) give the same $count packages, byte for byte"
