#include "gui/controls/web/qor_gui_web_address.h"

#include <algorithm>
#include <cctype>

namespace qor {

namespace {

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The length of "http://" or "https://" at the start; 0 for anything else.
std::size_t SchemeLength(const std::string& lower) {
    if (lower.starts_with("http://")) return 7;
    if (lower.starts_with("https://")) return 8;
    return 0;
}

}  // namespace

bool QorIsWebAddress(const std::string& url) { return !QorWebOrigin(url).empty(); }

std::string QorWebOrigin(const std::string& url) {
    const std::string lower = Lower(url);
    const std::size_t start = SchemeLength(lower);
    if (start == 0) return {};
    const std::size_t end = lower.find_first_of("/?#", start);
    std::string authority = lower.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Credentials are not part of the origin.
    if (const std::size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    if (authority.empty()) return {};
    return lower.substr(0, start) + authority;
}

}  // namespace qor
