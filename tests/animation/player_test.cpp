#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "animation/model/qor_float_math.h"
#include "animation/model/qor_skeleton_util.h"
#include "animation/model/qor_timeline_util.h"
#include "animation/qor_persona_util.h"
#include "animation/qor_player_systems.h"
#include "event_recorder.h"
#include "platform/engine/base/engine_log.h"
#include "runtime/script/qor_event_bus.h"
#include "runtime/script/qor_script_events.h"

namespace qor::test {
namespace {

using floatconst::Pi;

fix Sec(double s) { return fix::FromRaw(static_cast<std::int64_t>(s * 4294967296.0)); }

template <typename K>
K Key(double time) {
    K k;
    k.time = Sec(time);
    return k;
}

std::string Num(fix f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(static_cast<float>(f)));
    return buf;
}
std::string Vec(const FVector3& v) { return "(" + Num(v.x) + " " + Num(v.y) + " " + Num(v.z) + ")"; }

// One bone with an animation "walk" of one second; tests add timelines.
class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = std::make_shared<QorSkeletonData>("walker");
        QorBoneData root;
        root.name = "root";
        root.scaleX = root.scaleY = 1;
        QorBoneData arm = root;
        arm.name = "arm";
        arm.index = 1;
        arm.parentIndex = 0;
        data->bones = {root, arm};
        data->updateItems = {{QorSkeletonUpdateItemType::Bone, 0}, {QorSkeletonUpdateItemType::Bone, 1}};
        QorSlotData slot;
        slot.name = "slot";
        slot.boneIndex = 1;
        slot.multiplyColor = {1, 1, 1, 1};
        data->slots = {slot};
        data->skins.emplace_back();
        for (const char* n : {"a", "b"})
            data->skins[0].slotAttachments.push_back({n, {0, std::make_shared<QorPointAttachmentData>(n)}});
        QorAnimationData walk("walk");
        walk.duration = fix::One;
        data->animations = {walk};
        QorReset(player);
        player.animationName = "walk";
        player.loop = true;
        runtime.Reset();
        QorReset(transform);
        Record<QorPersonaEventEvent>(events, [](const QorPersonaEventEvent& e) {
            return "event " + e.name.value_or("") + " " + Vec(e.position);
        });
        Record<QorPersonaVisualEffectEvent>(events, [](const QorPersonaVisualEffectEvent& e) {
            return "effect '" + e.name.value_or("") + "' " + Vec(e.offset) + " " + Vec(e.scale);
        });
        Record<QorPersonaVoiceEvent>(
            events, [](const QorPersonaVoiceEvent& e) { return "voice " + std::to_string(e.voiceId); });
    }
    void TearDown() override {
        QorEventBus<QorPersonaEventEvent>::instance().RemoveSystems();
        QorEventBus<QorPersonaVisualEffectEvent>::instance().RemoveSystems();
        QorEventBus<QorPersonaVoiceEvent>::instance().RemoveSystems();
    }
    QorAnimationData& walk() { return data->animations[0]; }
    void Build() { QorSkeletonUtil::Reset(skeleton, data); }
    // One step of `dt` seconds.
    void Step(float dt) { QorPlayerUtil::Update(7, persona.get(), transform, player, runtime, skeleton, dt); }
    // A persona for "walk" with named events at these times.
    void Persona(std::vector<std::pair<double, const char*>> keys) {
        persona = std::make_shared<QorPersonaData>("persona");
        QorPersonaAnimationData a;
        a.animationName = "walk";
        for (const auto& [t, name] : keys) {
            QorPersonaTimeline::Keyframe k;
            k.time = Sec(t);
            QorPersonaTimeline::Event e;
            e.name = name;
            k.events = {e};
            a.timeline.frames.push_back(k);
        }
        persona->animations = {a};
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const std::string& e : events) out.push_back(e.substr(6, e.find(' ', 6) - 6));
        return out;
    }

    std::shared_ptr<QorSkeletonData> data;
    std::shared_ptr<QorPersonaData> persona;
    QorSkeleton skeleton;
    QorPlayerComp player;
    QorPlayerRuntimeComp runtime;
    QorTransformComp transform;
    std::vector<std::string> events;
};

// Catches wrong ends of a track: a loop that wraps at exactly the duration, a hold
// that overshoots, a zero duration that moves, time that wraps at 0 backwards.
TEST(QorPlayerUtil, TrackTimeWrapsHoldsAndRunsBackwards) {
    const struct {
        double start, delta, duration;
        bool loop;
        double expect;
        bool wrapped;
    } cases[] = {
        {0.5, 0.5, 1, true, 1, false},  {0.75, 0.5, 1, true, 0.25, true},    {0.75, 0.5, 1, false, 1, false},
        {0.25, 0.5, 0, true, 0, false}, {0.25, -0.5, 1, true, -0.25, false},
    };
    for (const auto& c : cases) {
        QorTrack track;
        track.currentTime = Sec(c.start);
        const bool wrapped =
            QorPlayerUtil::UpdateTrackTime(track, Sec(c.duration), c.loop, static_cast<float>(c.delta));
        EXPECT_NEAR(static_cast<double>(static_cast<float>(track.currentTime)), c.expect, 1e-6) << c.start;
        EXPECT_EQ(track.lastTime, Sec(c.start));
        EXPECT_EQ(wrapped, c.wrapped) << c.start;
    }
}

// Catches a player that poses while paused, keeps a stale time on reset, or logs
// for an empty name; an unknown name is logged at every step and shows the setup pose.
TEST_F(PlayerTest, PausedResetEmptyAndUnknownNames) {
    QorTranslateTimeline t;
    t.boneIndex = 1;
    auto k0 = Key<QorTranslateTimeline::Keyframe>(0);
    auto k1 = Key<QorTranslateTimeline::Keyframe>(1);
    k1.offset = {10, 0};
    t.frames = {k0, k1};
    walk().translateTimelines = {t};
    Build();
    Step(0.5f);
    EXPECT_NEAR(skeleton.bones[1].worldX, 5, 1e-4f);
    player.paused = true;
    skeleton.rootMotion.rootBoneWeight = fix::Zero;
    Step(0.25f);
    EXPECT_NEAR(skeleton.bones[1].worldX, 5, 1e-4f);
    EXPECT_EQ(skeleton.rootMotion.rootBoneWeight, fix::One);
    player.paused = false;
    player.resetCurrentTime = true;
    Step(0.25f);
    Step(0.25f);
    EXPECT_NEAR(skeleton.bones[1].worldX, 2.5f, 1e-4f);
    player.resetCurrentTime = false;

    engine::LogCapture capture;
    player.animationName = "";
    Step(0.1f);
    EXPECT_EQ(skeleton.bones[1].worldX, 0);
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error), 0u);
    player.animationName = "run";
    Step(0.1f);
    Step(0.1f);
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error, "Cannot find animation 'run'"), 2u);
    EXPECT_EQ(skeleton.bones[1].worldX, 0);
    EXPECT_EQ(runtime.track.animationIndex, -1);
}

// Catches the per-kind rules: the short way round, stepped holds, colours kept in
// range, attachments after a wrap, interpolated IK softness and path values at the end.
TEST_F(PlayerTest, TimelineKindsApplyTheirRules) {
    QorRotateTimeline rot;
    rot.boneIndex = 1;
    auto r0 = Key<QorRotateTimeline::Keyframe>(0);
    r0.angle = 170 * Pi / 180;
    auto r1 = Key<QorRotateTimeline::Keyframe>(1);
    r1.angle = -170 * Pi / 180;
    rot.frames = {r0, r1};
    QorShearTimeline shear;
    shear.boneIndex = 1;
    auto s0 = Key<QorShearTimeline::Keyframe>(0);
    s0.curveType = QorKeyframeCurveType::Stepped;
    s0.shear = {0.1f, 0};
    auto s1 = Key<QorShearTimeline::Keyframe>(0.75);
    s1.shear = {0.3f, 0};
    shear.frames = {s0, s1};
    QorColorTimeline color;
    auto c0 = Key<QorColorTimeline::Keyframe>(0);
    c0.color = {2, -1, std::nanf(""), 0.5f};
    color.frames = {c0};
    QorAttachmentTimeline att;
    auto a0 = Key<QorAttachmentTimeline::Keyframe>(0.2);
    a0.attachmentIndex = 0;
    auto a1 = Key<QorAttachmentTimeline::Keyframe>(0.8);
    a1.attachmentIndex = 1;
    att.frames = {a0, a1};
    walk().rotateTimelines = {rot};
    walk().shearTimelines = {shear};
    walk().colorTimelines = {color};
    walk().attachmentTimelines = {att};
    Build();
    Step(0.5f);
    EXPECT_NEAR(std::fabs(skeleton.bones[1].rotation), Pi, 1e-4f);  // through 180°
    EXPECT_NEAR(skeleton.bones[1].shearX, 0.1f, 1e-6f);             // stepped: held
    EXPECT_EQ(skeleton.slots[0].multiplyColor, (float4{1, 0, 1, 0.5f}));
    EXPECT_EQ(skeleton.slots[0].attachment, data->skins[0].slotAttachments[0].slotAttachment.attachment.get());
    Step(0.3f);  // 0.8: the second key
    EXPECT_NEAR(skeleton.bones[1].shearX, 0.3f, 1e-6f);
    Step(0.3f);  // wraps to 0.1, before the first attachment key: the last key holds
    EXPECT_EQ(skeleton.slots[0].attachment, data->skins[0].slotAttachments[1].slotAttachment.attachment.get());

    // IK softness between keys, and a path position at its last key.
    QorSkeletonData& d = *data;
    d.bones.push_back(d.bones[1]);
    d.bones[2].index = 2;
    d.bones[2].parentIndex = 1;
    QorIkConstraintData ik;
    ik.boneIndices = {2};
    ik.targetBoneIndex = 0;
    d.ikConstraints = {ik};
    QorIkConstraintTimeline ikt;
    auto i0 = Key<QorIkConstraintTimeline::Keyframe>(0);
    i0.mix = 1;
    i0.softness = 2;
    auto i1 = Key<QorIkConstraintTimeline::Keyframe>(1);
    i1.mix = 1;
    i1.softness = 4;
    ikt.frames = {i0, i1};
    d.pathConstraints = {QorPathConstraintData{}};
    QorPathConstraintPositionTimeline pt;
    auto p0 = Key<QorPathConstraintPositionTimeline::Keyframe>(0);
    p0.position = 2;
    auto p1 = Key<QorPathConstraintPositionTimeline::Keyframe>(0.5);
    p1.position = 6;
    pt.frames = {p0, p1};
    walk().ikConstraintTimelines = {ikt};
    walk().pathConstraintPositionTimelines = {pt};
    walk().rotateTimelines.clear();
    walk().attachmentTimelines.clear();
    runtime.Reset();
    Build();
    Step(0.5f);
    EXPECT_NEAR(skeleton.ikConstraints[0].softness, 3, 1e-5f);
    EXPECT_NEAR(skeleton.pathConstraints[0].position, 6, 1e-6f);
    Step(0.25f);
    EXPECT_NEAR(skeleton.pathConstraints[0].position, 6, 1e-6f);
}

// Catches a pass that takes one timeline's keys for another's (equal key times
// are searched once per pass), or a copy of an animation that keeps the key times
// of the one it was copied from: every pass pose equals its timelines posed alone.
TEST_F(PlayerTest, APassPosesAsItsTimelinesAlone) {
    const auto rotate = [](std::int32_t bone, std::vector<double> times) {
        QorRotateTimeline t;
        t.boneIndex = bone;
        for (std::size_t i = 0; i < times.size(); ++i) {
            auto k = Key<QorRotateTimeline::Keyframe>(times[i]);
            k.angle = 0.3f * static_cast<float>(i + 1) + 0.1f * static_cast<float>(bone);
            t.frames.push_back(k);
        }
        return t;
    };
    QorTranslateTimeline move;
    move.boneIndex = 1;
    for (const double t : {0.0, 0.5, 1.0}) {
        auto k = Key<QorTranslateTimeline::Keyframe>(t);
        k.offset = {static_cast<float>(t) * 3, 1 - static_cast<float>(t)};
        move.frames.push_back(k);
    }
    walk().rotateTimelines = {rotate(0, {0, 0.5, 1}), rotate(1, {0, 0.25, 1}), rotate(1, {0.1, 0.5, 1})};
    walk().translateTimelines = {move};
    const auto expectSame = [&](const char* what) {
        for (const double t : {0.0, 0.05, 0.3, 0.5, 0.7, 1.0}) {
            QorTrack track;
            track.animationIndex = 0;
            track.currentTime = Sec(t);
            track.weight = fix::One;
            QorSkeleton pass, alone;
            QorSkeletonUtil::Reset(pass, data);
            QorSkeletonUtil::Reset(alone, data);
            QorTrackUtil::UpdateBlendableTimelines(track, pass);
            const auto time = static_cast<float>(track.currentTime);
            for (const auto& x : walk().translateTimelines) QorTimelineUtil::UpdateTranslation(x, alone, time, 1);
            for (const auto& x : walk().rotateTimelines) QorTimelineUtil::UpdateRotation(x, alone, time, 1);
            QorSkeletonUtil::ResolveBoneRotations(pass);
            QorSkeletonUtil::ResolveBoneRotations(alone);
            for (std::size_t b = 0; b < pass.bones.size(); ++b) {
                EXPECT_EQ(std::bit_cast<std::uint32_t>(pass.bones[b].rotation),
                          std::bit_cast<std::uint32_t>(alone.bones[b].rotation))
                    << what << " t " << t << " bone " << b;
                EXPECT_EQ(pass.bones[b].x, alone.bones[b].x) << what << " t " << t << " bone " << b;
                EXPECT_EQ(pass.bones[b].y, alone.bones[b].y) << what << " t " << t << " bone " << b;
            }
        }
    };
    expectSame("loaded");
    QorAnimationData copy = walk();
    copy.rotateTimelines[0].frames[1].time = Sec(0.2);
    copy.translateTimelines[0].frames[1].time = Sec(0.6);
    data->animations = {copy};
    expectSame("copy with moved keys");
}

// Catches persona windows that skip or repeat keys: 0 fires at the start, a wrap
// fires the tail then the head, equal times all fire, a still or backward step
// fires nothing, and a key landed on exactly fires once.
TEST_F(PlayerTest, PersonaKeysFireOncePerPass) {
    Persona({{0, "start"}, {0.5, "mid1"}, {0.5, "mid2"}, {0.9, "end"}});
    Build();
    Step(0.25f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"start"}));
    events.clear();
    Step(0.25f);  // lands on 0.5 exactly
    Step(0.25f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"mid1", "mid2"}));
    events.clear();
    Step(0.5f);  // 0.75 → 1.25 wraps to 0.25
    EXPECT_EQ(Names(), (std::vector<std::string>{"end", "start"}));
    events.clear();
    player.timeScale = fix::Zero;
    Step(0.25f);
    player.timeScale = -fix::One;
    Step(0.1f);
    EXPECT_TRUE(events.empty());

    // A weight of 0 still raises persona keys.
    runtime.Reset();
    player.timeScale = fix::One;
    Build();
    Step(0.1f);
    runtime.track.weight = fix::Zero;
    events.clear();
    Step(0.45f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"mid1", "mid2"}));
}

// Catches a key at 0 fired twice when a loop lands exactly on 0 (the next window
// starts at 0 but is no start), or not fired again when the track restarts there.
TEST_F(PlayerTest, PersonaKeyAtZeroFiresOncePerStart) {
    Persona({{0, "start"}, {0.5, "mid"}});
    enum Before { None, Reset, Unset, Back, Still };
    struct Case {
        const char* what;
        std::vector<std::pair<Before, float>> steps;
        const char* fired;  // the names of each step, steps split by '|'
    };
    const Case cases[] = {
        {"new track", {{None, 0.25f}, {None, 0.25f}}, "start|mid"},
        {"loop lands on 0", {{None, 0.5f}, {None, 1.5f}, {None, 0.25f}}, "start mid|start|"},
        {"loop wraps past 0", {{None, 0.75f}, {None, 0.5f}, {None, 0.25f}}, "start mid|start|mid"},
        {"reset after landing on 0", {{None, 0.5f}, {None, 1.5f}, {Reset, 0.25f}}, "start mid|start|start"},
        {"reset held", {{Reset, 0.25f}, {Reset, 0.25f}}, "start|start"},
        {"animation changed after landing on 0",
         {{None, 0.5f}, {None, 1.5f}, {Unset, 0.25f}, {Back, 0.25f}},
         "start mid|start||start"},
        {"still step before the first", {{Still, 0.25f}, {None, 0.25f}}, "|start"},
    };
    for (const Case& c : cases) {
        runtime.Reset();
        player.animationName = "walk";
        Build();
        std::string fired;
        for (std::size_t s = 0; s < c.steps.size(); ++s) {
            const auto [before, dt] = c.steps[s];
            player.resetCurrentTime = before == Reset;
            player.timeScale = before == Still ? fix::Zero : fix::One;
            if (before == Unset) player.animationName = "";
            if (before == Back) player.animationName = "walk";
            events.clear();
            Step(dt);
            if (s > 0) fired += '|';
            const std::vector<std::string> names = Names();
            for (std::size_t i = 0; i < names.size(); ++i) fired += (i ? " " : "") + names[i];
        }
        EXPECT_EQ(fired, c.fired) << c.what;
    }
}

// Catches offsets mirrored where they must not be, and voice lines without an id.
TEST_F(PlayerTest, PersonaOffsetsFollowTheEntity) {
    persona = std::make_shared<QorPersonaData>("persona");
    QorPersonaAnimationData a;
    a.animationName = "walk";
    QorPersonaTimeline::Keyframe k;
    QorPersonaTimeline::VisualEffect plain, scaled;
    plain.offset = scaled.offset = {fix::One, fix::Two, fix::Zero};
    scaled.followScale = true;
    k.visualEffects = {plain, scaled};
    QorPersonaTimeline::Event named;
    named.name = "hit";
    named.offset = {fix::One, fix::Zero, fix::Zero};
    k.events = {named};
    k.voiceEffects = {nullptr};
    QorPersonaTimeline::Keyframe voiced;
    voiced.time = fix::Half;
    voiced.voiceId = 3;
    a.timeline.frames = {k, voiced};
    persona->animations = {a};
    transform.position = {fix(10), fix::Zero, fix::Zero};
    transform.scale = {fix(-2), fix::One, fix::One};
    Build();
    Step(0.75f);
    EXPECT_EQ(events, (std::vector<std::string>{"effect '' (-1 2 0) (1 1 1)", "effect '' (-2 2 0) (-2 1 1)",
                                                "event hit (11 0 0)", "voice 3"}));
}

}  // namespace
}  // namespace qor::test
