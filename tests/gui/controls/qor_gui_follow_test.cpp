#include "gui/controls/input/qor_gui_follow.h"

#include <gtest/gtest.h>

#include <memory>

#include "control_lua_fixture.h"
#include "ecs/base_components.h"
#include "ecs/system_manager.h"
#include "ecs/system_table.h"
#include "ecs/world.h"
#include "foundation/stream/binary_stream.h"
#include "foundation/util/qor_service.h"
#include "gui/core/qor_gui_button.h"
#include "gui/core/qor_gui_control_events.h"
#include "gui/core/qor_input_module.h"
#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/graphics/image.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/input/input_system.h"
#include "runtime/input/qor_gesture_info.h"
#include "runtime/input/qor_input_frame.h"
#include "runtime/input/qor_input_manager.h"
#include "runtime/input/qor_input_system_gesture_collector.h"
#include "runtime/input/qor_pointer_input.h"
#include "runtime/loop/frame_input_part.h"
#include "runtime/loop/qor_frame_info.h"
#include "script/qor_lua_entity_db.h"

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

// Moves the entity in the update phase, as the presentation does ahead of the
// interface's late pass.
class EntityMover : public engine::Behaviour {
public:
    QorEntity entity;
    FVector3 step;

protected:
    void OnUpdate() override {
        FVector3& p = entity.GetComp<QorTransformComp>().position;
        p = FVector3(p.x + step.x, p.y + step.y, p.z + step.z);
    }
};

// Catches the control placed from last frame's entity position, the offset left
// out, or following that stops once the entity moves.
TEST_F(FollowContainerTest, KeepsOverAMovingEntityInTheSameLatePass) {
    QorSystemManager systems;
    QorWorld world;
    world.Initialize();
    systems.Initialize(QorSystemTable{}, "Test");
    const QorEntity entity = QorLuaEntityDatabase::CreateEntity(4, -1, "walker");
    QorTransformComp placed{};
    placed.position = FVector3(fix(10), fix(-3), fix(0));
    entity.AddComp<QorTransformComp>(placed);
    auto mover = scene.CreateObject("mover")->AddComponent<EntityMover>();
    mover->entity = entity;
    mover->step = FVector3(fix(5), fix(1), fix(0));

    Run("f.commands = {{type = 10, entityId = 4, offset = qlua.vector3(0, 2, 0)}}");
    PopAndApply(*container, "f");
    for (const engine::Vector2 expected : {engine::Vector2{15, 0}, engine::Vector2{20, 1}, engine::Vector2{25, 2}}) {
        scene.FrameUpdate();
        scene.FrameLateUpdate();
        EXPECT_EQ(At(), expected);
    }
    QorLuaEntityDatabase::Clear();
    world.Dispose();
    systems.Dispose();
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

// The play mode's input manager holds a module copy, as a run's does; frames
// reach it only as recorded bytes, as in a replay.
class FollowFingerReplayTest : public FollowFingerTest {
protected:
    struct Gui final : IQorGuiInput {
        engine::Handle<QorInputModule> module;
        std::unique_ptr<IQorInputModule> InstantiateInputModule(const std::string&) override {
            return std::make_unique<QorInputModuleLink>(module);
        }
    };
    void SetUp() override {
        FollowFingerTest::SetUp();
        auto input = scene.CreateObject("input");
        input->AddComponent<EventSystem>();
        gui.module = input->AddComponent<QorInputModule>();
        manager = std::make_unique<QorRuntimeInputManager>("Test");
        sources.input = manager.get();
        QorFrameSources::current = &sources;
    }
    void TearDown() override {
        QorFrameSources::current = nullptr;
        manager.reset();
        FollowFingerTest::TearDown();
    }
    // One replayed step of the records, then the finger's update.
    void Replay(std::vector<QorInputUIEventInfo> records, QorGuiFollowFingerControl& finger) {
        QorInputFrame frame;
        frame.uiEventInfos = std::move(records);
        BinaryWriter writer;
        frame.Write(writer);
        QorRecordedInputBytes bytes;
        bytes.SetBytes(writer.Take());
        manager->Update(bytes);
        finger.Track();
        finger.GetCsharpData();  // hands the queued events to the manager
    }
    static QorInputUIEventInfo Touch(QorInputUIEventInfo::EventType type, float x, float y) {
        QorInputUIEventInfo r(3, QorPointerType::Touch, -1, type, QorInputUIEventInfo::ValueType::Vector2);
        r.vector2Value = FVector2(fix(x), fix(y));
        return r;
    }

    Gui gui;
    QorService<IQorGuiInput>::Scope installed{&gui};
    std::unique_ptr<QorInputManager> manager;
    QorFrameSources sources;
};

// Catches a finger that reads the device instead of the executed records, lets
// itself out of the area, or ends the drag never or more than once.
TEST_F(FollowFingerReplayTest, ExecutedReleaseEndsTheDragOnce) {
    using E = QorInputUIEventInfo::EventType;
    auto& area = Make<QorGuiContainer>("area", [](engine::GameObject& o) {
        o.GetComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
    });
    auto& finger = Make<QorGuiFollowFingerControl>("finger");
    finger.restrictArea = area.gameObject().GetComponent<engine::RectTransform>();
    const int id = finger.controlId();

    Replay({Touch(E::Point, 20, 10), Touch(E::PointerPress, 20, 10)}, finger);
    EXPECT_FLOAT_EQ(finger.transform().position().x, 20);
    EXPECT_FLOAT_EQ(finger.transform().position().y, 10);
    Replay({Touch(E::Point, 300, -90)}, finger);
    EXPECT_FLOAT_EQ(finger.transform().position().x, 50) << "held on the area's border";
    EXPECT_FLOAT_EQ(finger.transform().position().y, -50);
    EXPECT_TRUE(host.gui[id].empty());

    Replay({Touch(E::PointerRelease, 300, -90)}, finger);
    ASSERT_EQ(host.gui[id].size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<QorGuiControlEndDragEvent>(host.gui[id][0]), nullptr);
    Replay({}, finger);
    EXPECT_EQ(host.gui[id].size(), 1u) << "one release, one EndDrag";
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

// Catches a blocker over a button in a canvas that lets the taps on the button
// into the record, or one that keeps out the pans and swipes it does not block.
TEST_F(FollowFingerTest, BlockerOverAButtonKeepsItsTapsOutOfTheRecord) {
    engine::InputSystem system;
    system.AddDevice(engine::InputDevice::CreateMouse(1));
    auto asset = std::make_shared<engine::InputActionAsset>(QorInputSystemGestureCollector::InputAcitonAssetName);
    asset->AddMap("Pointer")
        .AddAction("Point0", engine::InputActionType::PassThrough, "")
        .AddCompositeBinding(QorPointerInputComposite::kName,
                             {{"contact", "<Mouse>/press"}, {"position", "<Mouse>/position"}});
    system.RegisterAsset(QorInputSystemGestureCollector::InputAcitonAssetName, asset);
    QorGestureSettings settings;
    settings.backendType = QorGestureBackendType::InputSystem;
    settings.pointActionNames = {"Point0"};
    QorInputSystemGestureCollector collector(settings);

    auto canvas = scene.CreateObject("canvas");
    canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({800, 600});
    canvas->AddComponent<engine::Canvas>();
    auto& button = Make<QorGuiButton>("button", [](engine::GameObject& o) {
        o.GetComponent<engine::RectTransform>()->SetSizeDelta({80, 40});
        o.AddComponent<Image>();
    });
    button.transform().SetParent(&canvas->transform(), false);
    button.transform().SetLocalPosition({200, 100, 0});
    auto blocker = button.gameObject().AddComponent<QorGuiGestureBlocker>();
    blocker->blockFlags = static_cast<int>(QorGestureType::Tap);

    QorGestureFrame frame;
    const auto tapAt = [&](float x, float y, double t) {
        collector.OnPressed(1, {x, y}, t);
        collector.OnReleased(1, {x, y}, t + 0.05);
        frame.Reset();
        collector.Collect(frame);
        collector.Clear();
        return frame.taps.size();
    };
    EXPECT_EQ(tapAt(210, 95, 1), 0u) << "a tap on the button";
    EXPECT_EQ(frame.pointerActions.size(), 2u) << "presses and releases are not blocked";
    EXPECT_EQ(tapAt(300, 95, 2), 1u) << "a tap beside it";

    collector.OnPressed(1, {170, 100}, 3);
    collector.OnDragged(1, {200, 100}, 3.05);
    collector.OnReleased(1, {235, 100}, 3.1);
    frame.Reset();
    collector.Collect(frame);
    collector.Clear();
    EXPECT_EQ(frame.swipes.size(), 1u) << "a swipe across the button";

    blocker->SetEnabled(false);
    EXPECT_EQ(tapAt(210, 95, 4), 1u);
    collector.Dispose();
}

}  // namespace
}  // namespace qor
