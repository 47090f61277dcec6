/*
 * Formats a fix through float, so close raw values can print alike.
 */
#include "foundation/math/fix.h"

#include <charconv>

namespace qor {

std::string fix::ToString() const {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, AsFloat());
    // to_chars writes no terminator; res.ptr ends the text.
    return std::string(buf, res.ptr);
}

}  // namespace qor
