/*
 * Checks the ability and buff definition types in four ways: what a newly made definition holds,
 * whether its JSON and packed forms agree, which entries the checker reports for it, and how the
 * loader treats a malformed file. Most tests fill a local type registry through the QorRegister
 * functions and then construct, write, read or pack through the registry's entries. The checker
 * tests put one chunk into a definition store under a fixed path and compare the returned texts.
 * Small made-up chunk types supply named sub-moves and sounds, so that field paths can be tested.
 * Defaults are compared either with committed JSON files or with values written out here.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/defs/def_store.h"
#include "data/defs/def_type_registry.h"
#include "game/abilities/data/ability_chunks.h"
#include "game/abilities/data/ability_def_types.h"
#include "game/abilities/data/buff_chunks.h"
#include "game/abilities/data/shadow_clone_settings.h"

namespace ability_fixture {

using namespace qor;

// A holder with named moves, as the catalogues' melee abilities have.
struct NamedMoves : MeleeSubMoveSettings {
    // The member name becomes part of the reported path, as in
    // "subMoveSettings.firstMove.finishComboTime", so renaming it changes the texts
    // RulesAndTheirFieldPaths expects.
    MeleeAbilitySubMove firstMove;
    ZavuvSummonSubMove summonMove;
};
// The template argument becomes the type of the inherited subMoveSettings member, which is how the
// tests reach firstMove and summonMove.
struct NamedMeleeChunk : MeleeAbilityChunk<NamedMoves> {
    QorString tag;
};
// A hit whose sound is checked, and a section whose sound is optional.
struct SoundHit : MeleeAbilitySubMove {
    // The members come from a macro here and their field entries from QOR_HIT_SUB_MOVE_FIELDS in
    // the definition below. The two have to be used as a pair.
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};
struct SoundSection {
    QOR_DAMAGE_SECTION_MEMBERS
    QorAudioEvent hitAudio;
};
struct SoundMoves : MeleeSubMoveSettings {
    SoundHit hitMove;
    // One section is present from the start. With an empty list the walk would have no element to
    // visit, and the optional sound inside would go untested.
    std::vector<SoundSection> sections{SoundSection{}};
};
struct SoundMeleeChunk : MeleeAbilityChunk<SoundMoves> {
    QorString tag;
};

}  // namespace ability_fixture

// The definitions stand at global scope, outside both namespaces, so each type is named in full.
// The third argument is the base type, and the fields listed are the ones this level adds.
QOR_DEF(ability_fixture::NamedMoves, "NamedMoves", qor::MeleeSubMoveSettings, QOR_FIELD(firstMove),
        QOR_FIELD(summonMove));
// The base is the closed template, with its argument filled in, because that is the actual C++
// base class of the chunk.
QOR_DEF(ability_fixture::NamedMeleeChunk, "NamedMeleeChunk", qor::MeleeAbilityChunk<ability_fixture::NamedMoves>,
        QOR_FIELD(tag, qor::mark::tag));
// This sound carries no optional mark, so leaving it unassigned gives an entry. It is the
// counterpart of the section's sound below.
QOR_DEF(ability_fixture::SoundHit, "SoundHit", qor::MeleeAbilitySubMove, QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio));
// A section has no base type, so void stands in that place. The optional mark on hitAudio is the
// one difference from the sound of SoundHit, and it keeps an unassigned section sound out of the
// checker's entries.
QOR_DEF(ability_fixture::SoundSection, "SoundSection", void, QOR_DAMAGE_SECTION_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF(ability_fixture::SoundMoves, "SoundMoves", qor::MeleeSubMoveSettings, QOR_FIELD(hitMove), QOR_FIELD(sections));
QOR_DEF(ability_fixture::SoundMeleeChunk, "SoundMeleeChunk", qor::MeleeAbilityChunk<ability_fixture::SoundMoves>,
        QOR_FIELD(tag, qor::mark::tag));

namespace qor {
namespace {

using namespace ability_fixture;

using Register = void (*)(QorDefTypeRegistry&);

// The path is built from the source directory given at compile time, so a rewrite changes the
// committed files themselves and the working directory of the run does not matter.
std::filesystem::path GoldenDir() { return std::filesystem::path(QOR_SOURCE_DIR) / "tests/game/abilities/data/golden"; }

// Goes through QorConstruct rather than a plain constructor, because the two differ: a plain
// DamageSettings has no damageValue key, while a generated one has an empty key. The golden files
// record the generated state.
template <class T>
nlohmann::json Made() {
    return QorValueToJson(*QorConstruct<T>());
}

// Every type as the create menu makes it, against the committed file
// (QOR_WRITE_GOLDEN=1 rewrites it).
void ExpectGolden(const std::string& file, const nlohmann::json& made) {
    // The asserts below return from this helper only, not from the test that called it, so one
    // missing golden file does not stop the comparison of the next.
    const auto path = GoldenDir() / file;
    // Only the presence of the variable counts, so even QOR_WRITE_GOLDEN=0 rewrites the file. The
    // early return means nothing is compared in such a run.
    if (std::getenv("QOR_WRITE_GOLDEN")) {
        std::ofstream(path) << made.dump(1) << "\n";
        return;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    const nlohmann::json want = nlohmann::json::parse(in);
    // Comparing type by type names the type that changed instead of printing two whole documents.
    // A name absent from the file ends the comparison at once, since at() would throw on it.
    for (const auto& [name, value] : made.items()) {
        ASSERT_TRUE(want.contains(name)) << file << ": " << name << " is new";
        EXPECT_EQ(value, want.at(name)) << file << ": " << name;
    }
    // The loop sees only names that were made. A type that is still in the file but no longer made
    // shows up here, as a difference in size.
    EXPECT_EQ(made.size(), want.size()) << file;
}

// Uses a fresh registry for each call, so the result holds just the types that this one function
// registers.
nlohmann::json Registered(Register reg) {
    QorDefTypeRegistry registry;
    reg(registry);
    nlohmann::json all = nlohmann::json::object();
    // The object made by construct() is a temporary that lives until the end of the statement,
    // long enough for toJson to read it. JSON objects keep their keys sorted, so the order of
    // registration does not affect the golden file.
    for (const auto* e : registry.All()) all[std::string(e->schemaName)] = e->toJson(*e->construct());
    return all;
}

TEST(AbilityModel, NewDefinitionsMatchTheGoldenFiles) {
    ExpectGolden("ability_chunks.json", Registered(&QorRegisterAbilityDefTypes));
    nlohmann::json payloads = Registered(&QorRegisterAbilityPayloadDefTypes);
    // These settings blocks are added by hand under their own names, next to the types the
    // registry supplied. A new block needs a line here and a rewritten golden file, or the
    // comparison does not cover it by name.
    payloads["SampleBulletSetting"] = Made<SampleBulletSetting>();
    payloads["ExplosiveBulletSettings"] = Made<ExplosiveBulletSettings>();
    payloads["BounceBulletSettings"] = Made<BounceBulletSettings>();
    payloads["LazerBeamSettings"] = Made<LazerBeamSettings>();
    payloads["MissileSettings"] = Made<MissileSettings>();
    payloads["BlockableBulletSettings"] = Made<BlockableBulletSettings>();
    payloads["MovableAoeSettings"] = Made<MovableAoeSettings>();
    payloads["ShootingSettings"] = Made<ShootingSettings>();
    payloads["DroneShootingSettings"] = Made<DroneShootingSettings>();
    payloads["BeamBlastStateConfig"] = Made<BeamBlastStateConfig>();
    payloads["ShrapnelSettings"] = Made<ShrapnelSettings>();
    payloads["EarlyWarningSettings"] = Made<EarlyWarningSettings>();
    payloads["ZavuvSummonAttributeFactor"] = Made<ZavuvSummonAttributeFactor>();
    payloads["EverySingleBuffAffect"] = Made<EverySingleBuffAffect>();
    payloads["BuffSettings"] = Made<BuffSettings>();
    payloads["ModifyAttributeBuffSettings"] = Made<ModifyAttributeBuffSettings>();
    payloads["PlayerAndEnemyBuffSettings_AttachByTime"] = Made<PlayerAndEnemyBuffSettings_AttachByTime>();
    payloads["ZavuvStageSettings"] = Made<ZavuvStageSettings>();
    payloads["ZavuvStageReadValueSettings"] = Made<ZavuvStageReadValueSettings>();
    payloads["ShadowCloneSettings"] = Made<ShadowCloneSettings>();
    payloads["LockPointSettings"] = Made<LockPointSettings>();
    payloads["HurtBoxSettings"] = Made<HurtBoxSettings>();
    // The key uses a dot where the C++ type name has an underscore, so the key cannot be derived
    // from the type name mechanically.
    payloads["ShepherdShieldSettings.BuffFieldSettings"] = Made<ShepherdShieldSettings_BuffFieldSettings>();
    payloads["ShepherdShieldSettings.DestroyAoeDamageSettings"] =
        Made<ShepherdShieldSettings_DestroyAoeDamageSettings>();
    payloads["CameraTimeLine"] = Made<CameraTimeLine>();
    payloads["IntervalReadValueAoeDamageSettings"] = Made<IntervalReadValueAoeDamageSettings>();
    ExpectGolden("ability_payloads.json", payloads);
    // None of these four comes from a registry, so the object is written in place: a braced list
    // of name and value pairs becomes a JSON object.
    ExpectGolden("melee_sub_moves.json", nlohmann::json{{"MeleeAbilitySubMove", Made<MeleeAbilitySubMove>()},
                                                        {"ZavuvSummonSubMove", Made<ZavuvSummonSubMove>()},
                                                        {"ZavuvSummonSettings", Made<ZavuvSummonSettings>()},
                                                        {"MeleeSubMoveSettings", Made<MeleeSubMoveSettings>()}});
    nlohmann::json buffs = Registered(&QorRegisterBuffDefTypes);
    buffs["BuffChunk"] = Made<BuffChunk>();
    buffs["OverTimeBuffChunk"] = Made<OverTimeBuffChunk>();
    buffs["EnergyAbilityBuffChunk"] = Made<EnergyAbilityBuffChunk>();
    buffs["RecoverySettings"] = Made<RecoverySettings>();
    buffs["RecoveryReadValueSettings"] = Made<RecoveryReadValueSettings>();
    buffs["FuryRecoverySettings"] = Made<FuryRecoverySettings>();
    buffs["FuryRecoveryReadValueSettings"] = Made<FuryRecoveryReadValueSettings>();
    buffs["BuffChance"] = Made<BuffChance>();
    ExpectGolden("buff_chunks.json", buffs);
}

// Catches a registered type whose walks disagree: its file form read back and
// packed must give what it gave, and its check must run to the end.
TEST(AbilityModel, EveryRegisteredTypeRoundTripsAndChecks) {
    QorDefTypeRegistry registry;
    // All three groups share one registry, so the count at the end of the test is their total.
    for (Register reg : {&QorRegisterAbilityDefTypes, &QorRegisterAbilityPayloadDefTypes, &QorRegisterBuffDefTypes})
        reg(registry);
    QorDefStore store;
    // The store keeps a plain pointer to the registry. The registry is declared first and is
    // therefore destroyed last.
    store.registry = &registry;
    for (const auto* type : registry.All()) {
        const std::string name(type->schemaName);
        const auto made = type->construct();
        const nlohmann::json j = type->toJson(*made);
        const auto back = type->construct();
        // Writing the JSON to text and parsing it again tests the form a file would have, not just
        // the tree in memory. The name is passed along as the starting path for messages.
        type->fromJson(nlohmann::json::parse(j.dump()), *back, name);
        EXPECT_EQ(type->toJson(*back), j) << name;
        // Packing walks the object itself, so it is compared separately and does not rest on the
        // JSON comparison above.
        EXPECT_EQ(type->pack(*back), type->pack(*made)) << name;
        auto file = std::make_shared<QorChunkFile>();
        // The cast gives null when a registered type does not derive from QorChunk, and the assert
        // then ends the test before the checker is handed an empty file.
        file->chunk = std::dynamic_pointer_cast<QorChunk>(made);
        ASSERT_NE(file->chunk, nullptr) << name;
        // Each round replaces the chunk under this same path, which is why the checker is cleared
        // at the end of the round.
        store.files["Assets/Vexa/New.asset"] = file;
        // Only the absence of an exception is tested. New definitions may well report entries,
        // because their required references are still unassigned.
        EXPECT_NO_THROW(QorDefChecker::GetChunkDetail(store, "Assets/Vexa/New.asset")) << name;
        QorDefChecker::Clear();
    }
    EXPECT_EQ(registry.All().size(), 44u);
}

// The checker's entries for one chunk of a registered type.
struct CheckedTest : ::testing::Test {
    // Declared before the store, which points to it, so it is still alive when the store is
    // destroyed.
    QorDefTypeRegistry registry;
    QorDefStore store;
    void SetUp() override {
        QorRegisterAbilityDefTypes(registry);
        QorRegisterBuffDefTypes(registry);
        // The made-up chunks have to be registered like the real ones, because the checker works
        // through the store's registry.
        registry.Register<NamedMeleeChunk>();
        registry.Register<SoundMeleeChunk>();
        store.registry = &registry;
    }
    // Takes over the chunk, files it under one fixed path and returns the checker's texts in their
    // reported order. When there is no detail the result is an empty list, the same as for a chunk
    // without entries.
    std::vector<std::string> Entries(std::shared_ptr<QorChunk> chunk) {
        auto file = std::make_shared<QorChunkFile>();
        file->chunk = std::move(chunk);
        store.files["Assets/Vexa/Abilities/Case.asset"] = file;
        const auto d = QorDefChecker::GetChunkDetail(store, "Assets/Vexa/Abilities/Case.asset");
        // Tests call this several times with different chunks under the same path, so the checker
        // is cleared before the next call.
        QorDefChecker::Clear();
        return d ? d->errorTexts : std::vector<std::string>{};
    }
};

// Catches a level tagged that declares none, a tag lost behind another level's,
// or a generic level tagged by its closed name.
TEST(AbilityModel, OneTagPerDeclaringLevel) {
    struct Case {
        std::string type;
        nlohmann::json tags;  // stored key -> value, every tag key of the file
    };
    // The plain "tag" key belongs to the nearest level that declares a tag, and further declaring
    // levels get "tag@" plus their name. TransferAbilityChunk declares none itself, so its plain
    // key shows "Ability" from AbilityChunk and there is no second key. Generic levels appear as
    // "MeleeAbilityChunk<T>", without the actual argument.
    const std::vector<Case> cases = {
        {"ShootingAbilitySampleBulletChunk",
         {{"tag", "ShootingAbility"},
          {"tag@ShootingAbilityChunk", "ShootingAbility"},
          {"tag@AbilityChunk", "Ability"}}},
        {"CommonBuffMeleeAbilityChunk",
         {{"tag", "CommonBuffMeleeAbility"},
          {"tag@MeleeAbilityChunk<T>", "MeleeAbility"},
          {"tag@AbilityChunk", "Ability"}}},
        {"UltimateTransferAbilityChunk", {{"tag", "UltimateTransferAbility"}, {"tag@AbilityChunk", "Ability"}}},
        {"UltimateAbilityChunk_CommonShooting",
         {{"tag", "UltimateAbility_CommonShooting"},
          {"tag@UltimateShootingAbilityChunk<T>", "UltimateShootingAbility"},
          {"tag@AbilityChunk", "Ability"}}},
        {"ExtraPerformanceAbilityChunk", {{"tag", "PerformanceAbility"}, {"tag@AbilityChunk", "Ability"}}},
        {"TransferAbilityChunk", {{"tag", "Ability"}}},
        {"ModifierBuffChunk", {{"tag", "ModifyAttributeZavuvBuff"}, {"tag@BuffChunk", ""}}},
        {"AttachBuffModifierChunk", {{"tag", "AttachBuffModifier"}, {"tag@ModifierChunk", "Modifier"}}},
    };
    QorDefTypeRegistry registry;
    QorRegisterAbilityDefTypes(registry);
    QorRegisterBuffDefTypes(registry);
    for (const auto& c : cases) {
        const auto* type = registry.Find(c.type);
        ASSERT_NE(type, nullptr) << c.type;
        const nlohmann::json j = type->toJson(*type->construct());
        nlohmann::json tags = nlohmann::json::object();
        // Collects every key that is "tag" or starts with "tag@", since rfind with position 0
        // matches only at the beginning. An unexpected extra tag therefore fails the comparison
        // just as a missing one does.
        for (const auto& [key, value] : j.items())
            if (key == "tag" || key.rfind("tag@", 0) == 0) tags[key] = value;
        EXPECT_EQ(tags, c.tags) << c.type;
    }
}

// Catches generic bases that leave their block unmade or take wrong defaults,
// and decimal defaults converted from the wrong precision.
TEST(AbilityModel, GenericBasesAndUltimateDefaults) {
    const auto melee = QorConstruct<CommonBuffMeleeAbilityChunk>();
    EXPECT_TRUE(melee->lockMovement);
    EXPECT_EQ(melee->stunAdjustment, fix(100));
    EXPECT_TRUE(melee->subMoveSettings.subMoves.empty());
    const auto shooting = QorConstruct<ShootingAbilitySampleBulletChunk>();
    // Two entries show that the bullet block inherited from the generic base was really made with
    // its own defaults, not left blank.
    ASSERT_EQ(shooting->bulletSettings.attackModifySettings.infos.size(), 2u);
    EXPECT_EQ(shooting->bulletSettings.damageSettings.damageType, DamageType::Energy);
    const auto ultimate = QorConstruct<UltimateTransferAbilityChunk>();
    // The raw value counts units of 1/2^32: 0.1 * 4294967296 is 429496729.6, cut to 429496729.
    // Converting from a single-precision 0.1f would give 429496736 instead.
    EXPECT_EQ(ultimate->timeScale.RawValue(), 429496729);
    EXPECT_EQ(ultimate->stunAdjustment, fix(100));
    EXPECT_EQ(ultimate->cameraSlideInTime, fix(-1));
    EXPECT_EQ(ultimate->cameraSlideOutTime, fix(-1));
    EXPECT_EQ(ultimate->earlyWarningSettings.muzzleIndex, 1);
}

// Catches the reset missing a replaceable value's key, or constructors that set it.
TEST(AbilityModel, ReplaceableKeyEmptyOnlyAfterGeneration) {
    // Built by the plain constructor, without QorConstruct, to show that the key has no value
    // until generation resets it.
    const DamageSettings constructed;
    EXPECT_FALSE(constructed.damageValue.key.has_value());
    EXPECT_FALSE(constructed.allyDamageValue.key.has_value());
    const auto made = QorConstruct<UltimateSingleShootAbilityChunk>();
    // A key without a value is not equal to "", so this requires a key that is present and empty.
    EXPECT_EQ(made->bulletSettings.damageSettings.damageValue.key, "");
    EXPECT_EQ(made->bulletSettings.damageSettings.allyDamageValue.key, "");
    // The value-record twin is no resettable value.
    EXPECT_FALSE(made->bulletSettings.damageSettings.damageCombo.furyKeyValue.key.has_value());
    // Calls Reset directly on a changed event: the socket name becomes empty, while the timepoint
    // of 2 has to survive.
    VisualEffectEvent event;
    event.timepoint = fix(2);
    event.Reset();
    EXPECT_EQ(event.socketName, "");
    EXPECT_EQ(event.timepoint, fix(2));
}

// Catches the optional type mark passing into a required block, and the time-line
// rules mis-reported, run twice or not at all.
TEST_F(CheckedTest, RulesAndTheirFieldPaths) {
    struct Case {
        const char* name;
        // A factory instead of a finished chunk, so each chunk is built only when its case runs.
        std::function<std::shared_ptr<QorChunk>()> make;
        std::vector<std::string> want;
    };
    auto melee = [](fix start, fix key, fix finish) {
        // The returned lambda copies the three times, because the parameters are gone by the time
        // the case calls it.
        return [=]() -> std::shared_ptr<QorChunk> {
            auto c = QorConstruct<NamedMeleeChunk>();
            // The graph and the summon's archetype are required references. Assigning both leaves
            // the time line as the only source of entries.
            c->graph.assetGUID = "graph";
            c->subMoveSettings.summonMove.zavuvArchetype.assetGUID = "zavuv";
            auto& t = c->subMoveSettings.firstMove.subMoveTimeline;
            t.startComboTime = start;
            t.comboKeyFrameTime = key;
            t.finishComboTime = finish;
            return c;
        };
    };
    const fix half = fix::Half;
    // The finish time is held against the start and then the key frame, and the number in the text
    // is the bound it missed. With 0.5, 0.8 and 0.6 only the key frame is missed, reported under
    // comboKeyFrameTime. With a finish of 0.4 both are missed, the start first, under
    // finishComboTime. With 2, 0 and 1 only the start is reported: a key frame before the start
    // gives no entry. Equal times pass.
    const std::vector<Case> cases = {
        {"times in order", melee(half, fix(0.8), fix(1)), {}},
        {"equal times", melee(half, half, half), {}},
        {"finish before the key frame",
         melee(half, fix(0.8), fix(0.6)),
         {"subMoveSettings.firstMove.comboKeyFrameTime: The value should no less than 0.8"}},
        {"finish before both",
         melee(half, fix(0.8), fix(0.4)),
         {"subMoveSettings.firstMove.finishComboTime: The value should no less than 0.5",
          "subMoveSettings.firstMove.comboKeyFrameTime: The value should no less than 0.8"}},
        {"finish before the start",
         melee(fix(2), fix(0), fix(1)),
         {"subMoveSettings.firstMove.finishComboTime: The value should no less than 2"}},
        {"required mecha in an optional sub-move",
         [&] {
             // Starts from a chunk with equal times and both references set, so the archetype
             // cleared on the next line is the only thing to report.
             auto c = std::static_pointer_cast<NamedMeleeChunk>(melee(half, half, half)());
             c->subMoveSettings.summonMove.zavuvArchetype.assetGUID.reset();
             return std::shared_ptr<QorChunk>(c);
         },
         {"subMoveSettings.summonMove.zavuvArchetype: Target should be assigned"}},
        {"ultimate without its video",
         [] {
             // The graph is assigned so that the missing video is the single entry left.
             auto c = QorConstruct<FlowUltimateAbilityChunk>();
             c->graph.assetGUID = "graph";
             return std::shared_ptr<QorChunk>(c);
         },
         {"videoSettings.video: Target should be assigned"}},
        {"unassigned graph of a new ability",
         [] { return std::shared_ptr<QorChunk>(QorConstruct<PatternShootingAbilityChunk>()); },
         {"graph: Target should be assigned", "muzzleFlashSettings.visualEffectArchetype: Target should be assigned",
          "bulletSettings.bulletArchetype: Target should be assigned",
          "bulletSettings.damageSettings.damageCombo.furyKeyValue.key: Target should be assigned",
          "bulletSettings.damageSettings.damageCombo.ultimateKeyValue.key: Target should be assigned",
          "bulletSettings.damageSettings.customCombatTextKey: Target should be assigned"}},
        {"new buff",
         [] { return std::shared_ptr<QorChunk>(QorConstruct<AuraBuffChunk>()); },
         {"infoLines: The count should be more than 0", "dataLines: The count should be more than 0"}},
        {"buff with an info line",
         [] {
             // emplace_back returns the new line, so its page name can be set in the same
             // statement. The infoLines entry disappears and the one for dataLines stays.
             auto c = QorConstruct<AuraBuffChunk>();
             c->infoLines.emplace_back(std::string("info")).pageName = "Main";
             return std::shared_ptr<QorChunk>(c);
         },
         {"dataLines: The count should be more than 0"}},
        {"modifier: its rule is not implemented", [] { return QorConstruct<AttachBuffModifierChunk>(); }, {}},
    };
    // Whole lists are compared, so the order of the entries counts and a rule that runs twice
    // fails through its repeated text.
    for (const auto& c : cases) EXPECT_EQ(Entries(c.make()), c.want) << c.name;
}

// Catches a sound reference walked as a block (its name and asset reported
// beside it), one reported where it is optional, and an assigned one reported.
TEST_F(CheckedTest, AnUnassignedSoundIsOneEntry) {
    auto sounds = [&](bool assigned) {
        auto c = QorConstruct<SoundMeleeChunk>();
        if (assigned) c->subMoveSettings.hitMove.hitAudio.assetGUID = "sound";
        std::vector<std::string> out;
        // The chunk leaves other required fields unassigned as well. Keeping only the texts that
        // contain "Audio" removes those, yet would still show an entry for a part of the sound
        // reference.
        for (const auto& e : Entries(c))
            if (e.find("Audio") != std::string::npos) out.push_back(e);
        return out;
    };
    // The section's sound is unassigned in both calls, so a list with just the hitMove entry also
    // shows that the optional one stays silent.
    EXPECT_EQ(sounds(false), std::vector<std::string>{"subMoveSettings.hitMove.hitAudio: Target should be assigned"});
    EXPECT_TRUE(sounds(true).empty());
}

// Catches the shared payloads' constructors drifting from the defaults the
// components' Reset relies on.
TEST(AbilityModel, PayloadDefaults) {
    // The objects here are built by their plain constructors, so the values do not depend on
    // anything QorConstruct adds.
    const SampleBulletSetting bullet;
    EXPECT_TRUE(bullet.affectEnemy);
    EXPECT_FALSE(bullet.affectAlly);
    EXPECT_EQ(bullet.attackModifySettings.maxDistance, fix(100));
    // Has to be an assert, because the next lines index both entries. They span the range from 0
    // to maxDistance, which is 100.
    ASSERT_EQ(bullet.attackModifySettings.infos.size(), 2u);
    EXPECT_EQ(bullet.attackModifySettings.infos[0].distance, fix(0));
    EXPECT_EQ(bullet.attackModifySettings.infos[1].distance, fix(100));
    EXPECT_EQ(bullet.attackModifySettings.infos[1].affectRate, fix(1));
    EXPECT_EQ(bullet.damageSettings.abilityType, DamageAbilityType::Melee);
    const AoeDamageSettings aoe;
    EXPECT_TRUE(aoe.affectEnemy && !aoe.affectAlly && !aoe.affectSelf);
    EXPECT_EQ(aoe.control.hitTimesLimit, 1);
    const LockPointSettings lock;
    ASSERT_EQ(lock.lockPoints.size(), 1u);
    EXPECT_EQ(lock.lockPoints[0].offset, FVector3::zero);
    const MovableAoeSettings movable;
    EXPECT_EQ(movable.duration, fix(1));
    EXPECT_TRUE(movable.affectAxis.x && movable.affectAxis.y && movable.affectAxis.z);
    EXPECT_TRUE(movable.damageAffectFaction.affectEnemy && !movable.damageAffectFaction.affectAlly);
    EXPECT_EQ(movable.layerMask.value, 0);
    // Every camera curve is made, without keys.
    const CameraSlideSettingsChunk slide;
    const CameraSlideChunk push;
    // The addresses are gathered in one list so that a single loop covers the curves of both
    // chunks, from nested blocks as well as the direct member of the push chunk.
    for (const auto* curve :
         {&slide.zoomSettings.pushCurve, &slide.zoomSettings.normalPullCurve, &slide.zoomSettings.interruptPullCurve,
          &slide.xOffsetSettings.slideAwayCurve, &slide.zOffsetSettings.slideBackCurve,
          &slide.rotateSettings.ySettings.enterCurve, &slide.rotateSettings.zSettings.exitCurve, &push.proportionCurve})
        EXPECT_TRUE(curve->keys().empty());
    const BeamBlastStateConfig beam;
    EXPECT_TRUE(beam.haveNextState);
    EXPECT_EQ(static_cast<int>(beam.nextState), 0);
    const ZavuvSummonSubMove summon;
    // The duration and the health factor are stored as text and compared with strings, while the
    // spark factor below is a fixed-point number.
    EXPECT_EQ(summon.maximumDuration, "10");
    EXPECT_EQ(summon.attributeTransitFactorConfig.healthPointFactor, "1");
    EXPECT_EQ(summon.attributeTransitFactorConfig.sparkDamageRateFactor, fix(1));
    const ZavuvSummonSettings settings;
    EXPECT_FALSE(settings.initialBuffChunk.has_value());
    const OverTimeBuffChunk overTime;
    EXPECT_EQ(overTime.interval, fix(-1));
    EXPECT_EQ(overTime.tipType, -1);
}

// Catches a malformed sub-move field read silently or reported without its path.
TEST(AbilityModel, WrongKindInASubMoveNamesItsPath) {
    QorDefTypeRegistry registry;
    QorRegisterAbilityDefTypes(registry);
    // The process id keeps test processes that run at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("ability_model_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Vexa");
    const auto* type = registry.Find("CommonBuffMeleeAbilityChunk");
    nlohmann::json chunk = type->toJson(*type->construct());
    // A new chunk has no sub-moves, so one is put in to give the wrong value an element to sit in.
    // It becomes the "[0]" of the expected path.
    chunk["subMoveSettings"]["subMoves"] = nlohmann::json::array({Made<CommonSubMove>()});
    // The field holds a boolean, as the good file below shows, so a string is the wrong kind for
    // it.
    chunk["subMoveSettings"]["subMoves"][0]["turnToTarget"] = "yes";
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the loader reads the directory.
    std::ofstream(dir / "Vexa/Bad.json") << nlohmann::json{
        {"guid", "g1"}, {"type", type->schemaName}, {"chunk", chunk}};
    // Only this value and the guid differ between the two files, which ties the failure to
    // turnToTarget and not to something else in the chunk.
    chunk["subMoveSettings"]["subMoves"][0]["turnToTarget"] = true;
    std::ofstream(dir / "Vexa/Good.json")
        << nlohmann::json{{"guid", "g2"}, {"type", type->schemaName}, {"chunk", chunk}};
    const QorDefStore store = QorLoadDefStore(dir, registry);
    // Removed before the asserts, because a failing assert leaves the test at once and would leave
    // the directory behind.
    std::filesystem::remove_all(dir);
    // An assert, since the next line reads the first element.
    ASSERT_EQ(store.unreadable.size(), 1u);
    EXPECT_NE(store.unreadable[0].message.find("subMoveSettings.subMoves[0].turnToTarget"), std::string::npos)
        << store.unreadable[0].message;
    // One bad file must not keep its neighbour from loading.
    EXPECT_EQ(store.files.size(), 1u);
}

}  // namespace
}  // namespace qor
