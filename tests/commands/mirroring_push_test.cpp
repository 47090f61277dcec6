#include <gtest/gtest.h>

#include <functional>
#include <memory>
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

}  // namespace
}  // namespace qor::testing
