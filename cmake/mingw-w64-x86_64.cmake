# Cross build for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64).
# Nothing ships from it: bench/wine_load.sh's native64 route measures the
# Windows back end with it at native speed where the kernel runs no 32-bit
# code.
#   cmake -S . -B build-win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(toolPrefix x86_64-w64-mingw32)
set(CMAKE_RC_COMPILER ${toolPrefix}-windres)
include(${CMAKE_CURRENT_LIST_DIR}/CrossTools.cmake)
