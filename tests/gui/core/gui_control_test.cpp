/*
 * Checks how a control trades data with Lua and with its manager, with a fake host standing in for
 * the manager and a Lua state from the fixture. Registration builds a control's Lua table,
 * numbering enters the control in the host under an id, and the threaded calls then match Lua
 * tables to controls by that id. Events wait in the control until GetCsharpData hands them to the
 * host, whose queues the tests read directly. Bad script data is expected to end in log entries
 * rather than exceptions, so tests count messages and compare the Lua stack height. The last part
 * covers the Lua form of the event records and their type names.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "control_host_fake.h"
#include "gui/core/qor_gui_control.h"
#include "gui/core/qor_gui_control_events.h"
#include "gui/tween/move_section.h"
#include "gui/tween/qor_tween_manager.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"
#include "script/lua_fixture.h"
#include "script/qor_lua_lib.h"

namespace qor {
namespace {

using Lua = QorLuaLib;

// Overrides nothing, so the tests see the base class's own behaviour.
class TestControl : public QorGuiControl {
public:
    TestControl() = default;
};

// An event whose Lua form is just its string. The string lets a test tell two events of one type
// apart, such as "down1" and "down2" when the later one replaces the earlier.
struct Event final : IQorGuiControlEvent {
    Event(QorGuiControlEventType kind, std::string v) : t(kind), value(std::move(v)) {}
    QorGuiControlEventType type() const override { return t; }
    void ThreadedPushToLua(lua_State* L) const override { Lua::lua_pushstring(L, value); }
    QorGuiControlEventType t;
    std::string value;
};

class GuiControlTest : public testing::LuaTest {
protected:
    // The control has its manager but no id yet; a test that needs one calls Initialize itself or
    // uses Numbered. The reference stays usable after the local handle goes because the object
    // belongs to the fixture's scene.
    TestControl& Make(const std::string& name) {
        auto c = scene.CreateObject(name)->AddComponent<TestControl>();
        c->SetManager(&host);
        return *c;
    }
    // Initialize takes the number by reference and advances it. Here it advances only the local
    // copy, so the caller picks each id by hand.
    TestControl& Numbered(const std::string& name, int id) {
        TestControl& c = Make(name);
        c.Initialize(id);
        return c;
    }
    // Gives the control a reference to the table the expression makes.
    void Bind(TestControl& c, const std::string& expr) {
        // Push leaves the table on the stack and CreateRef takes it off again, so binding does not
        // change the stack height that later checks compare with top.
        Push(expr);
        c.SetLuaRef(Lua::CreateRef(L));
    }
    // Fetches the bound table through its registry reference and stores it as the global ct, then
    // evaluates "ct" with the path appended. A path can therefore name ct again: ".status ..
    // ct.searchId" reads two fields in one call.
    std::string Field(const TestControl& c, const std::string& path) {
        Lua::lua_rawgeti(L, Lua::LUA_REGISTRYINDEX, c.luaRef());
        Lua::lua_setglobal(L, "ct");
        return Eval("ct" + path);
    }

    engine::Scene scene{"Gui"};
    FakeControlHost host;
    engine::LogCapture log;
};

// The global QorGuiControl must exist before ThreadedRegister runs, since it becomes the metatable
// of the new table.
TEST_F(GuiControlTest, RegisterBuildsTheControlTable) {
    Run("QorGuiControl = {kind = 'base'}");
    TestControl& c = Make("Window");
    c.onShowAnimation = {"Open", QorGuiAnimationType::Animator, fix(0.5f)};
    c.onHideAnimation = {"", QorGuiAnimationType::Animator, fix(1)};  // no name: not written
    c.commonAnimations = {{"Shake", QorGuiAnimationType::Animator, fix(0)}};
    c.customSoundEvents = {{"tap", "ui_tap", 7}};
    QorGuiControlRegisterData data;
    data.name = "Window";
    // Leaves the new table on top of the stack, where the next line takes it off as the global t.
    c.ThreadedRegister(L, QorUnityObjectId(12), 3, data);
    Lua::lua_setglobal(L, "t");
    EXPECT_EQ(Eval("t.name .. t.prototypeId .. tostring(t.active) .. tostring(t.hintActive)"), "Window3truefalse");
    EXPECT_EQ(Eval("getmetatable(t).kind"), "base");
    EXPECT_EQ(Eval("type(t.objectId)"), "userdata");
    // The pieces are the name "Open", the type number 0 for Animator and the duration 0.5, joined
    // without separators.
    EXPECT_EQ(Eval("t.onShowAnimation.name .. t.onShowAnimation.type .. t.onShowAnimation.duration"), "Open00.5");
    EXPECT_EQ(Eval("t.onHideAnimation"), "nil");
    // The common list starts with the show animation "Open", and the nameless hide entry takes no
    // slot, so "Shake" lands at index 2. The 0 is the length of the empty controls list. Sound
    // events are keyed by their name, which is why tap can be read as a field.
    EXPECT_EQ(Eval("t.commonAnimations[2].name .. #t.controls .. t.customSoundEvents.tap.name .. "
                   "t.customSoundEvents.tap.id"),
              "Shake0ui_tap7");
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
}

// Catches a common list with repeated names, explicit ones missing from it, and
// a tween's designer duration published in place of its real one.
TEST_F(GuiControlTest, RegisterPublishesEachAnimationNameOnce) {
    struct Case {
        const char* what;
        // In the order show, hide, enter, exit, as the loop assigns them.
        std::vector<QorGuiAnimationInfo> explicitFour;
        std::vector<QorGuiAnimationInfo> common;
        const char* list;  // "name:duration" of each item
    };
    const QorGuiAnimationInfo none;
    // In the first case the earlier "Pop" wins, so 1.0 is published and not 2. In the second, "In"
    // takes 0.25 from the tween manager instead of its designer value 9. "Out" keeps the place of
    // the explicit hide entry but publishes the common entry's 0.5, not the explicit 2. The
    // entries with an empty name and with duration -1 are invalid and are left out, and "Wave"
    // follows as the one name not yet listed.
    const Case cases[] = {
        {"repeated common names",
         {none, none, none, none},
         {{"Pop", QorGuiAnimationType::Animator, fix(1)}, {"Pop", QorGuiAnimationType::Animator, fix(2)}},
         "Pop:1.0 "},
        {"explicit first, then the rest",
         {{"In", QorGuiAnimationType::Tween, fix(9)},
          {"Out", QorGuiAnimationType::Animator, fix(2)},
          none,
          {"In", QorGuiAnimationType::Animator, fix(3)}},
         {{"Out", QorGuiAnimationType::Animator, fix(0.5f)},
          {"", QorGuiAnimationType::Animator, fix(1)},
          {"Bad", QorGuiAnimationType::Animator, fix(-1)},
          {"Wave", QorGuiAnimationType::Animator, fix(1)}},
         "In:0.25 Out:0.5 Wave:1.0 "},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TestControl& c = Make("Window");
        c.onShowAnimation = k.explicitFour[0];
        c.onHideAnimation = k.explicitFour[1];
        c.onEnterAnimation = k.explicitFour[2];
        c.onExitAnimation = k.explicitFour[3];
        c.commonAnimations = k.common;
        // The tween length is looked up on the control's own object, so the manager has to sit
        // there and hold an animation called "In". Its single move of 0.25 gives the whole length.
        auto manager = c.gameObject().AddComponent<QorTweenManager>();
        Animation& in = manager->animations.emplace_back();
        in.name = "In";
        auto move = std::make_unique<Move>();
        move->duration = 0.25f;
        in.sections.push_back(std::move(move));
        QorGuiControlRegisterData data;
        data.name = "Window";
        c.ThreadedRegister(L, QorUnityObjectId(), -1, data);
        Lua::lua_setglobal(L, "t");
        EXPECT_EQ(Eval("(function() local s = '' for _, a in ipairs(t.commonAnimations) do "
                       "s = s .. a.name .. ':' .. a.duration .. ' ' end return s end)()"),
                  k.list);
    }
    // The global t still holds the table of the last case, so that case must stay last. Its exit
    // entry is an Animator lasting 3, yet 0.25 is published for it.
    EXPECT_EQ(Eval("t.onShowAnimation.duration .. ' ' .. t.onExitAnimation.duration"),
              "0.25 0.25");  // the exit entry resolves by name to the show one
    EXPECT_EQ(Eval("t.onEnterAnimation"), "nil");
}

// With no global QorGuiControl, the table is still built and left on the stack, but it gets
// neither metatable nor objectId. The animations do not depend on the metatable: the test above
// reads them without defining that global either.
TEST_F(GuiControlTest, MissingMetatableLogsOnceAndLeavesTheTableBare) {
    TestControl& c = Make("Window");
    QorGuiControlRegisterData data;
    data.name = "Window";
    c.ThreadedRegister(L, QorUnityObjectId(), -1, data);
    Lua::lua_setglobal(L, "t");
    EXPECT_EQ(Eval("getmetatable(t)"), "nil");
    EXPECT_EQ(Eval("t.objectId"), "nil");
    EXPECT_EQ(
        log.Count(engine::LogSeverity::Error, "Control metatable 'QorGuiControl' for control 'Window' cannot be found"),
        1u);
}

TEST_F(GuiControlTest, NumberingRegistersAndReleases) {
    TestControl& a = Make("A");
    TestControl& child = Make("Child");
    a.AddControl(child);
    // Passed by reference to both calls: A takes 10 and moves it to 11, then Child takes 11 and
    // moves it to 12.
    int next = 10;
    a.Initialize(next);
    child.Initialize(next);
    EXPECT_EQ(next, 12);
    EXPECT_EQ(a.controlId(), 10);
    EXPECT_EQ(child.controlId(), 11);
    EXPECT_TRUE(a.isNewCreated());
    a.Initialize(next);
    EXPECT_EQ(next, 12) << "a second Initialize numbers nothing";
    // The message ends after "Parent is " because A has no parent to name.
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Initialize control(A) multiple times. Parent is "), 1u);

    // Releasing a parent releases its children too. Child has lost its id by the time its own
    // Uninitialize runs below, so that call counts as a repeat and is logged with its parent's
    // name.
    a.Uninitialize();
    EXPECT_EQ(a.controlId(), QorGuiControl::InvalidControlId);
    EXPECT_EQ(child.controlId(), QorGuiControl::InvalidControlId);
    EXPECT_TRUE(host.controls.empty());
    EXPECT_TRUE(a.isNewCreated()) << "the status stays";
    child.Uninitialize();
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Uninitialize control(Child) multiple times. Parent is A"), 1u);
}

// A duplicate never gets the id: it stays unreachable and its release leaves the holder.
TEST_F(GuiControlTest, DuplicateIdLeavesTheHolderAlone) {
    TestControl& first = Make("First");
    TestControl& second = Make("Second");
    int id = 10;
    first.Initialize(id);
    // Set back to 10 because the first Initialize advanced it; otherwise the two ids would not
    // clash.
    id = 10;
    second.Initialize(id);
    EXPECT_EQ(second.controlId(), QorGuiControl::InvalidControlId);
    // Without a valid id the control cannot mark itself dirty in the host, so the event reaches no
    // queue there.
    second.AddGuiEvent(std::make_shared<Event>(QorGuiControlEventType::Click, "x"));
    EXPECT_TRUE(host.dirty.empty());
    second.Uninitialize();
    EXPECT_EQ(host.FindControl(10), &first);
}

// Child is not added to Parent with AddControl. The entries of the controls list are matched
// through the host by controlId alone, so only numbered controls can be bound.
TEST_F(GuiControlTest, ThreadedInitializeBindsChildrenByControlId) {
    TestControl& parent = Numbered("Parent", 1);
    TestControl& child = Numbered("Child", 2);
    parent.searchId = "shop";
    // The second entry with id 2 replaces the first binding; -1 and 9 bind nothing.
    Bind(parent,
         "{controlId = 1, controls = {{controlId = 2, name = 'a'}, {controlId = -1, name = 'bad'}, "
         "{controlId = 9}, {controlId = 2, name = 'b', controls = {}}}}");
    parent.ThreadedInitialize(L);
    EXPECT_TRUE(parent.isUpdating());
    // The 2 is the status written into the table once the control is updating; searchId is copied
    // from the control in the same call.
    EXPECT_EQ(Field(parent, ".status .. ct.searchId"), "2shop");
    EXPECT_EQ(Field(child, ".name .. ct.status"), "b2");
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Invalid controlId(-1) when control(bad) initiling."), 1u);
}

// Script data of the wrong shape is an error for that control; the rest goes on.
TEST_F(GuiControlTest, BadControlTablesAreErrorsForThatControl) {
    TestControl& parent = Numbered("Parent", 1);
    TestControl& child = Numbered("Child", 2);
    // The first table has a number where the list belongs, the second an entry that raises on each
    // field read, and the third a number and a string id ahead of a good entry. That last entry
    // must still bind, which shows that one bad entry does not end the loop.
    const char* tables[] = {
        "{controlId = 1, controls = 5}",
        "{controlId = 1, controls = {setmetatable({}, {__index = function() error('boom') end})}}",
        "{controlId = 1, controls = {5, {controlId = '2'}, {controlId = 2, name = 'ok'}}}",
    };
    for (const char* table : tables) {
        log.Clear();
        // Drops the child's binding, so the name checked after the loop can only come from the
        // last table.
        child.SetLuaRef(-1);
        Bind(parent, table);
        parent.ThreadedInitialize(L);
        EXPECT_GE(log.Count(engine::LogSeverity::Error), 1u) << table;
        // Holds even when a read raises half way, so an error path must also remove what it
        // pushed.
        EXPECT_EQ(Lua::lua_gettop(L), top) << table;
    }
    EXPECT_EQ(Field(child, ".name"), "ok");
}

// The message takes its name "w" from the Lua table, not from the object "Window", and gives the
// control's id before the table's. Two pushes log it twice: the mismatch is reported on each push
// and does not stop it.
TEST_F(GuiControlTest, PushLogsAnIdMismatchAndGoesOn) {
    TestControl& c = Make("Window");
    int id = 10;
    c.Initialize(id);
    Bind(c, "{controlId = 11, name = 'w'}");
    c.ThreadedPushToLua(L, c.csharpData());
    c.ThreadedPushToLua(L, c.csharpData());
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "ControlId mismatch when pushing data to lua. w: 10 => 11"), 2u);
    EXPECT_EQ(Lua::lua_gettop(L), top);
}

TEST_F(GuiControlTest, PopReadsIdAndHint) {
    TestControl& c = Make("Window");
    c.hint.show = true;
    Push("{controlId = 4, hintActive = true}");
    // Reads the table on top of the stack and leaves it there, so the test pops it afterwards.
    c.ThreadedPopFromLua(L);
    EXPECT_EQ(c.luaData().controlId, 4);
    EXPECT_TRUE(c.showHint());
    Lua::lua_pop(L, 1);

    // A table whose reads raise: logged errors, no id, the stack as it was.
    Push("setmetatable({}, {__index = function() error('cleared') end})");
    c.ThreadedPopFromLua(L);
    EXPECT_EQ(Lua::lua_gettop(L), top + 1);
    Lua::lua_pop(L, 1);
    // The 4 from the first pop must not survive a failed read, or the control would carry on with
    // stale data.
    EXPECT_EQ(c.luaData().controlId, QorGuiControl::InvalidControlId);
    EXPECT_GE(log.Count(engine::LogSeverity::Error), 1u);
}

// A second event of a queued type replaces the first but keeps its place: "down2" ends up at index
// 0, ahead of the click. Each add still marks the control dirty, so four adds give four entries in
// the host's list while only two gui events and one send event remain.
TEST_F(GuiControlTest, EventsQueueOncePerTypeInFirstPlace) {
    TestControl& c = Make("Button");
    int id = 3;
    c.Initialize(id);
    c.AddGuiEvent(std::make_shared<Event>(QorGuiControlEventType::PointerDown, "down1"));
    c.AddGuiEvent(std::make_shared<Event>(QorGuiControlEventType::Click, "click"));
    c.AddGuiEvent(std::make_shared<Event>(QorGuiControlEventType::PointerDown, "down2"));
    c.AddSendEvent(std::make_shared<Event>(QorGuiControlEventType::NameEvent, "name"));
    EXPECT_EQ(host.dirty, (std::vector<int>{3, 3, 3, 3}));
    c.GetCsharpData();
    ASSERT_EQ(host.gui[3].size(), 2u);
    EXPECT_EQ(static_cast<Event&>(*host.gui[3][0]).value, "down2");
    EXPECT_EQ(host.gui[3][1]->type(), QorGuiControlEventType::Click);
    EXPECT_EQ(host.send[3].size(), 1u);
    host.gui.clear();
    c.GetCsharpData();
    EXPECT_TRUE(host.gui.empty()) << "the queues are handed over once";

    // ClearCachedEvents drops whatever is still waiting in the control, so the next GetCsharpData
    // has nothing to hand over.
    c.OnClickSpace();
    c.ClearCachedEvents();
    c.GetCsharpData();
    EXPECT_TRUE(host.gui.empty());
}

TEST_F(GuiControlTest, TreeOperations) {
    TestControl& a = Make("A");
    TestControl& b = Make("B");
    TestControl& stranger = Make("C");
    a.AddControl(b);
    EXPECT_EQ(a.GetControl(0), &b);
    EXPECT_EQ(b.parent(), &a);
    // Gives stranger a parent other than A, so the removal below is asked of a control that does
    // not list it. Its parent is cleared all the same, and A keeps B.
    stranger.SetParent(&b);
    a.RemoveControl(stranger);
    EXPECT_EQ(stranger.parent(), nullptr) << "cleared even when no child";
    EXPECT_EQ(a.controlCount(), 1);
    EXPECT_EQ(a.GetControl(1), nullptr);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Get control failed: invalid index(1)"), 1u);
}

// Catches detached children missed behind an attached one, attached ones listed,
// or a detached child's own children listed.
TEST_F(GuiControlTest, DetachedChildrenAreThoseOutsideTheirParentsObjects) {
    TestControl& root = Make("Root");
    TestControl& inside = Make("Inside");
    TestControl& away = Make("Away");
    TestControl& deep = Make("Deep");
    TestControl& underDeep = Make("UnderDeep");
    TestControl& loose = Make("Loose");
    // Two trees are built here: transforms say where objects sit, and AddControl says which
    // control owns which. Despite its name, away sits under inside and so counts as attached. Only
    // deep and loose lie outside their parent's object.
    inside.transform().SetParent(&root.transform());
    away.transform().SetParent(&inside.transform());
    deep.transform().SetParent(&scene.CreateObject("Elsewhere")->transform());
    underDeep.transform().SetParent(&deep.transform());
    root.AddControl(inside);
    root.AddControl(loose);
    inside.AddControl(deep);
    inside.AddControl(away);
    deep.AddControl(underDeep);
    // The search goes down through attached children and stops at a detached one. It finds deep
    // below inside before it reaches loose, and leaves out underDeep, which already moves with
    // deep.
    const auto detached = root.GetDetachedChildControls();
    ASSERT_EQ(detached.size(), 2u);
    EXPECT_EQ(detached[0], &deep);
    EXPECT_EQ(detached[1], &loose);
    EXPECT_TRUE(away.GetDetachedChildControls().empty());
}

// A duration of zero is valid; an empty name or a negative duration is not. Equal values must hash
// alike, and the type takes part in the comparison.
TEST(GuiAnimationInfo, ValidityAndEquality) {
    EXPECT_TRUE((QorGuiAnimationInfo{"a", QorGuiAnimationType::Tween, fix(0)}.valid()));
    EXPECT_FALSE((QorGuiAnimationInfo{"", QorGuiAnimationType::Tween, fix(1)}.valid()));
    EXPECT_FALSE((QorGuiAnimationInfo{"a", QorGuiAnimationType::Tween, fix(-1)}.valid()));
    QorGuiAnimationInfo x{"a", QorGuiAnimationType::Tween, fix(1)};
    QorGuiAnimationInfo y = x;
    EXPECT_EQ(x, y);
    EXPECT_EQ(x.Hash(), y.Hash());
    y.type = QorGuiAnimationType::Animator;
    EXPECT_NE(x, y);
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

class GuiEventTableTest : public testing::LuaTest {
protected:
    // The event's table as "k=v" pairs in key order.
    std::string Form(const IQorGuiControlEvent& event) {
        event.ThreadedPushToLua(L);
        Lua::lua_setglobal(L, "e");
        // The iteration order of pairs is unspecified, so the keys are sorted before they are
        // joined; otherwise the expected strings could fail at random.
        return Eval(
            "(function() local ks = {} for k in pairs(e) do ks[#ks + 1] = k end table.sort(ks) "
            "local out = {} for _, k in ipairs(ks) do out[#out + 1] = k .. '=' .. tostring(e[k]) end "
            "return table.concat(out, ' ') end)()");
    }
};

TEST_F(GuiEventTableTest, EachRecordHasItsTableForm) {
    QorGuiControlValueChangedEvent value;
    value.value = fix(2);
    value.normalizedValue = fix(0.5f);
    QorGuiControlLinkClickEvent link;
    link.rawLink = "shop://item/3";
    link.path = "item/3";
    QorGuiControlPageFinishedEvent page;
    SelectChangeEvent select;
    select.controlId = 4;
    select.lastControlId = 2;
    // The position was left at its default. Its expected text comes from Lua's own vector2, so the
    // test does not depend on how a vector is printed.
    const std::pair<const IQorGuiControlEvent*, std::string> cases[] = {
        {&value, "normalizedValue=0.5 position=" + Eval("qlua.vector2(0, 0)") + " type=ValueChanged value=2.0"},
        {&link, "path=item/3 rawLink=shop://item/3 type=LinkClick"},
        {&page, "type=PageFinished"},
        {&select, "controlId=4 lastControlId=2 type=SelectChange"},
    };
    for (const auto& [event, form] : cases) EXPECT_EQ(Form(*event), form);
    EXPECT_EQ(Form(QorGuiControlNameEvent("opened")), "name=opened type=NameEvent");
    EXPECT_EQ(Form(QorGuiControlHoldingEvent()), "type=Holding");
}

TEST(GuiEventNames, OneNamePerDeclaredType) {
    EXPECT_EQ(GetEventTypeName(QorGuiControlEventType::None), "None");
    EXPECT_EQ(GetEventTypeName(QorGuiControlEventType::SelectChange), "SelectChange");
    EXPECT_EQ(GetEventTypeName(QorGuiControlEventType::PageFinished), "PageFinished");
    // Count and -1 lie just outside the range of real types, one at each end, and give an empty
    // name.
    EXPECT_EQ(GetEventTypeName(QorGuiControlEventType::Count), "");
    EXPECT_EQ(GetEventTypeName(static_cast<QorGuiControlEventType>(-1)), "");
}

}  // namespace
}  // namespace qor
