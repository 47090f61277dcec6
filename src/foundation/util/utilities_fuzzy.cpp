/*
 * Matches a term against a text in one greedy pass over decoded code points: each text character
 * is tried against the current term character, which advances on a hit.
 */
#include "foundation/util/utilities_fuzzy.h"

#include <string>

#include "foundation/util/utilities_text.h"

namespace qor {

bool QorFuzzySearch::Contains(std::string_view searchTerm, std::string_view text) {
    if (searchTerm.empty() || text.empty()) return false;
    const std::u32string term = QorText::Decode(searchTerm);
    const std::u32string chars = QorText::Decode(text);
    std::size_t si = term.find_first_not_of(U' ');
    if (si == std::u32string::npos) return true;  // a term of spaces only is used up at once

    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t s = term[si];
        char32_t t = chars[i];
        // Term "B" finds "foo bar", where b follows a space, but not "foobar", where it follows a
        // letter.
        if (QorText::IsUpper(s)) {
            if (i == 0 || !QorText::IsLetter(chars[i - 1])) t = QorText::ToUpper(t);
        } else if (t >= U'A' && t <= U'Z') {
            t = t - U'A' + U'a';
        }
        if (t == s) {
            si = term.find_first_not_of(U' ', si + 1);
            if (si == std::u32string::npos) return true;
        }
    }
    return false;
}

}  // namespace qor
