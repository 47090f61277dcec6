/*
 * Tests how composite controls, containers, groups and safe-area panels look after the controls
 * they refer to, against a fake manager and a real Lua state. A test builds controls on scene
 * objects, lists them as references by hand, then runs the lifecycle calls it is about. OnLoaded
 * gives out prototype ids and takes in groups, Initialize numbers the controls, and registering
 * writes a Lua table that the test reads back with Eval. Being a child in the scene and being
 * listed as a reference are separate things here, and several tests set up one without the other.
 * Faults in the lists show up as logged errors, which the fixture counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/controls/qor_gui_custom_control.h"
#include "gui/controls/qor_gui_group.h"
#include "gui/controls/qor_gui_pane.h"
#include "gui/controls/qor_gui_safe_area_panel.h"
#include "gui/core/control_host_fake.h"
#include "gui/core/qor_gui_container.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"
#include "script/lua_fixture.h"
#include "script/qor_lua_lib.h"

namespace qor {
namespace {

using Lua = QorLuaLib;

// Adds nothing to the composite but a count of OnTerminated calls, so registering, numbering and
// loading run the base class code.
class Composite final : public QorGuiCompositeControl {
public:
    void OnTerminated() override { ++terminated; }
    int terminated = 0;
};

// A control without references of its own. The count lets a test see that a composite passed its
// termination on, and that it did so once.
class Leaf final : public QorGuiControl {
public:
    void OnTerminated() override { ++terminated; }
    int terminated = 0;
};

// The override replaces the refresh with a counter, so the count equals the number of refresh
// commands that were carried out, and no layout has to exist.
class CountingContainer final : public QorGuiContainer {
public:
    void ForceRefreshLayout() override { ++refreshes; }
    int refreshes = 0;
};

class GuiCompositeTest : public testing::LuaTest {
protected:
    // The base set-up comes first because Run needs the Lua state. The four class tables are
    // created empty, so a field that a test later reads from a registered table was not supplied
    // here.
    void SetUp() override {
        LuaTest::SetUp();
        Run("QorGuiControl = {} QorGuiCompositeControl = {} QorGuiPane = {} QorGuiContainer = {}");
    }
    // Gives the control the fake manager. Use the overload below with a null manager to check that
    // a composite hands its own manager down.
    template <class T>
    T& Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return Make<T>(name, parent, &host);
    }
    // The parent sets only the place in the scene tree; the control is not added to a reference
    // list, which is what Refer is for. The returned reference points into the scene and must not
    // be used after its object is destroyed.
    template <class T>
    T& Make(const std::string& name, engine::GameObject* parent, IQorGuiControlHost* manager) {
        auto object = scene.CreateObject(name);
        if (parent) object->transform().SetParent(&parent->transform());
        auto c = object->AddComponent<T>();
        c->SetManager(manager);
        return *c;
    }
    // The reference name is independent of the object name. A null control still adds an entry,
    // one with an empty handle, which is how the tests make a missing reference. Duplicate names
    // are accepted here so that the control's own checks meet them.
    static void Refer(std::vector<QorGuiControlReference>& list, const std::string& name, QorGuiControl* c) {
        list.push_back({name, c ? engine::Handle<QorGuiControl>::Of(*c) : nullptr});
    }
    // Registers the template as the manager would and keeps its table as global t.
    void Register(QorGuiControl& prefab) {
        // The data is gathered before the table is built, and ThreadedRegister leaves that table
        // on top of the stack, where lua_setglobal takes it off. Call OnLoaded on the control
        // beforehand if the test depends on its prototype id, since the id is looked up in the
        // host at this point.
        auto data = prefab.GetRegisterData();
        prefab.ThreadedRegister(L, QorUnityObjectId{}, host.GetPrototypeId(prefab), *data);
        Lua::lua_setglobal(L, "t");
    }
    std::size_t Errors(std::string_view message) const { return log.Count(engine::LogSeverity::Error, message); }

    engine::Scene scene{"Gui"};
    FakeControlHost host;
    engine::LogCapture log;
};

// Catches children registered out of order or under their object names, a
// prototype registered as a plain child, or a lost prototype id.
TEST_F(GuiCompositeTest, TemplateTableHoldsControlsAndPrefabs) {
    // Object names and reference names differ on purpose: a table that took its names from the
    // objects would give ObjA and ObjB instead of a and b.
    Composite& window = Make<Composite>("Window");
    Refer(window.controlReferences, "a", &Make<QorGuiPane>("ObjA", &window.gameObject()));
    Refer(window.controlReferences, "b", &Make<QorGuiPane>("ObjB", &window.gameObject()));
    QorGuiPane& row = Make<QorGuiPane>("RowTemplate");
    Refer(window.prefabReferences, "row", &row);
    window.OnLoaded(nullptr);
    ASSERT_EQ(host.GetPrototypeId(row), 101) << "the window registers first, then its prototype";

    Register(window);
    EXPECT_EQ(Eval("#t.controls"), "2");
    EXPECT_EQ(Eval("t.controls[1].name .. t.controls[2].name"), "ab");
    // Joined as text, two ids of -1 read "-1-1". Listed children are plain controls and carry no
    // prototype id, while the window has 100 and its row 101.
    EXPECT_EQ(Eval("t.controls[1].prototypeId .. t.controls[2].prototypeId"), "-1-1");
    EXPECT_EQ(Eval("t.prefabs.row.name"), "row");
    EXPECT_EQ(Eval("t.prefabs.row.prototypeId"), "101");
    EXPECT_EQ(Eval("t.prototypeId"), "100");
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
}

// Catches a faulty reference list that still registers children, a check that
// stops at the first fault, or a repeated name listed more than once.
TEST_F(GuiCompositeTest, InvalidReferencesRegisterNothing) {
    // The name "a" is listed three times around an empty entry, so one list holds both kinds of
    // fault. The duplicate must be reported once although it has two repeats, and the hole must
    // still be found after it.
    Composite& window = Make<Composite>("Window");
    QorGuiPane& pane = Make<QorGuiPane>("Pane", &window.gameObject());
    Refer(window.controlReferences, "a", &pane);
    Refer(window.controlReferences, "a", &pane);
    Refer(window.controlReferences, "hole", nullptr);
    Refer(window.controlReferences, "a", &pane);
    Refer(window.prefabReferences, "row", &Make<QorGuiPane>("Row"));

    const auto data = window.GetRegisterData();
    // One faulty control list empties both results: the prefab "row" is valid, yet its data is
    // dropped as well.
    EXPECT_TRUE(data->controlDatas.empty());
    EXPECT_TRUE(data->prefabDatas.empty());
    EXPECT_EQ(Errors("UI[Window] contain duplicate names in control references: a"), 1u);
    EXPECT_EQ(Errors("UI[Window] control reference(hole) is null."), 1u) << "both checks run";
    log.Clear();
    window.ThreadedRegister(L, QorUnityObjectId{}, -1, *data);
    Lua::lua_setglobal(L, "t");
    EXPECT_EQ(Eval("next(t.controls)"), "nil");
    EXPECT_EQ(Eval("next(t.prefabs)"), "nil") << "valid prototypes still give the table";

    // Now "row" is listed twice, while `data` is still what was gathered before that. The error
    // therefore comes from ThreadedRegister looking at the current list, and the prefabs field is
    // left out altogether instead of being an empty table as above.
    window.prefabReferences.push_back(window.prefabReferences.front());
    window.ThreadedRegister(L, QorUnityObjectId{}, -1, *data);
    Lua::lua_setglobal(L, "t");
    EXPECT_EQ(Eval("t.prefabs"), "nil");
    EXPECT_EQ(Errors("UI[Window] contain duplicate names in prefab references: row"), 1u);
}

// Catches numbering that visits siblings before a nested composite's children,
// or a missing reference that stops numbering.
TEST_F(GuiCompositeTest, NumberingIsDepthFirst) {
    // The references form the tree A(B(D, E), gone, C). Numbering from 1 gives A 1, B 2, D 3 and E
    // 4 before it returns to C with 5; the empty entry uses up no number.
    Composite& a = Make<Composite>("A");
    Composite& b = Make<Composite>("B", &a.gameObject());
    QorGuiPane& c = Make<QorGuiPane>("C", &a.gameObject());
    QorGuiPane& d = Make<QorGuiPane>("D", &b.gameObject());
    QorGuiPane& e = Make<QorGuiPane>("E", &b.gameObject());
    Refer(a.controlReferences, "b", &b);
    Refer(a.controlReferences, "gone", nullptr);
    Refer(a.controlReferences, "c", &c);
    Refer(b.controlReferences, "d", &d);
    Refer(b.controlReferences, "e", &e);
    int next = 1;
    a.Initialize(next);
    const std::vector<std::pair<QorGuiControl*, int>> expected{{&a, 1}, {&b, 2}, {&d, 3}, {&e, 4}, {&c, 5}};
    for (const auto& [control, id] : expected) EXPECT_EQ(control->controlId(), id) << control->gameObject().name();
    // The counter is passed by reference and ends at the first free id, so a caller can go on
    // numbering other controls from it.
    EXPECT_EQ(next, 6);
    EXPECT_EQ(d.parent(), &b);
    // Only direct children are held, and the empty reference is left out, so indexes here need not
    // match those in controlReferences.
    EXPECT_EQ(a.controls(), (std::vector<QorGuiControl*>{&b, &c}));
    EXPECT_EQ(Errors("UI[A] control reference(gone) is null."), 1u);

    Composite& list = Make<Composite>("List");
    // These panes have no parent in the scene, which shows that numbering follows the references.
    // Starting at 10, the list takes 10 and x, y and z take 11, 12 and 13.
    for (const char* name : {"x", "y", "z"}) Refer(list.controlReferences, name, &Make<QorGuiPane>(name));
    next = 10;
    list.Initialize(next);
    EXPECT_EQ(list.controlId(), 10);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list.controls()[static_cast<std::size_t>(i)]->controlId(), 11 + i);
}

// Catches the controls of a loaded template that never reach the manager, which
// is given to the root alone (as a window's load does): its prototypes, a nested
// composite's included, must register, and its children get ids when numbered.
TEST_F(GuiCompositeTest, ATemplatesControlsReachTheManagerThroughTheRoot) {
    // The window alone starts with a manager. The others must receive it through the references,
    // and Cell sits two steps down: window to inner, then inner to its prototype.
    Composite& window = Make<Composite>("Window");
    Leaf& ok = Make<Leaf>("Ok", &window.gameObject(), nullptr);
    Composite& inner = Make<Composite>("Inner", &window.gameObject(), nullptr);
    Leaf& row = Make<Leaf>("Row", &window.gameObject(), nullptr);
    Leaf& cell = Make<Leaf>("Cell", &inner.gameObject(), nullptr);
    Refer(window.controlReferences, "ok", &ok);
    Refer(window.controlReferences, "inner", &inner);
    Refer(window.prefabReferences, "row", &row);
    Refer(inner.prefabReferences, "cell", &cell);
    window.OnLoaded(nullptr);
    EXPECT_EQ(host.prototypes, 3) << "the window, the nested composite's prototype, its own prototype";
    EXPECT_NE(host.GetPrototypeId(row), -1);
    EXPECT_NE(host.GetPrototypeId(cell), -1);
    int next = 1;
    // Ids follow the control references, so the window is 1, ok is 2 and inner is 3. Row and Cell
    // are prototypes and are not part of this numbering.
    window.Initialize(next);
    EXPECT_EQ(host.FindControl(2), &ok);
    EXPECT_EQ(host.FindControl(3), &inner);
    // Unloading the root must withdraw the three prototypes that loading it registered, the nested
    // one included.
    window.OnUnload(nullptr);
    EXPECT_EQ(host.prototypes, 0);
}

// Catches group references that overwrite a same-named child, or a safe-area
// panel added under its own name or despite a clash.
TEST_F(GuiCompositeTest, GroupsAndSafeAreaJoinTheCustomControl) {
    QorGuiCustomControl& window = Make<QorGuiCustomControl>("Window");
    QorGuiPane& title = Make<QorGuiPane>("Title", &window.gameObject());
    Refer(window.controlReferences, "title", &title);
    auto& groupObject = *scene.CreateObject("Tabs");
    groupObject.transform().SetParent(&window.transform());
    auto group = groupObject.AddComponent<QorGuiGroup>();
    QorGuiPane& tab = Make<QorGuiPane>("Tab", &groupObject);
    QorGuiPane& other = Make<QorGuiPane>("Other", &groupObject);
    Refer(group->controlReferences, "tab", &tab);
    // This clashes with the window's own "title". The window must keep its first control and
    // report the group's one, so of the group's two references just "tab" is taken over.
    Refer(group->controlReferences, "title", &other);
    Make<QorGuiSafeAreaPanel>("Safe", &window.gameObject());

    // Loading merges the group and the panel into the window's list: one own reference, one from
    // the group and one for the panel make 3. Own references keep their place at the front.
    window.OnLoaded(nullptr);
    ASSERT_EQ(window.controlReferences.size(), 3u);
    EXPECT_EQ(window.controlReferences[1].name, "tab");
    EXPECT_EQ(window.controlReferences[2].name, "cscSafeArea");
    EXPECT_EQ(window.controlReferences[0].control.get(), &title);
    EXPECT_EQ(Errors("Register group found same name control on Window. Group name is Tabs, conflict name is "
                     "'title', conflict control is Other and Title"),
              1u);

    Composite& plain = Make<Composite>("Plain");
    Refer(plain.controlReferences, "Safe2", &Make<QorGuiPane>("Occupant"));
    auto& panel = Make<QorGuiSafeAreaPanel>("Safe2", &plain.gameObject());
    // Registering is called directly on a panel below a plain composite. Here the panel goes by
    // its object name, Safe2, which the occupant already holds, so the list stays at one entry and
    // the error carries no group name.
    panel.Register();
    EXPECT_EQ(plain.controlReferences.size(), 1u);
    EXPECT_EQ(Errors("Register group found same name control on Plain. conflict name is 'Safe2', conflict control "
                     "is Safe2 and Occupant"),
              1u);
}

// Catches a destroyed composite that forgets to tell its children, or tells a
// missing one.
TEST_F(GuiCompositeTest, DestructionTerminatesReferencedControls) {
    Composite& window = Make<Composite>("Window");
    // Child and Grouped are not below the window in the scene, so they outlive its object. Their
    // counters can still be read afterwards, and a count of 1 can only come through the window's
    // references.
    Leaf& child = Make<Leaf>("Child");
    Leaf& grouped = Make<Leaf>("Grouped");
    Refer(window.controlReferences, "child", &child);
    Refer(window.controlReferences, "none", nullptr);
    Refer(window.groupControlReferences, "grouped", &grouped);
    scene.DestroyImmediate(window.gameObject().handle());
    EXPECT_EQ(child.terminated, 1);
    EXPECT_EQ(grouped.terminated, 1);
}

// Catches commands run at the pop instead of the apply, kept past their step, or
// an unknown type that is run; and a removed child left where it was.
TEST_F(GuiCompositeTest, ContainerCommandsAndChildren) {
    CountingContainer& box = Make<CountingContainer>("Box");
    int id = 1;
    box.Initialize(id);
    // Five entries, of which two are usable: type 1 is unknown, 'x' is no table and 'y' is no
    // number. The two entries of type 0 are kept, and the list in Lua is emptied of the rejected
    // ones too.
    Run("box = {controlId = 1, commands = {{type = 0}, {type = 1}, {type = 0}, 'x', {type = 'y'}}}");
    Lua::lua_getglobal(L, "box");
    QorGuiControlData& data = box.ThreadedPopFromLua(L);
    Lua::lua_pop(L, 1);
    EXPECT_EQ(box.commands().size(), 2u);
    EXPECT_EQ(Eval("#box.commands"), "0") << "popped commands leave the table";
    EXPECT_EQ(box.refreshes, 0);
    box.SetLuaData(data);
    EXPECT_EQ(box.refreshes, 2);

    // A second step with an empty list must add no refresh. Commands kept from the step before
    // would raise the count from 2 to 4.
    Run("box = {controlId = 1, commands = {}}");
    Lua::lua_getglobal(L, "box");
    box.SetLuaData(box.ThreadedPopFromLua(L));
    Lua::lua_pop(L, 1);
    EXPECT_EQ(box.refreshes, 2);

    // A sparse list whose border lies at 2^40: the walk stops at its entry count
    // (44) instead of running to the border.
    Run("box = {controlId = 1, commands = {}} local c = box.commands "
        "for i = 1, 5 do c[i] = {type = 0} end c[8] = {type = 0} c[9] = {type = 0} "
        "for k = 4, 40 do c[1 << k] = {type = 0} end");
    // The entry count is 5 + 2 + 37 = 44: places 1 to 5, places 8 and 9, and the powers of two
    // from 2^4 to 2^40. Place 64 is beyond 44, so its entry is neither run nor removed.
    Lua::lua_getglobal(L, "box");
    box.SetLuaData(box.ThreadedPopFromLua(L));
    Lua::lua_pop(L, 1);
    EXPECT_EQ(box.refreshes, 2 + 9) << "1-5, 8, 9, 16 and 32 lie within the first 44 places";
    EXPECT_EQ(Eval("box.commands[32]"), "nil") << "the read places are emptied";
    EXPECT_EQ(Eval("box.commands[64] ~= nil"), "true");
    EXPECT_EQ(Errors("The Lua 'commands' list has the length 1099511627776 but only 44 entries; 44 are read"), 1u);

    auto& canvas = *scene.CreateObject("MainCanvas");
    // The canvas has to be set before RemoveControl, since that is where removed controls are
    // moved.
    host.mainCanvas = &canvas.transform();
    QorGuiPane& stray = Make<QorGuiPane>("Stray", scene.CreateObject("Elsewhere").get());
    box.AddControl(stray);
    EXPECT_EQ(stray.transform().parent(), &box.transform());
    EXPECT_EQ(stray.parent(), &box);
    // Far is never added to the box, so removing it tests the move to the canvas for a control
    // that the box does not hold.
    QorGuiPane& far = Make<QorGuiPane>("Far", scene.CreateObject("Far away").get());
    box.RemoveControl(stray);
    box.RemoveControl(far);
    EXPECT_EQ(stray.transform().parent(), &canvas.transform());
    EXPECT_EQ(far.transform().parent(), &canvas.transform()) << "even a child from elsewhere";
    EXPECT_TRUE(box.controls().empty());
}

}  // namespace
}  // namespace qor
