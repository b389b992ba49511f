# Turns the files the card carries into one C++ source: a byte array for
# each and the table assets::embeddedFiles() that names them.
# Usage: cmake -DDIR=assets -DFILES=a.jpg,b.ico -DOUTPUT=embedded.cpp -P Embed.cmake
string(REPLACE "," ";" FILES "${FILES}")
set(arrays "")
set(entries "")
set(number 0)
foreach(file IN LISTS FILES)
    file(READ "${DIR}/${file}" hex HEX)
    string(LENGTH "${hex}" hexLength)
    math(EXPR size "${hexLength} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    # Break the initialiser into lines so compilers and editors stay comfortable.
    string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){32})" "\\1\n" bytes "${bytes}")
    string(APPEND arrays "const std::uint8_t file${number}[${size}] = {\n${bytes}\n};\n")
    string(APPEND entries "    {\"${file}\", {file${number}, ${size}}},\n")
    math(EXPR number "${number} + 1")
endforeach()
file(WRITE "${OUTPUT}"
"// Generated from the files under assets/ by cmake/Embed.cmake.\n"
"#include \"assets/Embedded.h\"\n"
"namespace assets {\n"
"namespace {\n"
"${arrays}"
"const EmbeddedFile files[] = {\n${entries}};\n"
"}  // namespace\n"
"std::span<const EmbeddedFile> embeddedFiles() { return files; }\n"
"}  // namespace assets\n")
