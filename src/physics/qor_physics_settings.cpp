#include "physics/qor_physics_settings.h"

#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/log/qor_logger.h"
#include "foundation/math/fix_text.h"
#include "platform/engine/base/engine_error.h"

namespace qor {

namespace {

using json = nlohmann::json;

[[noreturn]] void Refuse(const std::string& field, const std::string& expected) {
    throw engine::StoredFormatError("field '" + field + "' is not " + expected + ".");
}

std::int32_t ReadInt(const json& v, const std::string& field, std::int64_t min) {
    if (!v.is_number_integer()) Refuse(field, "an integer");
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX)) {
        Refuse(field, "a 32-bit integer");
    }
    const std::int64_t i = v.get<std::int64_t>();
    if (i < min || i > INT32_MAX) Refuse(field, "an integer from " + std::to_string(min));
    return static_cast<std::int32_t>(i);
}

// A layer mask is a bit set: any 32-bit pattern, also written unsigned.
std::int32_t ReadMask(const json& v, const std::string& field) {
    if (!v.is_number_integer()) Refuse(field, "a layer mask");
    if (v.is_number_unsigned()) {
        const std::uint64_t u = v.get<std::uint64_t>();
        if (u > UINT32_MAX) Refuse(field, "a 32-bit layer mask");
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(u));
    }
    const std::int64_t i = v.get<std::int64_t>();
    if (i < INT32_MIN || i > INT32_MAX) Refuse(field, "a 32-bit layer mask");
    return static_cast<std::int32_t>(i);
}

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

fix ReadFix(const json& v, const std::string& field) {
    if (v.is_number_integer()) {
        const bool inRange = v.is_number_unsigned()
                                 ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX)
                                 : v.get<std::int64_t>() >= INT32_MIN && v.get<std::int64_t>() <= INT32_MAX;
        if (!inRange) Refuse(field, "a number of the fix range");
        return fix(static_cast<std::int32_t>(v.get<std::int64_t>()));
    }
    // Decimal text reads exactly, to the nearest raw value.
    fix value;
    if (!v.is_binary()) Refuse(field, "a number of the fix range");
    const auto& text = v.get_binary();
    if (!TryParseFix(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), value)) {
        Refuse(field, "a number of the fix range");
    }
    return value;
}

FVector3 ReadVector(const json& v, const std::string& field) {
    if (!v.is_array() || v.size() != 3) Refuse(field, "a list of three numbers");
    return {ReadFix(v[0], field + "[0]"), ReadFix(v[1], field + "[1]"), ReadFix(v[2], field + "[2]")};
}

void ReadLayerSettings(QorPhysicsLayerSettings& s, const json& v, const std::string& field) {
    if (!v.is_object()) Refuse(field, "an object");
    for (const auto& item : v.items()) {
        const std::string at = field + "." + item.key();
        const json& x = item.value();
        if (item.key() == "layers") {
            if (!x.is_array() || x.size() > s.layers.size()) Refuse(at, "a list of at most 32 names");
            for (std::size_t i = 0; i < x.size(); ++i) {
                if (!x[i].is_string()) Refuse(at + "[" + std::to_string(i) + "]", "a string");
                s.layers[i].name = x[i].get<std::string>();
            }
        } else if (item.key() == "collisionMatrix") {
            if (!x.is_array() || x.size() != s.collisionMatrix.collisionMasks.size()) {
                Refuse(at, "a list of 32 layer masks");
            }
            for (std::size_t i = 0; i < x.size(); ++i) {
                s.collisionMatrix.collisionMasks[i].value = ReadMask(x[i], at + "[" + std::to_string(i) + "]");
            }
        } else if (item.key() == "debugDrawLayerMask") {
            s.debugDrawLayerMask.value = ReadMask(x, at);
        } else {
            Refuse(at, "a known field");
        }
    }
}

}  // namespace

void QorPhysicsSettings::Read(std::span<const std::uint8_t> bytes) {
    json data;
    ExactNumbersSax sax(data);
    if (!json::sax_parse(bytes.begin(), bytes.end(), &sax))
        throw engine::StoredFormatError("the data is not valid JSON.");
    if (!data.is_object()) throw engine::StoredFormatError("the data is not an object of fields.");
    // Read into a copy so that a refused file leaves every default in place.
    QorPhysicsSettings read;
    for (const auto& item : data.items()) {
        const std::string& key = item.key();
        const json& v = item.value();
        if (key == "treeDefaultCapacity") {
            read.treeDefaultCapacity = ReadInt(v, key, 1);
        } else if (key == "aabbExtents") {
            read.aabbExtents = ReadFix(v, key);
        } else if (key == "aabbMultiplier") {
            read.aabbMultiplier = ReadFix(v, key);
        } else if (key == "gravity") {
            read.gravity = ReadVector(v, key);
        } else if (key == "layerSettings") {
            ReadLayerSettings(read.layerSettings, v, key);
        } else {
            Refuse(key, "a known field");
        }
    }
    treeDefaultCapacity = read.treeDefaultCapacity;
    aabbExtents = read.aabbExtents;
    aabbMultiplier = read.aabbMultiplier;
    gravity = read.gravity;
    layerSettings = read.layerSettings;
}

engine::Handle<QorPhysicsSettings> QorPhysicsSettings::Load() {
    engine::Handle<QorPhysicsSettings> loaded;
    try {
        if (engine::Resources* resources = engine::Resources::current()) {
            loaded = resources->Load<QorPhysicsSettings>(assetName);
        }
        if (!loaded) {
            QorLogger::Error({"QOR", "Physics"}, "Cannot find physics settings '{0}'; the defaults are used.",
                             assetName);
        }
    } catch (const engine::EngineError& e) {
        QorLogger::Error({"QOR", "Physics"}, "Physics settings '{0}' refused: {1} The defaults are used.", assetName,
                         e.what());
        loaded = nullptr;
    }
    if (!loaded) loaded = engine::Handle<QorPhysicsSettings>::Make();
    return loaded;
}

}  // namespace qor
