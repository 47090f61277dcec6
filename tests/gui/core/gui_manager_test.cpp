/*
 * Runs a QorGuiManager against a live Lua state and checks what passes between scripts and
 * controls: values, dirty marks, events, creation and destruction. The fixture's Step plays one
 * whole frame, first the script phase's pushes, then the test's script, then the pop, then the
 * main phase's Update. Because Update collects what controls raise and the next script phase
 * pushes it, tests that read events step twice. Errors are checked through the captured log, since
 * bad script data must be reported without stopping the run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gui/core/number_control.h"
#include "gui/core/qor_gui_control_events.h"
#include "gui/core/qor_gui_manager.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"
#include "script/lua_fixture.h"
#include "script/qor_lua_lib.h"

namespace qor {
namespace {

using Lua = QorLuaLib;

using testing::NumberControl;

// Its Lua table holds only the given text as "type", whatever the kind is, so two events of one
// kind can be told apart after they cross.
struct Named final : IQorGuiControlEvent {
    Named(QorGuiControlEventType kind, std::string n) : t(kind), name(std::move(n)) {}
    QorGuiControlEventType type() const override { return t; }
    void ThreadedPushToLua(lua_State* L) const override {
        Lua::lua_createtable(L, 0, 1);
        Lua::lua_pushstring(L, name);
        // The string lies on top, so the table is at -2; setfield pops the string and leaves the
        // table as the pushed result.
        Lua::lua_setfield(L, -2, "type");
    }
    QorGuiControlEventType t;
    std::string name;
};

// Starts each test with one registered prefab, "Window", whose id is kept in prototype. Templates
// is declared before manager and so outlives it on destruction.
class GuiManagerTest : public testing::LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        // The manager's phases read and fill these three tables, so they must exist before the
        // first Step.
        Run("qor = {dirtyGuiControlIds = {}, guiControlEvents = {}, sendControlEvents = {}}");
        prefab = Prefab("Window");
        prototype = manager.RegisterPrefab(*prefab);
    }
    NumberControl* Prefab(const std::string& name) {
        auto c = templates.CreateObject(name)->AddComponent<NumberControl>();
        c->SetManager(&manager);
        return c.get();
    }
    // Evaluates a Lua expression and turns the value into a registry reference, the form in which
    // CreateControl takes a control's table.
    int Table(const std::string& expr) {
        Push(expr);
        return Lua::CreateRef(L);
    }
    // The cast holds because prototype stands for a NumberControl prefab; a failed create stays
    // null through it.
    NumberControl* Create(int id, const std::string& table) {
        return static_cast<NumberControl*>(manager.CreateControl(prototype, id, Table(table)));
    }
    // The script phase around the scripts' own code, then the main phase.
    void Step(const std::string& script = "") {
        // The pushes come before the script so that it sees this frame's data and events, and the
        // pop after it so that its writes are picked up in the same step.
        manager.ThreadedCompleteControlDestroy(L);
        manager.ThreadedPushGuiDataToLua(L);
        manager.ThreadedPushGuiEventsToLua(L);
        manager.ThreadedPushSendEventsToLua(L);
        if (!script.empty()) Run(script);
        manager.ThreadedPopGuiDataFromLua(L);
        // Work done here falls after the pop and before Update: a control made here is missed by
        // the pop but found by Update, and one destroyed here was seen by the pop but is gone for
        // Update.
        between();
        manager.Update(L);
    }
    std::size_t Errors(std::string_view message) const { return log.Count(engine::LogSeverity::Error, message); }

    engine::Scene templates{"Templates"};
    QorGuiManager manager{"Vexa"};
    engine::LogCapture log;
    NumberControl* prefab = nullptr;
    int prototype = -1;
    std::function<void()> between = [] {};
};

TEST_F(GuiManagerTest, PrototypesAreCountedAndIdsNeverReused) {
    // Registering the same prefab again returns the same id and raises its count to two, so the
    // first unregister below still leaves it registered.
    EXPECT_EQ(manager.RegisterPrefab(*prefab), prototype);
    manager.UnregisterPrefab(*prefab);
    EXPECT_EQ(manager.GetPrefabId(*prefab), prototype);
    manager.UnregisterPrefab(*prefab);
    EXPECT_EQ(manager.prefabCount(), 0u);
    EXPECT_EQ(manager.GetPrefabId(*prefab), -1);
    EXPECT_EQ(Errors("Get prefab id failed"), 1u);
    // One unregister beyond the count only warns; it must not drive the count below zero.
    manager.UnregisterPrefab(*prefab);
    EXPECT_EQ(
        log.Count(engine::LogSeverity::Warning, "Unregister control prefab(Window) but not exist in cached prefabs."),
        1u);
    // No prefab is registered at this point, yet the new one gets the next number: a freed id is
    // not handed out again, so an old id cannot come to mean another prefab.
    EXPECT_EQ(manager.RegisterPrefab(*Prefab("Other")), prototype + 1);

    EXPECT_EQ(manager.CreateControl(prototype, 1, -1), nullptr);
    EXPECT_EQ(Errors("Create control failed: PrototypeId(0) not exist"), 1u);
    // A negative id is refused with its own message, apart from an id that is well formed but
    // unknown.
    EXPECT_EQ(manager.CreateControl(-1, 1, -1), nullptr);
    EXPECT_EQ(Errors("Create control failed: Invalid prototypeId"), 1u);

    manager.Dispose();
    EXPECT_EQ(manager.RegisterPrefab(*prefab), 0) << "ids restart after Dispose";
}

TEST_F(GuiManagerTest, DebugStatusListsCountsAndPrefabs) {
    Create(1, "{controlId = 1}");
    const std::string text = manager.DebugStatus();
    EXPECT_NE(text.find("\t## Basic\n\t\tControl count: 1\n\t\tPrefab to id count: 1\n\t\tId to prefab count: 1\n"
                        "\t## Detail\n\t\tRegistered prefabs:\n\t\t\tWindow\n"),
              std::string::npos)
        << text;
}

// A failed create lets go of the script's table at the next script phase.
TEST_F(GuiManagerTest, FailedCreateReleasesTheTable) {
    const int ref = Table("{}");
    // No prefab has the id 42, so the create fails after the script has already given up its table
    // to the reference.
    manager.CreateControl(42, 1, ref);
    Step();
    Lua::lua_rawgeti(L, Lua::LUA_REGISTRYINDEX, ref);
    // A freed registry slot need not be nil, as Lua's own reference functions keep free-list
    // numbers there, so the test only rules out a table.
    EXPECT_NE(Lua::lua_type(L, -1), Lua::LUA_TTABLE);
    Lua::lua_pop(L, 1);
}

TEST_F(GuiManagerTest, CreatedControlIsInitialisedInTheMainPhase) {
    NumberControl* c = Create(10, "{controlId = 10, name = 'w'}");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(manager.GetControlById(10), c);
    // The control can be found by its id at once, but stays in its new state until Update has run.
    EXPECT_TRUE(c->isNewCreated());
    Step();
    EXPECT_TRUE(c->isUpdating());
    // The control's table is reachable only by reference, so it is given a global name for the
    // script to read.
    Lua::lua_rawgeti(L, Lua::LUA_REGISTRYINDEX, c->luaRef());
    Lua::lua_setglobal(L, "w");
    EXPECT_EQ(Eval("w.status"), "2");
}

// A run stopped mid-frame (the console's SAVEREPLAY) disposes the manager, and
// deletes it, before its controls' objects go at the frame's end: their late
// updates still run and must reach no manager. Templates outlive the run.
TEST_F(GuiManagerTest, DisposeDetachesControlsBeforeTheirObjectsGo) {
    NumberControl* c = Create(10, "{controlId = 10}");
    ASSERT_NE(c, nullptr);
    Step();
    // Loose did not come from CreateControl and has no id; it belongs to the run only by its
    // manager pointer and its place under the registered control.
    NumberControl* loose = Prefab("Loose");
    loose->transform().SetParent(&c->transform());
    manager.Dispose();
    EXPECT_EQ(c->manager(), nullptr);
    EXPECT_EQ(loose->manager(), nullptr) << "a child without an id is detached too";
    EXPECT_EQ(prefab->manager(), nullptr) << "the next run's manager takes the template over";
    // With the manager already detached, this mark and the frame's end below must both get by with
    // a null manager.
    c->SetDataDirty();
    templates.FrameEnd();
    EXPECT_EQ(manager.registeredControlCount(), 0u);
}

// A value the scripts write reaches the control in the same step; one the control
// raises reaches the scripts at the next script phase.
TEST_F(GuiManagerTest, ValuesCrossInBothDirections) {
    NumberControl* c = Create(5, "{controlId = 5}");
    Step();
    Lua::lua_rawgeti(L, Lua::LUA_REGISTRYINDEX, c->luaRef());
    Lua::lua_setglobal(L, "w5");
    // Writing the field is not enough: the id must also be marked in dirtyGuiControlIds for the
    // pop to look at the table. The pop then empties the set.
    Step("w5.value = 7; qor.dirtyGuiControlIds[5] = true");
    EXPECT_EQ(c->applied, 7);
    EXPECT_EQ(Eval("next(qor.dirtyGuiControlIds)"), "nil");

    c->out.value = 3;
    c->SetDataDirty();
    c->SetDataDirty();
    // Two events of one type in one step collapse into one, and the later one wins: "second"
    // arrives, "first" does not.
    c->AddGuiEvent(std::make_shared<Named>(QorGuiControlEventType::ValueChanged, "first"));
    c->AddGuiEvent(std::make_shared<Named>(QorGuiControlEventType::ValueChanged, "second"));
    c->AddSendEvent(std::make_shared<Named>(QorGuiControlEventType::NameEvent, "NameEvent"));
    Step();  // collected in this main phase
    Step(
        "seen = w5.shown .. #qor.guiControlEvents[5] .. qor.guiControlEvents[5][1].type .. "
        "qor.sendControlEvents[5][1].type");
    // Read as shown value 3, then 1 event in the list, then its type "second", then the send
    // event's type "NameEvent".
    EXPECT_EQ(Eval("seen"), "31secondNameEvent");
}

TEST_F(GuiManagerTest, DirtyIdOfAControlMadeLaterInTheStepIsPoppedInTheMainPhase) {
    Push("{controlId = 5, value = 4}");
    // One table is needed twice, as a global and as a reference. The copy goes to the global, the
    // original to CreateRef.
    Lua::lua_pushvalue(L, -1);
    Lua::lua_setglobal(L, "t5");
    const int ref = Lua::CreateRef(L);
    NumberControl* made = nullptr;
    between = [&] { made = static_cast<NumberControl*>(manager.CreateControl(prototype, 5, ref)); };
    // Neither id has a control when the pop runs, so both wait for Update. By then 5 exists and
    // takes its value 4, while 9 is reported as missing.
    Step("qor.dirtyGuiControlIds[5] = true; qor.dirtyGuiControlIds[9] = true");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->applied, 4);
    EXPECT_TRUE(made->isUpdating());
    // Reset, or the next Step would create control 5 a second time.
    between = [] {};
    // One more step shows that the missing id was dropped after its report: the error count is
    // still one.
    Step();
    EXPECT_EQ(Errors("ThreadedDelayPopGuiDataFromLua error: Control id($9) not exist"), 1u);
}

TEST_F(GuiManagerTest, WriteMarkAndDestroyInOneStep) {
    NumberControl* c = Create(3, "{controlId = 3}");
    Step();
    Lua::lua_rawgeti(L, Lua::LUA_REGISTRYINDEX, c->luaRef());
    Lua::lua_setglobal(L, "w3");
    c->AddGuiEvent(std::make_shared<Named>(QorGuiControlEventType::Click, "Click"));
    between = [&] { manager.DestroyControl(3); };
    Step("w3.value = 1; qor.dirtyGuiControlIds[3] = true");
    // The pop noted id 3 while the control still lived; Update meets the id after the destroy and
    // must log it instead of using the control.
    EXPECT_EQ(Errors("UpdateControlsFromLuaData error: Invalid control id(3)"), 1u);
    EXPECT_EQ(c->luaRef(), -1);
    between = [] {};
    Step();
    EXPECT_EQ(Eval("qor.guiControlEvents[3]"), "nil") << "nothing is collected for a destroyed control";
    EXPECT_EQ(manager.registeredControlCount(), 0u);
}

TEST_F(GuiManagerTest, GuiEventsVanishOutsideInterfaceModeSendEventsArrive) {
    bool ui = false;
    // The lambda holds ui by reference, so setting the variable later switches the mode without a
    // new query.
    manager.SetInterfaceModeQuery([&] { return ui; });
    NumberControl* c = Create(2, "{controlId = 2}");
    Step();
    c->AddGuiEvent(std::make_shared<Named>(QorGuiControlEventType::Click, "Click"));
    c->AddSendEvent(std::make_shared<Named>(QorGuiControlEventType::NameEvent, "NameEvent"));
    Step();
    // The first step collects the events, the second pushes them.
    Step();
    EXPECT_EQ(Eval("qor.guiControlEvents[2]"), "nil");
    EXPECT_EQ(Eval("qor.sendControlEvents[2][1].type"), "NameEvent");

    // Earlier events the scripts left stay; new ones follow them.
    ui = true;
    Run("qor.guiControlEvents[2] = {'old'}");
    c->AddGuiEvent(std::make_shared<Named>(QorGuiControlEventType::Click, "Click"));
    Step();
    Step();
    EXPECT_EQ(Eval("qor.guiControlEvents[2][1] .. qor.guiControlEvents[2][2].type"), "oldClick");

    // A sparse array whose border (2^40) lies past the last int: an index cut to
    // 32 bits would write over its start.
    Run("local t = {} for i = 1, 5 do t[i] = 'old' end t[8] = 'old' t[9] = 'old' "
        "for k = 4, 40 do t[1 << k] = 'old' end qor.sendControlEvents[2] = t");
    c->AddSendEvent(std::make_shared<Named>(QorGuiControlEventType::NameEvent, "NameEvent"));
    Step();
    Step();
    // 2^40 cut to 32 bits is 0, so the next event would have gone to index 1. That entry still
    // being 'old' shows nothing was written.
    EXPECT_EQ(Eval("qor.sendControlEvents[2][1]"), "old");
    EXPECT_EQ(Errors("qor.sendControlEvents[2] has the length 1099511627776: events dropped"), 1u);
}

// Per step one event per type, in the order the types were first raised.
TEST_F(GuiManagerTest, BurstsOfInputGiveOneEventPerType) {
    NumberControl* c = Create(6, "{controlId = 6}");
    Step();
    c->AddGuiEvent(std::make_shared<QorGuiControlPointerDownEvent>());
    c->AddGuiEvent(std::make_shared<QorGuiControlClickEvent>());
    // The repeated pointer down keeps the place of the first one, so the order stays PointerDown,
    // Click, then the link event as third.
    c->AddGuiEvent(std::make_shared<QorGuiControlPointerDownEvent>());
    c->SendGuiLinkEvent("shop://x");
    c->AddNameEvent("opened");
    Step();
    Step();
    EXPECT_EQ(Eval("#qor.guiControlEvents[6] .. qor.guiControlEvents[6][1].type .. qor.guiControlEvents[6][2].type"),
              "3PointerDownClick");
    // A nil cannot be concatenated in Lua, hence tostring around the scheme.
    EXPECT_EQ(Eval("qor.guiControlEvents[6][3].rawLink .. tostring(qor.guiControlEvents[6][3].scheme)"), "shop://xnil");
    EXPECT_EQ(Eval("qor.sendControlEvents[6][1].type .. qor.sendControlEvents[6][1].name"), "NameEventopened");
}

// A duplicate id logs, stays unreachable, and its destroy leaves the holder.
TEST_F(GuiManagerTest, DuplicateIdKeepsTheFirstControl) {
    NumberControl* first = Create(10, "{controlId = 10}");
    NumberControl* second = Create(10, "{controlId = 10}");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Errors("RegisterControl failed: Find same control id(10)"), 1u);
    EXPECT_EQ(manager.GetControlById(10), first);
    // The second control carries id 10 too, so unregistering must compare the control itself and
    // not only the id, or the first would be lost.
    second->Uninitialize();
    EXPECT_EQ(manager.GetControlById(10), first);
    manager.DestroyControl(11);
    EXPECT_EQ(
        log.Count(engine::LogSeverity::Warning, "Unregister control but controlId(11) not exist in cached controls."),
        1u);
}

// Script data of the wrong shape is an error; the run goes on.
TEST_F(GuiManagerTest, BadScriptDataIsLoggedAndSkipped) {
    NumberControl* c = Create(4, "{controlId = 4}");
    Step();
    Lua::lua_rawgeti(L, Lua::LUA_REGISTRYINDEX, c->luaRef());
    Lua::lua_setglobal(L, "w4");
    // Drops what was logged before, so the count below covers the bad step alone.
    log.Clear();
    // Two faults at once: a controlId that is text, and a dirty key that is no number. The dirty
    // set must still end up empty, or the bad key would be met again in each step.
    Step("w4.controlId = 'x'; qor.dirtyGuiControlIds.x = true; qor.dirtyGuiControlIds[4] = true");
    EXPECT_GE(log.Count(engine::LogSeverity::Error), 2u);
    EXPECT_EQ(Eval("next(qor.dirtyGuiControlIds)"), "nil");

    // A dirty table whose entries vanish mid-pop.
    Run("w4.controlId = 4; setmetatable(w4, {__index = function() for k in pairs(qor.dirtyGuiControlIds) do "
        "qor.dirtyGuiControlIds[k] = nil end end})");
    // Reading a field that w4 lacks runs its __index, which empties the dirty set while the pop is
    // working through it.
    Step("qor.dirtyGuiControlIds[4] = true; qor.dirtyGuiControlIds[5] = true");
    // With qor a plain number, every phase of the step finds no table to index.
    Run("qor = 5");
    Step();
    // The paths that give up early must also take their values off the Lua stack.
    EXPECT_EQ(Lua::lua_gettop(L), top);
}

}  // namespace
}  // namespace qor
