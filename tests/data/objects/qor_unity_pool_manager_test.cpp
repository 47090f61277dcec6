#include "data/objects/qor_unity_pool_manager.h"

#include <gtest/gtest.h>

#include "platform/engine/render/render_objects.h"
#include "pool_fixture.h"

namespace qor {
namespace {

using engine::Handle;

// Construction makes nothing; Initialize makes the roots, one idle object and its entity.
TEST_F(PoolTest, InitializeAndDispose) {
    ASSERT_NE(pools, nullptr);
    EXPECT_TRUE(scene.objects().empty());
    EXPECT_EQ(world->entities().maxIndex(), 1);  // the singleton only
    world->Initialize();
    auto root = scene.Find("QorUnityPoolManager");
    ASSERT_NE(root, nullptr);
    auto entityRoot = pools->entityObjectPool().root();
    ASSERT_NE(entityRoot, nullptr);
    EXPECT_EQ(entityRoot->name(), "Entity Objects");
    EXPECT_EQ(entityRoot->transform().parent(), &root->transform());
    EXPECT_EQ(pools->entityObjectPool().candidateCount(), 1u);
    const Handle<engine::GameObject> idle(entityRoot->transform().GetChild(0).gameObject().handle());
    EXPECT_FALSE(idle->activeSelf());
    EXPECT_EQ(idle->name(), "Entity Object");
    const QorEntity made = pools->entityObjectPool().candidateAt(0).entity();
    EXPECT_EQ(made.id, 1);
    EXPECT_EQ(made.name(), "Entity Object");

    const QorEntity shown = world->CreateEntity("hero");
    QorUnityEntityObject& inUse = pools->GetEntityObject(shown);
    EXPECT_EQ(inUse.engineObject(), idle);  // the idle one is reused
    world->Dispose();
    EXPECT_EQ(root, nullptr);
    EXPECT_EQ(entityRoot, nullptr);
    EXPECT_NE(inUse.engineObject(), nullptr);  // in use: not the pool's to end
}

// The same entity gets the same object; a recycled object waits until the engine
// has removed its components before another entity may have it.
TEST_F(PoolTest, GetAndRecycleEntityObjects) {
    world->Initialize();
    const QorEntity a = world->CreateEntity("a");
    const QorEntity b = world->CreateEntity("b");
    QorUnityEntityObject& objA = pools->GetEntityObject(a);
    EXPECT_EQ(&pools->GetEntityObject(a), &objA);
    EXPECT_EQ(objA.entity(), a);
    EXPECT_EQ(objA.engineObject()->name(), "a");
    EXPECT_TRUE(objA.engineObject()->activeSelf());
    EXPECT_EQ(objA.transform().parent(), nullptr);
    Handle<engine::GameObject> goA = objA.engineObject();

    objA.AddComponent<engine::SpriteRenderer>();
    pools->RecycleEntityObject(a);
    EXPECT_EQ(goA->name(), "Entity Object");
    EXPECT_FALSE(goA->activeSelf());
    EXPECT_EQ(goA->transform().parent(), &pools->entityObjectPool().root()->transform());
    EXPECT_EQ(pools->entityObjectPool().Find(a), nullptr);
    pools->RecycleEntityObject(a);  // no object any more: ignored

    QorUnityEntityObject& objB = pools->GetEntityObject(b);
    EXPECT_NE(objB.engineObject(), goA);  // not clean yet: a new object
    EndFrame();
    const QorEntity c = world->CreateEntity("c");
    EXPECT_EQ(pools->GetEntityObject(c).engineObject(), goA);  // clean now: reused
    EXPECT_EQ(goA->GetComponent<engine::SpriteRenderer>(), nullptr);
}

// The object goes back only when the last recorded component goes and the entity
// has no render object component.
TEST_F(PoolTest, RemoveComponentRecyclesOnlyWithoutRenderObject) {
    world->Initialize();
    for (const bool renderObject : {false, true}) {
        SCOPED_TRACE(renderObject);
        const QorEntity e = world->CreateEntity("e");
        if (renderObject) e.AddComp<QorRenderObjectComp>();
        QorUnityEntityObject& obj = pools->GetEntityObject(e);
        // The object already carries a mesh renderer and filter, so other kinds are added.
        Handle<engine::SpriteRenderer> sprite = obj.AddComponent<engine::SpriteRenderer>();
        obj.AddComponent<engine::Camera>();
        obj.RemoveComponent<engine::Camera>();
        EXPECT_NE(pools->entityObjectPool().Find(e), nullptr);  // the sprite renderer is still recorded
        obj.RemoveComponent<engine::Skybox>();                  // not on the object: nothing
        obj.RemoveComponent<engine::SpriteRenderer>();
        EndFrame();
        EXPECT_EQ(sprite, nullptr);
        EXPECT_EQ(pools->entityObjectPool().Find(e) == nullptr, !renderObject);
    }
}

// A component added by other means is not the entity object's to remove.
TEST_F(PoolTest, UnrecordedComponentsStay) {
    world->Initialize();
    const QorEntity e = world->CreateEntity("e");
    QorUnityEntityObject& obj = pools->GetEntityObject(e);
    Handle<engine::SpriteRenderer> sprite = obj.engineObject()->AddComponent<engine::SpriteRenderer>();
    obj.AddComponent<engine::Camera>();
    obj.RemoveComponent<engine::SpriteRenderer>();
    EndFrame();
    EXPECT_NE(sprite, nullptr);
    EXPECT_EQ(obj.GetComponent<engine::SpriteRenderer>(), sprite);
    EXPECT_EQ(&pools->GetEntityObject(e), &obj);
    EXPECT_EQ(obj.components().size(), 1u);
}

}  // namespace
}  // namespace qor
