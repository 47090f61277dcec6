#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "animation/model/qor_skeleton_util.h"
#include "animation/qor_animator_timeline.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"
#include "render_fixture.h"

namespace qor::test {
namespace {

constexpr float kTurn = 4.712389f;  // three quarters: the short way is back a quarter

class AnimatorTimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.AddSlot(1, fixture.Square(fixture.regionA));
        fixture.AddAnimation("turn", kTurn);
        fixture.AddAnimation("still", 0);
        fixture.AddAnimation("instant", 0, fix::Zero);
        engine::Handle<engine::GameObject> body = scene.CreateObject("actor");
        body->AddComponent<engine::MeshFilter>();
        renderer = body->AddComponent<engine::MeshRenderer>();
        actor = body->AddComponent<QorAnimatorActor>();
        actor->skeletonData = engine::Handle<QorSkeletonData>(fixture.data);
        director = scene.CreateObject("director")->AddComponent<engine::PlayableDirector>();
        director->playableAsset = engine::Handle<engine::TimelineAsset>::Make("sequence");
        track = engine::Handle<QorAnimatorTrack>::Make("animator");
        director->playableAsset->tracks.push_back(track);
        director->SetGenericBinding(*track, actor);
    }

    // A clip of `name` over [0, 10) at this weight and local time.
    void AddClip(const std::string& name, float weight, double localTime = 0, bool loop = true, double speed = 1) {
        auto asset = engine::Handle<QorAnimatorClip>::Make(name);
        asset->animationName = name;
        asset->loop = loop;
        engine::TimelineClip clip;
        clip.duration = 10;
        clip.weight = weight;
        clip.clipIn = localTime;
        clip.timeScale = speed;
        clip.asset = asset;
        track->clips.push_back(clip);
    }
    void Frame() {
        director->Evaluate();
        actor->UpdateFrame();
    }
    float ArmRotation() const { return actor->skeleton().bones[1].rotation; }
    // The arm's rotation in [0, 2 pi): the solver may leave whole turns on it.
    float ArmDirection() const {
        const float r = std::fmod(ArmRotation(), 6.2831855f);
        return r < 0 ? r + 6.2831855f : r;
    }

    engine::Scene scene{"stage"};
    RenderFixtureData fixture;
    engine::Handle<engine::MeshRenderer> renderer;
    engine::Handle<QorAnimatorActor> actor;
    engine::Handle<engine::PlayableDirector> director;
    engine::Handle<QorAnimatorTrack> track;
};

// Catches a single clip filling both tracks, a weight lost on the way, or the
// rotation blended the long way round.
TEST_F(AnimatorTimelineTest, OneClipAtHalfWeightTurnsHalfwayTheShortWay) {
    AddClip("turn", 0.5f);
    Frame();
    EXPECT_EQ(actor->firstTrack().weight, fix(0.5f));
    EXPECT_EQ(actor->secondTrack().weight, fix::Zero);
    EXPECT_NEAR(ArmDirection(), kQuarterTurn - kQuarterTurn / 2, 1e-4f);
    ASSERT_TRUE(actor->mesh());
    EXPECT_EQ(actor->mesh()->vertexBufferCount(), 4);
    EXPECT_EQ(renderer->sharedMaterials().size(), 1u);
    // The clips got the actor's data when the mixer was made.
    EXPECT_TRUE(track->clips[0].asset.As<QorAnimatorClip>()->skeletonData == actor->skeletonData);
    EXPECT_DOUBLE_EQ(track->clips[0].asset->duration(), 1.0);
}

// Catches clip times taken without speed, not wrapped when looping, or wrapped
// by a zero duration.
TEST_F(AnimatorTimelineTest, ClipTimesFollowSpeedAndLoop) {
    struct Case {
        const char* animation;
        double localTime;
        double speed;
        bool loop;
        float expected;
    };
    const Case cases[] = {
        {"turn", 2.5, 1, true, 0.5f}, {"turn", 0.75, 2, true, 0.5f}, {"turn", 2.5, 1, false, 2.5f},
        {"instant", 2.5, 1, true, 0}, {"nope", 2.5, 1, true, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " " + std::to_string(c.localTime));
        track->clips.clear();
        director->Stop();
        AddClip(c.animation, 1, c.localTime, c.loop, c.speed);
        engine::LogCapture capture;
        Frame();
        EXPECT_EQ(actor->firstTrack().currentTime, fix(c.expected));
    }
}

// Catches a second clip left out, weights swapped, or a filler toward the setup
// rotation when the weights already sum to one.
TEST_F(AnimatorTimelineTest, TwoClipsBlendOnTheTwoTracks) {
    AddClip("still", 0.3f);
    AddClip("turn", 0.7f);
    Frame();
    EXPECT_EQ(actor->firstTrack().animationName, "still");
    EXPECT_EQ(actor->firstTrack().weight, fix(0.3f));
    EXPECT_EQ(actor->secondTrack().animationName, "turn");
    EXPECT_EQ(actor->secondTrack().weight, fix(0.7f));
    QorBoneRotation level;
    level.steps = {{0, static_cast<float>(fix(0.3f))}, {kTurn, static_cast<float>(fix(0.7f))}};
    EXPECT_NEAR(ArmRotation(), kQuarterTurn + QorBoneRotationSolverUtil::ResolveRotation(level), 1e-4f);
}

// Catches a third overlapping clip taken silently, or the failure clearing the
// tracks of the frame before; it is reported every frame it lasts.
TEST_F(AnimatorTimelineTest, ThreeClipsFailAndKeepThePreviousTracks) {
    AddClip("still", 0.5f);
    AddClip("turn", 0.5f);
    Frame();
    AddClip("turn", 0.5f);
    director->Stop();
    engine::LogCapture capture;
    Frame();
    Frame();
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error, "More than 2 animation mixing is not supported"), 2u);
    EXPECT_EQ(actor->firstTrack().animationName, "still");
    EXPECT_EQ(actor->secondTrack().animationName, "turn");
    EXPECT_EQ(actor->secondTrack().weight, fix::Half);
}

// Catches an unknown animation failing the frame or keeping an old index, and
// no clip leaving weights on the tracks.
TEST_F(AnimatorTimelineTest, UnknownNamesAndEmptyFramesLeaveTheSetupPose) {
    engine::LogCapture capture;
    AddClip("nope", 1);
    Frame();
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error, "Cannot find animation 'nope' in 'fighter"), 1u);
    EXPECT_EQ(actor->firstTrack().animationIndex, -1);
    EXPECT_FLOAT_EQ(ArmRotation(), kQuarterTurn);

    track->clips.clear();
    AddClip("turn", 0);
    director->Stop();
    Frame();
    EXPECT_EQ(actor->firstTrack().weight, fix::Zero);
    EXPECT_FLOAT_EQ(ArmRotation(), kQuarterTurn);
}

// Catches an actor without data failing its frames, and socket data for a bone
// that is not there being anything but zero.
TEST_F(AnimatorTimelineTest, SocketDataAndAnActorWithoutData) {
    actor->UpdateFrame();
    const QorAnimatorActor::SocketData arm = actor->GetSocketData("arm");
    EXPECT_NEAR(arm.position.x, 10.0f, 1e-5f);
    EXPECT_EQ(arm.position.z, 0.0f);
    EXPECT_NEAR(arm.quaternion.z, 0.70710677f, 1e-5f);
    EXPECT_NEAR(arm.quaternion.w, 0.70710677f, 1e-5f);
    EXPECT_NEAR(arm.scale.x, 1.0f, 1e-5f);
    EXPECT_NEAR(arm.scale.z, 1.0f, 1e-5f);
    const QorAnimatorActor::SocketData none = actor->GetSocketData("tail");
    EXPECT_EQ(none.position, (engine::Vector3{}));
    EXPECT_EQ(none.quaternion, (engine::Quaternion{0, 0, 0, 0}));
    EXPECT_EQ(none.scale, (engine::Vector3{}));

    auto bare = scene.CreateObject("bare")->AddComponent<QorAnimatorActor>();
    engine::LogCapture capture;
    bare->UpdateFrame();
    bare->SetSingleAnimation({"turn", 0, 1});
    EXPECT_FALSE(bare->mesh());
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error), 0u);
    bare->skeletonData = actor->skeletonData;
    bare->UpdateFrame();
    EXPECT_TRUE(bare->mesh());
    EXPECT_EQ(bare->firstTrack().weight, fix::Zero);
}

}  // namespace
}  // namespace qor::test
