#pragma once
// The collision matrix and the layer settings. The matrix holds, per layer
// index, the layers a body on that layer collides with and reports events
// against. Rows are used as stored: the matrix is never made symmetric.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ecs/qor_physics_layer.h"

namespace qor {

class QorCollisionMatrix {
public:
    static constexpr int kLayerCount = 32;
    std::array<QorPhysicsLayerMask, kLayerCount> collisionMasks{};

    // The row of the layer's index.
    QorPhysicsLayerMask GetCollisionMask(QorPhysicsLayer layer) const {
        return collisionMasks[static_cast<std::size_t>(QorPhysicsLayer::LayerToIndex(layer.value))];
    }
};

struct QorLayerEntry {
    std::string name;
};

class QorPhysicsLayerSettings {
public:
    static constexpr const char* defaultLayerName = "Default";

    std::array<QorLayerEntry, QorCollisionMatrix::kLayerCount> layers{};
    QorCollisionMatrix collisionMatrix;
    // The layers whose colliders the debug drawing shows.
    QorPhysicsLayerMask debugDrawLayerMask;

    QorPhysicsLayerSettings() { layers[0].name = defaultLayerName; }

    // Valid while the settings live.
    const std::string& LayerToName(QorPhysicsLayer layer) const {
        return layers[static_cast<std::size_t>(QorPhysicsLayer::LayerToIndex(layer.value))].name;
    }
    // 1 << the first index whose name equals `name`; 0 when none does.
    std::int32_t NameToLayer(std::string_view name) const {
        for (std::size_t i = 0; i < layers.size(); ++i) {
            if (layers[i].name == name) return QorPhysicsLayer::IndexToLayer(static_cast<int>(i));
        }
        return 0;
    }
};

}  // namespace qor
