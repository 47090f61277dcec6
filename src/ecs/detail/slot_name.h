#pragma once
// An entity slot's name in 16 bytes: absent, short (kept in place) or long (kept on
// the heap). A table of a million slots then holds 16 MB of names rather than the
// 40 MB that an optional string takes, and most names are short.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace qor::detail {

class SlotName {
public:
    SlotName() = default;
    ~SlotName() { Drop(); }
    SlotName(const SlotName&) = delete;
    SlotName& operator=(const SlotName&) = delete;

    // Copies the name: a creation's name goes in without a string made for it.
    SlotName& operator=(std::optional<std::string_view> name) {
        Drop();
        Set(name);
        return *this;
    }

    bool present() const { return tag_ != kAbsent; }
    // The name, or an empty view when absent.
    std::string_view view() const {
        if (tag_ == kLong) return *Long();
        if (tag_ == kAbsent) return {};
        return {bytes_, static_cast<std::size_t>(tag_ - kShort)};
    }
    std::optional<std::string> value() const {
        if (!present()) return std::nullopt;
        return std::string(view());
    }

private:
    static constexpr std::uint8_t kAbsent = 0;
    static constexpr std::uint8_t kShort = 1;  // kShort + length, up to kShortMax characters
    static constexpr std::uint8_t kLong = 0xff;
    static constexpr std::size_t kShortMax = 15;

    void Set(std::optional<std::string_view> name) {
        if (!name) {
            tag_ = kAbsent;
        } else if (name->size() <= kShortMax) {
            CopyShort(name->data(), name->size());
            tag_ = static_cast<std::uint8_t>(kShort + name->size());
        } else {
            const auto* held = new std::string(*name);
            std::memcpy(bytes_, &held, sizeof held);
            tag_ = kLong;
        }
    }
    // Up to kShortMax bytes in two fixed-size copies that may overlap, where a copy
    // of variable length would be a call: names are copied at every creation.
    void CopyShort(const char* from, std::size_t size) {
        if (size >= 8) {
            std::memcpy(bytes_, from, 8);
            std::memcpy(bytes_ + size - 8, from + size - 8, 8);
        } else if (size >= 4) {
            std::memcpy(bytes_, from, 4);
            std::memcpy(bytes_ + size - 4, from + size - 4, 4);
        } else {
            for (std::size_t i = 0; i < size; ++i) bytes_[i] = from[i];
        }
    }
    void Drop() {
        if (tag_ == kLong) delete Long();
        tag_ = kAbsent;
    }

    // The long form keeps its string's address in the first bytes.
    const std::string* Long() const {
        const std::string* held = nullptr;
        std::memcpy(&held, bytes_, sizeof held);
        return held;
    }

    char bytes_[kShortMax];
    std::uint8_t tag_ = kAbsent;
};

static_assert(sizeof(SlotName) == 16);

}  // namespace qor::detail
