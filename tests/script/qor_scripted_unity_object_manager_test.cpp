#include "script/qor_scripted_unity_object_manager.h"

#include <gtest/gtest.h>

#include "lua_fixture.h"
#include "platform/engine/core/scene.h"

namespace qor::testing {
namespace {

using engine::Handle;
using engine::Object;
using Objects = std::vector<Handle<Object>>;

// A container asset that references two effect templates.
class FakeContainer final : public Object, public IQorSubobjectContainer {
public:
    using Object::Object;
    Objects subobjects;
    Objects CollectSubobjects() override { return subobjects; }
};

class RegistryTest : public LuaTest {
protected:
    Handle<Object> Asset(const char* name) { return Handle<Object>::Make(name); }
    // The pair of the script value pushed for obj under parent.
    QorUnityObjectIdPair Pushed(const Handle<Object>& obj, const Handle<Object>& parent) {
        registry.PushObject(L, obj, parent);
        const QorUnityObjectIdPair pair = QorLuaLib::qor_lua_tounityobject(L, -1);
        QorLuaLib::lua_pop(L, 1);
        return pair;
    }
    Handle<Object> Resolved(QorUnityObjectIdPair pair) {
        QorLuaLib::qor_lua_pushunityobject(L, pair.objectId.id, pair.parentId.id);
        Handle<Object> obj = registry.ToObject(L, -1);
        QorLuaLib::lua_pop(L, 1);
        return obj;
    }

    QorScriptedUnityObjectManager registry;
    Handle<Object> effectA = Asset("effect A");
    Handle<Object> effectB = Asset("effect B");
    Handle<FakeContainer> persona = [this] {
        auto p = Handle<FakeContainer>::Make("persona");
        p->subobjects = {effectA, effectB};
        return p;
    }();
};

// Catches sub-objects drawing on their own counter, or a removal that leaves them behind.
TEST_F(RegistryTest, ContainerAndItsTemplatesShareTheCounter) {
    EXPECT_EQ(registry.AddObject(persona, "gp"), 1);
    EXPECT_EQ(registry.GetObject(2), nullptr) << "a sub-object is not top level";
    EXPECT_EQ(Resolved({2, 1}), effectA);
    EXPECT_EQ(Resolved({3, 1}), effectB);
    EXPECT_EQ(Pushed(effectA, persona), (QorUnityObjectIdPair{2, 1}));
    EXPECT_EQ(Pushed(persona, nullptr), (QorUnityObjectIdPair{1, 0}));
    EXPECT_EQ(registry.GetObjectGUID({1, 0}), "gp");
    EXPECT_EQ(registry.GetObjectGUID({2, 1}), "");

    Objects removedSubs;
    EXPECT_EQ(registry.RemoveObject(2, removedSubs), nullptr) << "a sub-object's id has a parent";
    EXPECT_EQ(registry.RemoveObject(1, removedSubs), persona);
    EXPECT_EQ(removedSubs, (Objects{effectA, effectB}));
    EXPECT_EQ(registry.count(), 0u);
    for (QorUnityObjectIdPair gone : {QorUnityObjectIdPair{1, 0}, {2, 1}, {3, 1}}) EXPECT_EQ(Resolved(gone), nullptr);

    EXPECT_EQ(registry.AddObject(persona, "gp"), 4);
    EXPECT_EQ(Resolved({5, 4}), effectA);
    EXPECT_EQ(Resolved({6, 4}), effectB);
    // Another container with the same template registers it again under itself.
    auto other = Handle<FakeContainer>::Make("other persona");
    other->subobjects = {effectA};
    EXPECT_EQ(registry.AddObject(other, "go"), 7);
    EXPECT_EQ(Pushed(effectA, other), (QorUnityObjectIdPair{8, 7}));
}

// Catches a second registration giving a new id or taking the new GUID, and a
// Cleanup that keeps counting.
TEST_F(RegistryTest, RegisteringAgainKeepsTheFirstIdAndGuid) {
    EXPECT_EQ(registry.AddObject(nullptr, "g"), 0);
    EXPECT_EQ(registry.count(), 0u);
    EXPECT_EQ(registry.AddObject(effectA, "g1"), 1);
    EXPECT_EQ(registry.AddObject(effectA, "g2"), 1);
    EXPECT_EQ(registry.GetObjectGUID({1, 0}), "g1");
    EXPECT_EQ(registry.GetObject(1), effectA);
    registry.Cleanup();
    EXPECT_EQ(registry.GetObject(1), nullptr);
    EXPECT_EQ(registry.AddObject(effectB, "g"), 1);
    EXPECT_EQ(registry.AddObject(persona, "gp"), 2);
    registry.Cleanup();
    Objects subs;
    // No sub-object set of the run before survives under the reused id.
    EXPECT_EQ(registry.AddObject(effectA, "g"), 1);
    EXPECT_EQ(registry.AddObject(effectB, "g"), 2);
    EXPECT_EQ(registry.RemoveObject(2, subs), effectB);
    EXPECT_TRUE(subs.empty());
}

// Catches a registry keyed on liveness: the destroyed object would be lost and its
// id never freed; and catches a destroyed object resolving or registering.
TEST_F(RegistryTest, DestroyedObjectIsRemovedCleanly) {
    ASSERT_EQ(registry.AddObject(persona, "gp"), 1);
    engine::DestroyImmediate(effectA);
    engine::DestroyImmediate(persona);
    EXPECT_EQ(Resolved({1, 0}), nullptr);
    EXPECT_EQ(Resolved({2, 1}), nullptr);
    EXPECT_EQ(Resolved({3, 1}), effectB);
    EXPECT_EQ(registry.AddObject(effectA, "again"), 0);
    {
        engine::LogCapture log;
        EXPECT_EQ(Pushed(persona, nullptr), (QorUnityObjectIdPair{0, 0})) << "destroyed pushes as none";
        EXPECT_EQ(log.Count(engine::LogSeverity::Info, "Father Marker"), 0u);
    }
    Objects subs;
    const Handle<Object> removed = registry.RemoveObject(1, subs);
    EXPECT_EQ(removed.shared(), persona.shared());
    ASSERT_EQ(subs.size(), 2u);
    EXPECT_EQ(subs[0].shared(), effectA.shared());
    EXPECT_EQ(subs[1], effectB);
    EXPECT_EQ(registry.count(), 0u);
}

// Bad input: an unknown pair, a value that is no engine object, an unregistered push.
TEST_F(RegistryTest, UnknownIdsResolveToNone) {
    registry.AddObject(effectA, "g");
    EXPECT_EQ(Resolved({9, 0}), nullptr);
    EXPECT_EQ(Resolved({1, 5}), nullptr);
    QorLuaLib::lua_pushinteger(L, 1);
    EXPECT_EQ(registry.ToObject(L, -1), nullptr) << "a number is not an object value";
    QorLuaLib::lua_pop(L, 1);
    EXPECT_EQ(registry.ToObject(L, 40), nullptr) << "an index past the top";
    Objects subs{effectA};
    EXPECT_EQ(registry.RemoveObject(9, subs), nullptr);
    EXPECT_TRUE(subs.empty());

    engine::LogCapture log;
    EXPECT_EQ(Pushed(effectB, nullptr), (QorUnityObjectIdPair{0, 0}));
    EXPECT_EQ(Pushed(effectA, effectB), (QorUnityObjectIdPair{0, 0})) << "not held under that parent";
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "Father Marker"), 3u);
    EXPECT_EQ(Pushed(nullptr, nullptr), (QorUnityObjectIdPair{0, 0}));
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "Father Marker"), 3u) << "none is no fault";
}

// The id values' own rules.
TEST(QorUnityObjectIdTest, ValuesCompareById) {
    EXPECT_EQ(QorUnityObjectId::invalidId, QorUnityObjectId(QorUnityObjectId::INVALID_ID));
    EXPECT_FALSE(QorUnityObjectId::invalidId.valid());
    EXPECT_TRUE(QorUnityObjectId(7).valid());
    EXPECT_EQ(QorUnityObjectId(-12).ToString(), "-12");
    EXPECT_EQ(QorUnityObjectIdPair{4}, (QorUnityObjectIdPair{4, 0}));
    EXPECT_NE((QorUnityObjectIdPair{4, 1}), (QorUnityObjectIdPair{1, 4}));
    EXPECT_EQ(std::hash<QorUnityObjectIdPair>{}({4, 1}), std::hash<int>{}(4) ^ std::hash<int>{}(1));
}

}  // namespace
}  // namespace qor::testing
