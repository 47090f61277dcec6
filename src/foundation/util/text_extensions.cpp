/*
 * Lower-cases the first decoded character and keeps the other bytes as they are.
 */
#include "foundation/util/text_extensions.h"

#include <cstddef>

#include "foundation/util/utilities_text.h"

namespace qor {

std::string QorExtensions::ToFirstCharacterLowercase(std::string_view value) {
    if (value.empty()) return std::string();
    std::size_t len = 0;
    const char32_t first = QorText::DecodeOne(value, len);
    // The new character may take a different number of bytes, so the text is rebuilt.
    std::string out = QorText::Encode(QorText::ToLower(first));
    out.append(value.substr(len));
    return out;
}

}  // namespace qor
