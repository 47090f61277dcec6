/*
 * Checks the Lua tables and the byte form that input records turn into. The fixture lets a record
 * fill a fresh global table t, and a script-side dump turns it into text to compare. Gesture,
 * action and UI action records go through that path, while a separate test converts a whole frame
 * into a held table on a QorLuaManager's state. Action paths are looked up through the current
 * input manager, so one test installs a manager and later removes it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "../loop/run_services.h"
#include "lua_dump_support.h"
#include "platform/engine/input/input_system.h"
#include "runtime/input/qor_input_frame.h"
#include "runtime/input/qor_input_manager.h"
#include "runtime/input/qor_input_ui_action_info.h"
#include "script/lua_fixture.h"
#include "script/qor_lua_manager.h"

namespace qor {
namespace {

// The arguments used here are whole numbers, halves and quarters, which a binary float holds
// exactly, so no rounding noise enters the expected texts.
FVector2 V(float x, float y) { return {fix(x), fix(y)}; }

class InputLuaTest : public testing::LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        Run(test::kLuaDump);
    }
    // The script form of `push` as text, pushed into a new global table "t".
    template <class F>
    std::string Dump(F&& push) {
        QorLuaLib::lua_createtable(L, 0, 0);
        // The height is measured with the table already on the stack. push must fill that table
        // and leave nothing above it, because lua_setglobal names whatever is on top: one leftover
        // value would become t in place of the table.
        const int before = QorLuaLib::lua_gettop(L);
        push();
        EXPECT_EQ(QorLuaLib::lua_gettop(L), before);
        QorLuaLib::lua_setglobal(L, "t");
        return Eval("dump(t)");
    }
};

TEST_F(InputLuaTest, EmptyGestureFrameIsFiveEmptyArrays) {
    QorGestureFrame frame;
    // Keys come out in alphabetical order, and two members are renamed for scripts: pinchActions
    // becomes pinches and panActions becomes pans.
    EXPECT_EQ(Dump([&] { frame.PushToStack(L); }), "{pans={},pinches={},pointerActions={},swipes={},taps={}}");
}

// The scripts get each record's fields, but no swipe velocity and no pinch distances, focus or delta.
TEST_F(InputLuaTest, GestureRecordFields) {
    QorGestureFrame frame;
    QorTapInfo tap;
    tap.inputId = 3;
    tap.pressPosition = V(1, 2);
    tap.releasePosition = V(1.5f, 2);
    QorSwipeInfo swipe;
    swipe.inputId = 4;
    swipe.endPosition = V(8, 0);
    swipe.swipeDirection = V(1, 0);
    // A conspicuous value for a field that scripts must not get: the swipe text below would
    // contain 99 if it were passed on. The pinch's 7 and (9,9) serve the same way.
    swipe.swipeVelocity = fix(99);
    swipe.swipeDuration = fix(0.25f);
    swipe.travelDistance = fix(8);
    swipe.swipeSameness = fix(1);
    swipe.travelDistanceInCentimeter = fix(0.5f);
    QorPointerInfo pointer;
    pointer.inputId = -1;
    pointer.type = PointerActionType::PointerDrag;
    pointer.position = V(5, 6);
    pointer.deltaPositionInCentimeter = V(0.25f, 0);
    QorPinchInfo pinch;
    pinch.inputId1 = 1;
    pinch.inputId2 = 2;
    pinch.position2 = V(3, 0);
    pinch.state = QorPinchInfo::State::Pinching;
    pinch.scale = fix(1.5f);
    pinch.previousScale = fix(1);
    pinch.movementState = QorPinchInfo::MovementState::Away;
    pinch.scaleDistance = fix(7);
    pinch.focus = V(9, 9);
    QorPanInfo pan;
    pan.state = QorPanInfo::State::End;
    pan.focus = V(2, 2);
    pan.delta = V(-1, 0);
    frame.taps = {tap};
    frame.swipes = {swipe};
    frame.pointerActions = {pointer};
    frame.pinchActions = {pinch};
    frame.panActions = {pan, pan};
    Dump([&] { frame.PushToStack(L); });
    EXPECT_EQ(Eval("dump(t.taps)"), "{1={inputId=3,pressPosition=(1.0,2.0),releasePosition=(1.5,2.0)}}");
    // previousPosition and startPosition were left unset and still appear as (0.0,0.0), so a
    // default value does not drop a key.
    EXPECT_EQ(Eval("dump(t.swipes[1])"),
              "{endPosition=(8.0,0.0),inputId=4,previousPosition=(0.0,0.0),startPosition=(0.0,0.0),"
              "swipeDirection=(1.0,0.0),swipeDuration=0.25,swipeSameness=1.0,travelDistance=8.0,"
              "travelDistanceInCentimeter=0.5}");
    // Enums reach scripts as plain numbers: PointerDrag is 1 here, and below Pinching is 2, Away
    // is 1 and a pan's End is 3.
    EXPECT_EQ(Eval("dump(t.pointerActions[1])"),
              "{deltaPositionInCentimeter=(0.25,0.0),inputId=-1,position=(5.0,6.0),type=1}");
    EXPECT_EQ(Eval("dump(t.pinches[1])"),
              "{inputId1=1,inputId2=2,movementState=1,position1=(0.0,0.0),position2=(3.0,0.0),"
              "previousPosition1=(0.0,0.0),previousPosition2=(0.0,0.0),previousScale=1.0,scale=1.5,"
              "startPosition1=(0.0,0.0),startPosition2=(0.0,0.0),state=2}");
    EXPECT_EQ(Eval("dump(t.pans)"),
              "{1={delta=(-1.0,0.0),focus=(2.0,2.0),state=3},2={delta=(-1.0,0.0),focus=(2.0,2.0),state=3}}");
    EXPECT_EQ(Eval("math.type(t.taps[1].inputId)"), "integer");
}

// A record of value type None leaves its index empty; later records keep index position + 1.
TEST_F(InputLuaTest, ActionsArrayAndPaths) {
    engine::InputSystem system;
    auto asset = std::make_shared<engine::InputActionAsset>("T_InputActionAsset");
    auto& map = asset->AddMap("Player");
    map.AddAction("Move", engine::InputActionType::Value, "Vector2");
    map.AddAction("Fire", engine::InputActionType::Button, "Button");
    system.RegisterAsset("T_InputActionAsset", asset);
    auto settings = engine::Handle<QorInputSettings>::Make();
    settings->gesture.backendType = static_cast<QorGestureBackendType>(7);  // no gesture backend
    engine::MemoryResources resources;
    resources.Add(QorInputSettings::Name, settings);
    // The manager is built while these resources are current. SetCurrent hands back the earlier
    // ones, which are restored right after construction.
    engine::Resources* previous = engine::Resources::SetCurrent(&resources);
    QorRuntimeInputManager manager("T");
    engine::Resources::SetCurrent(previous);
    // Declared after the manager, so on leaving the test the registration ends before the manager
    // it points to is destroyed.
    std::optional<test::CurrentSources> current(&manager);

    QorInputFrame frame;
    QorInputActionInfo none;
    none.valueType = QorInputActionInfo::ValueType::None;
    QorInputActionInfo move;
    move.actionId = 0;
    move.state = QorInputActionInfo::InputActionState::Performed;
    move.triggered = true;
    move.valueType = QorInputActionInfo::ValueType::Vector2;
    move.vector2Value = V(0.5f, -1);
    QorInputActionInfo fire;
    fire.actionId = 1;
    fire.state = QorInputActionInfo::InputActionState::Waiting;
    fire.valueType = QorInputActionInfo::ValueType::Fix;
    QorInputActionInfo unknown = fire;
    // The asset has two actions, with ids 0 and 1, so 40 lies past the end. The record is still
    // pushed, with an empty path.
    unknown.actionId = 40;
    frame.inputActionInfos = {none, move, fire, unknown};
    frame.gesture.taps.resize(1);
    Dump([&] { frame.PushToStack(L); });
    EXPECT_EQ(Eval("t.actions[1]"), "nil");
    EXPECT_EQ(Eval("dump(t.actions[2])"), "{path=Player/Move,state=3,triggered=true,value=(0.5,-1.0),valueType=2}");
    EXPECT_EQ(Eval("dump(t.actions[3])"), "{path=Player/Fire,state=1,triggered=false,value=0.0,valueType=1}");
    EXPECT_EQ(Eval("t.actions[4].path"), "");
    EXPECT_EQ(Eval("#t.gesture.taps"), "1");

    current.reset();
    Dump([&] { frame.PushToStack(L); });  // without a current manager the paths are empty
    EXPECT_EQ(Eval("t.actions[2].path"), "");
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

// The frame table's "input" is a held table on the run's state.
TEST(InputLuaConvertTest, ConvertGivesAHeldTable) {
    QorLuaFileLoader loader;
    QorLuaManager manager(loader, QorLuaDebugMode::None);
    lua_State* L = manager.lua;
    const int top = QorLuaLib::lua_gettop(L);
    QorInputFrame frame;
    frame.gesture.taps.resize(2);
    QorLuaTable input = frame.Convert(manager);
    EXPECT_EQ(QorLuaLib::lua_gettop(L), top);
    input.PushToStack();
    QorLuaLib::lua_setglobal(L, "input");
    // Two taps and no actions give 2 + 0 * 10 = 2; a stray action would show up as a ten.
    ASSERT_EQ(QorLuaLib::luaL_dostring(L, "return #input.gesture.taps + #input.actions * 10"), QorLuaLib::LUA_OK);
    EXPECT_EQ(QorLuaLib::lua_tointeger(L, -1), 2);
    QorLuaLib::lua_pop(L, 1);
    // Released while the manager and its Lua state still exist.
    input.Dispose();
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

// Catches the vector written or pushed for a record without a Vector2 value,
// and a path that does not survive its byte form.
TEST_F(InputLuaTest, UiActionRecordForms) {
    QorInputUIActionInfo point("UI/Point", 7, QorInputUIActionInfo::ActionType::Point,
                               QorInputUIActionInfo::InputActionState::Performed,
                               QorInputUIActionInfo::ValueType::Vector2);
    point.vector2Value = V(1.5f, -2);
    QorInputUIActionInfo click("UI/Click", 7, QorInputUIActionInfo::ActionType::Click,
                               QorInputUIActionInfo::InputActionState::Canceled, QorInputUIActionInfo::ValueType::None);
    EXPECT_EQ(Dump([&] { point.PushToStack(L); }),
              "{path=UI/Point,pointerId=7,state=2,type=1,value=(1.5,-2.0),valueType=1}");
    EXPECT_EQ(Dump([&] { click.PushToStack(L); }), "{path=UI/Click,pointerId=7,state=1,type=2,valueType=0}");
    for (const QorInputUIActionInfo* r : {&point, &click}) {
        BinaryWriter w;
        r->Write(w);
        const auto bytes = w.Take();
        const bool vector = r->valueType == QorInputUIActionInfo::ValueType::Vector2;
        // Both paths have 8 characters: point takes 1 + 8 + 16 + 16 = 41 bytes and click 1 + 8 +
        // 16 = 25, since the vector is written just for the Vector2 value type.
        EXPECT_EQ(bytes.size(), 1 + r->path.size() + 16 + (vector ? 16u : 0u));
        BinaryReader reader(bytes);
        QorInputUIActionInfo back;
        back.Read(reader);
        EXPECT_TRUE(reader.AtEnd());
        EXPECT_EQ(back.path, r->path);
        EXPECT_EQ(back.type, r->type);
        EXPECT_EQ(back.state, r->state);
        // Click has no vector in its bytes, so this holds because back keeps the same default the
        // record had.
        EXPECT_EQ(back.vector2Value, r->vector2Value);
    }
}

}  // namespace
}  // namespace qor
