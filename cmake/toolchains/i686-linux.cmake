# Cross build for 32-bit x86 Linux (Debian: g++-i686-linux-gnu, as g++-multilib conflicts with the
# other cross compilers), its tests run under qemu-user (Debian: qemu-user).
set(CMAKE_SYSTEM_PROCESSOR i686)
set(HOLDEM_CROSS_TRIPLE i686-linux-gnu)
set(HOLDEM_CROSS_QEMU qemu-i386)
# Debian 12's qemu-i386 hangs when a dynamically linked program starts a thread, as the equity
# calculator's do; linked statically, they run.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake)
