#pragma once
// UTF-8 code points and the letter-case rules the utilities need, beyond ASCII:
// Latin, Greek, Cyrillic, Armenian and full-width Latin have case pairs; those and
// the common letter scripts (Hebrew, Arabic, Thai, kana, CJK, Hangul) count as letters.
#include <string>
#include <string_view>

namespace qor {

class QorText {
public:
    // The code point at the start of `s` (U+FFFD for a bad sequence) and its byte length.
    static char32_t DecodeOne(std::string_view s, std::size_t& length);
    static std::u32string Decode(std::string_view s);
    static std::string Encode(char32_t c);
    static std::string Encode(std::u32string_view s);

    static bool IsUpper(char32_t c);
    static bool IsLetter(char32_t c);
    static char32_t ToUpper(char32_t c);
    static char32_t ToLower(char32_t c);
};

}  // namespace qor
