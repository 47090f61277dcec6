/*
 * Steps skeleton players through QorPlayerUpdateSystem twice, without workers and with them, and
 * demands the same poses, events and log lines down to the last bit. The fixture's Start builds
 * settings, system manager and world and hooks recorders to four event types; Run makes the
 * players, steps them and fills the shared trace; Stop takes the recorders off again, so each
 * Start needs its Stop. A second test lets two players fail inside one update and checks which
 * failure surfaces and what becomes of the other players' events.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "animation/qor_player_systems.h"
#include "animation/qor_skeleton_systems.h"
#include "ecs/ecs.h"
#include "event_recorder.h"
#include "foundation/errors/errors.h"
#include "model/skeleton_fixture.h"
#include "platform/engine/base/engine_log.h"
#include "runtime/loop/qor_frame_info.h"
#include "runtime/loop/qor_settings.h"
#include "runtime/script/qor_event_bus.h"
#include "runtime/script/qor_script_events.h"

namespace qor::test {
namespace {

// Prints the raw integer of the fixed-point value, so two values one unit apart give different
// text where a rounded decimal could look equal. The wave's 0.8 s prints as 3435973837.
std::string Bits(fix f) { return std::to_string(f.RawValue()); }
std::string Bits(const FVector3& v) { return Bits(v.x) + "," + Bits(v.y) + "," + Bits(v.z); }

// What a run reports: a digest of the raw bits of every pose after every step, the
// events and the log lines, each in the order they went out.
struct Trace {
    // One digest for each player at each step, in step order and then player order: the 200
    // players and 600 steps of Run give 120000 entries, and entry 1234 is step 6, player 34.
    std::vector<std::uint64_t> poses;
    std::vector<std::string> events;
    std::vector<std::string> logs;
};

// Folds the pose into one number word by word. Each word is xored in before the multiplication, so
// the result depends on the order of the words as well as on their values.
std::uint64_t PoseDigest(const QorSkeleton& s) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&](std::uint32_t u) { hash = (hash ^ u) * 1099511628211ull; };
    // Takes the bits and not the value: 0.0f and -0.0f compare equal as floats but are mixed in as
    // different words.
    const auto put = [&](float f) { mix(std::bit_cast<std::uint32_t>(f)); };
    for (const QorBone& b : s.bones)
        for (float f :
             {b.x, b.y, b.rotation, b.scaleX, b.scaleY, b.shearX, b.shearY, b.a, b.b, b.c, b.d, b.worldX, b.worldY})
            put(f);
    for (const QorSlot& slot : s.slots) {
        for (float f : {slot.multiplyColor.x, slot.multiplyColor.y, slot.multiplyColor.z, slot.multiplyColor.w}) put(f);
        // The length is raised by one so that an attachment with an empty name (1) still differs
        // from no attachment (0).
        mix(slot.attachment ? static_cast<std::uint32_t>(slot.attachment->name.size()) + 1 : 0);
        for (const float3& d : slot.deform)
            for (float f : {d.x, d.y, d.z}) put(f);
    }
    for (const std::int32_t i : s.drawOrder) mix(static_cast<std::uint32_t>(i));
    for (const QorIkConstraint& c : s.ikConstraints) put(c.mix), put(c.softness);
    for (const QorPathConstraint& c : s.pathConstraints) put(c.position), put(c.spacing), put(c.rotateMix);
    return hash;
}

class PlayerWorkersTest : public AnimationAssetTest {
protected:
    void SetUp() override {
        AnimationAssetTest::SetUp();
        AddAnimationSystems(table);
        frame.deltaTime = QorSettings::frameInterval;
    }

    // Installs new settings before anything else, then builds manager and world from scratch, so
    // that no player passes from one run to the next. The recorders all append to the one list
    // trace.events, which keeps the order between events of different types as well.
    void Start(bool workers) {
        auto settings = std::make_unique<QorSettings>();
        settings->animatorMultithreading = workers;
        QorSettings::SetInstance(std::move(settings));
        manager = std::make_unique<QorSystemManager>();
        world = std::make_unique<QorWorld>();
        world->Initialize();
        manager->Initialize(table, "Test");
        Record<QorPersonaVisualEffectEvent>(trace.events, [](const QorPersonaVisualEffectEvent& e) {
            return "effect " + std::to_string(e.entityId) + " " + e.name.value_or("") + " " + Bits(e.offset) + " " +
                   Bits(e.scale);
        });
        Record<QorPersonaSoundEvent>(trace.events, [](const QorPersonaSoundEvent& e) {
            return "sound " + std::to_string(e.entityId) + " " + e.sound.name.value_or("");
        });
        Record<QorPersonaVoiceEvent>(trace.events, [](const QorPersonaVoiceEvent& e) {
            return "voice " + std::to_string(e.entityId) + " " + std::to_string(e.voiceId);
        });
        Record<QorPersonaEventEvent>(trace.events, [](const QorPersonaEventEvent& e) {
            return "event " + std::to_string(e.entityId) + " " + e.name.value_or("") + " " + Bits(e.position);
        });
    }
    // The event buses are reached through instance() and outlive world and manager. Without the
    // removal, recorders of a first run would still be there in the second and write its events to
    // the list twice.
    void Stop() {
        QorEventBus<QorPersonaVisualEffectEvent>::instance().RemoveSystems();
        QorEventBus<QorPersonaSoundEvent>::instance().RemoveSystems();
        QorEventBus<QorPersonaVoiceEvent>::instance().RemoveSystems();
        QorEventBus<QorPersonaEventEvent>::instance().RemoveSystems();
        world->Dispose();
        manager->Dispose();
        world.reset();
        manager.reset();
    }

    QorEntity Player(const std::string& name, std::shared_ptr<QorSkeletonData> data,
                     std::shared_ptr<QorPersonaData> persona, bool withTransform = true) {
        const QorEntity e = world->CreateEntity(name);
        if (withTransform) e.AddComp<QorTransformComp>();
        QorSkeletonComp skeleton = QorSystem::CreateComp<QorSkeletonComp>();
        skeleton.skeletonData = std::move(data);
        skeleton.personaData = std::move(persona);
        e.AddComp<QorSkeletonComp>(skeleton);
        e.AddComp<QorPlayerComp>();
        return e;
    }

    // A chain of 12 bones, each turning and moving through 16 keys of mixed curves,
    // with named events at both ends and in between.
    static std::shared_ptr<QorSkeletonData> Chain() {
        auto d = std::make_shared<QorSkeletonData>("chain");
        for (std::int32_t i = 0; i < 12; ++i) {
            // Bone i hangs on bone i - 1, and bone 0 gets -1 for no parent, so a wrong turn in one
            // bone carries on into the world values of the bones after it.
            d->bones.push_back(Bone(("b" + std::to_string(i)).c_str(), i, i - 1, 2, 0, 0.05f * static_cast<float>(i)));
            d->updateItems.emplace_back(QorSkeletonUpdateItemType::Bone, i);
        }
        d->skins.emplace_back();
        QorAnimationData wave("wave");
        wave.duration = fix::FromRaw(3435973837);  // 0.8 s
        for (std::int32_t b = 0; b < 12; ++b) {
            QorRotateTimeline r;
            QorTranslateTimeline t;
            r.boneIndex = t.boneIndex = b;
            for (std::int32_t k = 0; k < 16; ++k) {
                // The curve type shifts with bone and key, so neighbouring bones use different
                // types at one key time: key 4 gives type 1 on bone 0 and type 2 on bone 1.
                const auto type = static_cast<QorKeyframeCurveType>((k + b) % 3);
                // The integer division comes first and cuts the key step to 229064922 raw units,
                // so key 15 sits at 3435973830, 7 units before the end of the wave and not past
                // it.
                auto rk = CurveKey<QorRotateTimeline::Keyframe>(wave.duration.RawValue() / 15 * k, type);
                rk.angle = 0.3f * static_cast<float>((k * 7 + b) % 11) - 1.5f;
                r.frames.push_back(rk);
                auto tk = CurveKey<QorTranslateTimeline::Keyframe>(wave.duration.RawValue() / 15 * k, type);
                tk.offset = {0.1f * static_cast<float>(k % 5), -0.2f * static_cast<float>((k + b) % 4)};
                t.frames.push_back(tk);
            }
            wave.rotateTimelines.push_back(r);
            wave.translateTimelines.push_back(t);
        }
        d->animations = {wave};
        return d;
    }
    static std::shared_ptr<QorPersonaData> ChainPersona(fix duration) {
        auto p = std::make_shared<QorPersonaData>("chain_persona");
        const fix quarter = fix::Half / fix(2);
        QorPersonaAnimationData wave;
        wave.animationName = "wave";
        // The quarter-second key is there twice, so the runs also compare how two keys of equal
        // time are handled. The names carry the raw time: "at0", then "at1073741824" for both
        // quarter keys.
        for (const fix t : {fix::Zero, quarter, quarter, duration}) {
            QorPersonaTimeline::Keyframe k;
            k.time = t;
            QorPersonaTimeline::Event e;
            e.name = "at" + Bits(t);
            e.offset = {fix::One, fix::Half, fix::Zero};
            e.followScale = t == quarter;
            k.events = {e};
            wave.timeline.frames.push_back(k);
        }
        p->animations = {wave};
        return p;
    }

    // 200 players on three skeletons (the fixture's, a copy with a shorter walk, and
    // the chain) with varied names, loops, time scales, mirroring, pauses, restarts
    // and unknown names, stepped 600 times.
    Trace Run(bool workers) {
        // The recorders write into this member, so it is emptied before Start and handed back by
        // copy; the second run cannot touch the result of the first.
        trace = {};
        Start(workers);
        const auto hero = MakeSkeleton();
        auto shortWalk = MakeSkeleton();
        shortWalk->animations[0].duration = fix::FromRaw(3006477107);  // 0.7 s
        // The arm keeps its mesh and gets a second deform key, so steps between the keys
        // blend into the deform scratch.
        for (auto& key : shortWalk->animations[0].attachmentTimelines[0].frames) key.attachmentIndex = 1;
        auto& deform = shortWalk->animations[0].deformTimelines[0].frames;
        deform.push_back(deform[0]);
        deform.back().time = fix::Half;
        deform.back().deform = {{-1, 0, 0}, {0, 2, 0}, {1, 1, 0}};
        const auto chain = Chain();
        const auto persona = MakePersona();
        const auto chainPersona = ChainPersona(chain->animations[0].duration);
        const fix scales[] = {fix::One, fix::Half, fix(2), -fix::One, fix::FromRaw(5368709120)};
        std::vector<QorEntity> players;
        for (int i = 0; i < 200; ++i) {
            const int kind = i % 3;
            const QorEntity e = Player("p" + std::to_string(i),
                                       kind == 0   ? hero
                                       : kind == 1 ? shortWalk
                                                   : chain,
                                       kind == 2 ? chainPersona : persona);
            QorPlayerComp& p = e.GetComp<QorPlayerComp>();
            p.animationName = kind == 2 ? "wave" : i % 4 == 0 ? "idle" : "walk";
            // Nine players, 0, 23, 46 and so on up to 184, start with this name whatever skeleton
            // they have.
            if (i % 23 == 0) p.animationName = "missing";
            p.loop = i % 4 != 1;
            p.timeScale = scales[i % 5];
            if (i % 5 == 0) e.GetComp<QorTransformComp>().scale = {-fix::One, fix(2), fix::One};
            players.push_back(e);
        }
        engine::LogCapture capture;
        QorPlayerUpdateSystem system;
        for (int n = 0; n < 600; ++n) {
            for (int i = 0; i < 200; ++i) {
                QorPlayerComp& p = players[static_cast<std::size_t>(i)].GetComp<QorPlayerComp>();
                if ((n + i) % 97 == 0) p.paused = !p.paused;
                // Assigned at every step, so a restart request lasts one step: player 1 gets it at
                // step 148 and again at step 299.
                p.resetCurrentTime = (n + 3 * i) % 151 == 0;
                // Player i switches once, at step 250 + i, unless it is on the chain. A name other
                // than "walk" becomes "walk", so player 0 leaves "missing" at step 250, while
                // player 23, on the chain, keeps it to the end.
                if (n == 250 + i && i % 3 != 2) p.animationName = p.animationName == "walk" ? "idle" : "walk";
            }
            system.Update(&frame);
            for (const QorEntity& e : players)
                trace.poses.push_back(PoseDigest(e.GetComp<QorSkeletonRuntimeComp>().skeleton));
        }
        for (const engine::LogEntry& entry : capture.Entries()) trace.logs.push_back(entry.message);
        Stop();
        return trace;
    }

    QorSystemTable table;
    std::unique_ptr<QorSystemManager> manager;
    std::unique_ptr<QorWorld> world;
    QorFrameInfo frame;
    Trace trace;
};

// Catches workers that share scratch data or pose state, events or log lines that
// leave their store order (or get lost or doubled), and a worker mode that is not
// read from the settings at each update.
TEST_F(PlayerWorkersTest, WorkersGiveTheSequentialResultBitForBit) {
    const Trace sequential = Run(false);
    const Trace parallel = Run(true);
    // Two runs that recorded nothing would also be equal, so the lists must first be shown to hold
    // enough to compare.
    ASSERT_GT(sequential.events.size(), 1000u);
    ASSERT_GT(sequential.logs.size(), 100u);
    // Also keeps the loop below, which is bounded by the sequential size, from reading past the
    // parallel list.
    ASSERT_EQ(sequential.poses.size(), parallel.poses.size());
    std::size_t firstDifference = 0;
    while (firstDifference < sequential.poses.size() &&
           sequential.poses[firstDifference] == parallel.poses[firstDifference])
        ++firstDifference;
    EXPECT_EQ(firstDifference, sequential.poses.size())
        << "step " << firstDifference / 200 << ", player " << firstDifference % 200 << " differs";
    EXPECT_EQ(sequential.events, parallel.events);
    EXPECT_EQ(sequential.logs, parallel.logs);
}

// Catches a worker failure that is lost, raised before the other players ran, raised
// for whichever player failed first in time, or that drops the events of the others.
TEST_F(PlayerWorkersTest, AMissingCompFailsAfterTheJoin) {
    Start(true);
    const auto chain = Chain();
    const auto persona = ChainPersona(chain->animations[0].duration);
    std::vector<QorEntity> players;
    for (int i = 0; i < 12; ++i) {
        // Two players fail in the same update. The error must name player 5, the earlier in store
        // order, even when player 9 fails sooner on another worker.
        const bool broken = i == 5 || i == 9;
        players.push_back(Player(broken ? "broken" + std::to_string(i) : "p", chain, persona, !broken));
        players.back().GetComp<QorPlayerComp>().animationName = "wave";
    }
    QorPlayerUpdateSystem system;
    try {
        system.Update(&frame);
        ADD_FAILURE() << "no failure";
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Cannot find comp 'QorTransformComp' on entity 'broken5'");
    }
    // Every other player stepped and raised its key at 0, in store order.
    std::vector<std::string> expected;
    for (int i = 0; i < 12; ++i) {
        if (i == 5 || i == 9) continue;
        const QorEntity& e = players[static_cast<std::size_t>(i)];
        EXPECT_NE(e.GetComp<QorPlayerRuntimeComp>().track.animationIndex, -1) << i;
        expected.push_back("event " + std::to_string(e.id) + " at0 " + Bits(FVector3{fix::One, fix::Half, fix::Zero}));
    }
    EXPECT_EQ(trace.events, expected);
    // Nothing of the failed update is handed on again.
    trace.events.clear();
    // With their comp added, players 5 and 9 raise their key at 0 on this update. The other ten
    // are past theirs and not yet at the next key at 0.25 s, so a line from one of them would be
    // left over from the failed update.
    players[5].AddComp<QorTransformComp>();
    players[9].AddComp<QorTransformComp>();
    system.Update(&frame);
    EXPECT_EQ(
        trace.events,
        (std::vector<std::string>{
            "event " + std::to_string(players[5].id) + " at0 " + Bits(FVector3{fix::One, fix::Half, fix::Zero}),
            "event " + std::to_string(players[9].id) + " at0 " + Bits(FVector3{fix::One, fix::Half, fix::Zero})}));
    Stop();
}

}  // namespace
}  // namespace qor::test
