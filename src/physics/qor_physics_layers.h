#pragma once
// Physics layers, layer masks, the collision matrix and the layer settings.
// A layer is one bit; the matrix holds, per layer index, the layers a body on that
// layer collides with and reports events against. Rows are used as stored: the
// matrix is never made symmetric.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qor {

struct QorPhysicsLayer {
    std::int32_t value = 1;

    void Reset() { value = 1; }
    friend constexpr bool operator==(const QorPhysicsLayer&, const QorPhysicsLayer&) = default;
    constexpr std::int32_t GetHashCode() const { return value; }

    // The index of the highest set bit of `layer` read as unsigned; 0 for 0 and 1.
    static constexpr int LayerToIndex(std::int32_t layer) {
        std::uint32_t bits = static_cast<std::uint32_t>(layer);
        int index = 0;
        while (bits > 1) {
            bits >>= 1;
            ++index;
        }
        return index;
    }
    static constexpr std::int32_t IndexToLayer(int index) {
        return static_cast<std::int32_t>(std::uint32_t{1} << (static_cast<unsigned>(index) & 31u));
    }
};

struct QorPhysicsLayerMask {
    std::int32_t value = 0;

    void Reset() { value = 0; }
    constexpr bool Contains(QorPhysicsLayer layer) const { return (value & layer.value) != 0; }
    constexpr bool Contains(std::int32_t layer) const { return (value & layer) != 0; }
    constexpr void AddLayer(QorPhysicsLayer layer) { value |= layer.value; }
    constexpr void AddLayer(std::int32_t layer) { value |= layer; }
    constexpr void RemoveLayer(QorPhysicsLayer layer) { value &= ~layer.value; }
    constexpr void RemoveLayer(std::int32_t layer) { value &= ~layer; }
    friend constexpr bool operator==(const QorPhysicsLayerMask&, const QorPhysicsLayerMask&) = default;
};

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
