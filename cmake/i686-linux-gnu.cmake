# Cross build for 32-bit x86 Linux with Debian's g++-i686-linux-gnu, used to
# run the probe under qemu-i386-static and compare its arithmetic with the
# native build's.
#   cmake -S . -B build-i686 -DCMAKE_TOOLCHAIN_FILE=cmake/i686-linux-gnu.cmake \
#         -DLUMARET_PROBE_ONLY=ON -DCMAKE_EXE_LINKER_FLAGS=-static
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(toolPrefix i686-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/CrossTools.cmake)
