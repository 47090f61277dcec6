#pragma once
// How a mesh's raw buffers are laid out: vertex attributes in one interleaved
// stream, the index format and the sub-mesh ranges over the index buffer.
#include <cstdint>

#include "platform/engine/base/math_types.h"

namespace qor::engine {

enum class VertexAttribute : int { Position, Normal, Tangent, Color, TexCoord0, TexCoord1 };
enum class VertexAttributeFormat : int { Float32, Float16, UNorm8, UInt16, UInt32 };

struct VertexAttributeDescriptor {
    VertexAttribute attribute = VertexAttribute::Position;
    VertexAttributeFormat format = VertexAttributeFormat::Float32;
    int dimension = 3;
    int stream = 0;
    friend bool operator==(const VertexAttributeDescriptor&, const VertexAttributeDescriptor&) = default;
};

// Bytes of one component of the format.
constexpr int FormatSize(VertexAttributeFormat format) {
    switch (format) {
        case VertexAttributeFormat::Float32:
        case VertexAttributeFormat::UInt32: return 4;
        case VertexAttributeFormat::Float16:
        case VertexAttributeFormat::UInt16: return 2;
        case VertexAttributeFormat::UNorm8: return 1;
    }
    return 0;
}

enum class IndexFormat : int { UInt16, UInt32 };
enum class MeshTopology : int { Triangles, Quads, Lines, LineStrip, Points };

struct SubMeshDescriptor {
    int indexStart = 0;
    int indexCount = 0;
    MeshTopology topology = MeshTopology::Triangles;
    int baseVertex = 0;
    Bounds bounds;
    friend bool operator==(const SubMeshDescriptor&, const SubMeshDescriptor&) = default;
};

}  // namespace qor::engine
