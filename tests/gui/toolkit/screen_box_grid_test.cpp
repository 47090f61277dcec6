#include "gui/toolkit/graphics/screen_box_grid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace qor {
namespace {

std::vector<std::uint32_t> Candidates(const ScreenBoxGrid& grid, engine::Vector2 p) {
    std::vector<std::uint32_t> out;
    grid.ForEachCandidate(p, [&out](std::uint32_t i) {
        out.push_back(i);
        return true;
    });
    return out;
}

// Catches a box missing from the cell of a point it holds (a cell edge, the
// far edge of the grid, a box wider than the cell limit), candidates out of
// the boxes' order or repeated, and empty boxes offered.
TEST(ScreenBoxGridTest, EveryHoldingBoxIsACandidateInOrder) {
    std::vector<engine::ScreenBox> boxes;
    std::uint32_t seed = 12345;
    const auto next = [&seed](float range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * range;
    };
    for (int i = 0; i < 300; ++i) {
        const float x = next(1000), y = next(600);
        const float w = i % 10 == 0 ? next(900) : next(40), h = i % 7 == 0 ? 0.0f : next(40);
        boxes.push_back({x, y, x + w, y + h});
    }
    boxes.push_back({-1e30f, -1e30f, 1e30f, 1e30f});  // over every cell
    boxes.push_back({5, 5, 4, 6});                    // empty
    boxes.push_back({1000, 600, 1000, 600});          // a single point at the far corner
    ScreenBoxGrid grid;
    grid.Build(boxes);
    std::vector<engine::Vector2> points{{1000, 600}, {5, 5}, {0, 0}, {-1e30f, 0}, {1e30f, 1e30f}};
    for (int i = 0; i < 2000; ++i) points.push_back({next(1100) - 50, next(700) - 50});
    for (const engine::ScreenBox& b : boxes) points.push_back({b.xMax, b.yMin});
    for (const engine::Vector2 p : points) {
        const std::vector<std::uint32_t> found = Candidates(grid, p);
        for (std::size_t k = 1; k < found.size(); ++k) ASSERT_LT(found[k - 1], found[k]) << p.x << ", " << p.y;
        std::size_t k = 0;
        for (std::uint32_t i = 0; i < boxes.size(); ++i) {
            while (k < found.size() && found[k] < i) ++k;
            const bool offered = k < found.size() && found[k] == i;
            ASSERT_TRUE(offered || !boxes[i].Contains(p)) << i << " at " << p.x << ", " << p.y;
            ASSERT_FALSE(offered && i == boxes.size() - 2);
        }
    }
    // Stopping ends the walk.
    int calls = 0;
    grid.ForEachCandidate({500, 300}, [&calls](std::uint32_t) { return ++calls < 1; });
    EXPECT_EQ(calls, 1);
}

// Catches a grid of only empty boxes or none, or of boxes without extent,
// offering anything or failing to offer the one box at its point.
TEST(ScreenBoxGridTest, DegenerateSets) {
    ScreenBoxGrid grid;
    grid.Build({});
    EXPECT_TRUE(Candidates(grid, {0, 0}).empty());
    grid.Build({{3, 3, 2, 2}});
    EXPECT_TRUE(Candidates(grid, {2.5f, 2.5f}).empty());
    grid.Build({{7, 7, 7, 7}, {7, 7, 7, 7}});
    EXPECT_EQ(Candidates(grid, {7, 7}), (std::vector<std::uint32_t>{0, 1}));
    EXPECT_TRUE(Candidates(grid, {7, 7.5f}).empty());
}

}  // namespace
}  // namespace qor
