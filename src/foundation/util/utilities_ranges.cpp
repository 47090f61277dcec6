/*
 * Compares, hashes and prints ranges by their two bounds in stored order.
 */
#include "foundation/util/utilities_ranges.h"

#include "foundation/util/format.h"

namespace qor {

bool FixRange::Equals(const FixRange& other) const {
    return minValue.RawValue() == other.minValue.RawValue() && maxValue.RawValue() == other.maxValue.RawValue();
}

// XOR ignores order: swapped bounds hash alike, and a range with equal bounds hashes to 0.
std::int32_t FixRange::GetHashCode() const { return minValue.GetHashCode() ^ maxValue.GetHashCode(); }

std::string FixRange::ToString() const { return Format("[{0}-{1}]", minValue.ToString(), maxValue.ToString()); }

std::string IntRange::ToString() const { return Format("[{0}-{1}]", minValue, maxValue); }

}  // namespace qor
