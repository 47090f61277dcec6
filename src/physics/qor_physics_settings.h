#pragma once
// The physics settings: a data asset of the engine's resources loaded by name
// "QorPhysicsSettings" (JSON: an object of field names and values). A file that is
// not valid, or any field of the wrong kind or range, is refused whole: loading
// reports one error naming the file and the field, and the defaults set here hold.
//
//   {"treeDefaultCapacity": 128, "aabbExtents": 0.1, "aabbMultiplier": 2,
//    "gravity": [0, -20, 0],
//    "layerSettings": {"layers": ["Default", "", ...],             up to 32 names
//                      "collisionMatrix": [1, 0, ...],             exactly 32 row masks
//                      "debugDrawLayerMask": 0}}
//
// Numbers with a fraction or an exponent are read exactly from their text, to the
// nearest raw value: 0.1 gives fix::EN1.
#include <cstdint>
#include <span>

#include "foundation/defs/def_json_reader.h"
#include "foundation/math/fix.h"
#include "foundation/math/fvector3.h"
#include "physics/qor_physics_layers.h"
#include "platform/engine/assets/resources.h"

namespace qor {

class QorPhysicsSettings : public engine::DataAsset {
public:
    static constexpr const char* assetName = "QorPhysicsSettings";
    static constexpr const char* path = "Assets/Brannoc/Qor/Resources/QorPhysicsSettings.asset";

    // Initial node capacity of the bounding-volume tree; at least 1.
    std::int32_t treeDefaultCapacity = 128;
    // Margin added on every side of a box stored in the tree.
    fix aabbExtents = fix::EN1;
    // Factor applied to a displacement when a moving box's tree box is predicted.
    fix aabbMultiplier = fix::Two;
    FVector3 gravity{fix::Zero, fix(-20), fix::Zero};
    QorPhysicsLayerSettings layerSettings;

    QorPhysicsSettings() : DataAsset(assetName) {}

    // Throws FormatError naming the first refused field; the object
    // is then left with its defaults.
    void Read(std::span<const std::uint8_t> bytes) override;

    // The settings from the current resources, or fresh defaults after one logged
    // error when they are missing or refused. Never null.
    static engine::Handle<QorPhysicsSettings> Load();
};

}  // namespace qor

// The stored forms of the fields that are stored as plain values.
template <>
struct qor::QorJsonForm<qor::FVector3> {
    using Stored = std::array<fix, 3>;
    static FVector3 From(const Stored& s) { return {s[0], s[1], s[2]}; }
};
template <>
struct qor::QorJsonForm<qor::QorLayerEntry> {
    using Stored = std::string;
    static constexpr std::string_view plural = "names";
    static QorLayerEntry From(const Stored& s) { return {s}; }
};
// A layer mask is a bit set: any 32-bit pattern, also written unsigned.
template <>
struct qor::QorJsonForm<qor::QorPhysicsLayerMask> {
    using Stored = std::int64_t;
    static constexpr mark::Range range{INT32_MIN, UINT32_MAX, "a layer mask"};
    static constexpr std::string_view plural = "layer masks";
    static QorPhysicsLayerMask From(Stored s) { return {static_cast<std::int32_t>(static_cast<std::uint32_t>(s))}; }
};
template <>
struct qor::QorJsonForm<qor::QorCollisionMatrix> {
    using Stored = std::array<QorPhysicsLayerMask, QorCollisionMatrix::kLayerCount>;
    static QorCollisionMatrix From(const Stored& s) {
        QorCollisionMatrix m;
        m.collisionMasks = s;
        return m;
    }
};
QOR_DEF(qor::QorPhysicsLayerSettings, "QorPhysicsLayerSettings", void, QOR_FIELD(layers, qor::mark::upTo),
        QOR_FIELD(collisionMatrix), QOR_FIELD(debugDrawLayerMask));
QOR_DEF(qor::QorPhysicsSettings, "QorPhysicsSettings", void,
        QOR_FIELD(treeDefaultCapacity, qor::mark::Range{1, INT32_MAX, "an integer from 1"}), QOR_FIELD(aabbExtents),
        QOR_FIELD(aabbMultiplier), QOR_FIELD(gravity), QOR_FIELD(layerSettings));
