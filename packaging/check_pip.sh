#!/usr/bin/env bash
# Checks the Python package as pip users get it: `pip install .` into a fresh virtual environment,
# and the wheel that `python3 -m build` makes from its source distribution installed into another,
# away from the source tree; each imports the package from its environment and passes the
# package's tests, and the source tree gains no file outside the build folder.
# Usage: check_pip.sh (Debian: python3-venv python3-pip python3-build python3-setuptools
# python3-wheel python3-pybind11 python3-numpy python3-pytest python3-hypothesis)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
# Debian's Python, whose NumPy, pytest and hypothesis the environments share.
python=/usr/bin/python3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "check_pip: $*" >&2
    exit 1
}

untracked() { git status --porcelain --ignored --untracked-files=all | grep -v -e '^!! build/' -e '^!! build-' || true; }
before=$(untracked)

# The package of an environment, imported from outside the tree, and its tests.
check_environment() {
    local environment=$1
    (cd "$work" && "$environment/bin/python" -c '
import sys, holdem
assert holdem.__file__.startswith(sys.prefix), holdem.__file__
assert holdem.strength("AhKhQhJhTh") == holdem.STRONGEST_HAND
print("check_pip:", holdem.__version__, "from", holdem.__file__)') || fail "$environment: the package does not import"
    (cd "$work" && HOLDEM_TEST_INSTALLED=1 "$environment/bin/python" -m pytest -q "$root/tests/python") ||
        fail "$environment: the package's tests fail"
}

"$python" -m venv --system-site-packages "$work/from-source"
"$work/from-source/bin/python" -m pip install --quiet --no-build-isolation --no-index "$root" ||
    fail "pip install . fails"
check_environment "$work/from-source"

"$python" -m build --no-isolation --outdir "$work/wheels" "$root" >"$work/build.log" 2>&1 ||
    { cat "$work/build.log" >&2; fail "python3 -m build fails"; }
"$python" -m venv --system-site-packages "$work/from-wheel"
"$work/from-wheel/bin/python" -m pip install --quiet --no-index "$work"/wheels/*.whl ||
    fail "the wheel does not install"
check_environment "$work/from-wheel"

[[ $(untracked) == "$before" ]] || fail "the source tree gained files: $(diff <(echo "$before") <(untracked))"
echo "check_pip: pip install . and the wheel of the source distribution both install, import and pass the tests"
