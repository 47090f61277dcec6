#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "mirror_fixture.h"

namespace qor::testing {
namespace {

// Types whose push copies nothing: a host-side change never reaches the comp table,
// while the scripts' own value survives every push.
TEST_F(MirrorTest, UnpushedTypesNeverShowHostChanges) {
    struct Case {
        const char* typeName;
        const char* field;
        const char* scriptValue;
        std::function<void(QorEntity)> hostChange;
    };
    const Case cases[] = {
        {"QorColliderComp", "isTrigger", "false", [](QorEntity e) { e.GetComp<QorColliderComp>().isTrigger = true; }},
        {"QorSpriteComp", "sortingOrder", "7", [](QorEntity e) { e.GetComp<QorSpriteComp>().sortingOrder = 3; }},
        {"QorTimeScaleComp", "timeScale", "2.0", [](QorEntity e) { e.GetComp<QorTimeScaleComp>().timeScale = fix(5); }},
    };
    int id = 0;
    for (const Case& c : cases) {
        ++id;
        Run("e = entity(" + std::to_string(id) + ", 'a') c = comp(e, '" + c.typeName + "', {" + c.field + " = " +
            c.scriptValue + "}) changed(c)");
        Pop();
        CopyBack();
        c.hostChange(HostOf(id));
        Snapshot();
        PushAll();
        EXPECT_EQ(Eval(std::string("c.") + c.field), c.scriptValue) << c.typeName;
    }
}

// The skeleton push builds a new sockets table every step from the host's sockets;
// the read leaves the host's sockets at their default.
TEST_F(MirrorTest, SkeletonPushBuildsSocketsEachStep) {
    Run(R"(e = entity(1, "a") s = comp(e, "QorSkeletonComp", {orderInLayer = 4}) changed(s))");
    Pop();
    CopyBack();
    QorSkeletonComp& host = HostOf(1).GetComp<QorSkeletonComp>();
    EXPECT_EQ(host.orderInLayer, 4);
    (*host.sockets)["hand"] = QorSocket{FVector3(fix(1), fix(2), fix(3)), FQuaternion(fix(0), fix(0), fix(1), fix(0))};
    (*host.sockets)["foot"] = QorSocket{FVector3::zero, FQuaternion::identity};
    Snapshot();
    PushAll();
    EXPECT_EQ(Eval("s.sockets.hand.position == qlua.vector3(1, 2, 3)"), "true");
    EXPECT_EQ(Eval("s.sockets.hand.rotation == qlua.quaternion(0, 0, 1, 0)"), "true");
    EXPECT_EQ(Eval("s.sockets.foot.rotation == qlua.quaternion(0, 0, 0, 1)"), "true");
    EXPECT_EQ(Eval("s.orderInLayer"), "4") << "only the sockets are pushed";
    Run("old = s.sockets old.hand.position = qlua.vector3(9, 9, 9)");
    PushAll();
    EXPECT_EQ(Eval("rawequal(old, s.sockets)"), "false") << "a new table each push";
    EXPECT_EQ(Eval("s.sockets.hand.position == qlua.vector3(1, 2, 3)"), "true");
    Run("changed(s)");
    Pop();
    CopyBack();
    EXPECT_TRUE(HostOf(1).GetComp<QorSkeletonComp>().sockets->empty()) << "the read does not take the sockets";
}

// A script change of a pushed field that is not reported as changed is overwritten
// by the host's value at the next push.
TEST_F(MirrorTest, UnreportedScriptChangeIsOverwrittenByThePush) {
    Run(R"(e = entity(1, "a") f = comp(e, "FollowEntityComp", {targetId = 4}) changed(f))");
    Pop();
    CopyBack();
    Snapshot();
    Run("f.targetId = 9 f.offset = qlua.vector3(5, 5, 5)");
    PushAll();
    EXPECT_EQ(Eval("f.targetId"), "4");
    EXPECT_EQ(Eval("f.offset == qlua.vector3(0, 0, 0)"), "true");
    EXPECT_EQ(HostOf(1).GetComp<FollowEntityComp>().targetId, 4);
}

// Unregistration leaves every converter without a prototype; the next run's
// registration gives each a prototype of its own.
TEST_F(MirrorTest, UnregisterThenRegisterAgain) {
    QorLuaCompConverterLibrary::ThreadedUnregister(L);
    for (int i = 0; i < QorCompCollectionManager::typeCount; ++i) {
        if (IQorLuaCompConverter* c = QorLuaCompConverterLibrary::GetConverter(i)) {
            EXPECT_EQ(c->compTypeLuaRef(), -1) << i;
        }
    }
    QorLuaCompConverterLibrary::ThreadedRegister(L);
    std::set<int> refs;
    for (int i = 0; i < QorCompCollectionManager::typeCount; ++i) {
        IQorLuaCompConverter* c = QorLuaCompConverterLibrary::GetConverter(i);
        if (!c) continue;
        EXPECT_NE(c->compTypeLuaRef(), -1) << c->typeName();
        refs.insert(c->compTypeLuaRef());
    }
    EXPECT_EQ(refs.size(), 35u) << "one prototype each";
    Run(R"(e = entity(1, "a") t = comp(e, "QorTransformComp", {scale = qlua.vector3(2, 2, 2)}) changed(t))");
    Pop();
    CopyBack();
    EXPECT_EQ(HostOf(1).GetComp<QorTransformComp>().scale, FVector3(fix(2), fix(2), fix(2)));
}

}  // namespace
}  // namespace qor::testing
