#pragma once
// UTF-8 and UTF-16 side by side: texts are stored and shown as UTF-8, edited
// in UTF-16 units. Neither direction fails: a malformed sequence or a lone
// surrogate becomes the replacement character U+FFFD.
#include <string>
#include <string_view>

namespace qor {

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);
inline bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace qor
