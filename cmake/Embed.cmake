# Turns one binary file into a C++ source that defines a byte array.
# Usage: cmake -DINPUT=file -DOUTPUT=file.cpp -DSYMBOL=name -P Embed.cmake
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Break the initialiser into lines so compilers and editors stay comfortable.
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){32})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}"
"#include <cstddef>\n"
"#include <cstdint>\n"
"namespace assets::data {\n"
"extern const std::uint8_t ${SYMBOL}[${size}] = {\n${bytes}\n};\n"
"extern const std::size_t ${SYMBOL}_size = ${size};\n"
"}\n")
