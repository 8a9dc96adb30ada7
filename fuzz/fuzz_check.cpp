/*
 * Prints the property and the offending text to stderr, then aborts the process.
 */
#include "fuzz/fuzz_check.h"

#include <cstdio>
#include <cstdlib>

void FuzzFail(std::string_view property, std::string_view text) {
    std::fprintf(stderr, "\n*** %.*s\n*** text (%zu bytes): \"", static_cast<int>(property.size()),
                 property.data(), text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // A quote or backslash is escaped too, so that neither passes for the closing quote or an
        // escape.
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\') {
            std::fputc(byte, stderr);
        } else {
            std::fprintf(stderr, "\\x%02X", byte);
        }
    }
    std::fputs("\"\n", stderr);
    std::abort();
}
