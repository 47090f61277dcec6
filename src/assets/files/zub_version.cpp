/*
 * Parses, prints and compares three-part version numbers. Parse splits the text at the dots and
 * hands the first three pieces to ParsePart, which turns each into an int32 or throws. Comparison
 * rests on the defaulted operator in the struct.
 */
#include "assets/files/zub_version.h"

#include <charconv>
#include <vector>

#include "foundation/errors/errors.h"

namespace qor {

namespace {

// Allows spaces and tabs around the number, so " 7 " gives 7.
std::int32_t ParsePart(std::string_view part) {
    std::size_t b = 0;
    std::size_t e = part.size();
    while (b < e && (part[b] == ' ' || part[b] == '\t')) ++b;
    while (e > b && (part[e - 1] == ' ' || part[e - 1] == '\t')) --e;
    std::string_view digits = part.substr(b, e - b);
    // from_chars accepts a leading minus but no plus, so the plus is removed first.
    if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
    std::int32_t v = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (ec == std::errc::result_out_of_range)
        throw FormatError("Value was either too large or too small for an Int32.");
    // The test on `end` refuses trailing characters: "12a" parses as 12 but stops before the "a".
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
        throw FormatError("Input string was not in a correct format.");
    }
    return v;
}

}  // namespace

ZubVersion ZubVersion::Parse(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == text.npos ? text.npos : dot - start));
        if (dot == text.npos) break;
        start = dot + 1;
    }
    if (parts.size() < 3) throw OutOfRangeError("Index was outside the bounds of the array.");
    return {ParsePart(parts[0]), ParsePart(parts[1]), ParsePart(parts[2])};
}

std::string ZubVersion::ToString() const {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(autoIncrement);
}

int ZubVersion::CompareTo(const ZubVersion& other) const {
    // Members compare as numbers in declaration order, so 1.10.0 ranks above 1.9.5.
    const auto c = *this <=> other;
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace qor
