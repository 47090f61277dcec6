#pragma once
// Element counts read from recorded bytes are checked against what remains before
// anything is allocated, so a damaged or crafted count fails cleanly.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/errors/errors.h"
#include "foundation/stream/binary_stream.h"

namespace qor::detail {

// Reads an int32 count of items that take at least minItemBytes each.
inline std::int32_t ReadBoundedCount(BinaryReader& reader, std::size_t minItemBytes, const char* what) {
    const std::int32_t count = reader.ReadInt32();
    if (count < 0) throw FormatError("Negative count " + std::to_string(count) + " of " + what + ".");
    if (minItemBytes > 0 && static_cast<std::uint64_t>(count) > reader.Remaining() / minItemBytes) {
        throw FormatError("Count " + std::to_string(count) + " of " + what + " exceeds the " +
                          std::to_string(reader.Remaining()) + " bytes that remain.");
    }
    return count;
}

}  // namespace qor::detail
