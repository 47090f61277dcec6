#pragma once
// The buffers the mesh builder fills for one skeleton.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "animation/model/qor_atlas_data.h"
#include "animation/model/qor_float_vectors.h"
#include "foundation/log/qor_log_once.h"
#include "platform/engine/render/mesh_layout.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

// One vertex as the engine mesh takes it: three attributes, 36 bytes.
struct QorVertex {
    QorVertex() = default;
    QorVertex(float3 p, float2 u, float4 c) : position(p), color(c), uv(u) {}
    float3 position;
    float4 color;
    float2 uv;
};
static_assert(sizeof(QorVertex) == 36);

// One drawn attachment: what it added and the region whose material draws it.
struct QorRenderPart {
    const QorAtlasRegion* region = nullptr;  // valid while the skeleton data lives
    std::int32_t vertexCount = 0;
    std::int32_t indexCount = 0;
};

class QorAttachmentData;

// What one slot's attachment draws, worked out once per attachment it shows: the
// attachment whose geometry is drawn (a linked mesh's mesh), its kind and counts.
struct QorRenderSlotGeometry {
    enum class Kind : std::uint8_t { None, Region, UnweightedMesh, WeightedMesh };
    const QorAttachmentData* source = nullptr;  // the slot's attachment it was made for
    const QorAttachmentData* attachment = nullptr;
    Kind kind = Kind::None;
    std::int32_t vertexCount = 0;
    std::int32_t indexCount = 0;
};

struct QorRenderData {
    std::vector<QorVertex> vertices;
    std::vector<std::uint16_t> indices;
    std::vector<QorRenderPart> parts;
    std::int32_t totalVertexCount = 0;
    std::int32_t totalIndexCount = 0;
    std::int32_t currentVertexIndex = 0;
    std::int32_t currentIndexCount = 0;
    std::vector<engine::Handle<engine::Material>> materials;
    std::vector<engine::SubMeshDescriptor> submeshes;
    // One per slot of `geometryData`, whose life it shares so the attachments it
    // points at stay the ones it was made for.
    std::vector<QorRenderSlotGeometry> slotGeometry;
    std::shared_ptr<const void> geometryData;
    // Draw-order entries that fit the buffers this frame; later ones are skipped.
    std::int32_t drawnSlotCount = 0;
    QorLogOnce<> overflowLogged;
    // Interface copies of materials (source, copy), made once per source and
    // destroyed with the buffers.
    std::vector<std::pair<engine::Handle<engine::Material>, engine::Handle<engine::Material>>> guiMaterialCopies;

    void Reset() { *this = QorRenderData{}; }
};

}  // namespace qor
