#pragma once
// FOBB: an oriented box. No operation reads the axes; a caller that needs them
// writes them after construction.
#include "foundation/math/fix.h"
#include "foundation/math/fvector3.h"

namespace qor {

struct FOBB {
    FVector3 center;
    FVector3 extents;
    FVector3 xAxis;
    FVector3 yAxis;
    FVector3 zAxis;

    constexpr FOBB() = default;
    // The axes start at zero.
    constexpr FOBB(const FVector3& center_, const FVector3& size_) : center(center_), extents(size_ * fix::Half) {}

    constexpr FVector3 size() const { return extents * fix::Two; }
    constexpr void size(const FVector3& value) { extents = value * fix::Half; }
};

}  // namespace qor
