/*
 * Opens, uses and closes a dropdown built on a real canvas, and checks the list, its items and the
 * blocker behind them. A click on the dropdown copies the template into a list, and choosing an
 * item, clicking the blocker or hiding starts a fade after which the list is destroyed. Tests
 * therefore run frames before they expect the list to be gone or open another. The last tests
 * connect a host or manager to check ids, events and the script calls, and then break the
 * template.
 */
#include "gui/core/dropdown.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "control_host_fake.h"
#include "gui/core/qor_gui_button.h"
#include "gui/core/qor_gui_control_events.h"
#include "gui/core/qor_gui_manager.h"
#include "gui/core/toggle.h"
#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/graphics/graphic_raycaster.h"
#include "gui/toolkit/graphics/image.h"
#include "gui/toolkit/graphics/text.h"
#include "gui/toolkit/toolkit_fixture.h"
#include "platform/engine/base/engine_log.h"

namespace qor {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::RectTransform;

// A root canvas of 800 x 600 centred on the origin, a dropdown with a caption
// and a template hanging below it: template > viewport content > item (toggle)
// > label, items 20 high.
class DropdownTest : public test::ToolkitTest {
protected:
    void SetUp() override {
        // Made here and not in Build, which can run more than once in a test while the event
        // system must stay single.
        scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
        Build();
    }
    // Builds a whole new tree and points the fixture's members at it, so after a second call they
    // refer to the new dropdown only.
    void Build() {
        root = Object("Root");
        root->AddComponent<engine::Canvas>();
        root->AddComponent<GraphicRaycaster>();
        root->GetComponent<RectTransform>()->SetSizeDelta({800, 600});

        auto dropdownObject = Object("Dropdown", root);
        dropdownObject->GetComponent<RectTransform>()->SetSizeDelta({160, 30});
        caption = Object("Label", dropdownObject)->AddComponent<Text>();
        captionImage = Object("Icon", dropdownObject)->AddComponent<Image>();

        templateObject = Object("Template", dropdownObject);
        // Stretched across the dropdown's width with its top pivot on the bottom edge, so it hangs
        // below and overlaps that edge by 2.
        Place(*templateObject, {0, 0}, {1, 0}, {0.5f, 1}, {0, 150}, {0, 2});
        auto content = Object("Content", templateObject);
        // 28 high with an item of 20 centred in it, which leaves a margin of 4 above and below.
        Place(*content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 28}, {0, 0});
        auto item = Object("Item", content);
        Place(*item, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 20}, {0, 0});
        item->AddComponent<Toggle>();
        itemLabel = Object("Item Label", item)->AddComponent<Text>();
        // A marker text: it changes if opening writes into the template instead of a copy.
        itemLabel->SetText("template");

        dropdown = dropdownObject->AddComponent<Dropdown>().get();
        dropdown->SetTemplate(templateObject->GetComponent<RectTransform>().get());
        dropdown->SetCaptionText(caption.get());
        dropdown->SetCaptionImage(captionImage.get());
        dropdown->SetItemText(itemLabel.get());
        dropdown->AddOptions(std::vector<std::string>{"a", "b"});
        // The third option has an image and no text, which gives an empty caption and an item
        // named only "Item 2".
        dropdown->AddOptions(std::vector<Dropdown::OptionData>{Dropdown::OptionData(icon)});
        dropdown->onValueChanged().push_back([this](int v) { values.push_back(v); });
        Frame();
    }
    static void Place(GameObject& object, engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 pivot,
                      engine::Vector2 size, engine::Vector2 position) {
        auto& r = *object.GetComponent<RectTransform>();
        r.SetAnchorMin(anchorMin);
        r.SetAnchorMax(anchorMax);
        r.SetPivot(pivot);
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(position);
    }
    void MoveDropdownTo(float y) { dropdown->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({0, y}); }
    std::vector<std::string> ItemNames() const {
        std::vector<std::string> names;
        for (const auto& item : dropdown->items()) names.push_back(item->gameObject().name());
        return names;
    }
    // Counts each frame as 1/60 of a second, so 0.2 seconds is about 12 frames.
    void WaitSeconds(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) Frame();
    }
    PointerEventData Click() { return PointerEventData(EventSystem::current()); }

    Handle<GameObject> root, templateObject;
    Handle<Text> caption, itemLabel;
    Handle<Image> captionImage;
    Handle<engine::Sprite> icon = Handle<engine::Sprite>::Make("icon");
    Dropdown* dropdown = nullptr;
    std::vector<int> values;
};

// Catches a value stored unclamped, an event raised for no change or without
// notification wanted, and a caption that keeps showing a removed option.
TEST_F(DropdownTest, ValueClampsAndCaptionFollows) {
    EXPECT_EQ(caption->text(), "a");
    EXPECT_FALSE(captionImage->enabled());
    // With three options 7 clamps to 2, and the event must carry the clamped value, not the 7.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(values, (std::vector<int>{2}));
    EXPECT_EQ(caption->text(), "") << "an option with an image only shows no text";
    EXPECT_EQ(captionImage->sprite(), icon);
    EXPECT_TRUE(captionImage->enabled());
    dropdown->SetValue(2);
    EXPECT_EQ(values.size(), 1u);
    dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(values.size(), 1u);

    // Moves off 0 first, so that the return to 0 below can only come from clearing the options.
    dropdown->SetValue(1);
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "");
    EXPECT_FALSE(captionImage->enabled());
    // With no options the last index would be -1, so clamping to it alone would store a negative
    // value.
    dropdown->SetValue(3);
    EXPECT_EQ(dropdown->value(), 0) << "an empty list takes no value";
}

// Catches items that are misnamed, write into the template instead of their
// copy, show the wrong option as chosen, or overlap; and a blocker that does not
// sit right under the list.
TEST_F(DropdownTest, OpeningBuildsItemsAndBlocker) {
    // Chooses the middle option, so a list that marks or selects the first item by default is
    // caught.
    dropdown->SetValue(1);
    auto click = Click();
    dropdown->OnPointerClick(click);
    GameObject* list = dropdown->dropdownList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->name(), "Dropdown List");
    EXPECT_EQ(list->transform().parent(), &dropdown->transform());
    EXPECT_FALSE(templateObject->activeSelf());
    EXPECT_EQ(ItemNames(), (std::vector<std::string>{"Item 0: a", "Item 1: b", "Item 2"}));
    EXPECT_EQ(itemLabel->text(), "template");

    // These are the item centres, counted up from the content's bottom: the last is at 4 + 10 =
    // 14, and the others follow at 34 and 54.
    std::vector<float> ys;
    for (const auto& item : dropdown->items()) {
        EXPECT_EQ(item->m_Toggle->isOn(), item == dropdown->items()[1]);
        ys.push_back(item->m_RectTransform->anchoredPosition.y);
    }
    EXPECT_EQ(dropdown->items()[0]->m_Text->text(), "a");
    // The template's item sits 4 below the content's top and 4 above its bottom.
    EXPECT_EQ(ys, (std::vector<float>{54, 34, 14})) << "the first option on top, 20 apart";
    // Three items of 20 plus the two margins of 4 make 68, down from the template's 150.
    EXPECT_EQ(list->GetComponent<RectTransform>()->sizeDelta().y, 68.0f) << "the list shrinks to its content";
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), dropdown->items()[1]->gameObject().handle());
    // The items are linked for move navigation, so up from the second leads to the first.
    EXPECT_EQ(dropdown->items()[1]->m_Toggle->navigation().m_SelectOnUp,
              Handle<Selectable>(dropdown->items()[0]->m_Toggle));

    GameObject* blocker = dropdown->blocker();
    ASSERT_NE(blocker, nullptr);
    // The blocker hangs under the root canvas, not the dropdown, so it can cover the area outside
    // the list.
    EXPECT_EQ(blocker->transform().parent(), &root->transform());
    const auto* listCanvas = list->GetComponent<engine::Canvas>().get();
    ASSERT_NE(listCanvas, nullptr);
    EXPECT_EQ(listCanvas->sortingOrder, 30000);
    // One below the list's order, so the list gets its own clicks and the blocker takes those
    // beside it. It needs a raycaster to be hit at all, and alpha 0 keeps it unseen.
    EXPECT_EQ(blocker->GetComponent<engine::Canvas>()->sortingOrder, 29999);
    EXPECT_TRUE(blocker->GetComponent<GraphicRaycaster>());
    EXPECT_EQ(blocker->GetComponent<Image>()->color().a, 0.0f);
    // No frame has run since the click, so the fade is still near its start.
    EXPECT_LT(list->GetComponent<engine::CanvasGroup>()->alpha, 0.5f) << "the list fades in";
    WaitSeconds(0.2);
    EXPECT_EQ(list->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
}

// Catches a list that leaves the canvas instead of opening the other way, and
// one flipped when it fits.
TEST_F(DropdownTest, ListFlipsWhenItWouldLeaveTheCanvas) {
    // The canvas ends at y = -300. At 0 the dropdown's lower edge is at -15 and the list would run
    // from -13 to -81, which fits. At -250 it would run from -263 to -331, so it has to open
    // upwards, with its pivot at the bottom.
    struct Case {
        float dropdownY;
        float pivotY;
    } cases[] = {{0, 1}, {-250, 0}};
    for (const Case& c : cases) {
        // Moved before the click, because the side is chosen when the list opens.
        MoveDropdownTo(c.dropdownY);
        auto click = Click();
        dropdown->OnPointerClick(click);
        ASSERT_NE(dropdown->dropdownList(), nullptr);
        const auto& list = *dropdown->dropdownList()->GetComponent<RectTransform>();
        EXPECT_EQ(list.pivot().y, c.pivotY) << c.dropdownY;
        engine::Vector3 corners[4];
        list.GetWorldCorners(corners);
        // Corner 0 is the lower left one, so this is the list's bottom edge against the canvas's.
        EXPECT_GE(corners[0].y, -300.0f) << c.dropdownY;
        if (c.pivotY == 0) {
            EXPECT_GT(corners[0].y, c.dropdownY) << "opens above the dropdown";
        }
        dropdown->Hide(false);
        // The list must be gone before the next case, since a click during the fade opens nothing.
        WaitSeconds(0.2);
        EXPECT_EQ(dropdown->dropdownList(), nullptr);
    }
}

// Catches a blocker click that changes the value, a choice of the same option
// that raises an event, a new list opened while the old one fades, and a list
// never destroyed.
TEST_F(DropdownTest, ChoosingAndClosing) {
    auto click = Click();
    dropdown->OnPointerClick(click);
    // A handle and not a pointer, so it can be tested after the object is destroyed.
    Handle<GameObject> blocker = dropdown->blocker()->handle();
    blocker->GetComponent<QorGuiButton>()->OnPointerClick(click);
    // The dropdown lets go of the blocker at once. The object itself is checked one frame later.
    EXPECT_EQ(dropdown->blocker(), nullptr);
    EXPECT_NE(dropdown->dropdownList(), nullptr) << "the list fades out first";
    dropdown->OnPointerClick(click);
    EXPECT_EQ(dropdown->blocker(), nullptr) << "no new list while the old one closes";
    Frame();
    EXPECT_FALSE(blocker);
    WaitSeconds(0.2);
    EXPECT_EQ(dropdown->dropdownList(), nullptr);
    EXPECT_TRUE(values.empty());

    // The order matters, as each case starts from the value the last one left: 0 to 2 raises an
    // event, 2 again raises none but still closes the list, and 2 to 0 raises one more.
    struct Case {
        std::size_t item;
        std::vector<int> events;
    } cases[] = {{2, {2}}, {2, {}}, {0, {0}}};
    for (const Case& c : cases) {
        values.clear();
        dropdown->OnPointerClick(click);
        ASSERT_EQ(dropdown->items().size(), 3u);
        // Held weakly, because an owning reference would itself keep the item alive and hide a
        // leak.
        std::weak_ptr<Toggle> chosen = dropdown->items()[c.item]->m_Toggle.shared();
        dropdown->items()[c.item]->m_Toggle->OnPointerClick(click);
        EXPECT_EQ(dropdown->value(), static_cast<int>(c.item));
        EXPECT_EQ(values, c.events) << c.item;
        EXPECT_EQ(dropdown->blocker(), nullptr);
        WaitSeconds(0.2);
        EXPECT_EQ(dropdown->dropdownList(), nullptr);
        EXPECT_TRUE(chosen.expired()) << "the closed list's items are freed";
    }
}

// Catches a choice the scripts never hear of, entries that recorded input
// cannot name (no ids), ids kept by a closed list, and entries whose data
// would be pushed to tables they do not have.
TEST_F(DropdownTest, ScriptsHearTheChoiceAndOpenEntriesHaveIds) {
    FakeControlHost host;
    // The host must be set before Initialize, which registers the dropdown under its id.
    dropdown->SetManager(&host);
    int id = 7;
    dropdown->Initialize(id);
    auto click = Click();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        dropdown->OnPointerClick(click);
        ASSERT_EQ(dropdown->items().size(), 3u);
        std::vector<int> ids;
        for (const auto& item : dropdown->items()) ids.push_back(item->m_Toggle->controlId());
        // The fake host counts down from -2, so the first list has -2, -3, -4 and the second -5,
        // -6, -7.
        const int first = -2 - 3 * round;
        EXPECT_EQ(ids, (std::vector<int>{first, first - 1, first - 2}));
        EXPECT_EQ(host.FindControl(first - 1), dropdown->items()[1]->m_Toggle.get());
        // Picks item 2 and then item 1, so the value changes in both rounds and each raises
        // exactly one event.
        dropdown->items()[static_cast<std::size_t>(2 - round)]->m_Toggle->OnPointerClick(click);
        // A dirty id asks for a push to that control's script table. Entries have negative ids and
        // no table, so none may appear here.
        for (int dirty : host.dirty) EXPECT_GE(dirty, 0) << "an entry has no table";
        // Hands the queued event to the host under the dropdown's own id, 7, not under the
        // entry's.
        dropdown->GetCsharpData();
        ASSERT_EQ(host.gui[7].size(), 1u);
        const auto* changed = dynamic_cast<const QorGuiControlValueChangedEvent*>(host.gui[7][0].get());
        ASSERT_NE(changed, nullptr);
        EXPECT_EQ(changed->value, fix(2 - round));
        host.gui.clear();
        WaitSeconds(0.2);
        // Only the dropdown is still registered. Entries left behind would add three more each
        // round.
        EXPECT_EQ(host.controls.size(), 1u) << "the closed list's entries gave their ids back";
    }
}

// Catches the scripts' show and hide reaching the dropdown's own object: they
// open and close only the list.
TEST_F(DropdownTest, ControlShowAndHideDriveTheList) {
    QorGuiManager manager{"Vexa"};
    dropdown->SetManager(&manager);
    int id = 5;
    dropdown->Initialize(id);
    // The manager finds the dropdown by the id from Initialize, and the call opens the list
    // instead of activating an object.
    manager.ShowControl(5, true);
    ASSERT_NE(dropdown->dropdownList(), nullptr);
    manager.HideControl(5, true);
    // Hiding closes the list and removes the blocker, while the dropdown's own object stays
    // active.
    EXPECT_TRUE(dropdown->gameObject().activeSelf());
    EXPECT_EQ(dropdown->blocker(), nullptr);
    WaitSeconds(0.2);
    EXPECT_EQ(dropdown->dropdownList(), nullptr);
    EXPECT_TRUE(dropdown->gameObject().activeSelf());

    // Disabling while open destroys at once.
    manager.ShowControl(5, false);
    // No frames run after this, so both the list and the blocker must go within the call, without
    // a fade.
    dropdown->gameObject().SetActive(false);
    EXPECT_EQ(dropdown->dropdownList(), nullptr);
    EXPECT_EQ(dropdown->blocker(), nullptr);
    // The manager is a local and the dropdown lives on in the fixture's scene, so the control is
    // detached before the manager is disposed of.
    dropdown->Uninitialize();
    manager.Dispose();
}

// Catches a bad template that opens anyway, is left active, or is not retried.
TEST_F(DropdownTest, BadTemplatesAreLoggedAndRetried) {
    // The steps read the fixture's members when they run, not when the table is made, so each
    // breaks the tree built just before it.
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        std::string message;
    } cases[] = {
        {"no template", [&] { dropdown->SetTemplate(nullptr); }, "The dropdown template is not assigned."},
        {"toggle on the template", [&] { templateObject->AddComponent<Toggle>(); },
         "The template must have a child GameObject with a Toggle component"},
        {"item text outside the item",
         [&] { dropdown->SetItemText(Object("Outside", root)->AddComponent<Text>().get()); },
         "The Item Text must be on"},
    };
    for (const Case& c : cases) {
        // The tree of the previous case is switched off first, so only the new one is active.
        root->SetActive(false);
        Build();
        c.breakIt();
        // A new capture for each case, started after the break, so the counts cover only the two
        // clicks.
        engine::LogCapture log;
        auto click = Click();
        const auto count = [&] {
            int n = 0;
            for (const auto& e : log.Entries())
                n += e.severity == engine::LogSeverity::Error && e.message.find(c.message) != std::string::npos;
            return n;
        };
        dropdown->OnPointerClick(click);
        EXPECT_EQ(dropdown->dropdownList(), nullptr) << c.name;
        EXPECT_EQ(count(), 1) << c.name;
        // In the first case the dropdown has no template to look at. In the others a failed
        // opening must leave the template inactive.
        EXPECT_TRUE(dropdown->templateRect() == nullptr || !templateObject->activeSelf()) << c.name;
        dropdown->OnPointerClick(click);
        // The count runs on from the first click, so 2 means that the second one checked the
        // template again and did not remember the failure.
        EXPECT_EQ(count(), 2) << "each show retries: " << c.name;
    }
}

}  // namespace
}  // namespace qor
