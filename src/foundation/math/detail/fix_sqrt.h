#pragma once
// The digit-by-digit square root that defines fix::Sqrt. fix::Sqrt takes a faster
// road to the same bits and falls back to this one; tests compare the two.
#include <cstdint>

namespace qor::detail {

// Square root of raw * 2^32, rounded to nearest; raw must be non-negative.
std::uint64_t SqrtDigitByDigit(std::uint64_t raw);

}  // namespace qor::detail
