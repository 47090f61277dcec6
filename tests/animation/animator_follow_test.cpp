#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "animation/qor_animator_follow_tracks.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/render/render_objects.h"
#include "render_fixture.h"

namespace qor::test {
namespace {

constexpr float kDeg2Rad = 0.017453292f;

engine::Quaternion AboutAxis(float degrees, float x, float y, float z) {
    const float half = degrees * kDeg2Rad * 0.5f;
    return {x * std::sin(half), y * std::sin(half), z * std::sin(half), std::cos(half)};
}

// Degrees about z of a rotation about z alone.
float AngleZ(const engine::Quaternion& q) {
    const float a = 2.0f * std::atan2(q.z, q.w) / kDeg2Rad;
    return a < 0 ? a + 360.0f : a;
}

void ExpectNear(const engine::Vector3& v, engine::Vector3 expected) {
    EXPECT_NEAR(v.x, expected.x, 1e-4f);
    EXPECT_NEAR(v.y, expected.y, 1e-4f);
    EXPECT_NEAR(v.z, expected.z, 1e-4f);
}

class AnimatorFollowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Handle<engine::GameObject> body = scene.CreateObject("actor");
        body->transform().SetPosition({5, 0, 0});
        actor = body->AddComponent<QorAnimatorActor>();
        actor->skeletonData = engine::Handle<QorSkeletonData>(fixture.data);
        actor->UpdateFrame();
        follower = scene.CreateObject("follower");
        director = scene.CreateObject("director")->AddComponent<engine::PlayableDirector>();
        director->SetReferenceValue("follower", follower);
        director->playableAsset = engine::Handle<engine::TimelineAsset>::Make("sequence");
    }

    // A follow-socket clip over [0, 10) on a new track bound to the actor.
    engine::Handle<QorAnimatorFollowSocketClip> SocketClip(const char* socket) {
        auto track = engine::Handle<QorAnimatorFollowSocketTrack>::Make("follow");
        auto clip = engine::Handle<QorAnimatorFollowSocketClip>::Make("clip");
        clip->socketName = socket;
        clip->offset = {0, 1, 0};
        clip->sourceObject.exposedName = "follower";
        Add(track, clip);
        return clip;
    }
    void Add(const engine::Handle<engine::TrackAsset>& track, const engine::Handle<engine::PlayableAsset>& asset) {
        engine::TimelineClip clip;
        clip.duration = 10;
        clip.asset = asset;
        track->clips.push_back(clip);
        director->playableAsset->tracks.push_back(track);
        director->SetGenericBinding(*track, actor);
    }
    void Evaluate() {
        director->Stop();
        director->Evaluate();
    }
    float FollowerAngleZ() const { return AngleZ(follower->transform().rotation()); }

    engine::Scene scene{"stage"};
    RenderFixtureData fixture;
    engine::Handle<QorAnimatorActor> actor;
    engine::Handle<engine::GameObject> follower;
    engine::Handle<engine::PlayableDirector> director;
};

// Catches the follower placed without the actor's position, the offset applied
// once too often or not mirrored, a camera rotation made up when there is none,
// and an unknown socket failing instead of giving zero data (no root either).
TEST_F(AnimatorFollowTest, TheSocketFollowerIsPlacedFromTheActorPosition) {
    struct Case {
        const char* socket;
        bool reverse;
        bool followScale;
        engine::Vector3 position;
        float angleZ;
        engine::Vector3 scale;
    };
    const Case cases[] = {
        {"arm", false, true, {15, 1, 0}, 90, {1, 1, 1}},
        {"arm", true, false, {-5, -1, 0}, 90, {1, 1, 1}},
        {"tail", false, true, {0, 1, 0}, 0, {0, 0, 0}},
        {"tail", true, false, {0, -1, 0}, 0, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.socket) + (c.reverse ? " reversed" : ""));
        director->playableAsset->tracks.clear();
        follower->transform().SetLocalScale({1, 1, 1});
        auto clip = SocketClip(c.socket);
        clip->reversePosition = c.reverse;
        clip->followScale = c.followScale;
        Evaluate();
        EXPECT_TRUE(clip->skeletonData == actor->skeletonData);
        ExpectNear(follower->transform().position(), c.position);
        EXPECT_NEAR(FollowerAngleZ(), c.angleZ, 1e-3f);
        ExpectNear(follower->transform().localScale(), c.scale);
    }
}

// Catches the main camera's rotation left out of the position or the angles.
TEST_F(AnimatorFollowTest, TheMainCameraTurnsTheSocketOffset) {
    engine::Handle<engine::GameObject> eye = scene.CreateObject("eye");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    eye->transform().SetRotation(AboutAxis(90, 0, 1, 0));
    SocketClip("arm");
    Evaluate();
    // (10, 0, 0) turned a quarter about y is (0, 0, -10).
    ExpectNear(follower->transform().position(), {5, 1, -10});
    // The socket's quarter about z, then the camera's about y.
    const engine::Quaternion expected = engine::Multiply(AboutAxis(90, 0, 1, 0), AboutAxis(90, 0, 0, 1));
    for (const engine::Vector3 axis : {engine::Vector3{1, 0, 0}, engine::Vector3{0, 1, 0}})
        ExpectNear(engine::Rotate(follower->transform().rotation(), axis), engine::Rotate(expected, axis));
}

// Catches an effect spawned without playing, placed with the actor's position,
// kept after its clip, or a template without an effect left spawned.
TEST_F(AnimatorFollowTest, TheFollowEffectLivesForItsClip) {
    engine::Handle<engine::GameObject> spark = scene.CreateObject("spark");
    spark->AddComponent<QorUnityVisualEffectObject>();
    auto track = engine::Handle<QorAnimatorFollowEffectTrack>::Make("effects");
    auto clip = engine::Handle<QorAnimatorFollowEffectClip>::Make("clip");
    clip->socketName = "arm";
    clip->offset = {0, 0, 2};
    clip->effectTemplate = spark;
    Add(track, clip);
    director->Play();
    director->SetTime(1);
    director->Evaluate();
    ASSERT_EQ(scene.objects().size(), 5u);
    engine::Handle<engine::GameObject> spawned = scene.objects().back();
    EXPECT_EQ(spawned->name(), "spark(Clone)");
    ExpectNear(spawned->transform().position(), {10, 0, 2});
    EXPECT_NEAR(AngleZ(spawned->transform().rotation()), 90, 1e-3f);

    director->SetTime(11);
    director->Evaluate();
    EXPECT_FALSE(spawned);

    clip->effectTemplate = scene.CreateObject("plain");
    engine::LogCapture capture;
    director->Play();
    director->SetTime(1);
    director->Evaluate();
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error, "The effect template plain has no QorUnityVisualEffectObject"),
              1u);
    EXPECT_EQ(scene.objects().size(), 5u);  // the plain copy went at once
}

}  // namespace
}  // namespace qor::test
