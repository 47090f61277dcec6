/*
 * Turns a skeleton pose into one vertex and index list plus a list of parts, in draw order.
 * WalkDrawOrder resets the write positions, finds each slot's geometry and stops at the first slot
 * that no longer fits; Draw fills during that walk, while PrepareMesh only measures and leaves the
 * filling to FillMesh. The fill methods append at the render data's current positions and AddPart
 * moves these on, so the order of calls decides where a slot lands. What a slot draws is
 * remembered per slot in the render data and resolved again when the slot shows another attachment
 * or the skeleton data changes.
 */
#include "animation/qor_skeleton_render_util.h"

#include <algorithm>

#include "animation/model/qor_animator_logger.h"
#include "animation/model/qor_skeleton_util.h"
#include "platform/engine/core/scene.h"

namespace qor {

namespace {

// Takes values known not to be negative: -1 would become a huge index, which is why the range
// tests here check the sign first.
std::size_t U(std::int32_t i) { return static_cast<std::size_t>(i); }

// 16-bit indices reach vertex 65535 at most.
constexpr std::size_t kMaxIndexedVertices = 65536;

using Kind = QorRenderSlotGeometry::Kind;

// The uvs set the vertex count n; colours may be longer than that but not shorter, since the fill
// loops read one per vertex.
template <typename A>
bool Covers(const A& a, std::size_t n) {
    return a.colors.size() >= n && a.uvs.size() == n;
}

template <typename A>
QorRenderSlotGeometry Made(const QorAttachmentData* source, const A& a, Kind kind) {
    // Keeps two pointers: the attachment the slot shows, which KeptGeometry compares, and the one
    // whose arrays are drawn. For a linked mesh they differ. Neither is owned, so the skeleton
    // data must outlive the entry.
    return {source, &a, kind, static_cast<std::int32_t>(a.uvs.size()), static_cast<std::int32_t>(a.triangles.size())};
}

// What an attachment draws: a linked mesh draws its mesh. Arrays shorter than the
// vertex count (only hand-built data; the reader refuses them) draw nothing.
QorRenderSlotGeometry Resolve(const QorAttachmentData* source) {
    const QorAttachmentData* a = source;
    // A linked mesh with no target gives null here, matches none of the casts below and so draws
    // nothing.
    if (const auto* linked = dynamic_cast<const QorLinkedMeshAttachmentData*>(a)) a = linked->meshAttachmentData.get();
    if (const auto* region = dynamic_cast<const QorRegionAttachmentData*>(a)) {
        if (Covers(*region, region->uvs.size()) && region->vertices.size() >= region->uvs.size())
            return Made(source, *region, Kind::Region);
    } else if (const auto* u = dynamic_cast<const QorUnweightedMeshAttachmentData*>(a)) {
        if (Covers(*u, u->uvs.size()) && u->vertices.size() >= u->uvs.size())
            return Made(source, *u, Kind::UnweightedMesh);
    } else if (const auto* w = dynamic_cast<const QorWeightedMeshAttachmentData*>(a)) {
        if (Covers(*w, w->uvs.size()) && w->affections.size() >= w->uvs.size())
            return Made(source, *w, Kind::WeightedMesh);
    }
    // The source is filled in even though nothing is drawn, so KeptGeometry recognises the
    // attachment next frame and does not resolve it again.
    return {source, nullptr, Kind::None, 0, 0};
}

// Keeps the render data's geometry list for the pose's data: one entry per slot.
void KeepGeometryFor(const QorSkeleton& skeleton, QorRenderData& rd) {
    // A change of data drops every entry, so no pointer into the former data is followed.
    if (rd.geometryData != skeleton.data || rd.slotGeometry.size() != skeleton.slots.size()) {
        rd.geometryData = skeleton.data;
        rd.slotGeometry.assign(skeleton.slots.size(), {});
    }
}

// The geometry of slot `index` this frame, worked out once per attachment the
// slot shows; the list is kept for the pose already.
QorRenderSlotGeometry KeptGeometry(const QorSkeleton& skeleton, std::size_t index, QorRenderData& rd) {
    const QorSlot& slot = skeleton.slots[index];
    // A hidden slot or inactive bone yields empty geometry but leaves the kept entry alone, so
    // showing the same attachment again needs no new casts.
    if (slot.attachment == nullptr || !skeleton.bones[U(slot.data->boneIndex)].active) return {};
    QorRenderSlotGeometry& g = rd.slotGeometry[index];
    if (g.source != slot.attachment) g = Resolve(slot.attachment);
    return g;
}

// The slot's geometry this frame; with render data it is worked out once per
// attachment the slot shows.
QorRenderSlotGeometry Geometry(const QorSkeleton& skeleton, const QorSlot& slot, QorRenderData* rd = nullptr) {
    const auto index = static_cast<std::size_t>(&slot - skeleton.slots.data());
    if (rd == nullptr || index >= skeleton.slots.size()) {
        // With no render data there is nowhere to keep the result, so it is resolved on every
        // call, after the same visibility test as in KeptGeometry.
        if (slot.attachment == nullptr || !skeleton.bones[U(slot.data->boneIndex)].active) return {};
        return Resolve(slot.attachment);
    }
    KeepGeometryFor(skeleton, *rd);
    return KeptGeometry(skeleton, index, *rd);
}

// The slot at draw-order position i, or null for an index the pose lacks.
const QorSlot* DrawnSlot(const QorSkeleton& skeleton, std::size_t i) {
    // The draw order holds slot indices: with {2, 0, 1}, position 0 gives slot 2, which is drawn
    // first and lies behind the others.
    const std::int32_t index = skeleton.drawOrder[i];
    return index >= 0 && U(index) < skeleton.slots.size() ? &skeleton.slots[U(index)] : nullptr;
}

// Adds up count over the slots in draw order; positions without a slot add nothing.
template <typename F>
std::int32_t SumOverDrawOrder(const QorSkeleton& skeleton, F count) {
    std::int32_t total = 0;
    for (std::size_t i = 0; i < skeleton.drawOrder.size(); ++i)
        if (const QorSlot* slot = DrawnSlot(skeleton, i)) total += count(*slot);
    return total;
}

// Premultiplied: additive slots keep their colour and draw with alpha 0.
float4 VertexColor(const float4& s, bool additive, const float4& c) {
    // With colour alpha 0.5 and slot alpha 0.5 the result is 0.25, and a full red becomes 0.25 as
    // well. An additive slot keeps that red but writes alpha 0, so under premultiplied blending it
    // adds light without covering what is behind.
    const float alpha = c.w * s.w;
    return {c.x * s.x * alpha, c.y * s.y * alpha, c.z * s.z * alpha, additive ? 0.0f : alpha};
}

bool Additive(const QorSlot& slot) { return slot.data->blendMode == QorBlendMode::Additive; }

// A bone's world matrix held in locals: the vertex stores (floats) could
// otherwise alias the bone and make every vertex reload it.
struct BoneMatrix {
    explicit BoneMatrix(const QorBone& bone)
        : a(bone.a), b(bone.b), c(bone.c), d(bone.d), x(bone.worldX), y(bone.worldY) {}
    float a, b, c, d, x, y;
};

// QorBoneUtil::TransformVertex, scaled, written here so the per-vertex loops inline it.
float3 Place(const BoneMatrix& m, const float3& v, float scale) {
    // Scale applies to the bone's position too. For a bone at (10, 0) turned by 90 degrees (a 0, b
    // -1, c 1, d 0), the point (2, 0) lands at (10, 2), or at (5, 1) with scale 0.5. The z of the
    // input is dropped.
    return {(m.x + v.x * m.a + v.y * m.b) * scale, (m.y + v.x * m.c + v.y * m.d) * scale, 0};
}

// Runs at(j) for j < n. A region has four vertices and six indices: written out,
// those counts are straight code, where a loop of unknown length is vectorised
// behind an alias test per pair of arrays that costs more than the few elements.
template <typename At>
[[gnu::always_inline]] inline void ForEachIndex(std::size_t n, At at) {
    switch (n) {
        case 4: at(0), at(1), at(2), at(3); return;
        case 6: at(0), at(1), at(2), at(3), at(4), at(5); return;
        default:
            for (std::size_t j = 0; j < n; ++j) at(j);
    }
}

[[gnu::always_inline]] inline void AddPart(QorRenderData& rd, const QorAtlasRegion* region,
                                           const std::vector<std::int32_t>& triangles, std::int32_t vertexCount) {
    // Triangles count from their own attachment's first vertex, so they are shifted by the
    // vertices already written: with 4 in place, 0, 1, 2 become 4, 5, 6. Must be read before the
    // position moves on below.
    const auto base = static_cast<std::uint32_t>(rd.currentVertexIndex);
    std::uint16_t* out = rd.indices.data() + rd.currentIndexCount;
    const std::int32_t* in = triangles.data();
    const std::size_t n = triangles.size();
    // The narrowing to 16 bits loses nothing for entries below vertexCount, because the room tests
    // keep the whole mesh within 65536 vertices.
    ForEachIndex(n,
                 [&](std::size_t i) { out[i] = static_cast<std::uint16_t>(base + static_cast<std::uint32_t>(in[i])); });
    const auto indexCount = static_cast<std::int32_t>(n);
    // One part per filled slot, in drawing order, even when neighbours share a region.
    rd.parts.push_back({region, vertexCount, indexCount});
    rd.currentVertexIndex += vertexCount;
    rd.currentIndexCount += indexCount;
}

// FillRegionMesh, inline in the draw walk, which has checked the room already:
// regions are most of what a pose draws.
[[gnu::always_inline]] inline void FillRegion(const QorSkeleton& skeleton, const QorSlot& slot,
                                              const QorRegionAttachmentData& a, QorRenderData& rd, float scale) {
    const BoneMatrix bone(skeleton.bones[U(slot.data->boneIndex)]);
    const std::size_t n = a.uvs.size();
    // The first free vertex. The pointer stays valid through the loop because the fill code writes
    // into the list and never resizes it.
    QorVertex* out = rd.vertices.data() + rd.currentVertexIndex;
    const bool additive = Additive(slot);
    const float4 tint = slot.multiplyColor;
    const float3* vertices = a.vertices.data();
    const float2* uvs = a.uvs.data();
    const float4* colors = a.colors.data();
    ForEachIndex(n, [&](std::size_t j) {
        out[j] = {Place(bone, vertices[j], scale), uvs[j], VertexColor(tint, additive, colors[j])};
    });
    AddPart(rd, a.region.get(), a.triangles, static_cast<std::int32_t>(n));
}

}  // namespace

void QorSkeletonRenderUtil::Initialize(QorRenderData& renderData, const QorSkeletonData* data) {
    // Forgetting the data as well makes the next walk build the geometry list anew.
    renderData.slotGeometry.clear();
    renderData.geometryData = nullptr;
    renderData.vertices.assign(data ? U(std::max(data->maxVertexCount, 0)) : 0, QorVertex{});
    // The list gets maxTriangleCount entries, and the walk measures the length of each triangles
    // array against it, so a region of two triangles uses 6 of them. Null data or a negative
    // maximum gives an empty list, into which no geometry fits.
    renderData.indices.assign(data ? U(std::max(data->maxTriangleCount, 0)) : 0, 0);
}

void QorSkeletonRenderUtil::Initialize(QorSkeletonRenderComp& comp, const QorSkeletonData* data) {
    Initialize(comp.renderData, data);
}

void QorSkeletonRenderUtil::Reset(QorSkeletonRenderComp& comp, const QorSkeletonData* data) {
    comp.renderData.vertices = {};
    comp.renderData.indices = {};
    Initialize(comp, data);
}

void QorSkeletonRenderUtil::Destroy(QorRenderData& renderData) {
    renderData.vertices = {};
    renderData.indices = {};
    renderData.slotGeometry = {};
    renderData.geometryData = nullptr;
    // Ends the material copies, not the sources they are keyed by. Clearing the map afterwards
    // means a second Destroy finds nothing left to end.
    for (auto& [source, copy] : renderData.guiMaterialCopies) engine::Destroy(copy);
    renderData.guiMaterialCopies.clear();
}

// Covers the render data alone; the comp's mesh handle is left for the caller to end.
void QorSkeletonRenderUtil::Destroy(QorSkeletonRenderComp& comp) { Destroy(comp.renderData); }

// Measures the pose against the buffers and calls fill for each slot that fits. The callback may
// move the write positions, so the walk keeps its own sums and works the same whether anything is
// filled or not.
template <typename Fill>
void QorSkeletonRenderUtil::WalkDrawOrder(const QorSkeleton& skeleton, QorRenderData& rd, Fill fill) {
    rd.currentVertexIndex = 0;
    rd.currentIndexCount = 0;
    rd.parts.clear();
    rd.materials.clear();
    rd.submeshes.clear();
    // Done once ahead of the loop; KeptGeometry indexes the list without checking its size.
    KeepGeometryFor(skeleton, rd);
    const std::size_t vertexRoom = std::min(rd.vertices.size(), kMaxIndexedVertices);
    const std::size_t indexRoom = rd.indices.size();
    std::size_t vertices = 0;
    std::size_t indices = 0;
    std::size_t fitting = skeleton.drawOrder.size();
    for (std::size_t i = 0; i < skeleton.drawOrder.size(); ++i) {
        const QorSlot* slot = DrawnSlot(skeleton, i);
        if (slot == nullptr) continue;
        const QorRenderSlotGeometry g = KeptGeometry(skeleton, U(skeleton.drawOrder[i]), rd);
        // With room for 10 vertices and three slots of 4, the third would need 12, so fitting
        // becomes 2 and the sums stay at 8.
        if (vertices + U(g.vertexCount) > vertexRoom || indices + U(g.indexCount) > indexRoom) {
            fitting = i;
            if (rd.overflowLogged.First()) {
                QorAnimatorLogger::Error(
                    skeleton.data.get(),
                    "The pose of '{0}' needs more than {1} vertices or {2} indices; slot '{3}' and the slots drawn "
                    "after it are left out",
                    skeleton.data ? skeleton.data->name() : std::string(), vertexRoom, indexRoom, slot->data->name);
            }
            // Stops instead of skipping: a smaller slot further on might still fit, but what is
            // drawn has to be an unbroken beginning of the draw order, as a single count describes
            // it.
            break;
        }
        vertices += U(g.vertexCount);
        indices += U(g.indexCount);
        // Also called for slots with empty geometry, so a callback has to cope with a null
        // attachment.
        fill(*slot, g);
    }
    // Counts positions in the draw order, including those with no slot or nothing to draw, so it
    // may be larger than the number of parts.
    rd.drawnSlotCount = static_cast<std::int32_t>(fitting);
    rd.totalVertexCount = static_cast<std::int32_t>(vertices);
    rd.totalIndexCount = static_cast<std::int32_t>(indices);
}

void QorSkeletonRenderUtil::Draw(const QorSkeleton& skeleton, QorRenderData& renderData, float scale) {
    // PrepareMesh and FillMesh in one walk: the slots that fit are the same, and
    // each one is filled while its geometry is at hand.
    WalkDrawOrder(skeleton, renderData, [&](const QorSlot& slot, const QorRenderSlotGeometry& g) {
        // Regions bypass FillGeometry and its second room test. The cast holds because Resolve
        // sets this kind for region attachments alone.
        if (g.kind == Kind::Region) {
            FillRegion(skeleton, slot, static_cast<const QorRegionAttachmentData&>(*g.attachment), renderData, scale);
        } else {
            FillGeometry(skeleton, slot, g, renderData, scale);
        }
    });
}

void QorSkeletonRenderUtil::PrepareMesh(const QorSkeleton& skeleton, QorRenderData& rd) {
    // The empty callback leaves the write positions at zero and the parts list empty, which is the
    // state FillMesh starts from.
    WalkDrawOrder(skeleton, rd, [](const QorSlot&, const QorRenderSlotGeometry&) {});
}

void QorSkeletonRenderUtil::FillMesh(const QorSkeleton& skeleton, QorRenderData& renderData, float scale) {
    // Takes just the slots that the walk found to fit. The positions are not reset here, so a
    // second FillMesh without PrepareMesh between would append after the first.
    const std::size_t count = std::min(U(renderData.drawnSlotCount), skeleton.drawOrder.size());
    for (std::size_t i = 0; i < count; ++i)
        if (const QorSlot* slot = DrawnSlot(skeleton, i)) FillSlotMesh(skeleton, *slot, renderData, scale);
}

std::int32_t QorSkeletonRenderUtil::CalculateSkeletonVertexCount(const QorSkeleton& skeleton) {
    // The full need of the pose, regardless of buffer size; totalVertexCount in the render data
    // covers only the slots that fit.
    return SumOverDrawOrder(skeleton, [&](const QorSlot& s) { return CalculateSlotVertexCount(skeleton, s); });
}

std::int32_t QorSkeletonRenderUtil::CalculateSkeletonIndexCount(const QorSkeleton& skeleton) {
    return SumOverDrawOrder(skeleton, [&](const QorSlot& s) { return CalculateSlotIndexCount(skeleton, s); });
}

std::int32_t QorSkeletonRenderUtil::CalculateSlotVertexCount(const QorSkeleton& skeleton, const QorSlot& slot) {
    return Geometry(skeleton, slot).vertexCount;
}

std::int32_t QorSkeletonRenderUtil::CalculateSlotIndexCount(const QorSkeleton& skeleton, const QorSlot& slot) {
    return Geometry(skeleton, slot).indexCount;
}

void QorSkeletonRenderUtil::FillSlotMesh(const QorSkeleton& skeleton, const QorSlot& slot, QorRenderData& renderData,
                                         float scale) {
    // Appends at the current positions, so slots filled one by one must be passed in drawing
    // order.
    FillGeometry(skeleton, slot, Geometry(skeleton, slot, &renderData), renderData, scale);
}

void QorSkeletonRenderUtil::FillGeometry(const QorSkeleton& skeleton, const QorSlot& slot,
                                         const QorRenderSlotGeometry& g, QorRenderData& renderData, float scale) {
    // Covers hidden slots, inactive bones and attachments that resolved to nothing.
    if (g.attachment == nullptr) return;
    // The limits are those of the walk, tested again because FillSlotMesh can get here without
    // one. On a lack of room the slot is left out whole, with positions and parts unchanged.
    if (U(renderData.currentVertexIndex + g.vertexCount) > std::min(renderData.vertices.size(), kMaxIndexedVertices) ||
        U(renderData.currentIndexCount + g.indexCount) > renderData.indices.size())
        return;
    switch (g.kind) {
        case Kind::Region:
            FillRegionMesh(skeleton, slot, static_cast<const QorRegionAttachmentData&>(*g.attachment), renderData,
                           scale);
            break;
        case Kind::UnweightedMesh: {
            const auto& u = static_cast<const QorUnweightedMeshAttachmentData&>(*g.attachment);
            FillUnweightedMesh(skeleton, slot, u, u.vertices, renderData, scale);
            break;
        }
        case Kind::WeightedMesh:
            FillWeightedMesh(skeleton, slot, static_cast<const QorWeightedMeshAttachmentData&>(*g.attachment),
                             renderData, scale);
            break;
        case Kind::None: break;
    }
}

void QorSkeletonRenderUtil::FillRegionMesh(const QorSkeleton& skeleton, const QorSlot& slot,
                                           const QorRegionAttachmentData& a, QorRenderData& rd, float scale) {
    FillRegion(skeleton, slot, a, rd, scale);
}

void QorSkeletonRenderUtil::FillUnweightedMesh(const QorSkeleton& skeleton, const QorSlot& slot,
                                               const QorMeshAttachmentData& a, const std::vector<float3>& vertices,
                                               QorRenderData& rd, float scale) {
    const BoneMatrix bone(skeleton.bones[U(slot.data->boneIndex)]);
    const std::size_t n = a.uvs.size();
    // A deform list of another attachment may be shorter; its missing entries are zero.
    const std::size_t deformed = std::min(slot.deform.size(), n);
    QorVertex* out = rd.vertices.data() + rd.currentVertexIndex;
    const bool additive = Additive(slot);
    const float4 tint = slot.multiplyColor;
    for (std::size_t j = 0; j < n; ++j) {
        float3 v = vertices[j];
        // Deform offsets are added in the bone's space, before the bone's matrix, so they turn and
        // stretch with the bone.
        if (j < deformed) {
            v.x += slot.deform[j].x;
            v.y += slot.deform[j].y;
            v.z += slot.deform[j].z;
        }
        out[j] = {Place(bone, v, scale), a.uvs[j], VertexColor(tint, additive, a.colors[j])};
    }
    AddPart(rd, a.region.get(), a.triangles, static_cast<std::int32_t>(n));
}

void QorSkeletonRenderUtil::FillWeightedMesh(const QorSkeleton& skeleton, const QorSlot& slot,
                                             const QorWeightedMeshAttachmentData& a, QorRenderData& rd, float scale) {
    const std::size_t n = a.uvs.size();
    QorVertex* out = rd.vertices.data() + rd.currentVertexIndex;
    const bool additive = Additive(slot);
    // Runs over all affections of the mesh, not per vertex, because the deform list has one entry
    // for each. If vertex 0 has two bones, vertex 1 starts at deform entry 2.
    std::size_t k = 0;
    for (std::size_t j = 0; j < n; ++j) {
        float3 world;
        for (const QorVertexBoneAffection& ba : a.affections[j].boneAffections) {
            float3 v = ba.vertex;
            if (slot.deform.size() > k) {
                v.x += slot.deform[k].x;
                v.y += slot.deform[k].y;
                v.z += slot.deform[k].z;
            }
            // Counted before the bone test, so an affection that is skipped still uses up its
            // deform entry and the later ones stay aligned.
            ++k;
            if (ba.boneIndex < 0 || U(ba.boneIndex) >= skeleton.bones.size()) continue;
            // Each affection holds the vertex in its own bone's space. The slot's bone plays no
            // part in placing it; it only decided, through its active flag, whether the slot is
            // drawn. Scale is 1 here because the finished sum is scaled below.
            const float3 t = Place(BoneMatrix(skeleton.bones[U(ba.boneIndex)]), v, 1.0f);
            // A weighted sum of the placed points: x of 10 at weight 0.75 and 20 at 0.25 gives
            // 12.5. The weights are used as they stand, without being normalised.
            world.x += t.x * ba.weight;
            world.y += t.y * ba.weight;
            world.z += t.z * ba.weight;
        }
        out[j] = {{world.x * scale, world.y * scale, world.z * scale},
                  a.uvs[j],
                  VertexColor(slot.multiplyColor, additive, a.colors[j])};
    }
    AddPart(rd, a.region.get(), a.triangles, static_cast<std::int32_t>(n));
}

}  // namespace qor
