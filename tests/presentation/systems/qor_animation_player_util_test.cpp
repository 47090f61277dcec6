/*
 * Plays a clip on a player object and stops it at once, then checks that the single completion
 * event reached both a handler on the host bus and the script bus's main-thread list. The util,
 * installed as the events service for the test's scope, links the player to the two buses.
 */
#include "presentation/systems/qor_animation_player_util.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/objects/qor_animation_player_object.h"
#include "platform/engine/core/scene.h"
#include "runtime/script/qor_event_bus.h"
#include "runtime/script/qor_script_event_bus.h"

namespace qor {
namespace {

// The bus creates the handler from its type alone, so the test has no instance to ask and reads a
// static list instead.
struct HostSeen {
    static inline std::vector<QorAnimationPlayCompleteEvent> events;
};
class CompleteHandler final : public QorEventSystem<QorAnimationPlayCompleteEvent> {
public:
    void OnEvent(const QorAnimationPlayCompleteEvent& e) override { HostSeen::events.push_back(e); }
};

// Catches a completion that reaches only one of the buses, or loses the entity,
// clip name or callback on the way.
TEST(QorAnimationPlayerUtilTest, CompletionReachesBothBuses) {
    QorEventHelper::InitializeSystem<CompleteHandler>();
    HostSeen::events.clear();
    QorScriptEventBus<QorAnimationPlayCompleteEvent> scriptBus;
    QorAnimationPlayerUtil util;
    QorService<IQorAnimationPlayerEvents>::Scope installed{&util};

    engine::Scene scene{"Game"};
    engine::Handle<engine::GameObject> go = scene.CreateObject("door");
    go->SetActive(false);
    auto clip = engine::Handle<engine::AnimationClip>::Make("open");
    clip->length = 1.0f;
    go->AddComponent<engine::Animation>()->AddClip(clip, "open");
    auto player = go->AddComponent<QorAnimationPlayerObject>();
    go->SetActive(true);
    const QorEntity entity{3, 2};
    ASSERT_TRUE(player->Play(entity, "open", 42, 1.0f));
    player->Stop(entity);

    ASSERT_EQ(HostSeen::events.size(), 1u);
    ASSERT_EQ(scriptBus.eventsOnMainThread().size(), 1u);
    for (const QorAnimationPlayCompleteEvent& e : {HostSeen::events[0], scriptBus.eventsOnMainThread()[0]}) {
        EXPECT_EQ(e.entity, entity);
        EXPECT_TRUE(e.successful);
        EXPECT_EQ(e.name, "open");
        EXPECT_EQ(e.callbackRef, 42);
    }
    // The bus instance is shared by the whole process, so a handler left in it would also receive
    // later tests' events.
    QorEventBus<QorAnimationPlayCompleteEvent>::instance().RemoveSystems();
}

}  // namespace
}  // namespace qor
