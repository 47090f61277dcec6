/*
 * Drives the skeleton comp systems through a real system manager, world and scene, and checks what
 * reaches the engine side: renderer fields, mesh, property block, sockets and log lines. SetUp
 * fills the system table, starts the world and then the manager, and gives the shared fixture data
 * one square. A test then adds a skeleton comp, which runs the initialise systems at once, while
 * per-frame results appear only after a Render call. The derived fixture drops the system that
 * binds engine objects, to reach the path where nothing can be drawn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "animation/qor_skeleton_render_systems.h"
#include "animation/qor_skeleton_systems.h"
#include "data/objects/qor_unity_render_object.h"
#include "ecs/ecs.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"
#include "render_fixture.h"

namespace qor::test {
namespace {

// Stands in for the presentation's render object system: a fresh engine object
// with an initialised render object per comp.
struct BindRenderObject final : QorCompInitializeSystem<QorRenderObjectComp> {
    // This runs inside AddSkeleton, as soon as the render object comp arrives. The skeleton set-up
    // writes layer and sorting values to this object during the same call, so the renderer has to
    // be complete when the method returns.
    void Initialize(QorEntity e, QorRenderObjectComp& comp) override {
        engine::Handle<engine::GameObject> go = engine::Scene::active()->CreateObject(e.name());
        comp.renderObject = go->AddComponent<QorUnityRenderObject>();
        comp.renderObject->Initialize();
    }
};

class SkeletonRenderSystemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        table.Add<QorSkeletonInitializeSystem>()
            .Add<QorSkeletonRuntimeInitializeSystem>()
            .Add<QorSkeletonDestroySystem>()
            .Add<QorSkeletonRuntimeDestroySystem>()
            .Add<QorSkeletonRenderInitializeSystem>()
            .Add<QorSkeletonRenderDestroySystem>()
            .Add<QorSkeletonRenderSystem>();
        // The flag is read once, here. A derived fixture has to change it before it calls this
        // SetUp.
        if (bindRenderObjects) table.Add<BindRenderObject>();
        manager = std::make_unique<QorSystemManager>();
        world = std::make_unique<QorWorld>();
        world->Initialize();
        manager->Initialize(table, "Test");
        // This single square is the source of the 4 vertices and the one submesh that the tests
        // count.
        fixture.AddSlot(0, fixture.Square(fixture.regionA));
    }
    void TearDown() override {
        // The tests leave entities behind, so the world is disposed while the manager and its
        // destroy systems still exist.
        world->Dispose();
        manager->Dispose();
    }

    // Takes the comp by value and overwrites its skeletonData, so the caller's comp stays as it
    // was. The returned entity already has its render comps, without a Render call.
    QorEntity AddSkeleton(const char* name, QorSkeletonComp comp) {
        const QorEntity e = world->CreateEntity(name);
        comp.skeletonData = fixture.data;
        e.AddComp<QorSkeletonComp>(comp);
        return e;
    }
    static QorSkeletonComp Comp() { return QorSystem::CreateComp<QorSkeletonComp>(); }

    bool bindRenderObjects = true;
    // Declared before the manager and the world, so it is destroyed after them.
    engine::Scene scene{"render"};
    RenderFixtureData fixture;
    QorSystemTable table;
    std::unique_ptr<QorSystemManager> manager;
    std::unique_ptr<QorWorld> world;
};

// Catches the render object set up from other comp fields, a hidden skeleton
// not uploaded, parameters or the world scale not reaching the property block,
// and the offset not following the skeleton comp.
TEST_F(SkeletonRenderSystemsTest, TheRenderPhaseUploadsHidesAndSetsTheBlock) {
    QorSkeletonComp comp = Comp();
    // Three different numbers, so that a value written to the wrong renderer field shows up.
    comp.renderLayer = QorRenderLayer{5};
    comp.sortingLayer = QorSortingLayer{3};
    comp.orderInLayer = 7;
    comp.visible = false;
    (*comp.floatParameters)["_Glow"] = fix::Half;
    (*comp.colorParameters)["_Tint"] = FColor{fix::One, fix::Zero, fix::Half, fix::One};
    const QorEntity e = AddSkeleton("hero", comp);

    const QorSkeletonRenderComp& render = e.GetComp<QorSkeletonRenderComp>();
    QorUnityRenderObject& object = *e.GetComp<QorRenderObjectComp>().renderObject;
    ASSERT_TRUE(render.mesh);
    EXPECT_EQ(render.mesh->name(), "hero");
    EXPECT_TRUE(object.meshFilter->sharedMesh == render.mesh);
    EXPECT_EQ(object.gameObject().layer(), 5);
    EXPECT_EQ(object.meshRenderer->sortingLayerID, 3);
    EXPECT_EQ(object.meshRenderer->sortingOrder, 7);
    // This is room, not use: the array has 64 entries straight after set-up, while the square
    // fills 4.
    EXPECT_EQ(render.renderData.vertices.size(), 64u);

    // Scale and offset change after set-up, so only the render phase can carry them over. X and Y
    // differ, which makes _ScaleX = 2 proof that the right axis was read.
    object.transform().SetLocalScale({2, 3, 1});
    e.GetComp<QorSkeletonComp>().offset = FVector3(fix::One, fix(2), fix::Zero);
    manager->Render();
    EXPECT_EQ(render.mesh->vertexBufferCount(), 4);
    EXPECT_EQ(render.mesh->subMeshes().size(), 1u);
    EXPECT_FALSE(object.meshRenderer->enabled);
    engine::MaterialPropertyBlock block;
    object.meshRenderer->GetPropertyBlock(block);
    // One Render gives one application: parameters and scale travel in a single block, and set-up
    // applies none.
    EXPECT_EQ(object.meshRenderer->propertyBlockApplications(), 1);
    EXPECT_FLOAT_EQ(block.GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(block.GetColor("_Tint"), (engine::Color{1, 0, 0.5f, 1}));
    EXPECT_FLOAT_EQ(block.GetFloat("_ScaleX"), 2.0f);
    EXPECT_EQ(e.GetComp<QorRenderObjectComp>().offset, FVector3(fix::One, fix(2), fix::Zero));

    e.GetComp<QorSkeletonComp>().visible = true;
    manager->Render();
    EXPECT_TRUE(object.meshRenderer->enabled);
}

// Catches sockets kept from an earlier phase, a rotation in radians or about the
// wrong axis, and positions moved by the entity's offset.
TEST_F(SkeletonRenderSystemsTest, SocketsAreRebuiltInSkeletonSpaceEachPhase) {
    QorSkeletonComp comp = Comp();
    // The arm sits at x = 10, so an offset added by mistake would give 110.
    comp.offset = FVector3(fix(100), fix::Zero, fix::Zero);
    const QorEntity e = AddSkeleton("hero", comp);
    (*e.GetComp<QorSkeletonComp>().sockets)["stale"] = QorSocket{};
    manager->Render();
    const auto& sockets = *e.GetComp<QorSkeletonComp>().sockets;
    ASSERT_EQ(sockets.size(), 1u);
    const QorSocket& arm = sockets.at("arm");
    EXPECT_EQ(arm.position, FVector3(fix(10), fix::Zero, fix::Zero));
    const FQuaternion expected = FQuaternion::Euler(fix::Zero, fix::Zero, fix(90));
    // A quarter turn about Z has z and w both near 0.7071, hence the tolerance; x and y take no
    // part and must be exactly zero.
    EXPECT_NEAR(static_cast<double>(arm.rotation.z), static_cast<double>(expected.z), 1e-5);
    EXPECT_NEAR(static_cast<double>(arm.rotation.w), static_cast<double>(expected.w), 1e-5);
    EXPECT_EQ(arm.rotation.x, fix::Zero);
    EXPECT_EQ(arm.rotation.y, fix::Zero);
}

// Catches the render object comp or the mesh outliving the skeleton.
TEST_F(SkeletonRenderSystemsTest, RemovingTheSkeletonTakesTheRenderObjectAndMeshAlong) {
    const QorEntity e = AddSkeleton("hero", Comp());
    // The handle is copied first, because the render comp that holds it goes away with the
    // skeleton.
    const engine::Handle<engine::Mesh> mesh = e.GetComp<QorSkeletonRenderComp>().mesh;
    e.RemoveComp<QorSkeletonComp>();
    EXPECT_FALSE(e.HasComp<QorRenderObjectComp>());
    scene.FrameEnd();  // the engine ends the mesh at the end of the frame
    EXPECT_FALSE(mesh);
}

// Catches a bad layer from the scripts failing the comp's set-up.
TEST_F(SkeletonRenderSystemsTest, ALayerOutsideTheEngineRangeIsLoggedAndLeftAlone) {
    // Capturing starts before the comp is added, since the error is logged during set-up.
    engine::LogCapture capture;
    QorSkeletonComp comp = Comp();
    comp.renderLayer = QorRenderLayer{40};
    // A valid value next to the bad one: finding 2 on the renderer shows that set-up carried on
    // after the layer was rejected.
    comp.orderInLayer = 2;
    const QorEntity e = AddSkeleton("hero", comp);
    EXPECT_EQ(
        capture.Count(engine::LogSeverity::Error, "The skeleton of entity 'hero' has render layer 40, outside 0 to 31"),
        1u);
    const QorUnityRenderObject& object = *e.GetComp<QorRenderObjectComp>().renderObject;
    EXPECT_EQ(object.gameObject().layer(), 0);
    EXPECT_EQ(object.meshRenderer->sortingOrder, 2);
}

class SkeletonRenderWithoutRenderObjectsTest : public SkeletonRenderSystemsTest {
protected:
    void SetUp() override {
        bindRenderObjects = false;
        SkeletonRenderSystemsTest::SetUp();
    }
};

// Catches a skeleton without an engine object crashing the render phase or
// logging at every frame.
TEST_F(SkeletonRenderWithoutRenderObjectsTest, IsSkippedAndLoggedOnce) {
    engine::LogCapture capture;
    const QorEntity e = AddSkeleton("ghost", Comp());
    manager->Render();
    // The second phase is the point of the test: a message per frame would make the count 2.
    manager->Render();
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error,
                            "The skeleton of entity 'ghost' has no render object or mesh; it is not drawn"),
              1u);
    // Only the drawing is skipped. The 4 vertices are still built and the socket is still filled.
    EXPECT_EQ(e.GetComp<QorSkeletonRenderComp>().renderData.totalVertexCount, 4);
    EXPECT_EQ(e.GetComp<QorSkeletonComp>().sockets->size(), 1u);
}

}  // namespace
}  // namespace qor::test
