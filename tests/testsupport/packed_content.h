#pragma once
// Builds packed definition, map and script-component content in the Lua library's
// tagged format (the default decoder's; see platform/qlua/qlua.h).
#include <cstdint>
#include <string>
#include <vector>

namespace qor::test {

struct PackedContent {
    std::vector<std::uint8_t> bytes;
    PackedContent& Tag(char t) {
        bytes.push_back(static_cast<std::uint8_t>(t));
        return *this;
    }
    PackedContent& U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    PackedContent& I64(std::int64_t v) {
        for (int i = 0; i < 8; ++i)
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * i)));
        return *this;
    }
    PackedContent& Str(const std::string& s, char tag = 's') {
        Tag(tag).U32(static_cast<std::uint32_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    PackedContent& Int(std::int64_t v) { return Tag('i').I64(v); }
    // A fix number, as its raw value (a template: the support links no maths).
    template <class F>
    PackedContent& Fix(F v) {
        return Tag('n').I64(v.RawValue());
    }
    PackedContent& Table(std::uint32_t n) { return Tag('t').U32(n); }
    // As a definition or map entry: format version, an empty header, the value.
    std::vector<std::uint8_t> Entry() const { return EntryOf(bytes); }
    static std::vector<std::uint8_t> EntryOf(const std::vector<std::uint8_t>& value) {
        std::vector<std::uint8_t> e = {1, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        e.insert(e.end(), value.begin(), value.end());
        return e;
    }
};

}  // namespace qor::test
