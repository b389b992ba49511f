# The card that goes into the Debian package is built with the flags
# dpkg-buildflags gives a Debian package (fortified functions, stack
# protector, read-only relocations, immediate binding). Only the optimisation
# and debug flags are left to the build type, since fortification needs the
# optimiser and a Debug build must stay unoptimised. LUMARET_HARDENED tells
# the package step whether this happened, and if not, why.
set(LUMARET_HARDENED OFF)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
    set(LUMARET_NOT_HARDENED_BECAUSE "dpkg-buildflags was missing when the build was configured (run scripts/install-deps.sh package, then configure and build again)")
elseif(LUMARET_SANITIZE)
    set(LUMARET_NOT_HARDENED_BECAUSE "this is a sanitizer build (package one without LUMARET_SANITIZE)")
elseif(CMAKE_BUILD_TYPE STREQUAL "Debug")
    set(LUMARET_NOT_HARDENED_BECAUSE "this is an unoptimised Debug build (package a RelWithDebInfo or Release build)")
else()
    set(LUMARET_HARDENED ON)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags EXCLUDE REGEX "^-(g[0-9]*|O[0-9sz]?)$")
        set(deb_${kind} ${flags})
    endforeach()
    # The card's own code and everything linked into it.
    foreach(target lumaret lumaret-sdl lumaret-core lumaret-assets)
        target_compile_options(${target} PRIVATE ${deb_CPPFLAGS} ${deb_CXXFLAGS})
    endforeach()
    target_link_options(lumaret PRIVATE ${deb_LDFLAGS})
    message(STATUS "lumaret is built with Debian's flags: ${deb_CPPFLAGS} ${deb_CXXFLAGS} ${deb_LDFLAGS}")
endif()
