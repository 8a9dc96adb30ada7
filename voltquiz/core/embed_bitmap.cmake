# Writes a C++ source that defines FUNCTION() returning the bytes of BITMAP (any picture file),
# so the picture is compiled into the library. Run with: cmake -DBITMAP=... -DOUTPUT=... -DFUNCTION=... -P <this>
file(READ "${BITMAP}" hex HEX)
# An empty picture would otherwise surface as a zero-size array error in the generated code.
string(LENGTH "${hex}" hex_length)
if(hex_length EQUAL 0)
    message(FATAL_ERROR "${BITMAP} is empty")
endif()
# Sixteen bytes a line keeps the generated file readable in a diff or a debugger.
string(REPEAT "[0-9a-f]" 32 sixteen_bytes)
string(REGEX REPLACE "(${sixteen_bytes})" "\\1\n" hex "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
get_filename_component(bitmap_name "${BITMAP}" NAME)
file(WRITE "${OUTPUT}" "// Generated from ${bitmap_name} at build time; edit the picture, not this file.
#include \"voltquiz/core/figure_bitmaps.h\"

namespace {

constexpr std::uint8_t kBitmap[] = {
${bytes}
};

}  // namespace

std::span<const std::uint8_t> ${FUNCTION}() { return kBitmap; }
")
