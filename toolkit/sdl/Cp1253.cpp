#include "toolkit/sdl/Cp1253.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>

#include "toolkit/RuntimeError.h"

namespace toolkit::sdl {

namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

// Why iconv_open failed. The C library loads the converter from a module
// file and reports a module it could not load like a code page it does not
// know (EINVAL), so with EINVAL the process is checked for the usual cause,
// no file descriptor left, before the code page is blamed.
std::string whyNoConverter(int error)
{
    if (error == EINVAL) {
        int probe = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (probe >= 0)
            close(probe);
        else if (errno == EMFILE || errno == ENFILE)
            error = errno;
    }
    if (error == EINVAL)
        return "no converter from code page 1253 to UTF-8";
    return std::string("cannot open the converter from code page 1253 to UTF-8: ") + std::strerror(error);
}

class Converter {
public:
    Converter() : cd_(iconv_open("UTF-8", "CP1253"))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            raiseError(ErrorCode::InvalidCall, whyNoConverter(errno));
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

}  // namespace

std::string cp1253ToUtf8(std::string_view cp1253)
{
    Converter converter;
    std::string utf8;
    // A single-byte code page never takes more than three UTF-8 bytes a
    // character, the replacement character included.
    char buffer[3 * 64];
    char* in = const_cast<char*>(cp1253.data());
    std::size_t inLeft = cp1253.size();
    while (inLeft > 0) {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        std::size_t result = iconv(converter.get(), &in, &inLeft, &out, &outLeft);
        utf8.append(buffer, static_cast<std::size_t>(out - buffer));
        if (result != static_cast<std::size_t>(-1))
            continue;
        if (errno == E2BIG)
            continue;
        // EILSEQ or EINVAL: an undefined byte, which is skipped.
        utf8.append(replacementCharacter);
        ++in;
        --inLeft;
    }
    return utf8;
}

}  // namespace toolkit::sdl
