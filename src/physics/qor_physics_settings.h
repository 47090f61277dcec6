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

    // Throws engine::StoredFormatError naming the first refused field; the object
    // is then left with its defaults.
    void Read(std::span<const std::uint8_t> bytes) override;

    // The settings from the current resources, or fresh defaults after one logged
    // error when they are missing or refused. Never null.
    static engine::Handle<QorPhysicsSettings> Load();
};

}  // namespace qor
