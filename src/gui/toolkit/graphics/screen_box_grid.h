#pragma once
// The boxes of a canvas's graphics on a grid of cells, so a point meets only
// the boxes of its cell instead of every box. A box lies in every cell it
// overlaps; boxes spanning many cells are kept in one list every point meets.
// Candidates come in the boxes' order, as a loop over all boxes would meet them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/base/math_types.h"
#include "platform/engine/canvas/rect_hit_cache.h"

namespace qor {

class ScreenBoxGrid {
public:
    // The boxes must be finite; empty ones are never candidates. Reuses its room.
    void Build(const std::vector<engine::ScreenBox>& boxes);
    // Calls f(index) for every box that may hold the point, ascending, while f
    // returns true; every box that holds it is among them.
    template <typename F>
    void ForEachCandidate(engine::Vector2 p, F&& f) const {
        if (columns_ == 0 || !(p.x >= xMin_ && p.x <= xMax_ && p.y >= yMin_ && p.y <= yMax_)) return;
        const std::size_t cell = Row(p.y) * columns_ + Column(p.x);
        const std::uint32_t* a = indices_.data() + starts_[cell];
        const std::uint32_t* aEnd = indices_.data() + starts_[cell + 1];
        const std::uint32_t* b = wide_.data();
        const std::uint32_t* bEnd = b + wide_.size();
        while (a != aEnd || b != bEnd) {
            const bool fromCell = b == bEnd || (a != aEnd && *a < *b);
            if (!f(fromCell ? *a++ : *b++)) return;
        }
    }

private:
    std::size_t Column(float x) const { return Cell(x, xMin_, xScale_, columns_); }
    std::size_t Row(float y) const { return Cell(y, yMin_, yScale_, rows_); }
    // Monotonic in v, so a box's first and last cells enclose every point of it.
    static std::size_t Cell(float v, float min, double scale, std::size_t count);

    float xMin_ = 0.0f, yMin_ = 0.0f, xMax_ = 0.0f, yMax_ = 0.0f;
    double xScale_ = 0.0, yScale_ = 0.0;
    std::size_t columns_ = 0, rows_ = 0;
    std::vector<std::uint32_t> starts_;   // per cell, into indices_; one more at the end
    std::vector<std::uint32_t> indices_;  // per cell, ascending
    std::vector<std::uint32_t> wide_;     // ascending
    std::vector<std::uint32_t> fill_;     // the build's next place per cell
};

}  // namespace qor
