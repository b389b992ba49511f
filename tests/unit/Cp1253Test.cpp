#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "toolkit/RuntimeError.h"
#include "toolkit/sdl/Cp1253.h"

namespace {

// Uses every free file descriptor and converts the caption's first letters.
// Exits 0 when the conversion failed with error 5; the report goes to
// stderr for the test to read.
[[noreturn]] void convertWithoutFileDescriptors()
{
    // The undefined-behaviour sanitizer checks an object's type the first
    // time it meets it, with file descriptors of its own: that check is
    // done here, while there are some.
    toolkit::RuntimeError(toolkit::ErrorCode::InvalidCall, "").report();
    std::vector<int> held;
    for (int fd; (fd = open("/dev/null", O_RDONLY)) >= 0;)
        held.push_back(fd);
    try {
        toolkit::sdl::cp1253ToUtf8("\xD7\xD1");
    } catch (const toolkit::RuntimeError& error) {
        // Given back first, so that nothing after this runs short of them.
        for (int fd : held)
            close(fd);
        std::fprintf(stderr, "%s\n", error.report().c_str());
        _exit(error.code() == toolkit::ErrorCode::InvalidCall ? 0 : 1);
    }
    _exit(1);
}

// The C library loads the converter when it is first opened and keeps it,
// or its failure, for the process's life, so the fault only shows in a
// process that has not converted yet: the threadsafe style runs the case in
// a fresh one.
TEST(Cp1253, ConverterThatCannotBeLoadedReportsWhy)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(convertWithoutFileDescriptors(), testing::ExitedWithCode(0),
                "Run-time error '5': .*Too many open files");
}

}  // namespace
