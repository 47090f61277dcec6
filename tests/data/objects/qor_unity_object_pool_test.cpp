/*
 * Follows pooled instances through their life: taken from a template, given back, reused, and
 * destroyed when a pool is cleared or the world is disposed. The manager finds a pool by the
 * template's object, and an instance remembers its template as its prototype, which is how Recycle
 * knows where it belongs. Handles to destroyed objects compare equal to null, so the tests keep
 * handles and check them afterwards. The last test covers the separate pool that hands out objects
 * for entities.
 */
#include "data/objects/qor_unity_object_pool.h"

#include <gtest/gtest.h>

#include "data/objects/qor_unity_pool_manager.h"
#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/render/render_objects.h"
#include "pool_fixture.h"

namespace qor {
namespace {

using engine::Handle;

// Catches a pool made without its idle instance, a handed-out instance left
// parented, inactive or where the template stood, and reuse in the wrong order.
TEST_F(PoolTest, TemplateInstancesAreSpawnedAndReusedLastInFirstOut) {
    world->Initialize();
    Pooled templ = Template("bolt");
    // Position and scale differ from the defaults so that the checks below can tell a reset
    // instance from one that copied the template's placement.
    templ->transform().SetLocalPosition({4.0f, 5.0f, 6.0f});
    templ->transform().SetLocalScale({3.0f, 3.0f, 3.0f});
    Handle<engine::GameObject> child = scene.CreateObject("trail");
    child->transform().SetParent(&templ->transform(), false);

    // The first Get for a template also creates its pool, which is why FindPool succeeds right
    // after it.
    Pooled first = pools->Get(templ);
    QorUnityObjectPool* pool = pools->FindPool(templ->gameObject().handle());
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->idleCount(), 0u) << "the one pre-made instance is handed out";
    EXPECT_EQ(pool->root()->name(), "bolt");
    EXPECT_EQ(pool->root()->transform().parent(), &pools->root()->transform());
    EXPECT_NE(first, templ);
    EXPECT_EQ(first->prototype(), templ);
    EXPECT_EQ(first->gameObject().name(), "bolt");
    EXPECT_TRUE(first->gameObject().activeInHierarchy());
    EXPECT_EQ(first->transform().parent(), nullptr);
    EXPECT_EQ(first->transform().localPosition(), (engine::Vector3{}));
    EXPECT_EQ(first->transform().localRotation(), (engine::Quaternion{}));
    EXPECT_EQ(first->transform().localScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(first->transform().childCount(), 1u);

    Pooled second = pools->Get(templ);
    EXPECT_NE(second, first) << "nothing idle: a new instance";
    // The order of the two calls is the point: first goes back before second, so second is on top
    // and comes out first.
    pools->Recycle(first);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(first->transform().parent(), &pool->root()->transform());
    pools->Recycle(second);
    EXPECT_EQ(pools->Get(templ), second);
    EXPECT_EQ(pools->Get(templ), first);
    EXPECT_EQ(templ->prototype(), nullptr) << "the template is nobody's instance";
}

// Catches ClearPool leaving idle instances or the pool's root behind, and a
// destroyed instance going back into a pool.
TEST_F(PoolTest, ClearPoolDestroysIdleInstancesAndTheRoot) {
    world->Initialize();
    Pooled templ = Template("spark");
    Pooled a = pools->Get(templ);
    Pooled b = pools->Get(templ);
    Pooled c = pools->Get(templ);
    // All three instances become idle, the pre-made one and the two created on demand, hence the
    // count of 3.
    for (const Pooled& p : {a, b, c}) pools->Recycle(p);
    QorUnityObjectPool* pool = pools->FindPool(templ->gameObject().handle());
    ASSERT_EQ(pool->idleCount(), 3u);
    // The root's handle is taken now because ClearPool ends the pool, and the raw pool pointer
    // must not be used after that.
    Handle<engine::GameObject> poolRoot = pool->root();
    pools->ClearPool(templ->gameObject().handle());
    for (const Pooled& p : {a, b, c}) EXPECT_EQ(p, nullptr);
    EXPECT_EQ(poolRoot, nullptr);
    EXPECT_EQ(pools->FindPool(templ->gameObject().handle()), nullptr);
    pools->ClearPool(templ->gameObject().handle());  // none left: nothing

    // Clearing isn't final: the next Get for the same template sets up a new pool with a new root.
    Pooled fresh = pools->Get(templ);
    ASSERT_NE(pools->FindPool(templ->gameObject().handle()), nullptr);
    EXPECT_NE(pools->FindPool(templ->gameObject().handle())->root(), nullptr);
    engine::DestroyImmediate(fresh->gameObject().handle());
    // The instance is already destroyed, so nothing may be stored; a dead handle in the pool would
    // be handed out by the next Get.
    pools->Recycle(fresh);
    EXPECT_EQ(pools->FindPool(templ->gameObject().handle())->idleCount(), 0u);
    EXPECT_NE(pools->Get(templ), nullptr);
}

// Catches instances of no known pool kept alive or silently dropped, and Get(none)
// failing without naming its parameter.
TEST_F(PoolTest, RecyclingWhatNoPoolKnows) {
    world->Initialize();
    Pooled templ = Template("smoke");
    Pooled instance = pools->Get(templ);
    // This one never came from Get and so has no prototype, unlike the instance above, whose
    // prototype is known but whose pool is cleared. The two cases log differently: an error naming
    // the pool, and a warning naming the object.
    Pooled stray = Template("stray");
    engine::LogCapture log;
    pools->ClearPool(templ->gameObject().handle());
    pools->Recycle(instance);
    pools->Recycle(stray);
    pools->Recycle(nullptr);
    // Both objects are checked after the frame has ended, so that a deferred destruction has taken
    // place.
    EndFrame();
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Unable to find pool named: smoke."), 1u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning, "Object 'stray' is not managed by PoolManager."), 1u);
    EXPECT_EQ(instance, nullptr);
    EXPECT_EQ(stray, nullptr);
    try {
        pools->Get(nullptr);
        ADD_FAILURE() << "Get(none) must fail";
    } catch (const ArgumentNullError& e) {
        EXPECT_NE(std::string(e.what()).find("prefab"), std::string::npos) << e.what();
    }
}

// Catches Clear dropping the pools themselves, and Dispose leaving template pools.
TEST_F(PoolTest, ClearKeepsPoolsAndDisposeEndsThem) {
    world->Initialize();
    Pooled templ = Template("ember");
    Pooled idle = pools->Get(templ);
    pools->Recycle(idle);
    // No object was ever fetched for this entity. Whatever the request leaves behind, no candidate
    // may remain after Clear.
    pools->RecycleEntityObject(world->CreateEntity("nobody"));
    pools->Clear();
    EXPECT_EQ(idle, nullptr);
    EXPECT_EQ(pools->entityObjectPool().candidateCount(), 0u);
    ASSERT_NE(pools->FindPool(templ->gameObject().handle()), nullptr);
    Handle<engine::GameObject> poolRoot = pools->FindPool(templ->gameObject().handle())->root();
    // The idle instance was destroyed by Clear, so the pool it left standing has to make a new one
    // here.
    Pooled inUse = pools->Get(templ);
    world->Dispose();
    EXPECT_EQ(poolRoot, nullptr);
    // An instance handed out has no parent, so destroying the pool's root doesn't take it along.
    EXPECT_NE(inUse, nullptr) << "in use: not the pools' to end";
    EXPECT_NE(templ, nullptr) << "templates belong to the asset library";
}

// Catches SetInvisible giving back an object still in use, or hiding nothing.
TEST_F(PoolTest, SetInvisibleHidesAndGivesBackOnlyWhenNothingIsRecorded) {
    world->Initialize();
    for (const bool recorded : {true, false}) {
        SCOPED_TRACE(recorded);
        const QorEntity e = world->CreateEntity("shown");
        QorUnityEntityObject& obj = pools->GetEntityObject(e);
        ASSERT_NE(obj.renderObject(), nullptr);
        // The handle is taken before SetInvisible, which may give the object back; the renderer
        // can then be checked without going through obj.
        Handle<engine::MeshRenderer> renderer = obj.renderObject()->meshRenderer;
        ASSERT_EQ(renderer, obj.GetComponent<engine::MeshRenderer>());
        ASSERT_NE(obj.renderObject()->meshFilter, nullptr);
        // The extra sprite renderer is what counts as recorded. With it the object is hidden but
        // stays with its entity; without it the object is hidden and returned, so Find gives null.
        if (recorded) obj.AddComponent<engine::SpriteRenderer>();
        obj.SetInvisible();
        EXPECT_FALSE(renderer->enabled);
        EXPECT_EQ(pools->entityObjectPool().Find(e) != nullptr, recorded);
    }
}

}  // namespace
}  // namespace qor
