#include "game/gui/drag_and_switch_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/controls/control_lua_fixture.h"

namespace qor {
namespace {

using List = DragAndSwtichListControl;
using State = List::State;
using EventType = List::SwitchEventType;

// A list 300 x 200 at the origin with three items 100 x 100 side by side at
// x -100, 0 and 100. Screen pixels are world units (no interface camera).
class DragAndSwitchListTest : public test::ControlLuaTest {
protected:
    void SetUp() override {
        ControlLuaTest::SetUp();
        auto object = scene.CreateObject("list");
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 200});
        list = object->AddComponent<List>().get();
        for (const char* name : {"a", "b", "c"}) {
            auto item = scene.CreateObject(name);
            item->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
            item->transform().SetParent(&object->transform(), false);
            item->transform().SetPosition({-100.0f + 100.0f * static_cast<float>(items.size()), 0, 0});
            items.push_back(item->AddComponent<DragItemControl>().get());
            list->controlReferences.push_back({name, engine::Handle<QorGuiControl>::Of(*items.back())});
        }
        list->SetManager(&host);
        list->movingBackSpeed = list->switchingSpeed = engine::AnimationCurve::Linear(0, 600, 1, 600);
        int id = 1;
        list->Initialize(id);
    }
    static PointerEventData At(float x, float y) {
        PointerEventData e(nullptr);
        e.position = {x, y};
        return e;
    }
    // Presses item `i` at its centre, drags it along `path` and lets go at the last point.
    void Drag(int i, std::vector<engine::Vector2> path) {
        DragItemControl& item = *items[static_cast<std::size_t>(i)];
        const engine::Vector3 at = item.transform().position();
        PointerEventData e = At(at.x, at.y);
        item.OnBeginDrag(e);
        for (const engine::Vector2 p : path) {
            e.position = p;
            item.OnDrag(e);
        }
        item.OnEndDrag(e);
    }
    // Frames of 1/60 s until the glide ends; false when it does not within a second.
    bool Settle() {
        for (int frame = 0; frame < 60; ++frame) {
            if (list->state() != State::MovingBackItem && list->state() != State::SwitchingItem) return true;
            list->UpdateMoving(1.0f / 60);
        }
        return false;
    }
    engine::Vector3 Position(int i) const { return items[static_cast<std::size_t>(i)]->transform().position(); }
    std::vector<EventType> EventTypes() const {
        std::vector<EventType> types;
        for (const auto& e : list->pendingEvents()) types.push_back(e.type);
        return types;
    }

    List* list = nullptr;
    std::vector<DragItemControl*> items;
};

// Catches items without their place in the references, and the list not
// waiting (Idle) once made.
TEST_F(DragAndSwitchListTest, ItemsTakeTheirReferencePlaceAsIndex) {
    ASSERT_EQ(list->items().size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(items[static_cast<std::size_t>(i)]->index(), i);
    EXPECT_EQ(list->state(), State::Idle);
}

// Catches a drop on the own place or on nothing that waits for the scripts, a
// return that stops short or keeps the item on top, and a drag that moves
// the item across its direction or out of the list.
TEST_F(DragAndSwitchListTest, DragsFollowTheirAxisInsideTheListAndReturnWithoutATarget) {
    const struct {
        List::DragDirection direction;
        std::vector<engine::Vector2> path;
        engine::Vector3 dropped;
    } cases[] = {
        // Let go on its own place; the step to the pointer's y is dropped.
        {List::DragDirection::Horizontal, {{-80, 30}}, {-80, 0, 0}},
        {List::DragDirection::Vertical, {{-80, 30}}, {-100, 30, 0}},
        {List::DragDirection::HorizontalAndVertical, {{-80, 30}}, {-80, 30, 0}},
        // Out of the list on the left (undone), then let go above every item.
        {List::DragDirection::Horizontal, {{-130, 0}, {-90, 400}}, {-90, 0, 0}},
        {List::DragDirection::HorizontalAndVertical, {{-90, 80}}, {-100, 0, 0}},
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(static_cast<int>(c.direction)) + " to " +
                                 std::to_string(c.path.back().x) + "," + std::to_string(c.path.back().y);
        list->dragDirection = c.direction;
        DragItemControl& a = *items[0];
        const engine::Vector3 at = a.transform().position();
        PointerEventData e = At(at.x, at.y);
        a.OnBeginDrag(e);
        EXPECT_EQ(a.transform().GetSiblingIndex(), 2) << name << ": drawn on top";
        for (const engine::Vector2 p : c.path) {
            e.position = p;
            a.OnDrag(e);
        }
        EXPECT_EQ(Position(0), c.dropped) << name;
        a.OnEndDrag(e);
        EXPECT_EQ(list->state(), State::MovingBackItem) << name;
        ASSERT_TRUE(Settle()) << name;
        EXPECT_EQ(list->state(), State::Idle) << name;
        EXPECT_EQ(Position(0), (engine::Vector3{-100, 0, 0})) << name;
        EXPECT_EQ(a.transform().GetSiblingIndex(), 0) << name;
        EXPECT_TRUE(list->pendingEvents().empty()) << name;
    }
}

// Catches a drop on another item that switches without the scripts' answer,
// indices not exchanged, SwitchEnd with the indices after the exchange, the
// items short of each other's places, and a list that reorders its items.
TEST_F(DragAndSwitchListTest, ASwitchWaitsForTheScriptsThenExchangesPlacesAndIndices) {
    Drag(0, {{-50, 0}, {0, 0}});
    ASSERT_EQ(list->state(), State::RequestingSwitch);
    EXPECT_EQ(EventTypes(), std::vector<EventType>{EventType::RequestSwitch});
    list->UpdateMoving(1.0f / 60);
    EXPECT_EQ(Position(1), (engine::Vector3{0, 0, 0})) << "nothing moves before the answer";

    list->Switch();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(list->state(), State::Idle);
    EXPECT_EQ(Position(0), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(Position(1), (engine::Vector3{-100, 0, 0}));
    EXPECT_EQ(items[0]->index(), 1);
    EXPECT_EQ(items[1]->index(), 0);
    ASSERT_EQ(EventTypes(),
              (std::vector<EventType>{EventType::RequestSwitch, EventType::SwitchBegin, EventType::SwitchEnd}));
    for (const auto& e : list->pendingEvents()) {
        EXPECT_EQ(e.fromItem.get(), items[0]);
        EXPECT_EQ(e.toItem.get(), items[1]);
        EXPECT_EQ(e.fromIndex, 0);
        EXPECT_EQ(e.toIndex, 1);
    }
    EXPECT_EQ(list->items()[0].get(), items[0]);
}

// Catches Switch or MoveBack acting while the list waits for no answer, a
// MoveBack that switches, and glides shorter than 1e-5 that never arrive.
TEST_F(DragAndSwitchListTest, AnswersActOnlyWhileTheListWaits) {
    list->Switch();
    list->MoveBack();
    EXPECT_EQ(list->state(), State::Idle);
    EXPECT_TRUE(list->pendingEvents().empty());

    PointerEventData e = At(-100, 0);
    items[0]->OnBeginDrag(e);
    list->Switch();
    list->MoveBack();
    EXPECT_EQ(list->state(), State::DragingItem);
    e.position = {0, 0};
    items[0]->OnDrag(e);
    items[0]->OnEndDrag(e);
    list->MoveBack();
    EXPECT_EQ(list->state(), State::MovingBackItem);
    list->Switch();
    EXPECT_EQ(list->state(), State::MovingBackItem);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Position(0), (engine::Vector3{-100, 0, 0}));
    EXPECT_EQ(Position(1), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(items[0]->index(), 0);

    // Dropped a hair beside the other item's place: the glide there has no direction.
    Drag(0, {{-50, 0}, {4e-6f, 0}});
    ASSERT_EQ(list->state(), State::RequestingSwitch);
    list->Switch();
    EXPECT_TRUE(Settle()) << "stuck on a glide too short to have a direction";
    EXPECT_EQ(Position(0), (engine::Vector3{0, 0, 0}));
}

// Catches re-enabling that leaves an interaction hanging, or resolves it
// otherwise than the state asks: a drag returns, a return or an exchange
// ends at once, a request is switched without a command.
TEST_F(DragAndSwitchListTest, ReEnablingResolvesTheInteraction) {
    const struct {
        const char* name;
        bool dropOnB, answer;
        State after;
        engine::Vector3 a;
    } cases[] = {
        {"dragging", false, false, State::MovingBackItem, {-60, 0, 0}},
        {"moving back", false, true, State::Idle, {-100, 0, 0}},
        {"requesting", true, false, State::SwitchingItem, {0, 0, 0}},
        {"switching", true, true, State::Idle, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        PointerEventData e = At(Position(0).x, 0);
        items[0]->OnBeginDrag(e);
        e.position = {c.dropOnB ? 0.0f : -60.0f, 0};
        items[0]->OnDrag(e);
        if (c.dropOnB || c.answer) items[0]->OnEndDrag(e);
        if (c.dropOnB && c.answer) list->Switch();
        list->SetEnabled(false);
        list->SetEnabled(true);
        EXPECT_EQ(list->state(), c.after) << c.name;
        EXPECT_EQ(Position(0), c.a) << c.name;
        ASSERT_TRUE(Settle()) << c.name;
        // Back to the start for the next case.
        if (items[0]->index() == 1) {
            Drag(0, {{-50, 0}, {-100, 0}});
            list->Switch();
            ASSERT_TRUE(Settle()) << c.name;
        }
        ASSERT_EQ(Position(0), (engine::Vector3{-100, 0, 0})) << c.name;
    }
}

// Catches events not written as entries 1..n with the items' own tables,
// commands left in the table or read by another name, and a command run
// after the base data.
TEST_F(DragAndSwitchListTest, EventsReachTheScriptsAndNamedCommandsAnswer) {
    Run("DragAndSwitchListControl = {}; QorGuiControl = {}");
    Register(*list, "list");
    EXPECT_EQ(Eval("type(list.switchEvents) .. type(list.switchCommands)"), "tabletable");
    Register(*items[0], "a");
    Register(*items[1], "b");
    Run("list.controlId = " + std::to_string(list->controlId()));
    Drag(0, {{-50, 0}, {0, 0}});
    list->ThreadedPushToLua(L, list->GetCsharpData());
    EXPECT_EQ(Eval("#list.switchEvents"), "1");
    EXPECT_EQ(Eval("list.switchEvents[1].type"), "1");
    EXPECT_EQ(Eval("list.switchEvents[1].fromItem == a and list.switchEvents[1].toItem == b"), "true");
    EXPECT_EQ(Eval("list.switchEvents[1].fromIndex .. ',' .. list.switchEvents[1].toIndex"), "0,1");

    Run("list.switchCommands = {{type = 'Swap'}, {type = 1}, {type = 'Switch'}}");
    PopAndApply(*list, "list");
    EXPECT_EQ(Eval("next(list.switchCommands)"), "nil");
    EXPECT_EQ(list->state(), State::SwitchingItem);
    ASSERT_TRUE(Settle());
    Run("list.switchEvents = {}");
    list->ThreadedPushToLua(L, list->GetCsharpData());
    EXPECT_EQ(Eval("list.switchEvents[1].type .. ',' .. list.switchEvents[2].type"), "2,3");
    EXPECT_EQ(Eval("list.switchEvents[3]"), "nil");
}

}  // namespace
}  // namespace qor
