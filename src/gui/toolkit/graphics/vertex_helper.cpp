/*
 * Collects a graphic's vertices in parallel streams, one per attribute, plus an index list, and
 * copies them into a mesh. The streams are borrowed from list pools and handed back by Dispose,
 * while Clear keeps them for the next graphic. Vertex i is entry i in every stream, so all eight
 * must grow and shrink together. Effects can expand the content to one vertex per index, change it
 * and load it back, or use the in-place shadow path, which avoids that round trip.
 */
#include "gui/toolkit/graphics/vertex_helper.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "foundation/errors/errors.h"
#include "gui/toolkit/events/object_pool.h"
#include "gui/toolkit/graphics/mesh_effects.h"

namespace qor {

engine::Color32 ToColor32(const engine::Color& c) {
    // lround of the clamped, scaled channel: for 0..255 adding a half in double
    // is exact, so truncating rounds halves away from zero alike. NaN gives 0.
    const auto byte = [](float v) {
        const float clamped = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
        // For example 0.5 scales to 127.5, and adding 0.5 before truncating gives 128.
        const float scaled = clamped * 255.0f;
        return static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(scaled) + 0.5));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

VertexHelper::VertexHelper(const engine::Mesh& mesh) {
    InitializeListIfRequired();
    m_Positions->assign(mesh.vertices.begin(), mesh.vertices.end());
    m_Colors->assign(mesh.colors32.begin(), mesh.colors32.end());
    std::vector<engine::Vector4>* uvs[4] = {m_Uv0S, m_Uv1S, m_Uv2S, m_Uv3S};
    for (int i = 0; i < 4; ++i) uvs[i]->assign(mesh.uvChannels[i].begin(), mesh.uvChannels[i].end());
    m_Normals->assign(mesh.normals.begin(), mesh.normals.end());
    m_Tangents->assign(mesh.tangents.begin(), mesh.tangents.end());
    m_Indices->assign(mesh.triangles.begin(), mesh.triangles.end());
    // Streams the mesh lacks are filled with defaults so every vertex is whole.
    const std::size_t n = m_Positions->size();
    // Resizing also cuts a stream that is longer than the positions, so all of them end with n
    // entries.
    m_Colors->resize(n, engine::Color32{255, 255, 255, 255});
    for (auto* uv : uvs) uv->resize(n);
    m_Normals->resize(n, s_DefaultNormal);
    m_Tangents->resize(n, s_DefaultTangent);
}

// Call only while no lists are held: the pointers are overwritten, and lists still borrowed would
// not get back to their pools.
void VertexHelper::TakeLists() {
    m_Positions = ListPool<engine::Vector3>::Get();
    m_Colors = ListPool<engine::Color32>::Get();
    m_Uv0S = ListPool<engine::Vector4>::Get();
    m_Uv1S = ListPool<engine::Vector4>::Get();
    m_Uv2S = ListPool<engine::Vector4>::Get();
    m_Uv3S = ListPool<engine::Vector4>::Get();
    m_Normals = ListPool<engine::Vector3>::Get();
    m_Tangents = ListPool<engine::Vector4>::Get();
    m_Indices = ListPool<int>::Get();
    m_ListsInitalized = true;
}

void VertexHelper::Dispose() {
    // Makes a second call harmless, so no list is released twice.
    if (!m_ListsInitalized) return;
    ListPool<engine::Vector3>::Release(m_Positions);
    ListPool<engine::Color32>::Release(m_Colors);
    ListPool<engine::Vector4>::Release(m_Uv0S);
    ListPool<engine::Vector4>::Release(m_Uv1S);
    ListPool<engine::Vector4>::Release(m_Uv2S);
    ListPool<engine::Vector4>::Release(m_Uv3S);
    ListPool<engine::Vector3>::Release(m_Normals);
    ListPool<engine::Vector4>::Release(m_Tangents);
    ListPool<int>::Release(m_Indices);
    // Once released, a list may be lent to another user, so no pointer to it is kept.
    m_Positions = nullptr;
    m_Colors = nullptr;
    m_Uv0S = m_Uv1S = m_Uv2S = m_Uv3S = nullptr;
    m_Normals = nullptr;
    m_Tangents = nullptr;
    m_Indices = nullptr;
    m_ListsInitalized = false;
}

void VertexHelper::Clear() {
    if (!m_ListsInitalized) return;
    m_Positions->clear();
    m_Colors->clear();
    m_Uv0S->clear();
    m_Uv1S->clear();
    m_Uv2S->clear();
    m_Uv3S->clear();
    m_Normals->clear();
    m_Tangents->clear();
    m_Indices->clear();
}

void VertexHelper::AddUIVertexQuad(const UIVertex verts[4]) {
    InitializeListIfRequired();
    // Read before the streams grow, because the new indices are relative to the old vertex count.
    const int start = currentVertCount();
    // Each stream grows once, not once per vertex: most graphics are quads.
    const auto append = [verts](auto& list, auto UIVertex::*field) {
        const std::size_t n = list.size();
        list.resize(n + 4);
        for (std::size_t i = 0; i < 4; ++i) list[n + i] = verts[i].*field;
    };
    append(*m_Positions, &UIVertex::position);
    append(*m_Colors, &UIVertex::color);
    append(*m_Uv0S, &UIVertex::uv0);
    append(*m_Uv1S, &UIVertex::uv1);
    append(*m_Uv2S, &UIVertex::uv2);
    append(*m_Uv3S, &UIVertex::uv3);
    append(*m_Normals, &UIVertex::normal);
    append(*m_Tangents, &UIVertex::tangent);
    // Two triangles sharing the diagonal from corner 0 to corner 2. With 4 vertices already
    // present the indices are 4, 5, 6, 6, 7, 4.
    const int indices[6] = {start, start + 1, start + 2, start + 2, start + 3, start};
    m_Indices->insert(m_Indices->end(), indices, indices + 6);
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& verts, const std::vector<int>& indices) {
    InitializeListIfRequired();
    for (const UIVertex& v : verts) AddVert(v);
    // Indices are added as given, without shifting them past the vertices already held, so the
    // caller numbers them against the whole list.
    m_Indices->insert(m_Indices->end(), indices.begin(), indices.end());
}

// Takes a plain triangle list, three vertices per triangle, with nothing shared. Each vertex gets
// its own index: 6 vertices added after 4 get indices 4 to 9.
void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& verts) {
    InitializeListIfRequired();
    const int start = currentVertCount();
    const std::size_t count = verts.size();
    // Stream by stream, each grown once: effects refill thousands of vertices a pass.
    const auto append = [&verts, count](auto& list, auto UIVertex::*field) {
        const std::size_t n = list.size();
        list.resize(n + count);
        auto* out = list.data() + n;
        for (std::size_t i = 0; i < count; ++i) out[i] = verts[i].*field;
    };
    append(*m_Positions, &UIVertex::position);
    append(*m_Colors, &UIVertex::color);
    append(*m_Uv0S, &UIVertex::uv0);
    append(*m_Uv1S, &UIVertex::uv1);
    append(*m_Uv2S, &UIVertex::uv2);
    append(*m_Uv3S, &UIVertex::uv3);
    append(*m_Normals, &UIVertex::normal);
    append(*m_Tangents, &UIVertex::tangent);
    const std::size_t n = m_Indices->size();
    m_Indices->resize(n + count);
    for (std::size_t i = 0; i < count; ++i) (*m_Indices)[n + i] = start + static_cast<int>(i);
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int i) const {
    const auto k = static_cast<std::size_t>(i);
    // Checked before any field is written, so a bad index leaves the vertex untouched.
    if (i < 0 || i >= currentVertCount()) throw OutOfRangeError("index");
    vertex.position = (*m_Positions)[k];
    vertex.color = (*m_Colors)[k];
    vertex.uv0 = (*m_Uv0S)[k];
    vertex.uv1 = (*m_Uv1S)[k];
    vertex.uv2 = (*m_Uv2S)[k];
    vertex.uv3 = (*m_Uv3S)[k];
    vertex.normal = (*m_Normals)[k];
    vertex.tangent = (*m_Tangents)[k];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i) {
    const auto k = static_cast<std::size_t>(i);
    if (i < 0 || i >= currentVertCount()) throw OutOfRangeError("index");
    (*m_Positions)[k] = vertex.position;
    (*m_Colors)[k] = vertex.color;
    (*m_Uv0S)[k] = vertex.uv0;
    (*m_Uv1S)[k] = vertex.uv1;
    (*m_Uv2S)[k] = vertex.uv2;
    (*m_Uv3S)[k] = vertex.uv3;
    (*m_Normals)[k] = vertex.normal;
    (*m_Tangents)[k] = vertex.tangent;
}

// Writes one vertex per index, repeating shared ones: a quad of 4 vertices and 6 indices becomes 6
// entries. The stream's old content is discarded, and a bad index throws with the stream partly
// filled.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    if (!m_ListsInitalized) return;
    stream.reserve(m_Indices->size());
    const auto count = static_cast<std::size_t>(currentVertCount());
    for (int index : *m_Indices) {
        const auto k = static_cast<std::size_t>(index);
        if (index < 0 || k >= count) throw OutOfRangeError("index");
        // Positional initialisation: the values must follow the order in which UIVertex declares
        // its fields.
        stream.push_back({(*m_Positions)[k], (*m_Normals)[k], (*m_Tangents)[k], (*m_Colors)[k], (*m_Uv0S)[k],
                          (*m_Uv1S)[k], (*m_Uv2S)[k], (*m_Uv3S)[k]});
    }
}

// Replaces the content with an expanded triangle list in which shifted, recoloured copies come
// before the originals, so the originals draw over them. A quad with 6 indices ends as 12
// vertices: shadows in 0 to 5, originals in 6 to 11.
void VertexHelper::AppendShadowTriangleStream(const engine::Color32& color, float x, float y, bool useGraphicAlpha) {
    if (!m_ListsInitalized) return;
    const std::size_t count = m_Indices->size();
    const auto verts = static_cast<std::size_t>(currentVertCount());
    // All indices are checked before any stream changes, so a throw leaves the helper as it was.
    for (int index : *m_Indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= verts) throw OutOfRangeError("index");
    }
    if (verts > count) {
        // Vertices no index reaches: the gathered list would overwrite them
        // before they are read, so take the long way.
        PooledList<UIVertex> list;
        GetUIVertexStream(*list);
        AppendShadowCopies(*list, color, 0, static_cast<int>(count), x, y, useGraphicAlpha);
        Clear();
        AddUIVertexTriangleStream(*list);
        return;
    }
    const int* indices = m_Indices->data();
    // Each stream gathers its list into [count, 2 count), above every vertex it
    // reads, then the shadow copies fill [0, count).
    const auto gather = [indices, count](auto& list) {
        list.resize(2 * count);
        auto* d = list.data();
        // Reads stay below verts, which is at most count here, and writes start at count, so no
        // source is overwritten before it is read.
        for (std::size_t i = 0; i < count; ++i) d[count + i] = d[indices[i]];
        return d;
    };
    const auto duplicate = [&gather, count](auto& list) {
        auto* d = gather(list);
        std::copy(d + count, d + 2 * count, d);
    };
    engine::Vector3* positions = gather(*m_Positions);
    for (std::size_t i = 0; i < count; ++i) {
        positions[i] = positions[count + i];
        positions[i].x += x;
        positions[i].y += y;
    }
    engine::Color32* colors = gather(*m_Colors);
    for (std::size_t i = 0; i < count; ++i) {
        engine::Color32 c = color;
        // The product is computed as int, so it cannot overflow a byte: 128 * 128 / 255 gives 64.
        // The graphic's alpha is read from the upper half because the lower half is being
        // overwritten.
        if (useGraphicAlpha) c.a = static_cast<unsigned char>((c.a * colors[count + i].a) / 255);
        colors[i] = c;
    }
    duplicate(*m_Uv0S);
    duplicate(*m_Uv1S);
    duplicate(*m_Uv2S);
    duplicate(*m_Uv3S);
    duplicate(*m_Normals);
    duplicate(*m_Tangents);
    // Must come last: the gathers above read the old indices through a raw pointer, which this
    // resize may invalidate. Afterwards vertex and index numbers match one to one.
    m_Indices->resize(2 * count);
    std::iota(m_Indices->begin(), m_Indices->end(), 0);
}

void VertexHelper::FillMesh(engine::Mesh& mesh) const {
    mesh.Clear();
    // The count has to stay below kMaxVertices. The mesh is already cleared at this point, so a
    // throw leaves it empty instead of holding the previous content.
    if (currentVertCount() >= kMaxVertices) throw ArgumentError("Mesh can not have more than 65000 vertices");
    // A helper that never borrowed lists yields an empty mesh.
    if (!m_ListsInitalized) return;
    mesh.vertices.assign(m_Positions->begin(), m_Positions->end());
    mesh.colors32.assign(m_Colors->begin(), m_Colors->end());
    mesh.uvChannels[0].assign(m_Uv0S->begin(), m_Uv0S->end());
    mesh.uvChannels[1].assign(m_Uv1S->begin(), m_Uv1S->end());
    mesh.uvChannels[2].assign(m_Uv2S->begin(), m_Uv2S->end());
    mesh.uvChannels[3].assign(m_Uv3S->begin(), m_Uv3S->end());
    mesh.normals.assign(m_Normals->begin(), m_Normals->end());
    mesh.tangents.assign(m_Tangents->begin(), m_Tangents->end());
    mesh.triangles.assign(m_Indices->begin(), m_Indices->end());
    // Runs after the positions are copied, since the bounds are derived from them.
    mesh.RecalculateBounds();
}

}  // namespace qor
