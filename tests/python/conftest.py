"""Makes the tests' own judge importable beside the tests, and hypothesis's examples the same on
every run, with no database of earlier failures written anywhere."""
import pathlib
import sys

from hypothesis import settings

sys.path.insert(0, str(pathlib.Path(__file__).parent))
settings.register_profile("holdem", derandomize=True, database=None)
settings.load_profile("holdem")
