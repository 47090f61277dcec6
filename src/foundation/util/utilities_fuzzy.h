#pragma once
// The subsequence match of a search box, aware of letter case and word starts.
#include <string_view>

namespace qor {

class QorFuzzySearch {
public:
    // Whether the term's characters (spaces skipped) occur in the text in order.
    // An upper-case term letter matches the same letter anywhere, or a letter of
    // either case at the start of a word; other term characters match ignoring
    // ASCII case. False when either text is empty.
    static bool Contains(std::string_view searchTerm, std::string_view text);
};

}  // namespace qor
