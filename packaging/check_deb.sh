#!/usr/bin/env bash
# Checks the Debian package of the program: its fields, and that the holdem it unpacks, with its
# manual page, passes the scripted transcript test. Usage: check_deb.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "$1")
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project(holdem VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

expect_field() {
    local got
    got=$(dpkg-deb -f "$deb" "$1")
    if [[ $got != $2 ]]; then
        echo "check_deb: field $1 of $deb is '$got', expected '$2'" >&2
        exit 1
    fi
}
expect_field Package holdem
expect_field Version "$version"
expect_field Section games
expect_field Architecture "$(dpkg --print-architecture)"
expect_field Depends "*libc6*libstdc++6*"
expect_field Description "names the Texas hold'em hand a player holds*"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
groff -man -ww -z "$root/usr/share/man/man1/holdem.1"
python3 tests/app/main_test.py "$root/usr/bin/holdem" TranscriptTest
echo "check_deb: $deb is holdem $version with its manual page, and its program passes"
