#!/usr/bin/env bash
# Checks the Debian packages in a folder (as packaging/build_deb.sh makes them): Debian's checker
# lintian finds no error and no warning, each package has its own fields, copyright file and
# changelog, and the holdem it unpacks, with its manual page, passes the scripted transcript
# test. Usage: check_deb.sh FOLDER
set -euo pipefail
folder=$(realpath "$1")
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project(holdem VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
arch=$(dpkg --print-architecture)
program=$folder/holdem_${version}_${arch}.deb
library=$folder/holdem-dev_${version}_${arch}.deb

fail() {
    echo "check_deb: $*" >&2
    exit 1
}

expect_field() {
    local got
    got=$(dpkg-deb -f "$1" "$2")
    [[ $got == $3 ]] || fail "field $2 of $1 is '$got', expected '$3'"
}

lintian -EvIL +pedantic --fail-on error,warning "$program" "$library"

for deb in "$program" "$library"; do
    expect_field "$deb" Version "$version"
    expect_field "$deb" Architecture "$arch"
    expect_field "$deb" Maintainer "The holdem developers <*>"
done
expect_field "$program" Package holdem
expect_field "$program" Section utils
expect_field "$program" Depends "*libc6*libstdc++6*"
expect_field "$program" Description "names the Texas hold'em hand a player holds*"
expect_field "$library" Package holdem-dev
expect_field "$library" Section libdevel
expect_field "$library" Description "seven-card Texas hold'em hand evaluator*"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
for deb in "$program" "$library"; do dpkg-deb -x "$deb" "$root"; done
for package in holdem holdem-dev; do
    grep -q '^License: Expat' "$root/usr/share/doc/$package/copyright" ||
        fail "$package has no Expat licence in its copyright file"
    zcat "$root/usr/share/doc/$package/changelog.gz" | head -1 | grep -q "^holdem ($version)" ||
        fail "the changelog of $package does not start with version $version"
done
ls "$root"/usr/lib/*-linux-*/libholdem_eval.a >/dev/null || fail "no library in the multiarch folder"
zcat "$root/usr/share/man/man1/holdem.1.gz" | grep -q "\"holdem $version\"" ||
    fail "the manual page does not name version $version"
zcat "$root/usr/share/man/man1/holdem.1.gz" | groff -man -ww -z
python3 tests/app/main_test.py "$root/usr/bin/holdem" TranscriptTest
echo "check_deb: holdem and holdem-dev $version pass lintian, and the program passes its test"
