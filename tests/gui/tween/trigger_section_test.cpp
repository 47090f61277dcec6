/*
 * Plays animations whose sections start animations on other objects, and checks when those start,
 * what stops them and what happens when a trigger leads back to itself. In the cascade and single
 * trigger tests the outer animation sits on the fixture's manager and the triggered "In" animation
 * on an object built by Child, whose local x tells how long it has run. Time passes through
 * Frames, so expected positions follow from the seconds advanced. The last test covers a component
 * that plays an animation when its object is enabled.
 */
#include "gui/tween/trigger_section.h"

#include <gtest/gtest.h>

#include <memory>

#include "gui/tween/move_section.h"
#include "platform/engine/base/engine_log.h"
#include "tween_fixture.h"

namespace qor {
namespace {

class TriggerTest : public TweenFixture {
protected:
    // Another name for the fixture's go: the object with the outer manager is also the parent of
    // the items. The base class is constructed first, so go exists when this binds.
    engine::Handle<engine::GameObject>& list = go;

    // A child with an "In" animation moving it to x = 10 in 0.5 s.
    engine::Handle<engine::GameObject> Child(const std::string& name, engine::Transform& parent) {
        auto child = scene.CreateObject(name);
        child->transform().SetParent(&parent, false);
        auto m = child->AddComponent<QorTweenManager>();
        // This manager's list is not reserved as the fixture's is, so the reference holds only
        // while no second animation is added here.
        Animation& a = m->animations.emplace_back();
        a.name = "In";
        auto move = std::make_unique<Move>();
        move->to = {10, 0, 0};
        move->duration = 0.5f;
        move->ease = kLinear;
        a.sections.push_back(std::move(move));
        return child;
    }
};

// Catches a cascade that includes inactive children or grandchildren, spaces
// its starts wrongly, or is left running by a stop.
TEST_F(TriggerTest, SequenceTriggerCascadesOverDirectChildren) {
    std::vector<engine::Handle<engine::GameObject>> children;
    for (int i = 0; i < 6; ++i) children.push_back(Child("item" + std::to_string(i), list->transform()));
    children[2]->SetActive(false);
    auto grandchild = Child("deep", children[0]->transform());

    Animation& show = manager->animations.emplace_back();
    show.name = "Show";
    auto trigger = std::make_unique<SequenceTrigger>();
    trigger->animationName = "In";
    trigger->interval = 0.1f;
    trigger->delay = 0.2f;
    trigger->target = list;
    show.sections.push_back(std::move(trigger));
    // Five of the six children are active, which makes four gaps: 0.5 + 0.2 + 0.1 * 4 = 1.1 s.
    EXPECT_NEAR(show.GetAnimationDuration(), 0.5f + 0.2f + 0.1f * 4, 1e-6f);

    manager->PlayAnimation("Show", 0.0f, false);
    Frames(8, 0.0625);  // 0.5 s
    // Child 2 takes no slot, so child 3 starts at 0.4 and not at 0.5. After 0.5 s child 0 has run
    // 0.3 of its 0.5 s and stands at 6, child 1 at 4 and child 3 at 2, while children 4 and 5 are
    // still at 0.
    const float started[] = {0.2f, 0.3f, -1.0f, 0.4f, 0.5f, 0.6f};
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const float expected = started[i] < 0.0f || started[i] > 0.5f ? 0.0f : (0.5f - started[i]) / 0.5f * 10.0f;
        EXPECT_NEAR(children[i]->transform().localPosition().x, expected, 1e-3f);
    }
    EXPECT_EQ(grandchild->transform().localPosition().x, 0.0f);

    manager->Stop();
    for (const auto& c : children) EXPECT_EQ(c->transform().localPosition().x, 0.0f);
}

// Catches a killed outer animation taking the triggered ones with it.
TEST_F(TriggerTest, SimpleTriggerStopsButKillLeavesRunning) {
    auto child = Child("item", list->transform());
    Animation& show = manager->animations.emplace_back();
    show.name = "Show";
    auto trigger = std::make_unique<SimpleTrigger>();
    trigger->animationName = "In";
    trigger->target = child;
    show.sections.push_back(std::move(trigger));
    Animation& other = manager->animations.emplace_back();
    other.name = "Other";
    other.stopCurrent = false;
    EXPECT_FLOAT_EQ(show.GetAnimationDuration(), 0.5f);

    manager->PlayAnimation("Show", 0.0f, false);
    Frames(2, 0.125);
    manager->PlayAnimation("Other", 0.0f, false);  // kills Show
    Frames(2, 0.125);
    EXPECT_NEAR(child->transform().localPosition().x, 10.0f, 1e-3f);

    manager->PlayAnimation("Show", 0.0f, false);
    Frames(2, 0.125);
    // Half of the 0.5 s gives 5, so the replay has to start from x = 0 again and not from the 10
    // where the first run ended.
    EXPECT_NEAR(child->transform().localPosition().x, 5.0f, 1e-3f);
    manager->Stop();
    EXPECT_NEAR(child->transform().localPosition().x, 0.0f, 1e-3f);
}

// Catches a trigger naming its own animation recursing without end.
TEST_F(TriggerTest, ATriggerLeadingBackIsRefusedOnce) {
    // Has to exist before the play below, since it counts the errors logged during its life.
    engine::LogCapture log;
    Animation& a = manager->animations.emplace_back();
    a.name = "Loop";
    auto trigger = std::make_unique<SimpleTrigger>();
    trigger->animationName = "Loop";
    a.sections.push_back(std::move(trigger));
    EXPECT_EQ(manager->PlayAnimation("Loop", 0.0f, false), &a);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
    EXPECT_EQ(manager->currentAnimation(), &a);
    manager->Stop();
}

// Catches "None" playing an animation of that name, and enabling not playing.
TEST_F(TriggerTest, TriggerComponentPlaysOnEnable) {
    auto item = Child("item", list->transform());
    auto trigger = item->AddComponent<QorTweenManagerTrigger>();
    EXPECT_EQ(trigger->GetAllAnimationNames(), (std::vector<std::string>{"None", "In"}));
    // The component was added to an object that was already active, so it takes an off and on to
    // enable it again.
    item->SetActive(false);
    item->SetActive(true);
    Frames(2, 0.125);
    EXPECT_EQ(item->transform().localPosition().x, 0.0f);

    trigger->onEnableAnimation = "In";
    item->SetActive(false);
    item->SetActive(true);
    Frames(2, 0.125);
    EXPECT_NEAR(item->transform().localPosition().x, 5.0f, 1e-3f);

    // A name that is not among the manager's animations falls back to "None" on validation.
    trigger->onEnableAnimation = "Gone";
    trigger->OnValidate();
    EXPECT_EQ(trigger->onEnableAnimation, "None");
}

}  // namespace
}  // namespace qor
