#pragma once
// Tunable ranges of definitions; nothing orders the two bounds.
#include <cstdint>
#include <string>

#include "foundation/math/fix.h"

namespace qor {

struct FixRange {
    fix minValue;
    fix maxValue;

    FixRange() = default;
    FixRange(fix min, fix max) : minValue(min), maxValue(max) {}

    // Raw equality of both bounds.
    bool Equals(const FixRange& other) const;
    std::int32_t GetHashCode() const;
    // "[{0}-{1}]" with the text forms of the bounds.
    std::string ToString() const;
    friend bool operator==(const FixRange& a, const FixRange& b) { return a.Equals(b); }
};

struct IntRange {
    std::int32_t minValue = 0;
    std::int32_t maxValue = 0;

    IntRange() = default;
    IntRange(std::int32_t min, std::int32_t max) : minValue(min), maxValue(max) {}

    bool Equals(const IntRange& other) const { return minValue == other.minValue && maxValue == other.maxValue; }
    std::int32_t GetHashCode() const { return minValue ^ maxValue; }
    std::string ToString() const;
    friend bool operator==(const IntRange& a, const IntRange& b) { return a.Equals(b); }
};

}  // namespace qor
