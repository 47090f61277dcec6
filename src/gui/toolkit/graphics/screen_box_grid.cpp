/*
 * Sorts boxes into a uniform grid stored as flat arrays, so a lookup reads one cell's slice plus
 * the list of wide boxes. Build must run again whenever the boxes change, because lookups return
 * indices into the vector it was given. Cells are computed by the same Cell function for building
 * and for lookup, which is what keeps a point and its box in agreement.
 */
#include "gui/toolkit/graphics/screen_box_grid.h"

#include <algorithm>
#include <cmath>

namespace qor {

namespace {
// Boxes over more cells than this go to the list every point meets.
constexpr std::size_t kMaxCellsPerBox = 16;
constexpr std::size_t kMaxSide = 256;

// Negated so that a NaN edge also counts as empty.
bool Empty(const engine::ScreenBox& b) { return !(b.xMin <= b.xMax && b.yMin <= b.yMax); }
}  // namespace

std::size_t ScreenBoxGrid::Cell(float v, float min, double scale, std::size_t count) {
    // In double: the differences of finite floats neither overflow nor round across a cell edge unevenly.
    const double c = (static_cast<double>(v) - static_cast<double>(min)) * scale;
    // Also catches NaN and the zero scale of a flat axis, before the conversion to an unsigned
    // index.
    if (!(c > 0.0)) return 0;
    // The far edge would fall one past the end: with 4 columns over 0..100, 50 gives 2 but 100
    // gives 4, which becomes 3.
    return std::min(static_cast<std::size_t>(c), count - 1);
}

void ScreenBoxGrid::Build(const std::vector<engine::ScreenBox>& boxes) {
    columns_ = rows_ = 0;
    starts_.clear();
    indices_.clear();
    wide_.clear();
    bool any = false;
    for (const engine::ScreenBox& b : boxes) {
        if (Empty(b)) continue;
        if (!any) {
            xMin_ = b.xMin, yMin_ = b.yMin, xMax_ = b.xMax, yMax_ = b.yMax;
            any = true;
        }
        xMin_ = std::min(xMin_, b.xMin), yMin_ = std::min(yMin_, b.yMin);
        xMax_ = std::max(xMax_, b.xMax), yMax_ = std::max(yMax_, b.yMax);
    }
    // With no usable box, columns_ stays 0 and every lookup ends at once.
    if (!any) return;
    // Aims at about one cell per box: 10 boxes give a 4 by 4 grid. Empty boxes count here too.
    const auto side = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(boxes.size()))));
    columns_ = rows_ = std::clamp<std::size_t>(side, 1, kMaxSide);
    const double width = static_cast<double>(xMax_) - static_cast<double>(xMin_);
    const double height = static_cast<double>(yMax_) - static_cast<double>(yMin_);
    if (!(width > 0.0)) columns_ = 1;
    if (!(height > 0.0)) rows_ = 1;
    xScale_ = width > 0.0 ? static_cast<double>(columns_) / width : 0.0;
    yScale_ = height > 0.0 ? static_cast<double>(rows_) / height : 0.0;

    // Two passes over the boxes: count per cell, then place (ascending by construction).
    starts_.assign(columns_ * rows_ + 1, 0);
    const auto forCells = [this](const engine::ScreenBox& b, auto&& f) {
        const std::size_t c0 = Column(b.xMin), c1 = Column(b.xMax);
        const std::size_t r0 = Row(b.yMin), r1 = Row(b.yMax);
        // Rejected before f is called, so a wide box adds to no cell in either pass.
        if ((c1 - c0 + 1) * (r1 - r0 + 1) > kMaxCellsPerBox) return false;
        for (std::size_t r = r0; r <= r1; ++r) {
            for (std::size_t c = c0; c <= c1; ++c) f(r * columns_ + c);
        }
        return true;
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (Empty(boxes[i])) continue;
        // Counting one slot ahead lets the running sum yield start offsets: counts 2, 0, 3 become
        // 0, 2, 2, 5, and cell k owns starts_[k] up to starts_[k + 1].
        if (!forCells(boxes[i], [this](std::size_t cell) { ++starts_[cell + 1]; })) {
            wide_.push_back(static_cast<std::uint32_t>(i));
        }
    }
    for (std::size_t k = 1; k < starts_.size(); ++k) starts_[k] += starts_[k - 1];
    indices_.resize(starts_.back());
    std::vector<std::uint32_t>& next = fill_;
    // A separate copy is advanced while placing, since starts_ must keep the offsets for lookups.
    next.assign(starts_.begin(), starts_.end() - 1);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (Empty(boxes[i])) continue;
        // The result is ignored because wide boxes were already listed in the first pass. Going
        // through i in order keeps each cell ascending, which the merge in ForEachCandidate
        // depends on.
        forCells(boxes[i], [&](std::size_t cell) { indices_[next[cell]++] = static_cast<std::uint32_t>(i); });
    }
}

}  // namespace qor
