// The navigation-mesh stand-in: the input triangles are the mesh. Its bytes are
// "QNAV", the vertex and triangle counts, the raw fix coordinates and the indices.
#include <cstring>
#include <vector>

#include "foundation/math/fix.h"
#include "platform/qlua/qlua.h"

// Validates a triangle mesh, copies it into the caller's debug record and serialises that record
// into one static byte buffer. Checks come first, so a refused call returns 0 with every output
// untouched. The returned pointer refers to the shared buffer and lasts until the next accepted
// call or qor_free_nav_data. The size is 12 + 24 per vertex + 12 per triangle: 4 vertices and 2
// triangles give 132 bytes.
static_assert(sizeof(qor_nav_mesh_debug_record) == 90008, "the debug record's size is fixed");

namespace {
std::vector<uint8_t>& NavData() {
    static std::vector<uint8_t> data;
    return data;
}

void Put(std::vector<uint8_t>& out, const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    out.insert(out.end(), b, b + n);
}
}  // namespace

extern "C" int qor_generate_nav_data(const qor_recast_input_geom* geom, const qor_recast_build_settings* settings,
                                     const uint8_t** navData, int32_t* navDataSize,
                                     qor_nav_mesh_debug_record* debugInfo) {
    if (!geom || !settings || !navData || !navDataSize || !debugInfo) return 0;
    const int32_t nv = geom->vertCount;
    const int32_t nt = geom->triCount;
    if (nv < 0 || nv > QOR_NAV_MAX_VERTEX_COUNT || nt < 0 || nt > QOR_NAV_MAX_TRIANGLE_COUNT) return 0;
    if (geom->offMeshConCount > QOR_NAV_MAX_OFFMESH_CONNECTIONS) return 0;
    if ((nv > 0 && !geom->verts) || (nt > 0 && !geom->tris)) return 0;
    // With no vertices, any index fails here, so triangles cannot come without vertices.
    for (int32_t i = 0; i < nt * 3; ++i)
        if (geom->tris[i] < 0 || geom->tris[i] >= nv) return 0;
    std::memset(debugInfo, 0, sizeof(*debugInfo));
    for (int32_t i = 0; i < nv * 3; ++i) debugInfo->verts[i] = qor::fix(geom->verts[i]).RawValue();
    // tris may be null when nt is 0, and memcpy must not get a null source even for zero bytes.
    if (nt > 0) std::memcpy(debugInfo->tris, geom->tris, sizeof(int32_t) * static_cast<size_t>(nt) * 3);
    debugInfo->vertCount = nv;
    debugInfo->triCount = nt;
    auto& out = NavData();
    out.clear();
    Put(out, "QNAV", 4);
    Put(out, &nv, 4);
    Put(out, &nt, 4);
    Put(out, debugInfo->verts, sizeof(int64_t) * static_cast<size_t>(nv) * 3);
    Put(out, debugInfo->tris, sizeof(int32_t) * static_cast<size_t>(nt) * 3);
    *navData = out.data();
    *navDataSize = static_cast<int32_t>(out.size());
    return 1;
}

// Swapping with an empty temporary gives the storage back; clear() would keep the capacity.
extern "C" void qor_free_nav_data(void) { std::vector<uint8_t>().swap(NavData()); }
