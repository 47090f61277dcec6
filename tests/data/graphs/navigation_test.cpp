#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/graphs/navigation.h"
#include "foundation/errors/errors.h"

namespace qor {
namespace {

// Catches a default build setting that differs from the tools' defaults.
TEST(Navigation, DefaultBuildSettings) {
    const QorNavMeshBuildSettings s;
    EXPECT_EQ(
        std::vector<float>({s.cellSize, s.cellHeight, s.agentHeight, s.agentRadius, s.agentMaxClimb, s.agentMaxSlope}),
        std::vector<float>({0.3f, 0.2f, 2.0f, 0.6f, 0.9f, 45.0f}));
}

// Catches the call or its 90008-byte record read wrongly end to end.
TEST(Navigation, BuildsAndConvertsTheDebugRecord) {
    QorRecastInputGeom geom;
    geom.verts = {0, 0, 0, 1, 0, 0, 0, 0, 1.5f};
    geom.tris = {0, 1, 2};
    geom.triAreas = {63};
    std::vector<std::uint8_t> data;
    QorNavMeshDebugInfo info;
    ASSERT_TRUE(QorNavigationLib::qor_generate_nav_data(geom, QorRecastBuildSettings{}, data, info));
    EXPECT_EQ(info.vertCount, 3);
    EXPECT_EQ(info.triCount, 1);
    EXPECT_EQ(info.verts[8], fix(1.5));
    EXPECT_EQ(info.tris, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(std::string(data.begin(), data.begin() + 4), "QNAV");
    QorNavigationLib::qor_free_nav_data();
    QorNavigationLib::qor_free_nav_data();

    geom.tris = {0, 1, 3};  // an index past the vertices: the builder refuses it
    EXPECT_FALSE(QorNavigationLib::qor_generate_nav_data(geom, QorRecastBuildSettings{}, data, info));
    geom.tris = {0, 1, 2};
    geom.offMeshConnections.resize(257);
    EXPECT_THROW(QorNavigationLib::qor_generate_nav_data(geom, QorRecastBuildSettings{}, data, info), ArgumentError);
}

// Catches a debug record read past its end or trusted for counts past the limits.
TEST(Navigation, DebugRecordCountsAreBounded) {
    std::vector<std::uint8_t> record(QorNavigationLib::DebugRecordSize, 0);
    auto put = [&](std::size_t at, std::int32_t v) { std::memcpy(record.data() + at, &v, 4); };
    const std::size_t vertCountAt = 72000;
    const std::size_t triCountAt = 90004;
    put(vertCountAt, 3);
    put(triCountAt, 1);
    EXPECT_EQ(QorNavigationLib::ConvertDebugRecord(record).verts.size(), 9u);
    struct Case {
        std::int32_t verts;
        std::int32_t tris;
    };
    for (const Case c : {Case{3001, 1}, Case{-1, 1}, Case{3, 1501}, Case{3, -5}}) {
        put(vertCountAt, c.verts);
        put(triCountAt, c.tris);
        EXPECT_THROW(QorNavigationLib::ConvertDebugRecord(record), FormatError) << c.verts << " " << c.tris;
    }
    put(vertCountAt, 3000);
    put(triCountAt, 1500);
    EXPECT_EQ(QorNavigationLib::ConvertDebugRecord(record).tris.size(), 4500u);
    record.pop_back();
    EXPECT_THROW(QorNavigationLib::ConvertDebugRecord(record), FormatError);
}

}  // namespace
}  // namespace qor
