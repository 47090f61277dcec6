/*
 * Draws small hand-built skeletons into QorRenderData and checks vertices, indices and parts, then
 * the upload to a mesh renderer or a canvas. The path is Initialize, which sizes the buffers from
 * the skeleton data, then Draw for each frame, then ApplyMesh; Destroy ends it. Draw adds one part
 * for each slot that yields geometry, and ApplyMesh joins neighbouring parts of one material into
 * a sub-mesh. The buffers are sized for the maxima, so the valid content is the prefix given by
 * the total counts.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "animation/qor_skeleton_render_util.h"
#include "animation/qor_unity_mesh_util.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/canvas.h"
#include "render_fixture.h"

namespace qor::test {
namespace {

// Positions get a tolerance because a quarter turn in float leaves tiny remainders, for example a
// cosine that is not quite 0. Colours may differ by a few units in the last place.
void ExpectVertex(const QorVertex& v, float x, float y, float4 color) {
    EXPECT_NEAR(v.position.x, x, 1e-5f);
    EXPECT_NEAR(v.position.y, y, 1e-5f);
    EXPECT_EQ(v.position.z, 0.0f);
    EXPECT_FLOAT_EQ(v.color.x, color.x);
    EXPECT_FLOAT_EQ(v.color.y, color.y);
    EXPECT_FLOAT_EQ(v.color.z, color.z);
    EXPECT_FLOAT_EQ(v.color.w, color.w);
}

// Parts keep plain pointers to the regions, so the skeleton data behind the pose must outlive the
// returned render data.
QorRenderData DrawnData(const QorSkeleton& pose, float scale = 1) {
    QorRenderData rd;
    QorSkeletonRenderUtil::Initialize(rd, pose.data.get());
    QorSkeletonRenderUtil::Draw(pose, rd, scale);
    return rd;
}

// Catches slots that should draw nothing still taking room or adding a part.
TEST(SkeletonMesh, SlotsWithoutGeometryAddNothing) {
    struct Case {
        const char* name;
        bool inactiveBone;
        std::shared_ptr<QorAttachmentData> attachment;  // on the arm bone
    };
    RenderFixtureData f;
    const std::vector<Case> cases = {
        {"no attachment", false, nullptr},
        {"inactive bone", true, f.Square(f.regionA)},
        {"point", false, std::make_shared<QorPointAttachmentData>("p")},
        {"bounding box", false, std::make_shared<QorBoundingBoxAttachmentData>("box")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tested slot stands between two squares, so room wrongly reserved for it would shift
        // the vertices and indices of the second square.
        RenderFixtureData d;
        d.AddSlot(0, d.Square(d.regionA));
        d.AddSlot(1, c.attachment);
        d.AddSlot(0, d.Square(d.regionA, 5));
        QorSkeleton pose = d.Pose();
        if (c.inactiveBone) pose.bones[1].active = false;
        EXPECT_EQ(QorSkeletonRenderUtil::CalculateSlotVertexCount(pose, pose.slots[1]), 0);
        const QorRenderData rd = DrawnData(pose);
        // Two squares of 4 vertices and 6 indices each. They share a region and still give two
        // parts, since Draw does not merge.
        EXPECT_EQ(rd.totalVertexCount, 8);
        EXPECT_EQ(rd.totalIndexCount, 12);
        ASSERT_EQ(rd.parts.size(), 2u);
        // The third slot follows the first directly.
        EXPECT_EQ(rd.indices[6], 4);
        EXPECT_NEAR(rd.vertices[4].position.x, 5.0f, 1e-6f);
    }
}

// Catches bone transforms, scale, premultiplied colour or additive alpha going wrong.
TEST(SkeletonMesh, RegionVerticesAreTransformedAndPremultiplied) {
    RenderFixtureData f;
    const float4 slotColor{1, 0.5f, 0.25f, 0.5f};
    f.AddSlot(1, f.Square(f.regionA, 0, 0.5f), QorBlendMode::Normal, slotColor);
    f.AddSlot(1, f.Square(f.regionA, 0, 0.5f), QorBlendMode::Additive, slotColor);
    f.AddSlot(1, f.Square(f.regionA, 0, 0.5f), QorBlendMode::Multiply, slotColor);
    const QorSkeleton pose = f.Pose();
    const QorRenderData rd = DrawnData(pose, 2);
    // Alpha 0.5 x 0.5; colour channels times slot colour times that alpha.
    const float4 premultiplied{0.25f, 0.125f, 0.0625f, 0.25f};
    // The arm is at (10, 0), turned a quarter: bone (x, y) lands on (10 - y, x).
    ExpectVertex(rd.vertices[0], 20, 0, premultiplied);
    // Corner (1, 1) goes to (9, 1) on the turned arm, and scale 2 doubles it to (18, 2).
    ExpectVertex(rd.vertices[2], 18, 2, premultiplied);
    EXPECT_EQ(rd.vertices[2].uv, (float2{1, 1}));
    // An additive slot keeps its premultiplied colour but gets alpha 0. In premultiplied blending
    // that leaves the background whole and adds the colour on top of it.
    ExpectVertex(rd.vertices[4], 20, 0, {0.25f, 0.125f, 0.0625f, 0});
    ExpectVertex(rd.vertices[8], 20, 0, premultiplied);  // multiply drawn as normal
    // The second square's own indices 0, 1, 2, 2, 3, 0, each raised by the 4 vertices before it.
    const std::vector<std::uint16_t> second(rd.indices.begin() + 6, rd.indices.begin() + 12);
    EXPECT_EQ(second, (std::vector<std::uint16_t>{4, 5, 6, 6, 7, 4}));
}

// Catches a linked mesh left undrawn (it only reserved room) or drawn without the
// slot's deform, and weighted vertices not blended over their bones.
TEST(SkeletonMesh, LinkedAndWeightedMeshesAreDrawn) {
    RenderFixtureData f;
    auto linked = std::make_shared<QorLinkedMeshAttachmentData>("linked");
    linked->meshAttachmentData = f.Triangle(f.regionB);
    f.AddSlot(0, linked);
    auto weighted = std::make_shared<QorWeightedMeshAttachmentData>("weighted");
    weighted->uvs = {{0.5f, 0.5f}};
    weighted->colors = {{1, 1, 1, 1}};
    weighted->affections = {{{{0, {2, 0, 0}, 0.5f}, {1, {0, 4, 0}, 0.5f}}}};
    weighted->triangles = {0, 0, 0};
    // Deform is stored per bone influence and not per vertex, so this single vertex takes two
    // entries, the second of which moves the arm's position from (0, 4) to (0, 2).
    weighted->deformLength = 2;
    weighted->region = f.regionA;
    // The slot hangs on the root, yet the vertex follows the arm too: a weighted mesh takes its
    // bones from the affections.
    f.AddSlot(0, weighted);
    QorSkeleton pose = f.Pose();
    pose.slots[0].deform = {{1, 1, 0}};  // shorter than the mesh: the rest is zero
    pose.slots[1].deform = {{0, 0, 0}, {0, -2, 0}};

    const QorRenderData rd = DrawnData(pose);
    ASSERT_EQ(rd.parts.size(), 2u);
    EXPECT_EQ(rd.parts[0].region, f.regionB.get());
    EXPECT_EQ(rd.parts[0].vertexCount, 3);
    EXPECT_EQ(rd.totalVertexCount, 4);
    ExpectVertex(rd.vertices[0], 1, 1, {1, 1, 1, 1});
    ExpectVertex(rd.vertices[1], 2, 0, {1, 1, 1, 1});
    // Half of root (2, 0) plus half of arm (0, 4 - 2) -> (10 - 2, 0).
    ExpectVertex(rd.vertices[3], 0.5f * 2 + 0.5f * 8, 0, {1, 1, 1, 1});
    EXPECT_EQ(rd.indices[3], 3);
}

// Catches runs of one material split or merged wrongly, or the upload taking
// more than the counted prefix or another layout.
TEST(SkeletonMesh, PartsAABAGiveThreeSubMeshesOnTheEngineMesh) {
    RenderFixtureData f;
    for (const auto& region : {f.regionA, f.regionA, f.regionB, f.regionA}) f.AddSlot(0, f.Square(region));
    const QorSkeleton pose = f.Pose();
    QorRenderData rd = DrawnData(pose);
    auto mesh = engine::Handle<engine::Mesh>::Make("fighter");
    auto renderer = std::make_shared<engine::MeshRenderer>();
    QorUnityMeshUtil::ApplyMesh(rd, *mesh, *renderer);

    ASSERT_EQ(mesh->subMeshes().size(), 3u);
    // The first two squares join to 12 indices. The last square has the first one's material but
    // comes after B; merging it with them would change the drawing order.
    const std::vector<std::pair<int, int>> expected = {{0, 12}, {12, 6}, {18, 6}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(mesh->subMeshes()[i].indexStart, expected[i].first);
        EXPECT_EQ(mesh->subMeshes()[i].indexCount, expected[i].second);
        // The indices already count from the start of the whole vertex buffer, so a base other
        // than 0 would shift them twice.
        EXPECT_EQ(mesh->subMeshes()[i].baseVertex, 0);
    }
    const auto materials = renderer->sharedMaterials();
    ASSERT_EQ(materials.size(), 3u);
    EXPECT_TRUE(materials[0] == f.materialA && materials[1] == f.materialB && materials[2] == f.materialA);
    EXPECT_EQ(mesh->vertexBufferCount(), 16);
    // 12 bytes of position, 16 of colour and 8 of texture coordinates.
    EXPECT_EQ(mesh->vertexStride(), 36);
    EXPECT_EQ(mesh->vertexLayout(),
              std::vector<engine::VertexAttributeDescriptor>(QorUnityMeshUtil::VertexDescriptors.begin(),
                                                             QorUnityMeshUtil::VertexDescriptors.end()));
    EXPECT_EQ(mesh->indexFormat(), engine::IndexFormat::UInt16);
    // Only the 4 x 6 counted indices go up, though the data allows 96. The last one is 0 plus the
    // 12 vertices of the first three squares.
    EXPECT_EQ(mesh->indexBuffer().size(), 24u);
    EXPECT_EQ(mesh->indexBuffer()[23], 12u);
    EXPECT_EQ(mesh->GetVertex<QorVertex>(15).uv, (float2{0, 1}));

    // A later frame that draws nothing leaves an empty mesh and no material.
    QorSkeleton hidden = f.Pose();
    // The same render data and mesh are used again, so anything kept from the earlier draw would
    // show up here.
    for (QorSlot& slot : hidden.slots) slot.attachment = nullptr;
    QorSkeletonRenderUtil::Draw(hidden, rd, 1);
    QorUnityMeshUtil::ApplyMesh(rd, *mesh, *renderer);
    EXPECT_EQ(mesh->vertexBufferCount(), 0);
    EXPECT_TRUE(mesh->indexBuffer().empty());
    EXPECT_TRUE(mesh->subMeshes().empty());
    EXPECT_TRUE(renderer->sharedMaterials().empty());
}

// Catches a material of the interface shader replaced, a copy made at every
// frame (the copies were never freed), the copy drawn with another shader, and
// copies outliving the render data.
TEST(SkeletonMesh, ACanvasCopiesOtherMaterialsOnceWithTheGameplayShader) {
    RenderFixtureData f;
    // Material A already has the interface shader and is used as it is; B has another one and must
    // be copied.
    f.materialA->shaderName = "Vexa/Skeleton/UI";
    f.materialB->shaderName = "Vexa/Skeleton/Default";
    f.materialA->mainTexture = engine::Handle<engine::Texture2D>::Make("atlas");
    f.AddSlot(0, f.Square(f.regionA));
    f.AddSlot(0, f.Square(f.regionB));
    const QorSkeleton pose = f.Pose();
    QorRenderData rd;
    QorSkeletonRenderUtil::Initialize(rd, pose.data.get());
    auto mesh = engine::Handle<engine::Mesh>::Make("ui");
    engine::CanvasRenderer canvas;
    engine::Handle<engine::Material> firstCopy;
    for (int frame = 0; frame < 3; ++frame) {
        QorSkeletonRenderUtil::Draw(pose, rd, 1);
        QorUnityMeshUtil::ApplyMesh(rd, *mesh, canvas);
        ASSERT_EQ(canvas.materialCount(), 2);
        EXPECT_TRUE(canvas.GetMaterial(0) == f.materialA);
        const engine::Handle<engine::Material> copy = canvas.GetMaterial(1);
        ASSERT_TRUE(copy);
        EXPECT_FALSE(copy == f.materialB);
        EXPECT_EQ(copy->shaderName, "Vexa/Skeleton/UIGameplay");
        // Later frames must give the very same copy, which rd.guiMaterialCopies holds between
        // them.
        if (frame == 0) firstCopy = copy;
        EXPECT_TRUE(copy == firstCopy);
    }
    EXPECT_EQ(rd.guiMaterialCopies.size(), 1u);
    EXPECT_EQ(f.materialB->shaderName, "Vexa/Skeleton/Default");
    EXPECT_TRUE(canvas.texture() == f.materialA->mainTexture);
    EXPECT_EQ(canvas.mesh().vertexBufferCount(), 8);
    EXPECT_EQ(canvas.mesh().subMeshes().size(), 2u);

    const auto substitute = engine::Handle<engine::Material>::Make("grey");
    const auto texture = engine::Handle<engine::Texture2D>::Make("photo");
    QorUnityMeshUtil::ApplyMeshByOtherMaterial(rd, *mesh, canvas, substitute, texture);
    EXPECT_EQ(canvas.materialCount(), 1);
    EXPECT_TRUE(canvas.GetMaterial(0) == substitute);
    EXPECT_TRUE(canvas.texture() == texture);

    QorSkeletonRenderUtil::Destroy(rd);
    // The handle held here does not keep the copy alive; it tests false once Destroy has freed the
    // copy.
    EXPECT_FALSE(firstCopy);
    EXPECT_TRUE(rd.vertices.empty());
}

// Catches a pose that needs more room than the data's maxima writing past the
// buffers, or logging at every frame.
TEST(SkeletonMesh, APoseBeyondTheMaximaIsCutAtTheSlotThatDoesNotFitAndLoggedOnce) {
    struct Case {
        const char* name;
        std::int32_t maxVertices;
        std::int32_t maxIndices;
    };
    // A square needs 4 vertices and 6 indices. Room for 6 vertices or for 8 indices takes the
    // first square but not the second, and zero room takes none.
    for (const Case& c : {Case{"vertices", 6, 96}, Case{"indices", 64, 8}, Case{"no buffers", 0, 0}}) {
        SCOPED_TRACE(c.name);
        RenderFixtureData f;
        f.data->maxVertexCount = c.maxVertices;
        // The limit counts indices in spite of the field's name: 8 triangles would hold all three
        // squares, but 8 indices hold one.
        f.data->maxTriangleCount = c.maxIndices;
        for (int i = 0; i < 3; ++i) f.AddSlot(0, f.Square(f.regionA, static_cast<float>(i)));
        const QorSkeleton pose = f.Pose();
        engine::LogCapture capture;
        QorRenderData rd;
        QorSkeletonRenderUtil::Initialize(rd, pose.data.get());
        for (int frame = 0; frame < 2; ++frame) QorSkeletonRenderUtil::Draw(pose, rd, 1);
        EXPECT_EQ(capture.Count(engine::LogSeverity::Error), 1u);
        const bool first = c.maxVertices >= 4 && c.maxIndices >= 6;
        EXPECT_EQ(rd.totalVertexCount, first ? 4 : 0);
        // The running positions must end at the totals, so the slot that was cut has left nothing
        // half written.
        EXPECT_EQ(rd.currentVertexIndex, rd.totalVertexCount);
        EXPECT_EQ(rd.currentIndexCount, rd.totalIndexCount);
        EXPECT_EQ(rd.parts.size(), first ? 1u : 0u);
        EXPECT_EQ(rd.vertices.size(), static_cast<std::size_t>(c.maxVertices));
        auto mesh = engine::Handle<engine::Mesh>::Make("m");
        auto renderer = std::make_shared<engine::MeshRenderer>();
        QorUnityMeshUtil::ApplyMesh(rd, *mesh, *renderer);
        EXPECT_EQ(mesh->vertexBufferCount(), rd.totalVertexCount);
    }
}

// Catches Draw, which counts and fills in one walk, drawing other slots, totals
// or bits than PrepareMesh followed by FillMesh: regions, an additive one, a mesh of another
// vertex count, a slot without attachment, and a pose cut at the maxima.
TEST(SkeletonMesh, DrawIsPrepareThenFillBitForBit) {
    for (const std::int32_t maxVertices : {64, 9}) {
        SCOPED_TRACE(maxVertices);
        RenderFixtureData f;
        f.data->maxVertexCount = maxVertices;
        f.data->maxTriangleCount = 96;
        f.AddSlot(0, f.Square(f.regionA, 0.5f));
        f.AddSlot(1, f.Triangle(f.regionB));
        f.AddSlot(0, nullptr);
        f.AddSlot(1, f.Square(f.regionB, -2, 0.5f), QorBlendMode::Additive);
        f.AddSlot(0, f.Square(f.regionA, 3));
        QorSkeleton pose = f.Pose();
        // With room for 9 vertices, slots 4 and 0 take 8, slot 2 has nothing to draw, and the
        // triangle of slot 1 would bring the count to 11, so drawing stops there. With 64 all four
        // attachments fit, 15 vertices in all.
        pose.drawOrder = {4, 0, 2, 1, 3};
        pose.slots[4].multiplyColor = {0.5f, 0.25f, 1, 0.75f};
        engine::LogCapture capture;
        // Each path works on its own render data, so neither can lean on what the other left.
        // PrepareMesh does the counting and therefore runs before FillMesh.
        QorRenderData drawn;
        QorRenderData apart;
        QorSkeletonRenderUtil::Initialize(drawn, pose.data.get());
        QorSkeletonRenderUtil::Initialize(apart, pose.data.get());
        QorSkeletonRenderUtil::Draw(pose, drawn, 1.5f);
        QorSkeletonRenderUtil::PrepareMesh(pose, apart);
        QorSkeletonRenderUtil::FillMesh(pose, apart, 1.5f);
        EXPECT_EQ(drawn.totalVertexCount, apart.totalVertexCount);
        EXPECT_EQ(drawn.totalIndexCount, apart.totalIndexCount);
        EXPECT_EQ(drawn.currentVertexIndex, apart.currentVertexIndex);
        EXPECT_EQ(drawn.currentIndexCount, apart.currentIndexCount);
        EXPECT_EQ(drawn.drawnSlotCount, apart.drawnSlotCount);
        ASSERT_EQ(drawn.parts.size(), apart.parts.size());
        for (std::size_t i = 0; i < drawn.parts.size(); ++i) {
            EXPECT_EQ(drawn.parts[i].region, apart.parts[i].region);
            EXPECT_EQ(drawn.parts[i].vertexCount, apart.parts[i].vertexCount);
            EXPECT_EQ(drawn.parts[i].indexCount, apart.parts[i].indexCount);
        }
        const auto n = static_cast<std::size_t>(drawn.totalVertexCount);
        // memcmp also tells 0.0f from -0.0f. Vertices beyond the total are left out, while the
        // index buffers are compared over their full length.
        EXPECT_EQ(std::memcmp(drawn.vertices.data(), apart.vertices.data(), n * sizeof(QorVertex)), 0);
        EXPECT_EQ(drawn.indices, apart.indices);
        EXPECT_EQ(drawn.parts.size(), maxVertices == 64 ? 4u : 2u);
    }
}

}  // namespace
}  // namespace qor::test
