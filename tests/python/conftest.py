"""Runs the package's tests as `python3 -m pytest tests/python` runs them, with no set-up by hand
and nothing left in the source tree.

The package comes from PYTHONPATH when it is set (as CTest sets it), else from the build folder
`build` of the source tree when the package is built there, else from where it is installed;
HOLDEM_TEST_INSTALLED=1 skips the build folder, to test the package that pip installed. The
holdem program comes from HOLDEM_PROGRAM, else from that build folder. Hypothesis's examples are the
same on every run, with no database of earlier failures.
"""
import os
import pathlib
import shutil
import sys
import tempfile

# Before any other module of the tests is read, so that none leaves its compiled form beside it.
sys.dont_write_bytecode = True

from hypothesis import configuration, settings  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent
BUILD = HERE.parents[1] / "build"

sys.path.insert(0, str(HERE))
if (not os.environ.get("PYTHONPATH") and not os.environ.get("HOLDEM_TEST_INSTALLED")
        and list((BUILD / "src" / "python" / "holdem").glob("_holdem*"))):
    sys.path.insert(0, str(BUILD / "src" / "python"))
    os.environ["PYTHONPATH"] = str(BUILD / "src" / "python")  # for the tests' child processes
if "HOLDEM_PROGRAM" not in os.environ:
    for name in ("holdem", "holdem.exe"):
        if (BUILD / "src" / "app" / name).is_file():
            os.environ["HOLDEM_PROGRAM"] = str(BUILD / "src" / "app" / name)

settings.register_profile("holdem", derandomize=True, database=None)
settings.load_profile("holdem")
# Hypothesis keeps data of its own (the tables of Unicode's characters) in a folder of its home.
HYPOTHESIS_HOME = tempfile.mkdtemp(prefix="holdem-hypothesis-")
configuration.set_hypothesis_home_dir(HYPOTHESIS_HOME)


def pytest_unconfigure(config):
    """Removes Hypothesis's home, and this file's own compiled form, which pytest writes before the
    file can say no."""
    shutil.rmtree(HYPOTHESIS_HOME, ignore_errors=True)
    cache = HERE / "__pycache__"
    for compiled in cache.glob("conftest.*.pyc"):
        compiled.unlink(missing_ok=True)
    try:
        cache.rmdir()
    except OSError:
        pass
