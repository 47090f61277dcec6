/*
 * Checks the raw mesh buffer calls and the renderer's material list. Buffers are first sized
 * through the params calls and then filled by range; a range that does not fit throws, and Clear
 * empties everything.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/render/render_objects.h"

namespace qor::engine {
namespace {

// Must match kLayout field by field: three position floats and two texture floats, 5 * 4 = 20
// bytes, the stride checked below.
struct Vertex {
    float x, y, z, u, v;
};
constexpr std::array<VertexAttributeDescriptor, 2> kLayout{{
    {VertexAttribute::Position, VertexAttributeFormat::Float32, 3, 0},
    {VertexAttribute::TexCoord0, VertexAttributeFormat::Float32, 2, 0},
}};

// Catches uploads that write or read outside the buffers instead of refusing.
TEST(Mesh, RawBufferCallsRefuseRangesOutsideTheBuffers) {
    Mesh mesh("m");
    mesh.SetVertexBufferParams(2, kLayout);
    EXPECT_EQ(mesh.vertexStride(), 20);
    const std::vector<Vertex> three = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}};
    const std::span<const Vertex> data(three);
    EXPECT_THROW(mesh.SetVertexBufferData(data, 0, 0, 3), EngineArgumentError);
    // Start 2 plus count 2 reaches 4, beyond the three vertices supplied.
    EXPECT_THROW(mesh.SetVertexBufferData(data, 2, 0, 2), EngineArgumentError);
    EXPECT_THROW(mesh.SetVertexBufferData(data, -1, 0, 1), EngineArgumentError);
    // One float is 4 bytes, too little for a vertex of 20.
    EXPECT_THROW(mesh.SetVertexBufferData(std::span<const float>(&three[0].x, 1), 0, 0, 1), EngineArgumentError);
    // Copies the second source vertex into slot 1, hence u = 9. Slot 0 was never written and reads
    // as zero.
    mesh.SetVertexBufferData(data, 1, 1, 1);
    EXPECT_EQ(mesh.GetVertex<Vertex>(1).u, 9.0f);
    EXPECT_EQ(mesh.GetVertex<Vertex>(0).x, 0.0f);
    EXPECT_THROW(mesh.GetVertex<Vertex>(2), EngineArgumentError);

    const std::vector<std::uint16_t> indices = {0, 1, 1};
    mesh.SetIndexBufferParams(3, IndexFormat::UInt16);
    EXPECT_THROW(mesh.SetIndexBufferData(indices, 1, 0, 3), EngineArgumentError);
    mesh.SetIndexBufferData(indices, 0, 0, 3);
    SubMeshDescriptor outside[1];
    // 1 + 3 = 4 passes the end of the three indices. A refused call must leave the list as it was,
    // here empty.
    outside[0].indexStart = 1;
    outside[0].indexCount = 3;
    EXPECT_THROW(mesh.SetSubMeshes(outside), EngineArgumentError);
    EXPECT_TRUE(mesh.subMeshes().empty());
    SubMeshDescriptor inside[1];
    inside[0].indexCount = 3;
    mesh.SetSubMeshes(inside);
    EXPECT_EQ(mesh.subMeshes().size(), 1u);
    EXPECT_THROW(mesh.SetVertexBufferParams(1, std::span<const VertexAttributeDescriptor>()), EngineArgumentError);

    mesh.Clear();
    EXPECT_EQ(mesh.vertexBufferCount(), 0);
    EXPECT_TRUE(mesh.indexBuffer().empty());
    EXPECT_TRUE(mesh.subMeshes().empty());
}

// Catches a renderer that keeps an old material list once the single shared
// material is set on its own.
TEST(MeshRenderer, SharedMaterialsFollowTheLastSetter) {
    MeshRenderer renderer;
    const auto a = Handle<Material>::Make("a");
    const auto b = Handle<Material>::Make("b");
    const std::array<Handle<Material>, 2> both{a, b};
    renderer.SetSharedMaterials(both);
    EXPECT_TRUE(renderer.sharedMaterial == a);
    EXPECT_EQ(renderer.sharedMaterials().size(), 2u);
    // This assigns a member and calls no setter, so the list of two can only be brought into line
    // when sharedMaterials() is next read.
    renderer.sharedMaterial = b;
    ASSERT_EQ(renderer.sharedMaterials().size(), 1u);
    EXPECT_TRUE(renderer.sharedMaterials()[0] == b);
    renderer.SetSharedMaterials({});
    EXPECT_TRUE(renderer.sharedMaterials().empty());
}

}  // namespace
}  // namespace qor::engine
