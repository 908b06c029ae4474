# Cross-building for 64-bit ARM Linux on a Debian build machine with the arm64 libraries installed beside its own
# (multiarch): the compilers of g++-aarch64-linux-gnu, the arm64 package folders, and qemu-aarch64 to run what is
# built, tests among it. The content bake runs on the build machine: GILVO_HOST_BUILD names a build for it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for the arm64 libraries")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 CACHE STRING "Runs an arm64 program on the build machine")
# Only the arm64 folders: a library or a package file of the build machine's own must never be taken.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_IGNORE_PATH /usr/lib/x86_64-linux-gnu /lib/x86_64-linux-gnu /usr/lib/x86_64-linux-gnu/cmake)
