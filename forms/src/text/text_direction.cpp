#include "forms/text_direction.h"

namespace forms {
namespace {

// U+2066..U+2068 (LRI, RLI, FSI) and U+2069 (PDI) in UTF-8.
constexpr std::string_view kFirstStrongIsolate = "\xE2\x81\xA8";
constexpr std::string_view kPopDirectionalIsolate = "\xE2\x81\xA9";

bool IsIsolateInitiator(std::string_view text, std::size_t at) {
    return text.substr(at, 2) == "\xE2\x81" && at + 2 < text.size() &&
           (text[at + 2] == '\xA6' || text[at + 2] == '\xA7' || text[at + 2] == '\xA8');
}

}  // namespace

std::string Isolated(std::string_view text) {
    std::size_t open = 0;      // initiators in the text not yet closed
    std::size_t unopened = 0;  // closings with no initiator in the text
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (IsIsolateInitiator(text, at)) {
            ++open;
        } else if (text.substr(at, 3) == kPopDirectionalIsolate) {
            if (open > 0) {
                --open;
            } else {
                ++unopened;
            }
        }
    }
    std::string isolated;
    isolated.reserve(text.size() + 3 * (unopened + open + 2));
    for (std::size_t i = 0; i <= unopened; ++i) {
        isolated += kFirstStrongIsolate;
    }
    isolated += text;
    for (std::size_t i = 0; i <= open; ++i) {
        isolated += kPopDirectionalIsolate;
    }
    return isolated;
}

}  // namespace forms
