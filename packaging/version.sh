#!/usr/bin/env bash
# Prints the project's version, as the version header gives it (5.0.0), for the checks.
set -euo pipefail
header=$(dirname "$0")/../include/holdem/version.h
sed -n 's/^#define HOLDEM_VERSION_\(MAJOR\|MINOR\|PATCH\) \([0-9]*\)$/\2/p' "$header" | paste -sd.
