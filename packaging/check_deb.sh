#!/usr/bin/env bash
# Checks the Debian packages in a folder (as packaging/build_deb.sh makes them): Debian's checker
# lintian finds no error and no warning, each package has its own fields, copyright file (the
# licence of LICENSE) and changelog, the libraries are in the multiarch folder with a symbols file
# and export only holdem's namespace, the programs carry no search path, a program of another project builds and runs against the unpacked -dev
# package, the Python package imports and evaluates a hand, and the holdem it unpacks, with its
# manual page, passes the scripted transcript test.
# Usage: check_deb.sh FOLDER
set -euo pipefail
folder=$(realpath "$1")
cd "$(dirname "$0")/.."
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
major=${version%%.*}
arch=$(dpkg --print-architecture)
packages=(holdem "libholdem-cards$major" "libholdem-eval$major" "libholdem-equity$major" holdem-dev
          python3-holdem)

fail() {
    echo "check_deb: $*" >&2
    exit 1
}

deb() { echo "$folder/${1}_${version}_${arch}.deb"; }

expect_field() {
    local got
    got=$(dpkg-deb -f "$(deb "$1")" "$2")
    [[ $got == $3 ]] || fail "field $2 of $1 is '$got', expected '$3'"
}

[[ $version == $(bash packaging/version.sh) ]] ||
    fail "debian/changelog's version $version is not the project's"
debs=()
for package in "${packages[@]}"; do debs+=("$(deb "$package")"); done
lintian -EvIL +pedantic --fail-on error,warning "${debs[@]}" "$folder"/*-dbgsym_*.deb

# package | section | its description's first line | what it depends on: a library at the version its
# symbols file gives for the newest symbol used, of the same major version
fields=(
    "holdem|utils|names the Texas hold'em hand a player holds|*libc6*libholdem-eval$major (>= $major.*)*libstdc++6*"
    "libholdem-cards$major|libs|card codes of the holdem*|*libc6*"
    "libholdem-eval$major|libs|Texas hold'em hand evaluator for five to seven cards|*libc6*"
    "libholdem-equity$major|libs|Texas hold'em equity calculator|*libc6*libholdem-eval$major (>= $major.*)*libstdc++6*"
    "holdem-dev|libdevel|Texas hold'em hand evaluator and equity calculator (development)|libholdem-cards$major (= $version), libholdem-eval$major (= $version), libholdem-equity$major (= $version)"
    "python3-holdem|python|Texas hold'em hand evaluator and equity calculator for Python|*libholdem-equity$major (>= $major.*)*python3 (>= 3.*python3-numpy*"
)
for row in "${fields[@]}"; do
    IFS='|' read -r package section summary depends <<<"$row"
    expect_field "$package" Package "$package"
    expect_field "$package" Version "$version"
    expect_field "$package" Architecture "$arch"
    expect_field "$package" Maintainer "The holdem developers <*>"
    expect_field "$package" Section "$section"
    expect_field "$package" Description "$summary"$'\n'"*"
    expect_field "$package" Depends "$depends"
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
licence=$(sed -n '/^Permission/,$p' LICENSE | sed -e 's/^$/./' -e 's/^/ /')
for package in "${packages[@]}"; do
    dpkg-deb -x "$(deb "$package")" "$root"
    copyright=$root/usr/share/doc/$package/copyright
    grep -q '^License: Expat' "$copyright" || fail "$package has no Expat licence in its copyright file"
    [[ $(sed -n '/^ Permission/,$p' "$copyright") == "$licence" ]] ||
        fail "the licence in the copyright file of $package is not that of LICENSE"
    zcat "$root/usr/share/doc/$package/changelog.gz" | head -1 | grep -q "^holdem ($version)" ||
        fail "the changelog of $package does not start with version $version"
done
for library in cards eval equity; do
    ls "$root"/usr/lib/*-linux-*/libholdem_$library.so.$major >/dev/null ||
        fail "no libholdem_$library.so.$major in the multiarch folder"
    # The symbols file, which dpkg-gensymbols kept to, and the library exporting only its namespace.
    dpkg-deb --info "$(deb "libholdem-$library$major")" symbols >/dev/null ||
        fail "libholdem-$library$major has no symbols file"
    other=$(nm -D --defined-only "$root"/usr/lib/*-linux-*/libholdem_$library.so.$major | c++filt |
        awk '$3 !~ /^holdem::/' || true)
    [ -z "$other" ] || fail "libholdem_$library.so.$major exports more than holdem's namespace: $other"
done
module=$(echo "$root"/usr/lib/python3/dist-packages/holdem/_holdem.cpython-*.so)
for binary in "$root"/usr/bin/holdem "$root"/usr/lib/*/libholdem_*.so.*.* "$module"; do
    ! readelf -d "$binary" | grep -q 'R.*PATH' || fail "$binary carries a library search path"
done

# The -dev package as another project takes it, the libraries found where they are unpacked.
consumer=$root/consumer
cmake -S tests/consumer -B "$consumer" -G Ninja -DHOLDEM_CONSUME=package \
    -DCMAKE_PREFIX_PATH="$root/usr" >/dev/null || fail "the consumer does not configure against holdem-dev"
cmake --build "$consumer" >/dev/null || fail "the consumer does not build against holdem-dev"
got=$(LD_LIBRARY_PATH=$(echo "$root"/usr/lib/*-linux-*) "$consumer/holdem_consumer")
[[ $got == "1 5 13 12 9 0 0 wins 15/44 $version" ]] || fail "the consumer printed '$got' against holdem-dev"

# The Python package as Debian's python3 imports it, from the dist-packages folder it unpacks.
got=$(PYTHONPATH="$root/usr/lib/python3/dist-packages" LD_LIBRARY_PATH=$(echo "$root"/usr/lib/*-linux-*) \
    /usr/bin/python3 -c 'import holdem; print(holdem.__version__, holdem.strength("Ah Kh Qh Jh Th"), holdem.describe([214, 309], [105, 207, 411, 303, 112]))') ||
    fail "python3-holdem does not import"
[[ $got == "$version 7462 A high; 9 kicker" ]] || fail "python3-holdem printed '$got'"

zcat "$root/usr/share/man/man1/holdem.1.gz" | grep -q "\"holdem $version\"" ||
    fail "the manual page does not name version $version"
zcat "$root/usr/share/man/man1/holdem.1.gz" | groff -man -ww -z
LD_LIBRARY_PATH=$(echo "$root"/usr/lib/*-linux-*) \
    python3 tests/app/main_test.py "$root/usr/bin/holdem" TranscriptTest
echo "check_deb: the ${#packages[@]} packages of holdem $version pass lintian, and the program passes its test"
