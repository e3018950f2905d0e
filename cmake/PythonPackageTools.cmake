# Finds the Python, its headers and pybind11 that the Python package is built with, and says
# plainly what is missing.

# The Python the installed NumPy serves, unless Python3_EXECUTABLE names another: the first python3
# on PATH that imports numpy, as a python3 of its own (pyenv, a venv) may come before the system's.
if(NOT Python3_EXECUTABLE)
    cmake_path(CONVERT "$ENV{PATH}" TO_CMAKE_PATH_LIST path_dirs NORMALIZE)
    foreach(dir IN LISTS path_dirs)
        foreach(name IN ITEMS python3 python3.exe python.exe)
            if(NOT Python3_EXECUTABLE AND EXISTS ${dir}/${name} AND NOT IS_DIRECTORY ${dir}/${name})
                execute_process(COMMAND ${dir}/${name} -c "import numpy" RESULT_VARIABLE missing
                                OUTPUT_QUIET ERROR_QUIET)
                if(missing EQUAL 0)
                    set(Python3_EXECUTABLE ${dir}/${name} CACHE FILEPATH "The Python of the package")
                endif()
            endif()
        endforeach()
    endforeach()
endif()
find_package(Python3 COMPONENTS Interpreter Development.Module)
find_package(pybind11 CONFIG)
if(NOT Python3_FOUND OR NOT pybind11_FOUND)
    message(FATAL_ERROR "The Python package needs Python with NumPy and pybind11 (Debian: python3-dev "
                        "pybind11-dev python3-numpy). Configure with -DHOLDEM_BUILD_PYTHON=OFF to "
                        "build without it, or name a Python with -DPython3_EXECUTABLE=PATH.")
endif()
