# Cross build for 64-bit big-endian IBM Z Linux, where char is unsigned (Debian:
# g++-s390x-linux-gnu), its tests run under qemu-user (Debian: qemu-user).
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(HOLDEM_CROSS_TRIPLE s390x-linux-gnu)
set(HOLDEM_CROSS_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake)
