#pragma once
// Navigation-mesh records and the native builder's two entry points. Building
// serves the making of map data; nothing in a run calls it.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/math/fix.h"

namespace qor {

class QorNavMeshBuildSettings {
public:
    float cellSize = 0.3f;
    float cellHeight = 0.2f;
    float agentHeight = 2.0f;
    float agentRadius = 0.6f;
    float agentMaxClimb = 0.9f;
    float agentMaxSlope = 45.0f;  // degrees
};

// The navigation data a map holds.
struct QorNavData {
    std::vector<std::uint8_t> navMeshData;
    QorNavMeshBuildSettings navMeshBuildSettings;
};

// The parameters of the navigation-mesh builder.
struct QorRecastBuildSettings {
    float cellSize = 0, cellHeight = 0, agentHeight = 0, agentRadius = 0, agentMaxClimb = 0, agentMaxSlope = 0;
    float regionMinSize = 0, regionMergeSize = 0, edgeMaxLen = 0, edgeMaxError = 0, vertsPerPoly = 0,
          detailSampleDist = 0, detailSampleMaxError = 0;
    bool filterLowHangingObstacles = false, filterLedgeSpans = false, filterWalkableLowHeightSpans = false;
};

struct QorOffMeshConnection {
    std::array<float, 6> verts{};
    float rad = 0;
    std::uint8_t dir = 0;
    std::uint8_t area = 0;
    std::uint16_t flags = 0;
    std::uint32_t id = 0;
};

// The geometry: 3 floats per vertex, 3 indices and one area per triangle.
struct QorRecastInputGeom {
    static constexpr std::size_t MAX_OFFMESH_CONNECTIONS = 256;
    std::vector<float> verts;
    std::vector<std::int32_t> tris;
    std::vector<std::uint8_t> triAreas;
    std::array<float, 3> meshBMin{};
    std::array<float, 3> meshBMax{};
    std::vector<QorOffMeshConnection> offMeshConnections;
    std::int32_t vertCount() const { return static_cast<std::int32_t>(verts.size() / 3); }
    std::int32_t triCount() const { return static_cast<std::int32_t>(tris.size() / 3); }
};

struct QorNavMeshDebugInfo {
    static constexpr std::int32_t MAX_VERTEX_COUNT = 3000;
    static constexpr std::int32_t MAX_TRIANGLE_COUNT = 1500;
    std::vector<fix> verts;  // 3 per vertex
    std::int32_t vertCount = 0;
    std::vector<std::int32_t> tris;  // 3 per triangle
    std::int32_t triCount = 0;
};

class QorNavigationLib {
public:
    static constexpr std::size_t DebugRecordSize = 90008;
    // Builds through the native library; false when it fails. ArgumentError for
    // geometry the native record cannot hold (more than 256 off-mesh
    // connections, or lists whose lengths disagree), refused before the call.
    static bool qor_generate_nav_data(const QorRecastInputGeom& geom, const QorRecastBuildSettings& settings,
                                      std::vector<std::uint8_t>& navData, QorNavMeshDebugInfo& debugInfo);
    static void qor_free_nav_data();
    // Reads a native debug record (DebugRecordSize bytes); FormatError for a
    // short record or counts past the limits.
    static QorNavMeshDebugInfo ConvertDebugRecord(std::span<const std::uint8_t> record);
};

}  // namespace qor
