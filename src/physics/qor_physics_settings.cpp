#include "physics/qor_physics_settings.h"

#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/log/qor_logger.h"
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

fix ReadFix(const json& v, const std::string& field) {
    const double d = v.is_number() ? v.get<double>() : 0.0;
    if (!v.is_number() || !(d >= -2147483648.0 && d < 2147483648.0) || !(static_cast<float>(d) < 2147483648.0f)) {
        Refuse(field, "a number of the fix range");
    }
    // Whole numbers are exact; others take the single-precision conversion.
    if (v.is_number_integer()) return fix(static_cast<std::int32_t>(v.get<std::int64_t>()));
    return fix::FromFloat(static_cast<float>(d));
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
    const json data = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (data.is_discarded()) throw engine::StoredFormatError("the data is not valid JSON.");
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
