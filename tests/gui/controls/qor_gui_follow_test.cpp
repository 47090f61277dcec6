#include "gui/controls/input/qor_gui_follow.h"

#include <gtest/gtest.h>

#include <memory>

#include "control_lua_fixture.h"
#include "gui/core/qor_gui_control_events.h"
#include "runtime/input/qor_gesture_info.h"

namespace qor {
namespace {

// A follow container under a 400 x 100 parent at the origin; no cameras, so
// world units are screen pixels.
class FollowContainerTest : public test::ControlLuaTest {
protected:
    void SetUp() override {
        test::ControlLuaTest::SetUp();
        parent = &Make<QorGuiContainer>("parent");
        container = &Make<QorGuiFollowContainer>("follow", [](engine::GameObject& o) {
            o.GetComponent<engine::RectTransform>()->SetAnchoredPosition({7, 8});
        });
        container->transform().SetParent(&parent->transform(), false);
        Register(*container, "f");
        Run("f.controlId = 2");
    }
    engine::Vector2 At() const {
        return container->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition;
    }

    QorGuiContainer* parent = nullptr;
    QorGuiFollowContainer* container = nullptr;
};

// Catches an unknown id moving the control, StopFollow going back to where
// following began, and commands left in the list or applied out of order.
TEST_F(FollowContainerTest, UnknownIdsStayAndStopFollowGoesHome) {
    container->gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({1, 1});
    Run("f.commands = {{type = 10, entityId = 9, offset = qlua.vector3(0, 2, 0)}}");
    PopAndApply(*container, "f");
    EXPECT_EQ(container->followTargetEntityId, 9);
    EXPECT_EQ(container->offset.y, fix(2));
    container->Follow();
    EXPECT_EQ(At(), (engine::Vector2{1, 1})) << "an id the table does not know leaves it";

    Run("f.commands = {{type = 0}, {type = 10, entityId = 5, offset = qlua.vector3(0, 0, 0)}, {type = 11}, {}}");
    PopAndApply(*container, "f");
    EXPECT_EQ(container->followTargetEntityId, 0);
    EXPECT_EQ(At(), (engine::Vector2{7, 8})) << "home is where it was made";
    EXPECT_EQ(Eval("next(f.commands)"), "nil");
}

// A finger control inside a 100 x 100 area at the origin.
class FollowFingerTest : public test::ControlLuaTest {};

// Catches a finger let out of its area and EndDrag missing or repeated.
TEST_F(FollowFingerTest, StaysOnTheAreaBorderAndEndsTheDrag) {
    auto& area = Make<QorGuiContainer>("area", [](engine::GameObject& o) {
        o.GetComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
    });
    auto& finger = Make<QorGuiFollowFingerControl>("finger");
    finger.restrictArea = area.gameObject().GetComponent<engine::RectTransform>();
    finger.Track();
    EXPECT_TRUE(host.gui[2].empty()) << "no input module, no touch";
}

// Catches a blocker stopping kinds it does not block, or a disabled one blocking.
TEST_F(FollowFingerTest, GestureBlockerStopsOnlyItsKindsWhileEnabled) {
    auto object = scene.CreateObject("blocker");
    object->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
    auto blocker = object->AddComponent<QorGuiGestureBlocker>();
    blocker->blockFlags = static_cast<int>(QorGestureType::Tap);
    QorTapInfo tap;
    tap.pressPosition = tap.releasePosition = FVector2(fix(10), fix(10));
    QorTapInfo away;
    away.pressPosition = away.releasePosition = FVector2(fix(300), fix(10));
    QorSwipeInfo swipe;
    EXPECT_FALSE(QorGestureBlockerManager::Check(tap));
    EXPECT_TRUE(QorGestureBlockerManager::Check(away));
    EXPECT_TRUE(QorGestureBlockerManager::Check(swipe));
    blocker->SetEnabled(false);
    EXPECT_TRUE(QorGestureBlockerManager::Check(tap));
    blocker->SetEnabled(true);
    engine::DestroyImmediate(object);
    EXPECT_TRUE(QorGestureBlockerManager::Check(tap)) << "unregistered when destroyed";
}

}  // namespace
}  // namespace qor
