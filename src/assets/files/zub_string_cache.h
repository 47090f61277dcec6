#pragma once
// The string table of the library's binary files: every distinct string once, in
// order of first use; the body refers to strings by index.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/stream/binary_stream.h"

namespace qor {

class ZubStringCache {
public:
    // The index of `value`, appending it when new. Ordinal comparison.
    int Add(const std::string& value);
    // OutOfRangeError for an index outside the table. Valid until the table changes.
    const std::string& Get(int index) const;
    int Count() const { return static_cast<int>(strings_.size()); }

    void Write(BinaryWriter& writer) const;
    // Appends the table read from `reader`. A string listed twice maps to its later
    // index. Counts and lengths are checked against what remains before anything is
    // allocated; a failed read throws and leaves the table as it was.
    void Read(BinaryReader& reader);

private:
    void IndexRead();

    // A deque keeps every string where it is, so the map can key on views of them.
    std::deque<std::string> strings_;
    std::unordered_map<std::string_view, int> stringIndices_;
    // Strings read but not yet in stringIndices_ (the last ones of strings_).
    std::size_t unindexed_ = 0;
};

// The unsigned 7-bit groups of a string length; at most 5 bytes, at most INT32_MAX.
std::int32_t ReadZubLength(BinaryReader& reader);

}  // namespace qor
