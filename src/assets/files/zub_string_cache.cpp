/*
 * Keeps a table of strings that the rest of a file refers to by index, and converts it to and from
 * its binary form. Add finds or appends a string through a hash map, while Get goes straight to
 * the deque. Read appends strings without touching the map and counts them in unindexed_; the next
 * Add brings the map up to date first.
 */
#include "assets/files/zub_string_cache.h"

#include <limits>
#include <vector>

#include "foundation/errors/errors.h"

namespace qor {

int ZubStringCache::Add(const std::string& value) {
    // Without this, a string that came in through Read would not be found and would be appended a
    // second time.
    if (unindexed_ != 0) IndexRead();
    auto it = stringIndices_.find(value);
    if (it != stringIndices_.end()) return it->second;
    if (strings_.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw InvalidOperationError("The string table is full.");
    }
    const int index = static_cast<int>(strings_.size());
    // The map key is a view of the string inside the deque, not of `value`, which may be gone
    // after the call.
    stringIndices_.emplace(strings_.emplace_back(value), index);
    return index;
}

const std::string& ZubStringCache::Get(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= strings_.size()) {
        throw OutOfRangeError("String index " + std::to_string(index) + " is outside the table of " +
                              std::to_string(strings_.size()) + " strings.");
    }
    return strings_[static_cast<std::size_t>(index)];
}

void ZubStringCache::Write(BinaryWriter& writer) const {
    writer.WriteInt32(static_cast<std::int32_t>(strings_.size()));
    for (const std::string& s : strings_) writer.WriteString(s);
}

// Low groups come first, and a set high bit means another byte follows. The bytes 0xAC 0x02 give
// 44 + (2 << 7) = 300.
std::int32_t ReadZubLength(BinaryReader& reader) {
    std::uint32_t v = 0;
    for (int i = 0; i < 5; ++i) {
        const std::uint8_t b = reader.ReadByte();
        // The fifth byte supplies bits 28 to 30, so 7 is its largest value. Anything above would
        // pass 2^31 - 1 or ask for a sixth byte.
        if (i == 4 && b > 0x07) break;
        v |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) return static_cast<std::int32_t>(v);
    }
    throw FormatError("String length takes more than 5 bytes or exceeds 2^31 - 1.");
}

void ZubStringCache::Read(BinaryReader& reader) {
    const std::int32_t count = reader.ReadInt32();
    if (count < 0) throw FormatError("Negative string count " + std::to_string(count) + ".");
    // Every string takes at least its one length byte.
    if (static_cast<std::size_t>(count) > reader.Remaining()) {
        throw EndOfStreamError("String count " + std::to_string(count) + " runs past the end of the file.");
    }
    // Strings gather here first, so a throw midway leaves strings_ and unindexed_ untouched.
    std::vector<std::string> read;
    read.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t n = ReadZubLength(reader);
        if (static_cast<std::size_t>(n) > reader.Remaining()) {
            throw EndOfStreamError("String length " + std::to_string(n) + " runs past the end of the file.");
        }
        auto bytes = reader.ReadBytes(static_cast<std::size_t>(n));
        read.emplace_back(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    // Readers only look strings up by index; the map is built when a string is added.
    for (std::string& s : read) strings_.push_back(std::move(s));
    // Adds to the count, since several reads may follow each other before the next Add.
    unindexed_ += read.size();
}

void ZubStringCache::IndexRead() {
    stringIndices_.reserve(strings_.size());
    // The unindexed strings are the last ones: with 5 strings and 3 unindexed, it covers indices 2
    // to 4. Assigning, where emplace would keep the old entry, lets the later index win.
    for (std::size_t i = strings_.size() - unindexed_; i < strings_.size(); ++i) {
        stringIndices_[strings_[i]] = static_cast<int>(i);
    }
    unindexed_ = 0;
}

}  // namespace qor
