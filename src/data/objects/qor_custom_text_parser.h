#pragma once
// QorCustomTextParser: splits a text into the sprite names a custom text mesh
// draws. Each character is a token; "<name>" is one token; tokens are
// lower-cased; a tag still open at the end is dropped.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

class QorCustomTextParser {
public:
    enum class LexicalState : std::int32_t { Normal = 0, InsideTag = 1 };

    // The tokens of `text`; the parser's own list, valid until the next Parse.
    // A character is a whole UTF-8 sequence.
    const std::vector<std::string>& Parse(std::string_view text);

private:
    void Push(std::string token);

    LexicalState currentState_ = LexicalState::Normal;
    std::string text_;
    std::string currentToken_;
    std::int32_t currentIndex_ = 0;
    std::vector<std::string> tokens_;
};

// ASCII letters lower-cased; other bytes kept.
std::string QorLowerInvariant(std::string_view text);

}  // namespace qor
