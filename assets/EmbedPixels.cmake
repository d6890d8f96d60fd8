# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the window icon's pixels (assets/orvanta-<size>.argb, which tools/generate-assets writes
# beside each PNG) into a C++ source as arrays of 32-bit words, 0xAARRGGBB, that a QImage shows as
# they stand: the program decodes no picture for its icon. Runs at build time, on the building
# machine, so it serves a cross build too.
#   cmake -DFOLDER=<assets folder> -DSIZES=32;48;... -DOUTPUT=<file.cpp> -P EmbedPixels.cmake
set(arrays)
set(table)
foreach(size IN LISTS SIZES)
    set(file ${FOLDER}/orvanta-${size}.argb)
    file(SIZE ${file} bytes)
    math(EXPR expected "4 * ${size} * ${size}")
    if(NOT bytes EQUAL expected)
        message(FATAL_ERROR "${file} holds ${bytes} bytes, not the ${expected} of ${size} x ${size} pixels")
    endif()
    file(READ ${file} hex HEX)
    # Eight pixels a line.
    string(REGEX REPLACE "([0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f])" "0x\\1," words "${hex}")
    string(REGEX REPLACE "((0x[0-9a-f]+,)(0x[0-9a-f]+,)(0x[0-9a-f]+,)(0x[0-9a-f]+,)(0x[0-9a-f]+,)(0x[0-9a-f]+,)(0x[0-9a-f]+,)(0x[0-9a-f]+,))" "\\1\n" lines "${words}")
    string(APPEND arrays "constexpr std::uint32_t pixels${size}[] = {\n${lines}};\n")
    string(APPEND table "    IconPixels { ${size}, pixels${size} },\n")
endforeach()
file(WRITE ${OUTPUT} "// SPDX-License-Identifier: GPL-3.0-or-later
// Made by assets/EmbedPixels.cmake from assets/orvanta-<size>.argb at build time.
#include \"assets/IconPixels.h\"

namespace orvanta {

namespace {

${arrays}
} // namespace

const std::array<IconPixels, iconSizes.size()> iconPixels {
${table}};

} // namespace orvanta
")
