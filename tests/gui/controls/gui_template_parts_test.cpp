/*
 * Builds small object trees and checks how groups and safe-area panels find the control that hosts
 * them. Loading a control registers the active parts below it, and each part looks up through its
 * parents for a control with the matching host interface. Custom and Composite stand in for such
 * controls and record what they are handed, so a test can tell who received a part and how often.
 * The last test copies a tree and checks that a group's references move with it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/controls/qor_gui_group.h"
#include "gui/controls/qor_gui_pane.h"
#include "gui/controls/qor_gui_safe_area_panel.h"
#include "gui/core/qor_gui_manager.h"
#include "platform/engine/assets/instantiate.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

// A custom control: takes groups and the safe-area panel.
class Custom final : public QorGuiControl, public IQorGuiGroupHost, public IQorGuiSafeAreaHost {
public:
    // Appends without looking for duplicates, so a part registered twice shows up as a size of 2.
    void RegisterGroup(QorGuiGroupBase& group) override { groups.push_back(&group); }
    void RegisterSafeArea(QorGuiSafeAreaPanelBase& panel) override { panels.push_back(&panel); }
    std::vector<QorGuiGroupBase*> groups;
    std::vector<QorGuiSafeAreaPanelBase*> panels;
};

// A plain composite: takes a safe-area panel only, and is passed over by groups.
class Composite final : public QorGuiControl, public IQorGuiSafeAreaHost {
public:
    void RegisterSafeArea(QorGuiSafeAreaPanelBase& panel) override { panels.push_back(&panel); }
    std::vector<QorGuiSafeAreaPanelBase*> panels;
};

class GuiTemplatePartsTest : public testing::Test {
protected:
    // Without a parent the object stays at the top of the scene, which the tests for parts without
    // a host depend on.
    engine::Handle<engine::GameObject> Object(const std::string& name, engine::GameObject* parent = nullptr) {
        auto object = scene.CreateObject(name);
        if (parent) object->transform().SetParent(&parent->transform());
        return object;
    }
    engine::Scene scene{engine::Scene::Storage{}, "Templates"};
    QorGuiManager manager{"Vexa"};
};

// Catches groups handed to a plain composite or to nobody, inactive parts taken,
// a second panel registered, or a second load registering the parts again.
TEST_F(GuiTemplatePartsTest, LoadingATemplateRegistersItsGroupsAndFirstPanel) {
    // The tree is Window (Custom) with the children Mid (Composite), Hidden and Second. Mid holds
    // Group and Panel, and Hidden holds HiddenGroup and HiddenPanel. Group therefore has to climb
    // past Composite to reach Custom, while Panel stops at Composite.
    auto root = Object("Window");
    auto custom = root->AddComponent<Custom>();
    custom->SetManager(&manager);
    auto mid = Object("Mid", root.get());
    auto composite = mid->AddComponent<Composite>();
    auto group = Object("Group", mid.get())->AddComponent<QorGuiGroup>();
    auto hidden = Object("Hidden", root.get());
    auto hiddenGroup = Object("HiddenGroup", hidden.get())->AddComponent<QorGuiGroup>();
    auto hiddenPanel = Object("HiddenPanel", hidden.get())->AddComponent<QorGuiSafeAreaPanel>();
    // Only the parent is switched off; the two parts below it count as inactive through it.
    hidden->SetActive(false);
    auto panel = Object("Panel", mid.get())->AddComponent<QorGuiSafeAreaPanel>();
    auto second = Object("Second", root.get())->AddComponent<QorGuiSafeAreaPanel>();

    custom->OnLoaded(nullptr);
    // The repeated load must change nothing: the lists below still hold one entry and the manager
    // still counts one prefab, with id 0.
    custom->OnLoaded(nullptr);
    ASSERT_EQ(custom->groups.size(), 1u);
    EXPECT_EQ(custom->groups[0], group.get()) << "the plain composite on the way is passed over";
    EXPECT_TRUE(group->registered());
    EXPECT_FALSE(hiddenGroup->registered());
    ASSERT_EQ(composite->panels.size(), 1u) << "the panel joins its parent's composite";
    EXPECT_EQ(composite->panels[0], panel.get());
    EXPECT_TRUE(custom->panels.empty()) << "only the first panel registers";
    EXPECT_FALSE(second->registered());
    EXPECT_FALSE(hiddenPanel->registered());
    EXPECT_EQ(manager.prefabCount(), 1u);
    EXPECT_EQ(manager.GetPrefabId(*custom), 0);
}

// Catches a part with nothing around it that crashes or registers again and again.
TEST_F(GuiTemplatePartsTest, PartsWithoutAHost) {
    auto lone = Object("Lone")->AddComponent<QorGuiGroup>();
    // A group counts as registered even when the search finds no host, so it does not search
    // again. A panel differs: without a parent object it stays unregistered.
    lone->Register();
    EXPECT_TRUE(lone->registered()) << "no custom control above: registered nowhere";
    auto orphan = Object("Orphan")->AddComponent<QorGuiSafeAreaPanel>();
    orphan->Register();
    EXPECT_FALSE(orphan->registered()) << "no parent object: stays unregistered";
    auto plain = Object("Plain");
    auto child = Object("Child", plain.get())->AddComponent<QorGuiSafeAreaPanel>();
    // Plain carries no control, yet having a parent object is enough for the panel to count as
    // registered.
    child->Register();
    EXPECT_TRUE(child->registered());
}

// Catches a group's references left pointing into the template after a copy.
TEST_F(GuiTemplatePartsTest, GroupReferencesFollowTheCopy) {
    auto root = Object("Window");
    auto pane = Object("Button", root.get())->AddComponent<QorGuiPane>();
    auto group = root->AddComponent<QorGuiGroup>();
    // The reference points at a control inside the tree being copied, so the copy must be
    // redirected to its own Button.
    group->controlReferences.push_back({"button", pane});
    group->indexNumber = 3;
    auto copy = engine::Instantiate(*root);
    auto copied = copy->GetComponent<QorGuiGroup>();
    ASSERT_TRUE(copied);
    ASSERT_EQ(copied->controlReferences.size(), 1u);
    EXPECT_EQ(copied->controlReferences[0].name, "button");
    // Checks where the control sits rather than its name, since the template's Button has the same
    // name but lies outside the copy.
    EXPECT_TRUE(copied->controlReferences[0].control->transform().IsChildOf(copy->transform()));
    EXPECT_EQ(copied->indexNumber, 3);
    EXPECT_FALSE(copied->registered());
}

}  // namespace
}  // namespace qor
