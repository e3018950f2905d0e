#!/usr/bin/env bash
# Builds the Debian packages as Debian builds its own, with dpkg-buildpackage over debian/, from a
# copy of the files git tracks (as they are in the working tree) in build-deb/holdem-VERSION, so
# that the packages, with their .changes and .buildinfo files, land in build-deb/packages and the
# source tree stays clean. Needs git, dpkg-dev, debhelper and the build dependencies of
# debian/control. Usage: build_deb.sh
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in git:git dpkg-buildpackage:dpkg-dev dh:debhelper; do
    command -v "${tool%%:*}" >/dev/null || { echo "build_deb: needs ${tool%%:*} (Debian: ${tool#*:})" >&2; exit 1; }
done
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
source=build-deb/holdem-$version
rm -rf build-deb && mkdir -p "$source" build-deb/packages
git ls-files -z | xargs -0 cp --parents --no-dereference -t "$source"
(cd "$source" && dpkg-buildpackage -us -uc -b)
# The .changes file names its packages without a folder, so it goes beside them.
mv build-deb/*.deb build-deb/*.changes build-deb/*.buildinfo build-deb/packages/
