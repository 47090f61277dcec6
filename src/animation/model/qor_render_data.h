#pragma once
// The buffers the mesh builder fills for one skeleton.
#include <cstdint>
#include <memory>
#include <vector>

#include "animation/model/qor_atlas_data.h"
#include "animation/model/qor_float_vectors.h"
#include "platform/engine/render_objects.h"

namespace qor {

struct QorVertex {
    QorVertex() = default;
    QorVertex(float3 p, float2 u, float4 c) : position(p), color(c), uv(u) {}
    float3 position;
    float4 color;
    float2 uv;
};

// One drawn attachment: what it added and the region whose material draws it.
struct QorRenderPart {
    const QorAtlasRegion* region = nullptr;
    std::int32_t vertexCount = 0;
    std::int32_t indexCount = 0;
};

// A run of parts drawn with one material.
struct QorSubMeshDescriptor {
    std::int32_t indexStart = 0;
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
    std::vector<QorSubMeshDescriptor> submeshes;

    void Reset() { *this = QorRenderData{}; }
};

}  // namespace qor
