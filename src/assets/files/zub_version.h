#pragma once
// Three-part content version numbers: major.minor.autoIncrement.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace qor {

struct ZubVersion {
    std::int32_t major = 0;
    std::int32_t minor = 0;
    std::int32_t autoIncrement = 0;

    ZubVersion() = default;
    ZubVersion(std::int32_t major_, std::int32_t minor_, std::int32_t autoIncrement_)
        : major(major_), minor(minor_), autoIncrement(autoIncrement_) {}

    // The first three "."-separated parts as decimal int32; further parts are
    // ignored. FormatError for a part that is not a number, OutOfRangeError when
    // fewer than three parts are given.
    static ZubVersion Parse(std::string_view text);
    std::string ToString() const;
    ZubVersion GetNextVersion() const { return {major, minor, autoIncrement + 1}; }
    // Negative, zero or positive: major, then minor, then autoIncrement decide.
    int CompareTo(const ZubVersion& other) const;

    auto operator<=>(const ZubVersion&) const = default;
};

}  // namespace qor
