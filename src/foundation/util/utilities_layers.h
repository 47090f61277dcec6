#pragma once
// The engine's render layer and sorting layer as carried by components.
#include <cstdint>

namespace qor {

struct QorRenderLayer {
    std::int32_t layer = 0;

    QorRenderLayer() = default;
    explicit QorRenderLayer(std::int32_t value) : layer(value) {}
    void Reset() { layer = 0; }
    friend bool operator==(const QorRenderLayer&, const QorRenderLayer&) = default;
};

struct QorSortingLayer {
    std::int32_t id = 0;

    QorSortingLayer() = default;
    explicit QorSortingLayer(std::int32_t value) : id(value) {}
    friend bool operator==(const QorSortingLayer&, const QorSortingLayer&) = default;
};

}  // namespace qor
