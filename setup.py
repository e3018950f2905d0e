"""Builds the Python package's compiled module with the project's CMake, for pip and build.

The metadata is in pyproject.toml; this file adds the version, read from <holdem/version.h>, and
the one step setuptools cannot know: configure and build the target holdem_python with static
libraries in setuptools' temporary folder, then take the module it makes.
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import sysconfig

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = pathlib.Path(__file__).resolve().parent


def version() -> str:
    header = (ROOT / "include" / "holdem" / "version.h").read_text()
    numbers = dict(re.findall(r"#define HOLDEM_VERSION_(MAJOR|MINOR|PATCH) (\d+)", header))
    return "{MAJOR}.{MINOR}.{PATCH}".format(**numbers)


class CMakeBuild(build_ext):
    def build_extension(self, ext: Extension) -> None:
        build = pathlib.Path(self.build_temp).resolve() / "cmake"
        configure = [
            "cmake", "-S", str(ROOT), "-B", str(build),
            "-DCMAKE_BUILD_TYPE=Release",
            "-DHOLDEM_BUILD_PYTHON=ON", "-DHOLDEM_BUILD_TESTS=OFF",
            "-DHOLDEM_BUILD_PROGRAM=OFF", "-DHOLDEM_INSTALL=OFF", "-DBUILD_SHARED_LIBS=OFF",
            f"-DPython3_EXECUTABLE={sys.executable}",
        ]
        try:
            import pybind11  # the build requirement under build isolation; else the system's

            configure.append(f"-Dpybind11_DIR={pybind11.get_cmake_dir()}")
        except ImportError:
            pass
        if shutil.which("ninja"):
            configure += ["-G", "Ninja"]
        subprocess.run(configure, check=True)
        jobs = ["--parallel", str(os.cpu_count() or 1)]
        subprocess.run(["cmake", "--build", str(build), "--config", "Release", "--target",
                        "holdem_python", *jobs], check=True)
        # A generator of several configurations (Visual Studio) puts the module one folder down.
        module = "_holdem" + sysconfig.get_config_var("EXT_SUFFIX")
        built = next((build / "src" / "python" / "holdem").rglob(module))
        target = pathlib.Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built, target)


# setuptools writes its build and its metadata here, which it does not make itself.
(ROOT / "build").mkdir(exist_ok=True)

setup(
    version=version(),
    ext_modules=[Extension("holdem._holdem", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    # Nothing of the build is written into the source tree.
    options={"build": {"build_base": str(ROOT / "build" / "python-setup")},
             "egg_info": {"egg_base": str(ROOT / "build")}},
)
