# Cross build for 32-bit x86 Linux with Debian's g++-i686-linux-gnu, used to
# run the probe under qemu-i386-static and compare its arithmetic with the
# native build's.
#   cmake -S . -B build-i686 -DCMAKE_TOOLCHAIN_FILE=cmake/i686-linux-gnu.cmake \
#         -DLUMARET_PROBE_ONLY=ON -DCMAKE_EXE_LINKER_FLAGS=-static
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(toolPrefix i686-linux-gnu)
set(CMAKE_C_COMPILER ${toolPrefix}-gcc)
set(CMAKE_CXX_COMPILER ${toolPrefix}-g++)
set(CMAKE_AR ${toolPrefix}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${toolPrefix}-ranlib CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${toolPrefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
