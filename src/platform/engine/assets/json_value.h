#pragma once
// Parsed JSON and one value of it, for readers that take a field by its kind:
// the object templates and the JSON resources share them. Every numeral with a
// fraction or an exponent keeps its text, so that a fix field reads it exactly.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "foundation/math/fix.h"

namespace qor::engine {

class JsonDocument;
class TemplateFields;

// One value of a document; valid while its document lives.
class TemplateValue {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Decimal, Text, List, Object };
    Kind kind() const;
    bool boolean() const;
    // A whole number from min to max; false for anything else.
    bool IntegerIn(std::int64_t min, std::int64_t max, std::int64_t& out) const;
    // A number as a double (a decimal as its nearest one); false for anything
    // else, also for a numeral past the double range.
    bool Number(double& out) const;
    // A number read exactly into fix; false for anything else or past its range.
    bool Fix(fix& out) const;
    // The empty text for anything but a text.
    const std::string& text() const;
    // The elements of a list or the members of an object; 0 for anything else.
    std::size_t size() const;
    TemplateValue at(std::size_t i) const;
    // Calls fn(key, value) for each member of an object, in key order.
    void ForEachMember(const std::function<void(const std::string& key, TemplateValue value)>& fn) const;

private:
    friend class JsonDocument;
    friend class TemplateFields;
    explicit TemplateValue(const void* node) : node_(node) {}
    const void* node_;
};

class JsonDocument {
public:
    // None when the bytes are not JSON.
    static std::optional<JsonDocument> Parse(std::span<const std::uint8_t> bytes);
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();
    // Valid while this document lives.
    TemplateValue root() const { return TemplateValue(node()); }
    // The library's own root node (json_value_internal.h).
    const void* node() const;

private:
    struct Data;
    JsonDocument();
    std::unique_ptr<Data> data_;
};

}  // namespace qor::engine
