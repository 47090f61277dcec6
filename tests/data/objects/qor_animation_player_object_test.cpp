/*
 * Steps an animation player by hand and checks three results: the play's fixed-point time, the
 * samples taken by the animation, and the completion events. Each test starts a play, advances it
 * through UpdateState, and reads the events from a recorder installed as the service for the
 * fixture's lifetime. Clip lengths and steps are chosen so that the expected times can be compared
 * exactly.
 */
#include "data/objects/qor_animation_player_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

using engine::Handle;
using engine::WrapMode;

// Equality covers all four members, so every comparison of raised events also checks the entity
// and the success flag.
struct Completion {
    QorEntity entity;
    std::string name;
    std::int32_t callbackRef = 0;
    bool successful = false;
    friend bool operator==(const Completion&, const Completion&) = default;
};

// Copies the name and callback out of the play info during the call, so later changes to the play
// cannot alter what was recorded.
class RecordedEvents final : public IQorAnimationPlayerEvents {
public:
    void TriggerCompleteEvent(QorEntity entity, const QorAnimationPlayInfo& info, bool successful) override {
        raised.push_back({entity, info.animationName, info.callbackRef, successful});
    }
    std::vector<Completion> raised;
};

class AnimationPlayerTest : public ::testing::Test {
protected:
    // The object is switched on only after the animation has its clips and the player has been
    // added. There is one clip of length 1 for each wrap mode, plus "long" with length 2 as the
    // default clip.
    AnimationPlayerTest() {
        Handle<engine::GameObject> go = scene.CreateObject("player");
        go->SetActive(false);
        animation = go->AddComponent<engine::Animation>();
        Clip("A", 1.0f, WrapMode::Once);
        Clip("B", 1.0f, WrapMode::Default);
        Clip("pp", 1.0f, WrapMode::PingPong);
        Clip("hold", 1.0f, WrapMode::ClampForever);
        Clip("loop", 1.0f, WrapMode::Loop);
        animation->clip = Clip("long", 2.0f, WrapMode::Once);
        player = go->AddComponent<QorAnimationPlayerObject>();
        go->SetActive(true);
    }
    // Registers the clip under its own name and returns it, so the caller can also make it the
    // default clip.
    Handle<engine::AnimationClip> Clip(const char* name, float length, WrapMode mode) {
        auto clip = Handle<engine::AnimationClip>::Make(name);
        clip->length = length;
        clip->wrapMode = mode;
        animation->AddClip(clip, name);
        return clip;
    }
    // Gives -1 when nothing plays, which keeps a stopped player apart from a play at time 0.
    fix Time() const { return player->currentState() ? player->currentState()->time : fix(-1); }
    // The time of the last sample of the clip.
    float SampledTime() const {
        // Also -1 when nothing was sampled, or when the last sample holds no state.
        const auto& samples = animation->samples();
        return samples.empty() || samples.back().empty() ? -1.0f : samples.back().front().time;
    }
    // Success is always expected to be true, even for plays that were replaced or stopped early.
    Completion Done(const char* name, std::int32_t callbackRef) const { return {entity, name, callbackRef, true}; }
    void Step(fix dt, int times = 1) {
        for (int i = 0; i < times; ++i) player->UpdateState(entity, dt);
    }

    engine::Scene scene{"Game"};
    RecordedEvents events;
    // Declared after the recorder, so the scope ends before the recorder is destroyed.
    QorService<IQorAnimationPlayerEvents>::Scope eventsInstalled{&events};
    Handle<engine::Animation> animation;
    Handle<QorAnimationPlayerObject> player;
    const QorEntity entity{7, 1};
    const fix quarter = fix::FromRational(1, 4);
};

// Catches a replay of the same clip restarting it, a replacement not completing
// the old play, or a new clip inheriting the old time.
TEST_F(AnimationPlayerTest, ReplayingAndReplacingComplete) {
    EXPECT_FALSE(animation->playAutomatically) << "the player drives the animation itself";
    ASSERT_TRUE(player->Play(entity, "A", 11, 1.0f));
    Step(fix::FromRational(2, 5));
    // Playing the running clip again completes the old callback 11, but the time stays at 2/5 and
    // the play carries on with callback 12.
    ASSERT_TRUE(player->Play(entity, "A", 12, 1.0f));
    EXPECT_EQ(events.raised, (std::vector<Completion>{Done("A", 11)}));
    EXPECT_EQ(Time(), fix::FromRational(2, 5));
    EXPECT_EQ(player->currentState()->info.callbackRef, 12);
    EXPECT_EQ(SampledTime(), fix::FromRational(2, 5).AsFloat()) << "a play samples at once";

    // A different clip completes the running play as well, but starts from 0.
    ASSERT_TRUE(player->Play(entity, "B", 13, 1.0f));
    EXPECT_EQ(events.raised, (std::vector<Completion>{Done("A", 11), Done("A", 12)}));
    EXPECT_EQ(Time(), fix::Zero);
    EXPECT_EQ(player->currentState()->info.animationName, "B");

    EXPECT_FALSE(player->Play(entity, "missing", 14, 1.0f));
    EXPECT_FALSE(player->PlayToRatio(entity, "missing", fix::Half, false, 14));
    EXPECT_EQ(player->currentState()->info.callbackRef, 13) << "a missing clip changes nothing";
    player->Stop(entity);
    EXPECT_EQ(events.raised.back(), Done("B", 13));
    EXPECT_FALSE(player->currentState());
    player->Stop(entity);
    EXPECT_EQ(events.raised.size(), 3u) << "nothing plays: nothing to complete";
}

// Catches a once clip finishing at exactly its length, or the speeds not multiplying.
TEST_F(AnimationPlayerTest, OnceClipEndsOnTheStepThatPassesItsLength) {
    // At speed 2 a quarter step advances the clip by 0.5. Two steps reach exactly 1.0, which does
    // not finish yet; the third passes the length, so the time is clamped to 1.0, sampled and
    // completed.
    ASSERT_TRUE(player->Play(entity, "A", 21, 2.0f));
    Step(quarter, 2);
    EXPECT_EQ(Time(), fix::One);
    EXPECT_TRUE(events.raised.empty());
    Step(quarter);
    EXPECT_FALSE(player->currentState());
    EXPECT_EQ(SampledTime(), 1.0f) << "clamped to the length before sampling";
    EXPECT_EQ(events.raised, (std::vector<Completion>{Done("A", 21)}));
    EXPECT_FALSE(animation->GetState("A")->enabled);

    // The player's own speed scales the step too.
    player->setSpeed(fix::Half);
    // With the player at half speed, each quarter step adds 0.125, so two steps give 0.25.
    ASSERT_TRUE(player->Play(entity, "B", 22, 1.0f));
    Step(quarter, 2);
    EXPECT_EQ(Time(), quarter);
}

// Catches wrap modes that finish by themselves, or ping-pong flipping at the wrong laps.
TEST_F(AnimationPlayerTest, WrapModesThatNeverFinish) {
    const fix step = fix::FromRational(3, 5);
    ASSERT_TRUE(player->Play(entity, "pp", 31, 1.0f));
    std::vector<float> speeds;
    for (int i = 0; i < 4; ++i) {
        Step(step);
        speeds.push_back(animation->GetState("pp")->speed);
    }
    // The sign follows the number of whole laps: 0.6 is in lap 0 and runs forward, 1.2 and 1.8 are
    // in lap 1 and run backward, 2.4 is in lap 2 and runs forward again.
    EXPECT_EQ(speeds, (std::vector<float>{1.0f, -1.0f, -1.0f, 1.0f}));  // 0.6, 1.2, 1.8, 2.4
    EXPECT_TRUE(player->currentState());

    ASSERT_TRUE(player->Play(entity, "hold", 32, 1.0f));
    // Three steps would make 1.8, but the time is held at the length 1.0 and no event is raised;
    // callback 32 completes only when "loop" replaces it.
    Step(step, 3);
    EXPECT_EQ(Time(), fix::One);
    ASSERT_TRUE(player->Play(entity, "loop", 33, 1.0f));
    Step(step, 3);
    EXPECT_EQ(Time(), step * fix(3)) << "a loop's time keeps growing";
    EXPECT_EQ(events.raised, (std::vector<Completion>{Done("pp", 31), Done("hold", 32)}));
}

// Catches a skip that is applied late or twice, and a ratio play never finishing.
TEST_F(AnimationPlayerTest, PlayToRatioJumpsThenPlaysToTheEnd) {
    // Half of the length 2 is 1.0, but the jump waits for the first step. That step lands on 1.0
    // and not 1.5, so its own time is not added. The next gives 1.5, and the one reaching 2.0
    // completes the play, whereas a normal once play goes on at exactly its length.
    ASSERT_TRUE(player->PlayToRatio(entity, "long", fix::Half, true, 41));
    EXPECT_EQ(Time(), fix::Zero);
    EXPECT_TRUE(animation->samples().empty()) << "a ratio play does not sample at once";
    Step(fix::Half);
    EXPECT_EQ(Time(), fix::One);
    EXPECT_EQ(player->GetAnimationRatio(), fix::Half);
    Step(fix::Half);
    EXPECT_EQ(Time(), fix::FromRational(3, 2));
    EXPECT_TRUE(events.raised.empty());
    Step(fix::Half);
    EXPECT_EQ(events.raised, (std::vector<Completion>{Done("long", 41)}));
    EXPECT_EQ(player->GetAnimationRatio(), fix::Zero) << "nothing plays";
}

// Catches turning around without a play, without completing the forward play, or
// walking past 0.
TEST_F(AnimationPlayerTest, BackwardsWalksDownToZero) {
    // Turning around needs a running play, so this fails before the first Play.
    EXPECT_FALSE(player->PlayBackwards(entity, "", 51));
    ASSERT_TRUE(player->Play(entity, "A", 52, 1.0f));
    Step(fix::Half);
    // Naming a clip other than the running one is refused and completes nothing; the empty name
    // takes the running clip.
    EXPECT_FALSE(player->PlayBackwards(entity, "B", 53));
    ASSERT_TRUE(player->PlayBackwards(entity, "", 54));
    EXPECT_EQ(events.raised, (std::vector<Completion>{Done("A", 52)}));
    EXPECT_EQ(player->currentState()->info.playMode, QorAnimationPlayMode::Backwards);
    Step(quarter);
    EXPECT_EQ(Time(), quarter);
    // The time goes from 0.5 through 0.25 to 0, and reaching 0 is enough to complete callback 54.
    Step(quarter);
    EXPECT_EQ(events.raised, (std::vector<Completion>{Done("A", 52), Done("A", 54)}));
    EXPECT_EQ(SampledTime(), 0.0f);
}

// Catches a paused play moving on, or Resume losing its time.
TEST_F(AnimationPlayerTest, PauseFreezesThePlay) {
    ASSERT_TRUE(player->Play(entity, "long", 61, 1.0f));
    Step(quarter);
    player->Pause();
    EXPECT_FALSE(animation->GetState("long")->enabled);
    // The count is taken while paused, to show that paused steps neither move the time nor sample.
    const std::size_t samples = animation->samples().size();
    Step(fix::One, 3);
    EXPECT_EQ(Time(), quarter);
    EXPECT_EQ(animation->samples().size(), samples);
    player->Resume();
    EXPECT_TRUE(animation->GetState("long")->enabled);
    Step(quarter);
    EXPECT_EQ(Time(), fix::Half);
    // 0.5 of the default clip's length 2 is a quarter.
    EXPECT_EQ(player->GetAnimationRatio(), quarter);
    EXPECT_TRUE(events.raised.empty());
}

// Catches a player without an animation acting on nothing, and ratios divided by 0.
TEST_F(AnimationPlayerTest, WithoutAnimationOrDefaultClip) {
    // The capture must exist before the component is added, since the error is logged during that
    // call.
    engine::LogCapture log;
    Handle<QorAnimationPlayerObject> bare = scene.CreateObject("bare")->AddComponent<QorAnimationPlayerObject>();
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "QorAnimationPlayerObject must have a animation component"), 1u);
    EXPECT_FALSE(bare->Play(entity, "A", 1, 1.0f));
    EXPECT_FALSE(bare->PlayToRatio(entity, "A", fix::Half, true, 1));
    EXPECT_FALSE(bare->PlayBackwards(entity, "", 1));
    bare->UpdateState(entity, fix::One);
    bare->Stop(entity);
    EXPECT_EQ(bare->GetAnimationRatio(), fix::Zero);
    EXPECT_EQ(bare->GetAnimationName(), "");
    EXPECT_TRUE(events.raised.empty());

    // With nothing playing, the result matches the name of the object that carries the animation;
    // the bare player above has no animation and gives an empty name.
    EXPECT_EQ(player->GetAnimationName(), "player");
    ASSERT_TRUE(player->Play(entity, "A", 2, 1.0f));
    Step(quarter);
    // "A" is still playing at 0.25, yet the ratio depends on the default clip: without one, or
    // with one of length 0, it is 0.
    animation->clip = nullptr;
    EXPECT_EQ(player->GetAnimationRatio(), fix::Zero);
    animation->clip = Clip("empty", 0.0f, WrapMode::Once);
    EXPECT_EQ(player->GetAnimationRatio(), fix::Zero);
}

}  // namespace
}  // namespace qor
