/*
 * Converts by code point in both directions, splitting and joining surrogate pairs by hand and
 * leaving UTF-8 itself to QorText.
 */
#include "foundation/util/utf16.h"

#include "foundation/util/utilities_text.h"

namespace qor {

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    while (!text.empty()) {
        std::size_t length = 0;
        char32_t c = QorText::DecodeOne(text, length);
        // Drops at least one byte a round, so the loop ends even if nothing was decoded.
        text.remove_prefix(length == 0 ? 1 : length);
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600, whose upper bits give 0xD83D and lower ten 0xDE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        // A high surrogate counts only with a low one right after it; the pair uses up two units,
        // hence the extra step.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            out += QorText::Encode(0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            out += QorText::Encode(IsSurrogate(u) ? char32_t(0xFFFD) : char32_t(u));
        }
    }
    return out;
}

}  // namespace qor
