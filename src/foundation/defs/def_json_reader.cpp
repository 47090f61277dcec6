#include "foundation/defs/def_json_reader.h"

#include <charconv>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/math/fix_text.h"

namespace qor {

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
    bool number_float(number_float_t, const string_t& text) override {
        return Add(json::binary(std::vector<std::uint8_t>(text.begin(), text.end())));
    }
    bool string(string_t& value) override { return Add(value); }
    bool binary(binary_t& value) override { return Add(json::binary(value)); }
    bool start_object(std::size_t) override { return Open(json::object()); }
    bool key(string_t& value) override {
        key_ = value;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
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

std::string_view DecimalText(const json& v) {
    const auto& bytes = v.get_binary();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

struct QorJsonDocument::Data {
    json root;
};

QorJsonDocument::QorJsonDocument() : data_(std::make_unique<Data>()) {}
QorJsonDocument::QorJsonDocument(QorJsonDocument&&) noexcept = default;
QorJsonDocument& QorJsonDocument::operator=(QorJsonDocument&&) noexcept = default;
QorJsonDocument::~QorJsonDocument() = default;

std::optional<QorJsonDocument> QorJsonDocument::Parse(std::span<const std::uint8_t> bytes) {
    QorJsonDocument doc;
    ExactNumbersSax sax(doc.data_->root);
    if (!json::sax_parse(bytes.begin(), bytes.end(), &sax)) return std::nullopt;
    return doc;
}

QorJsonValue QorJsonDocument::root() const { return QorJsonValue(&data_->root); }

QorJsonValue::Kind QorJsonValue::kind() const {
    const json& v = Node(node_);
    if (v.is_boolean()) return Kind::Boolean;
    if (v.is_number_integer()) return Kind::Integer;
    if (v.is_binary()) return Kind::Decimal;
    if (v.is_string()) return Kind::Text;
    if (v.is_array()) return Kind::List;
    if (v.is_object()) return Kind::Object;
    return Kind::Null;
}

bool QorJsonValue::boolean() const { return Node(node_).get<bool>(); }

bool QorJsonValue::IntegerIn(std::int64_t min, std::int64_t max, std::int64_t& out) const {
    const json& v = Node(node_);
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned()) {
        const std::uint64_t u = v.get<std::uint64_t>();
        if (max < 0 || u > static_cast<std::uint64_t>(max)) return false;
        out = static_cast<std::int64_t>(u);
        return out >= min;
    }
    const std::int64_t i = v.get<std::int64_t>();
    if (i < min || i > max) return false;
    out = i;
    return true;
}

bool QorJsonValue::Number(double& out) const {
    const json& v = Node(node_);
    if (v.is_number_integer()) {
        out = v.is_number_unsigned() ? static_cast<double>(v.get<std::uint64_t>())
                                     : static_cast<double>(v.get<std::int64_t>());
        return true;
    }
    if (!v.is_binary()) return false;
    const std::string_view text = DecimalText(v);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // A numeral past the double range is no number of any field.
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

bool QorJsonValue::Fix(fix& out) const {
    const json& v = Node(node_);
    if (v.is_number_integer()) {
        std::int64_t i = 0;
        if (!IntegerIn(INT32_MIN, INT32_MAX, i)) return false;
        out = fix(static_cast<std::int32_t>(i));
        return true;
    }
    if (!v.is_binary()) return false;
    fix value;
    if (!TryParseFix(DecimalText(v), value)) return false;
    out = value;
    return true;
}

const std::string& QorJsonValue::text() const { return Node(node_).get_ref<const std::string&>(); }

std::size_t QorJsonValue::size() const { return Node(node_).size(); }

QorJsonValue QorJsonValue::at(std::size_t i) const { return QorJsonValue(&Node(node_)[i]); }

void QorJsonValue::ForEachMember(const std::function<void(const std::string&, QorJsonValue)>& fn) const {
    for (const auto& item : Node(node_).items()) fn(item.key(), QorJsonValue(&item.value()));
}

namespace detail_json {

std::string IntegerWords(std::int64_t min, std::int64_t max) {
    if (min == INT32_MIN && max == INT32_MAX) return "a 32-bit integer";
    return "an integer from " + std::to_string(min) + " to " + std::to_string(max);
}

std::string ListWords(std::size_t count, bool upTo, std::string_view elements) {
    static constexpr std::string_view kSmall[] = {"", "one", "two", "three", "four"};
    std::string words = "a list of ";
    if (upTo) words += "at most ";
    if (count > 0) {
        words += count < std::size(kSmall) ? std::string(kSmall[count]) : std::to_string(count);
        words += ' ';
    }
    return words + std::string(elements);
}

std::string EnumWords(std::span<const std::string_view> names, std::span<const std::int64_t> values) {
    std::string words = "one of";
    for (std::size_t i = 0; i < names.size(); ++i) {
        words += (i == 0 ? " " : ", ") + std::string(names[i]) + " (" + std::to_string(values[i]) + ")";
    }
    return words;
}

}  // namespace detail_json

}  // namespace qor
