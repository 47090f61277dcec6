/*
 * Drives buttons and button groups by calling their pointer and selection methods directly, then
 * compares what came out: sounds posted, events queued, selection and log. Sounds go through an
 * installed service into a list of names, and events reach a fake host when the control's data is
 * collected. Both lists keep growing until they are cleared, so a check covers what happened since
 * the last clear. The script test adds a Lua table that the button reads from and writes to.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/util/qor_service.h"
#include "gui/core/control_host_fake.h"
#include "gui/core/qor_gui_button.h"
#include "gui/core/qor_gui_button_group.h"
#include "gui/toolkit/events/event_system.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"
#include "runtime/loop/qor_game.h"
#include "script/lua_fixture.h"
#include "script/qor_lua_lib.h"

namespace qor {
namespace {

using Lua = QorLuaLib;
using State = Selectable::SelectionState;

// Sounds are posted by id; the ids stand for these names.
struct Sounds final : IQorSoundEvents {
    // An id of 0 would show up as "none" and an unknown one as "?", so an unwanted post fails the
    // list comparison instead of reading past the array.
    void PostEventById(std::uint32_t id, std::int64_t) override {
        static const char* names[] = {"none", "down", "up", "click"};
        posted.push_back(id < 4 ? names[id] : "?");
    }
    std::vector<std::string> posted;
};

QorAudioEvent Sound(const std::string& name, std::uint32_t id) {
    QorAudioEvent e;
    e.eventName = name;
    e.eventId = id;
    return e;
}

// Makes two members of the base public so that the tests can read them.
class Button final : public QorGuiButton {
public:
    using QorGuiButton::currentSelectionState;
    using QorGuiButton::hasSelection;
};

class ButtonTest : public testing::LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        events = scene.CreateObject("EventSystem")->AddComponent<EventSystem>().get();
    }
    // Builds a button in the order the tests rely on: the host is set before Initialize, which is
    // given the id. The second click sound has id 0 and must be skipped, so one click posts a
    // single "click".
    Button& Make(const std::string& name) {
        auto b = scene.CreateObject(name)->AddComponent<Button>();
        b->SetManager(&host);
        b->Initialize(nextId);
        b->onPointerDownSoundEvents = {Sound("down", 1)};
        b->onPointerUpSoundEvents = {Sound("up", 2)};
        b->onClickSoundEvents = {Sound("click", 3), Sound("", 0)};
        return *b;
    }
    // The event types the control handed over, in order.
    std::vector<QorGuiControlEventType> Events(Button& b) {
        // Collecting the data is what moves the queued events to the host. The host's lists are
        // then cleared for every control, so a second call returns only newer events.
        b.GetCsharpData();
        std::vector<QorGuiControlEventType> types;
        for (const auto& e : host.gui[b.controlId()]) types.push_back(e->type());
        host.gui.clear();
        return types;
    }
    PointerEventData Pointer(PointerEventData::InputButton button) {
        PointerEventData data(events);
        data.button = button;
        return data;
    }

    // Members are destroyed in reverse order: the scene goes before the host and the sounds, so
    // controls torn down with it can still reach both, and the scope ends before the object it
    // points at.
    Sounds sounds;
    QorService<IQorSoundEvents>::Scope installed{&sounds};
    FakeControlHost host;
    engine::Scene scene{"Gui"};
    EventSystem* events = nullptr;
    engine::LogCapture log;
    int nextId = 1;
};

using E = QorGuiControlEventType;

// Catches a click that needs a selection, drops its sound or handlers, or a
// right click that presses the button or leaves it looking pressed.
TEST_F(ButtonTest, ClicksAndPointerEvents) {
    Button& b = Make("b");
    Navigation none;
    // With navigation off a click selects nothing, so the click below has to work without a
    // selection.
    none.m_Mode = Navigation::Mode::None;
    b.SetNavigation(none);
    int handled = 0;
    b.onClick().push_back([&] { ++handled; });
    auto left = Pointer(PointerEventData::InputButton::Left);
    b.OnPointerClick(left);
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(sounds.posted, (std::vector<std::string>{"click"})) << "an event id of 0 posts nothing";
    EXPECT_EQ(Events(b), (std::vector<E>{E::Click}));
    EXPECT_EQ(handled, 1);

    sounds.posted.clear();
    auto right = Pointer(PointerEventData::InputButton::Right);
    // A right press still gives the down and up sounds and events, but the click that follows adds
    // nothing to either list.
    b.OnPointerDown(right);
    EXPECT_EQ(b.currentSelectionState(), State::Pressed) << "any button presses";
    b.OnPointerUp(right);
    b.OnPointerClick(right);
    EXPECT_EQ(sounds.posted, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(Events(b), (std::vector<E>{E::PointerDown, E::PointerUp}));
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(b.currentSelectionState(), State::Normal) << "the release ends a right press too";

    // This button keeps its default navigation, so the same click now selects it as well.
    Button& selecting = Make("selecting");
    selecting.OnPointerClick(left);
    EXPECT_EQ(events->currentSelectedGameObject(), selecting.gameObject().handle());
    EXPECT_TRUE(selecting.hasSelection);
}

// Catches a script's "interactable" that is not applied, written back, or that
// still lets pointers through; and a wrong type that is taken.
TEST_F(ButtonTest, InteractableComesFromTheScripts) {
    Run("QorGuiButton = {}");
    Button& b = Make("b");
    auto data = b.GetRegisterData();
    // Registering leaves the new table on top of the stack. It is duplicated because lua_setglobal
    // pops one copy and the reference needs the other, so "t" and the control share one table.
    b.ThreadedRegister(L, QorUnityObjectId{}, -1, *data);
    Lua::lua_pushvalue(L, -1);
    Lua::lua_setglobal(L, "t");
    b.SetLuaRef(Lua::CreateRef(L));
    EXPECT_EQ(Eval("t.interactable"), "true");

    Run("t.controlId = 1 t.interactable = false");
    // The read leaves the table on the stack, hence the lua_pop after it.
    Lua::lua_getglobal(L, "t");
    b.SetLuaData(b.ThreadedPopFromLua(L));
    Lua::lua_pop(L, 1);
    EXPECT_FALSE(b.interactable());
    // The push must write back the script's false, not restore the true that was registered.
    b.ThreadedPushToLua(L, b.GetCsharpData());
    EXPECT_EQ(Eval("t.interactable"), "false");
    auto left = Pointer(PointerEventData::InputButton::Left);
    b.OnPointerDown(left);
    b.OnPointerEnter(left);
    b.OnPointerClick(left);
    EXPECT_TRUE(Events(b).empty());
    EXPECT_TRUE(sounds.posted.empty());

    // A non-empty string counts as true in Lua, so a plain truth test would enable the button. The
    // refused value leaves it at false and logs one error that names the button and the type.
    Run("t.interactable = 'yes'");
    Lua::lua_getglobal(L, "t");
    b.SetLuaData(b.ThreadedPopFromLua(L));
    Lua::lua_pop(L, 1);
    EXPECT_FALSE(b.interactable());
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Button 'b' has an \"interactable\" of type string"), 1u);
}

// Adds a group that holds three buttons at indexes 0 to 2, in the order they were made.
class ButtonGroupTest : public ButtonTest {
protected:
    void SetUp() override {
        ButtonTest::SetUp();
        for (const char* name : {"one", "two", "three"}) buttons.push_back(&Make(name));
        group = scene.CreateObject("Tabs")->AddComponent<QorGuiButtonGroup>().get();
        for (Button* b : buttons) group->AddButton(*b);
    }
    std::vector<Button*> buttons;
    QorGuiButtonGroup* group = nullptr;
};

// Catches a group that keeps two selected, follows the event system while auto
// selection is off, or forgets its selection when hidden and shown.
TEST_F(ButtonGroupTest, SelectionMovesWithinTheGroup) {
    Button& second = *buttons[1];
    Button& third = *buttons[2];
    group->SetSelected(second);
    EXPECT_TRUE(second.hasSelection);
    // Selecting through the event system, not the group, must still move the group's selection and
    // deselect the old member.
    events->SetSelectedGameObject(third.gameObject().handle());
    EXPECT_FALSE(second.hasSelection);
    EXPECT_TRUE(third.hasSelection);
    EXPECT_EQ(group->currentSelected(), &third);

    group->gameObject().SetActive(false);
    // Deselected while the group is hidden, so only the group's own memory can bring the selection
    // back.
    third.SetSelected(false);
    group->gameObject().SetActive(true);
    EXPECT_TRUE(third.hasSelection) << "shown again, the group selects its member again";

    group->disableAutoSelect = true;
    // With auto selection off, the event system's choice changes neither the button nor the group.
    events->SetSelectedGameObject(second.gameObject().handle());
    EXPECT_FALSE(second.hasSelection);
    EXPECT_EQ(group->currentSelected(), &third);

    group->SetButtonUnselect();
    EXPECT_EQ(group->currentSelected(), nullptr);
    EXPECT_FALSE(third.hasSelection);
}

// Catches misuse that changes the group instead of warning, and a destroyed
// member that the group still lists, selects or deselects.
TEST_F(ButtonGroupTest, MisuseWarnsAndDestroyedMembersLeave) {
    group->SetSelected(*buttons[0]);
    Button& stranger = Make("stranger");
    group->AddButton(*buttons[0]);
    group->RemoveButton(stranger);
    group->SetSelected(stranger);
    // Index 3 is one past the last of three members.
    group->SetSelectedByIndex(3);
    const char* warnings[] = {
        "ButtonGroup(Tabs): Trying to add dup button(one)",
        "ButtonGroup(Tabs): Trying to remove button(stranger) but not exist",
        "ButtonGroup(Tabs): Trying to set button(stranger) selected but not exist",
        "ButtonGroup(Tabs): Trying to set index(3) selected but not exist",
    };
    for (const char* w : warnings) EXPECT_EQ(log.Count(engine::LogSeverity::Warning, w), 1u) << w;
    EXPECT_EQ(group->buttons.size(), 3u);
    EXPECT_EQ(group->currentSelected(), buttons[0]);

    // The destroyed member leaves the list at once and the selection becomes empty instead of
    // passing to a neighbour. Index 0 then means "two". The fixture's own buttons[0] dangles from
    // here on and must not be used.
    scene.DestroyImmediate(buttons[0]->gameObject().handle());
    EXPECT_EQ(group->buttons.size(), 2u);
    EXPECT_EQ(group->currentSelected(), nullptr);
    group->SetSelectedByIndex(0);
    EXPECT_EQ(group->currentSelected(), buttons[1]);

    // Clear cuts each member's link to the group but does not touch the current selection, which
    // still names a button that is no longer listed.
    group->Clear();
    EXPECT_TRUE(group->buttons.empty());
    EXPECT_EQ(buttons[1]->group(), nullptr);
    EXPECT_EQ(group->currentSelected(), buttons[1]) << "removing keeps the selection";
}

}  // namespace
}  // namespace qor
