/*
 * Checks the path of an input event through the toolkit: raycasters supply hits, the event system
 * sorts them and keeps the selection and the current module, and ExecuteEvents delivers to
 * handlers on an object or its nearest handling ancestor. Recording handlers append entries such
 * as "x.select" to one shared list, so a comparison covers who was called and in which order.
 * Tests with several stages clear that list between them. Module choice is driven frame by frame,
 * and the last tests cover which camera and mask apply.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/util/qor_service.h"
#include "gui/toolkit/events/base_input_module.h"
#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/events/event_trigger.h"
#include "gui/toolkit/events/execute_events.h"
#include "gui/toolkit/events/physics_raycaster.h"
#include "platform/engine/base/engine_log.h"
#include "toolkit_fixture.h"

namespace qor {
namespace {

using test::Calls;

class EventLayerTest : public test::ToolkitTest {};

// Catches a dead zone compared unsquared and ties that go to x.
TEST(MoveDirectionTest, DeadZoneAndTies) {
    struct Case {
        float x, y;
        MoveDirection want;
    };
    // The last two rows put the limit above 0.59 and at most 0.6. The point (0.5, 0.5) has a
    // squared length of 0.5, which is under 0.6 but over 0.36, so it gets a direction only if the
    // limit is squared too. With equal sizes y decides, and its sign picks Up or Down.
    const Case cases[] = {{0.4f, 0.4f, MoveDirection::None},  {0.5f, -0.5f, MoveDirection::Down},
                          {0.5f, 0.5f, MoveDirection::Up},    {0.7f, 0.1f, MoveDirection::Right},
                          {-0.7f, 0.1f, MoveDirection::Left}, {0.0f, -0.6f, MoveDirection::Down},
                          {0.0f, 0.59f, MoveDirection::None}};
    for (const Case& c : cases) {
        EXPECT_EQ(BaseInputModule::DetermineMoveDirection(c.x, c.y), c.want) << c.x << ", " << c.y;
    }
}

// Catches the comparer's rules taken in the wrong order, depths compared across
// root raycasters, and an unstable sort reordering ties.
TEST_F(EventLayerTest, RaycastAllOrdersHits) {
    auto camA = scene.CreateObject("camA")->AddComponent<engine::Camera>();
    auto camB = scene.CreateObject("camB")->AddComponent<engine::Camera>();
    camA->depth = 1;
    camB->depth = 2;
    auto a = Object("a");
    auto b = Object("b");
    auto rayA = a->AddComponent<test::FixedRaycaster>();
    auto rayB = b->AddComponent<test::FixedRaycaster>();
    rayA->camera = camA;
    rayB->camera = camB;
    RaycastResult high;
    high.gameObject = a;
    // A sorting order of 100 would win if it were compared before the camera depth.
    high.sortingOrder = 100;
    rayA->hits = {high};
    RaycastResult low;
    low.gameObject = b;
    rayB->hits = {low};
    auto es = Object("es")->AddComponent<EventSystem>();
    PointerEventData data(es.get());
    std::vector<RaycastResult> results;
    es->RaycastAll(data, results);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].gameObject, b);  // the depth-2 camera first, whatever the sorting

    // Same camera depth, different root raycasters: depth is skipped, distance decides.
    camB->depth = 1;
    rayA->hits[0].sortingOrder = 0;
    // Depth 5 against 1 would put a first if depths were compared here. Being skipped, it leaves
    // the choice to the distance, where 2 beats 3.
    rayA->hits[0].depth = 5;
    rayA->hits[0].distance = 3;
    rayB->hits[0].depth = 1;
    rayB->hits[0].distance = 2;
    es->RaycastAll(data, results);
    EXPECT_EQ(results[0].gameObject, b);

    // Under one root raycaster the deeper hit wins; full ties keep the hit order.
    RaycastResult d1;
    d1.gameObject = a;
    d1.depth = 1;
    RaycastResult d2 = d1;
    d2.depth = 2;
    // Differs from d1 only in its object, so the sort has no ground to prefer either one and must
    // leave d1 ahead.
    RaycastResult tie = d1;
    tie.gameObject = b;
    rayA->hits = {d1, d2, tie};
    rayB->hits.clear();
    // The vector still holds the two hits of the previous call. A size of 3 shows that they are
    // replaced, not added to.
    es->RaycastAll(data, results);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].depth, 2);
    EXPECT_EQ(results[1].gameObject, a);
    EXPECT_EQ(results[2].gameObject, b);

    rayA->SetEnabled(false);
    es->RaycastAll(data, results);
    EXPECT_TRUE(results.empty());
}

// Catches reselection sending deselect/select and a nested select getting through the guard.
TEST_F(EventLayerTest, SelectionGuardAndReselect) {
    engine::LogCapture log;
    auto es = Object("es")->AddComponent<EventSystem>();
    auto x = Object("x");
    auto y = Object("y");
    auto hx = Handler(x);
    Handler(y);
    es->SetSelectedGameObject(x);
    es->SetSelectedGameObject(x);
    EXPECT_EQ(calls, (Calls{"x.select"}));
    // This runs while the event system is still sending the deselect, so the nested call arrives
    // in the middle of a selection. It is refused with a logged error, and the outer call goes on
    // to select y.
    hx->onEvent = [&](const std::string& what) {
        if (what == "deselect") es->SetSelectedGameObject(x);
    };
    es->SetSelectedGameObject(y);
    EXPECT_EQ(calls, (Calls{"x.select", "x.deselect", "y.select"}));
    EXPECT_EQ(es->currentSelectedGameObject(), y);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Attempting to select xwhile already selecting an object."), 1u);
    // The flag must drop once the selection is done, or the guard would refuse later selections as
    // well.
    EXPECT_FALSE(es->alreadySelecting());
}

// Fails on each click, so that a test can see the exception's text logged and the object's other
// handlers still called.
class Thrower : public UIBehaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { throw std::runtime_error("boom"); }
};

// Catches one throwing handler stopping the others, disabled handlers called,
// and the hierarchy walk not stopping at the first handler.
TEST_F(EventLayerTest, ExecuteRunsEveryActiveHandlerAndBubbles) {
    engine::LogCapture log;
    auto es = Object("es")->AddComponent<EventSystem>();
    PointerEventData data(es.get());
    auto parent = Object("p");
    auto child = Object("c", parent);
    auto leaf = Object("l", child);
    // Added ahead of the recording handlers, so the recorded click shows that delivery went on
    // after the exception.
    child->AddComponent<Thrower>();
    Handler(child);
    Handler(child)->SetEnabled(false);
    Handler(parent);
    EXPECT_TRUE(ExecuteEvents::Execute(child, data, ExecuteEvents::pointerClickHandler));
    EXPECT_EQ(calls, (Calls{"c.click"}));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "boom"), 1u);

    calls.clear();
    // The leaf has no handler of its own, so the walk climbs to the child and ends there. Going on
    // to the parent would add a second entry to the calls.
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy(leaf, data, ExecuteEvents::pointerClickHandler), child);
    EXPECT_EQ(calls, (Calls{"c.click"}));
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(leaf), child);
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IScrollHandler>(leaf), nullptr);
    child->SetActive(false);
    calls.clear();
    EXPECT_FALSE(ExecuteEvents::Execute(child, data, ExecuteEvents::pointerClickHandler));
    EXPECT_TRUE(calls.empty());
    // A default reference names no object, and Execute answers false for it instead of failing.
    EXPECT_FALSE(ExecuteEvents::Execute(GameObjectRef(), data, ExecuteEvents::pointerClickHandler));

    // A trigger calls only the entries of the event's type.
    int clicks = 0;
    auto trigger = parent->AddComponent<EventTrigger>();
    // The steps of 10 and 1 tell the entries apart: a total of 1 means only the click entry ran,
    // while 11 would mean both did.
    trigger->triggers().push_back({EventTriggerType::PointerDown, {[&](BaseEventData&) { clicks += 10; }}});
    trigger->triggers().push_back({EventTriggerType::PointerClick, {[&](BaseEventData&) { ++clicks; }}});
    ExecuteEvents::Execute(parent, data, ExecuteEvents::pointerClickHandler);
    EXPECT_EQ(clicks, 1);
}

// Catches exit sent to the common root and enter repeated for objects still hovered.
TEST_F(EventLayerTest, ExitAndEnterStopAtTheCommonRoot) {
    class Module : public BaseInputModule {
    public:
        void Process() override {}
    };
    auto esGo = Object("es");
    esGo->AddComponent<EventSystem>();
    auto module = esGo->AddComponent<Module>();
    auto root = Object("root");
    auto a = Object("a", root);
    auto a1 = Object("a1", a);
    auto b = Object("b", root);
    for (const auto& go : {root, a, a1, b}) Handler(go);
    PointerEventData data(module->eventSystem());
    // Nothing was hovered before, so the enter goes to a1 and then to each ancestor up to the
    // root.
    module->HandlePointerExitAndEnter(data, a1);
    EXPECT_EQ(calls, (Calls{"a1.enter", "a.enter", "root.enter"}));
    calls.clear();
    // The common root of a1 and b is root. Exits climb from a1 and stop below it, and enters do
    // the same from b, so root hears nothing while the pointer stays inside it.
    module->HandlePointerExitAndEnter(data, b);
    EXPECT_EQ(calls, (Calls{"a1.exit", "a.exit", "b.enter"}));
    EXPECT_EQ(data.hovered, (std::vector<GameObjectRef>{root, b}));
    calls.clear();
    // Without a new target, everything in the hovered list gets an exit in list order, which is
    // why root comes before b here.
    module->HandlePointerExitAndEnter(data, nullptr);
    EXPECT_EQ(calls, (Calls{"root.exit", "b.exit"}));
    EXPECT_EQ(data.pointerEnter, nullptr);
    EXPECT_EQ(BaseInputModule::FindCommonRoot(a1, b), root);
    EXPECT_EQ(BaseInputModule::FindCommonRoot(a1, esGo), nullptr);
}

// Counts activations and processed frames separately, so that the frame in which a module is
// chosen can be told from those in which it works. Clearing the supported flag makes the event
// system pass the module over.
class CountingModule : public BaseInputModule {
public:
    int processed = 0;
    int activated = 0;
    bool supported = true;
    void Process() override { ++processed; }
    void ActivateModule() override { ++activated; }
    bool IsModuleSupported() const override { return supported; }
};

// Catches Process running in the frame of the switch, or a system other than the current acting.
TEST_F(EventLayerTest, CurrentSystemPicksModuleThenProcesses) {
    auto go = Object("es");
    auto es = go->AddComponent<EventSystem>();
    // Comes before the usable module on the same object, so it would be chosen if support were not
    // asked about.
    auto unsupported = go->AddComponent<CountingModule>();
    unsupported->supported = false;
    auto module = go->AddComponent<CountingModule>();
    auto other = Object("es2")->AddComponent<EventSystem>();
    auto otherModule = other->gameObject().AddComponent<CountingModule>();
    EXPECT_EQ(EventSystem::current(), es.get());
    // The first frame only chooses and activates the module. Processing begins with the second.
    Frame();
    EXPECT_EQ(es->currentInputModule(), module.get());
    EXPECT_EQ(module->activated, 1);
    EXPECT_EQ(module->processed, 0);
    Frame();
    EXPECT_EQ(module->processed, 1);
    EXPECT_EQ(otherModule->processed + otherModule->activated, 0);
    // The new current system goes through the same two steps, so two frames give its module one
    // Process call, while the first system's module stays at its earlier count.
    EventSystem::SetCurrent(other.get());
    Frame();
    Frame();
    EXPECT_EQ(otherModule->processed, 1);
    EXPECT_EQ(module->processed, 1);
    es->SetEnabled(false);
    EXPECT_EQ(es->currentInputModule(), nullptr);
}

class FakeCameraSource final : public IQorGuiCameraSource {
public:
    engine::Handle<engine::Camera> camera;
    bool GetGuiCamera(engine::Handle<engine::Camera>& out) override {
        out = camera;
        return true;
    }
};

// Catches event cameras that are none for data no raycaster produced.
TEST_F(EventLayerTest, EventCamerasFallBackToTheGuiCamera) {
    engine::LogCapture log;
    auto es = Object("es")->AddComponent<EventSystem>();
    PointerEventData data(es.get());
    // There is neither a raycast module nor a camera source yet, so the answer is null and one
    // warning is logged.
    EXPECT_EQ(data.enterEventCamera(), nullptr);
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 1u);

    FakeCameraSource source;
    source.camera = scene.CreateObject("ui")->AddComponent<engine::Camera>();
    // The source is registered for as long as this object lives. The fallback now succeeds, so the
    // warning count stays at 1 to the end.
    QorService<IQorGuiCameraSource>::Scope scope(&source);
    EXPECT_EQ(data.enterEventCamera(), source.camera.get());
    EXPECT_EQ(data.pressEventCamera(), source.camera.get());
    auto rayGo = Object("ray");
    auto ray = rayGo->AddComponent<test::FixedRaycaster>();
    auto own = scene.CreateObject("own")->AddComponent<engine::Camera>();
    ray->camera = own;
    // A raycast module's own camera goes before the fallback camera.
    data.pointerCurrentRaycast.module = ray;
    EXPECT_EQ(data.enterEventCamera(), own.get());
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 1u);

    // pointerPress keeps the previous object in lastPress only on a change.
    auto p1 = Object("p1");
    auto p2 = Object("p2");
    data.SetPointerPress(p1);
    // Repeating p1 must not copy it into lastPress, which still holds the null from before the
    // first press.
    data.SetPointerPress(p1);
    EXPECT_EQ(data.lastPress, nullptr);
    data.SetPointerPress(p2);
    EXPECT_EQ(data.lastPress, p1);
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

class PhysicsRaycasterTest : public test::ToolkitTest {};

// Catches a mask that ignores the camera's culling, or a camera not taken from the object.
TEST_F(PhysicsRaycasterTest, CameraAndMaskFollowTheEngineRules) {
    auto go = Object("cam");
    auto ray = go->AddComponent<PhysicsRaycaster>();
    // The object has no camera yet, and this null must not be remembered, because the camera added
    // below has to be found by the same raycaster.
    EXPECT_EQ(ray->eventCamera(), nullptr);
    EXPECT_EQ(ray->finalEventMask(), PhysicsRaycaster::kNoEventMaskSet);
    auto cam = go->AddComponent<engine::Camera>();
    cam->cullingMask = 0b1011;
    ray->SetEventMask(0b0110);
    EXPECT_EQ(ray->eventCamera(), cam.get());
    // Only bits set in both masks remain: 1011 and 0110 share just 0010.
    EXPECT_EQ(ray->finalEventMask(), 0b0010);
    auto other = Object("other")->AddComponent<engine::Camera>();
    // A camera set explicitly takes the place of the one on the raycaster's own object.
    ray->SetEventCamera(other);
    EXPECT_EQ(ray->eventCamera(), other.get());
    auto es = Object("es")->AddComponent<EventSystem>();
    PointerEventData data(es.get());
    std::vector<RaycastResult> results;
    es->RaycastAll(data, results);
    EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace qor
