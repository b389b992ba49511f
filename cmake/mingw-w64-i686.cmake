# Cross build for 32-bit Windows with Debian's mingw-w64 (g++-mingw-w64-i686).
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(toolPrefix i686-w64-mingw32)
set(CMAKE_RC_COMPILER ${toolPrefix}-windres)
include(${CMAKE_CURRENT_LIST_DIR}/CrossTools.cmake)
