/*
 * Passes C++ geometry and settings to the native mesh builder and turns its fixed-layout debug
 * record into vectors. qor_generate_nav_data checks the list lengths, fills a native input record,
 * calls the builder, copies the mesh bytes out and hands the debug record to ConvertDebugRecord.
 * That method can also be called alone, so it checks the size and both counts itself. Releasing
 * the native side's data is a separate call, which building does not make.
 */
#include "data/graphs/navigation.h"

#include <cstring>
#include <memory>

#include "foundation/errors/errors.h"
#include "platform/qlua/qlua.h"

namespace qor {
namespace {

// Copies with memcpy because an offset into a byte span need not be aligned for T. There is no
// bounds check: callers make sure that offset + sizeof(T) lies within the span. Bytes are read in
// the machine's own order.
template <typename T>
T At(std::span<const std::uint8_t> bytes, std::size_t offset) {
    T v;
    std::memcpy(&v, bytes.data() + offset, sizeof(T));
    return v;
}

}  // namespace

QorNavMeshDebugInfo QorNavigationLib::ConvertDebugRecord(std::span<const std::uint8_t> record) {
    if (record.size() < DebugRecordSize)
        throw FormatError("The navigation debug record holds " + std::to_string(record.size()) + " bytes, not " +
                          std::to_string(DebugRecordSize) + ".");
    // Each count follows its full-size array, however few entries are in use. Vertices take 8 * 3
    // * 3000 = 72000 bytes, so their count is at 72000 and the triangles start at 72004; these
    // take 4 * 3 * 1500 = 18000 bytes, which puts their count at 90004 and the end at 90008, the
    // DebugRecordSize.
    constexpr std::size_t vertCountAt = sizeof(std::int64_t) * 3 * QorNavMeshDebugInfo::MAX_VERTEX_COUNT;
    constexpr std::size_t trisAt = vertCountAt + 4;
    constexpr std::size_t triCountAt = trisAt + sizeof(std::int32_t) * 3 * QorNavMeshDebugInfo::MAX_TRIANGLE_COUNT;
    QorNavMeshDebugInfo info;
    info.vertCount = At<std::int32_t>(record, vertCountAt);
    info.triCount = At<std::int32_t>(record, triCountAt);
    // Both counts are checked before they size a reserve or bound a loop; a larger one would read
    // past its array.
    if (info.vertCount < 0 || info.vertCount > QorNavMeshDebugInfo::MAX_VERTEX_COUNT)
        throw FormatError("The navigation debug record's vertex count " + std::to_string(info.vertCount) +
                          " is outside 0.." + std::to_string(QorNavMeshDebugInfo::MAX_VERTEX_COUNT) + ".");
    if (info.triCount < 0 || info.triCount > QorNavMeshDebugInfo::MAX_TRIANGLE_COUNT)
        throw FormatError("The navigation debug record's triangle count " + std::to_string(info.triCount) +
                          " is outside 0.." + std::to_string(QorNavMeshDebugInfo::MAX_TRIANGLE_COUNT) + ".");
    const auto nv = static_cast<std::size_t>(info.vertCount) * 3;
    const auto nt = static_cast<std::size_t>(info.triCount) * 3;
    info.verts.reserve(nv);
    for (std::size_t i = 0; i < nv; ++i) info.verts.push_back(fix::FromRaw(At<std::int64_t>(record, i * 8)));
    info.tris.reserve(nt);
    for (std::size_t i = 0; i < nt; ++i) info.tris.push_back(At<std::int32_t>(record, trisAt + i * 4));
    return info;
}

bool QorNavigationLib::qor_generate_nav_data(const QorRecastInputGeom& geom, const QorRecastBuildSettings& settings,
                                             std::vector<std::uint8_t>& navData, QorNavMeshDebugInfo& debugInfo) {
    if (geom.offMeshConnections.size() > QorRecastInputGeom::MAX_OFFMESH_CONNECTIONS)
        throw ArgumentError("The geometry has " + std::to_string(geom.offMeshConnections.size()) +
                            " off-mesh connections; at most 256 fit.");
    // Twelve indices make 4 triangles and so need exactly 4 areas.
    if (geom.verts.size() % 3 != 0 || geom.tris.size() % 3 != 0 ||
        geom.triAreas.size() != static_cast<std::size_t>(geom.triCount()))
        throw ArgumentError("The geometry's vertex, triangle and area lists do not agree.");
    // The native records are large: on the heap, zeroed.
    auto in = std::make_unique<qor_recast_input_geom>();
    std::memset(in.get(), 0, sizeof(*in));
    // These pointers borrow the caller's vectors, so geom must stay unchanged until the native
    // call returns.
    in->verts = geom.verts.data();
    in->tris = geom.tris.data();
    in->triAreas = geom.triAreas.data();
    in->vertCount = geom.vertCount();
    in->triCount = geom.triCount();
    std::memcpy(in->meshBMin, geom.meshBMin.data(), sizeof(in->meshBMin));
    std::memcpy(in->meshBMax, geom.meshBMax.data(), sizeof(in->meshBMax));
    for (std::size_t i = 0; i < geom.offMeshConnections.size(); ++i) {
        const auto& c = geom.offMeshConnections[i];
        // Connections lie end to end, six floats each: connection 2 starts at float 12.
        std::memcpy(in->offMeshConVerts + i * 6, c.verts.data(), sizeof(float) * 6);
        in->offMeshConRads[i] = c.rad;
        in->offMeshConDirs[i] = c.dir;
        in->offMeshConAreas[i] = c.area;
        in->offMeshConFlags[i] = c.flags;
        in->offMeshConId[i] = c.id;
    }
    in->offMeshConCount = static_cast<std::uint32_t>(geom.offMeshConnections.size());
    // The values are matched by position, so their order must follow the native struct's fields.
    const qor_recast_build_settings s{settings.cellSize,
                                      settings.cellHeight,
                                      settings.agentHeight,
                                      settings.agentRadius,
                                      settings.agentMaxClimb,
                                      settings.agentMaxSlope,
                                      settings.regionMinSize,
                                      settings.regionMergeSize,
                                      settings.edgeMaxLen,
                                      settings.edgeMaxError,
                                      settings.vertsPerPoly,
                                      settings.detailSampleDist,
                                      settings.detailSampleMaxError,
                                      settings.filterLowHangingObstacles,
                                      settings.filterLedgeSpans,
                                      settings.filterWalkableLowHeightSpans};
    auto record = std::make_unique<qor_nav_mesh_debug_record>();
    const std::uint8_t* data = nullptr;
    std::int32_t size = 0;
    // The leading :: picks the native function; without it the name would mean this method. On
    // failure navData and debugInfo keep their old contents.
    if (!::qor_generate_nav_data(in.get(), &s, &data, &size, record.get())) return false;
    if (size < 0 || (size > 0 && !data)) throw FormatError("The navigation builder returned no mesh bytes.");
    // A copy, so navData does not depend on the native buffer. A size of 0 leaves it empty.
    navData.assign(data, data + size);
    debugInfo = ConvertDebugRecord(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(record.get()), sizeof(*record)));
    return true;
}

// Vectors filled by qor_generate_nav_data are copies and stay usable after this.
void QorNavigationLib::qor_free_nav_data() { ::qor_free_nav_data(); }

}  // namespace qor
