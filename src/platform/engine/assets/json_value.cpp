/*
 * Parses JSON bytes into a tree of library nodes and reads single nodes as checked types.
 * ExactNumbersSax builds the tree from the parser's events and stores each decimal numeral as its
 * text; JsonDocument owns the tree, and a TemplateValue is only a pointer into it. Readers test a
 * node's kind before taking its value, because the library's typed access throws on a mismatch.
 * Decimals become a double or a fix from the same stored text.
 */
#include "platform/engine/assets/json_value.h"

#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "foundation/math/fix_text.h"
#include "platform/engine/assets/json_value_internal.h"

namespace qor::engine {

namespace {

using json = nlohmann::json;

// Builds the document as json::parse does, but keeps each numeral with a fraction
// or an exponent as its text, so that it can be read exactly: a binary value,
// which no JSON text gives, holds the text's bytes.
class ExactNumbersSax final : public nlohmann::json_sax<json> {
public:
    explicit ExactNumbersSax(json& root) : root_(root) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    // A whole numeral too large for 64 bits also arrives here, such as 18446744073709551616, so it
    // becomes a decimal and not an integer.
    bool number_float(number_float_t, const string_t& text) override {
        return Add(json::binary(std::vector<std::uint8_t>(text.begin(), text.end())));
    }
    bool string(string_t& value) override { return Add(value); }
    bool binary(binary_t& value) override { return Add(json::binary(value)); }
    bool start_object(std::size_t) override { return Open(json::object()); }
    bool key(string_t& value) override {
        // One key is enough for any depth: its value's event comes next, and Put uses it before a
        // nested key can replace it.
        key_ = value;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // Returns where the value now lives, so that Open can keep the address. Adding to an array may
    // move its elements, but only the innermost open container grows, and none of its elements is
    // open then, so the addresses in open_ stay valid.
    json* Put(json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        json& top = *open_.back();
        if (top.is_array()) {
            top.push_back(std::move(value));
            return &top.back();
        }
        // A repeated key replaces the earlier value: {"a":1,"a":2} leaves 2.
        json& slot = top[key_];
        slot = std::move(value);
        return &slot;
    }
    bool Add(json value) {
        Put(std::move(value));
        return true;
    }
    bool Open(json value) {
        open_.push_back(Put(std::move(value)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    json& root_;
    std::vector<json*> open_;
    std::string key_;
};

const json& Node(const void* node) { return *static_cast<const json*>(node); }

}  // namespace

namespace detail_json {

std::string_view DecimalText(const json& v) {
    const auto& bytes = v.get_binary();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

bool Number(const json& v, double& out) {
    if (v.is_number_integer()) {
        // Read as signed, 18446744073709551615 would turn into -1.
        out = v.is_number_unsigned() ? static_cast<double>(v.get<std::uint64_t>())
                                     : static_cast<double>(v.get<std::int64_t>());
        return true;
    }
    if (!IsDecimal(v)) return false;
    const std::string_view text = DecimalText(v);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

}  // namespace detail_json

struct JsonDocument::Data {
    // Behind a pointer, the root keeps its address when the document is moved, so values taken
    // earlier stay valid with the new owner.
    json root;
};

JsonDocument::JsonDocument() : data_(std::make_unique<Data>()) {}
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

std::optional<JsonDocument> JsonDocument::Parse(std::span<const std::uint8_t> bytes) {
    JsonDocument doc;
    ExactNumbersSax sax(doc.data_->root);
    if (!json::sax_parse(bytes.begin(), bytes.end(), &sax)) return std::nullopt;
    return doc;
}

const void* JsonDocument::node() const { return &data_->root; }

TemplateValue::Kind TemplateValue::kind() const {
    const json& v = Node(node_);
    if (v.is_boolean()) return Kind::Boolean;
    if (v.is_number_integer()) return Kind::Integer;
    if (detail_json::IsDecimal(v)) return Kind::Decimal;
    if (v.is_string()) return Kind::Text;
    if (v.is_array()) return Kind::List;
    if (v.is_object()) return Kind::Object;
    return Kind::Null;
}

bool TemplateValue::boolean() const { return Node(node_).is_boolean() && Node(node_).get<bool>(); }

bool TemplateValue::IntegerIn(std::int64_t min, std::int64_t max, std::int64_t& out) const {
    const json& v = Node(node_);
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        // A negative max must be refused first: cast to unsigned, -1 would be the largest value
        // and let every u through.
        if (max < 0 || u > static_cast<std::uint64_t>(max)) return false;
        out = static_cast<std::int64_t>(u);
        return out >= min;
    }
    if (!v.is_number_integer()) return false;
    const std::int64_t i = v.get<std::int64_t>();
    if (i < min || i > max) return false;
    out = i;
    return true;
}

bool TemplateValue::Number(double& out) const { return detail_json::Number(Node(node_), out); }

// A decimal is handed over as its text and not as a double, since a value such as 0.1 has no exact
// double. On failure out keeps its old value.
bool TemplateValue::Fix(fix& out) const {
    const json& v = Node(node_);
    if (v.is_number_integer()) {
        std::int64_t i = 0;
        if (!IntegerIn(INT32_MIN, INT32_MAX, i)) return false;
        out = fix(static_cast<std::int32_t>(i));
        return true;
    }
    if (!detail_json::IsDecimal(v)) return false;
    fix value;
    if (!TryParseFix(detail_json::DecimalText(v), value)) return false;
    out = value;
    return true;
}

const std::string& TemplateValue::text() const {
    static const std::string none;
    const json& v = Node(node_);
    return v.is_string() ? v.get_ref<const std::string&>() : none;
}

std::size_t TemplateValue::size() const {
    const json& v = Node(node_);
    // The library reports size 1 for a scalar, which would look like one element.
    return v.is_array() || v.is_object() ? v.size() : 0;
}

// Only for lists, with i below size(): the library throws for an object or an index past the end.
TemplateValue TemplateValue::at(std::size_t i) const { return TemplateValue(&Node(node_).at(i)); }

void TemplateValue::ForEachMember(const std::function<void(const std::string& key, TemplateValue value)>& fn) const {
    const json& v = Node(node_);
    if (!v.is_object()) return;
    for (auto it = v.begin(); it != v.end(); ++it) fn(it.key(), TemplateValue(&it.value()));
}

}  // namespace qor::engine
