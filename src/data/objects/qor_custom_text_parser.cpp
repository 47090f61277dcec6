/*
 * Walks the text one UTF-8 character at a time in two states, inside a tag or outside, and
 * lower-cases each token as it is pushed. For example, "1<Coin>" gives "1" and "coin".
 */
#include "data/objects/qor_custom_text_parser.h"

namespace qor {
namespace {

// The length of the UTF-8 sequence starting at i (continuation bytes follow the lead).
std::size_t CharLength(std::string_view text, std::size_t i) {
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0u) == 0x80u) ++n;
    return n;
}

}  // namespace

std::string QorLowerInvariant(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

void QorCustomTextParser::Push(std::string token) { tokens_.push_back(QorLowerInvariant(token)); }

const std::vector<std::string>& QorCustomTextParser::Parse(std::string_view text) {
    tokens_.clear();
    // The views taken in the loop point into this copy, so it must not change until the loop ends.
    text_ = std::string(text);
    currentState_ = LexicalState::Normal;
    currentToken_.clear();
    currentIndex_ = 0;
    for (std::size_t i = 0; i < text_.size();) {
        const std::size_t n = CharLength(text_, i);
        const std::string_view ch(text_.data() + i, n);
        if (currentState_ == LexicalState::Normal) {
            if (ch == "<") {
                currentState_ = LexicalState::InsideTag;
                currentToken_.clear();
            } else {
                Push(std::string(ch));
            }
        } else if (ch == ">") {
            // An empty tag "<>" still gives a token, an empty one; a "<" met inside a tag joins
            // the name.
            Push(currentToken_);
            currentState_ = LexicalState::Normal;
        } else {
            currentToken_ += ch;
        }
        i += n;
        ++currentIndex_;
    }
    return tokens_;
}

}  // namespace qor
