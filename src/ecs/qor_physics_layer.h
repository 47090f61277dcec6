#pragma once
// Physics layers, layer masks and collider shapes: values that components and
// definitions hold, below the physics that uses them. A layer is one bit.
#include <cstdint>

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

enum class QorColliderType : std::int32_t { Box = 0, Point = 1 };

}  // namespace qor
