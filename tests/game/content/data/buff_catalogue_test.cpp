/*
 * Checks the mecha and roguelike buff definition types: golden JSON, round trips, checker rules,
 * raw fixed-point defaults, tags, menu paths and which blocks start out created. Most lookups and
 * checker runs go through one shared registry that holds both groups, while the golden and count
 * tests register a group on its own. Rule tests build a chunk, run the checker on it and reduce
 * the entries to field paths, so their order can be compared as a plain list of names. Tests of
 * tags, null lists and flags read the JSON form, where an absent key, a null and an empty list
 * stay distinct.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue_support.h"
#include "data/defs/def_checker.h"
#include "data/defs/def_store.h"
#include "data/defs/def_type_registry.h"
#include "game/content/data/roguelike_buffs.h"
#include "game/content/data/zavuv_buffs.h"

namespace qor {
namespace {

using Register = void (*)(QorDefTypeRegistry&);

// Built on the first call and then shared, so the entries that Entry() returns by reference stay
// valid for the whole run.
const QorDefTypeRegistry& Buffs() {
    static const QorDefTypeRegistry registry = [] {
        QorDefTypeRegistry r;
        QorRegisterZavuvBuffDefTypes(r);
        QorRegisterRoguelikeBuffDefTypes(r);
        return r;
    }();
    return registry;
}

// A misspelt name in a test table throws with that name, which gtest reports as a failure of the
// one test, instead of dereferencing null.
const QorDefTypeEntry& Entry(const std::string& name) {
    const auto* e = Buffs().Find(name);
    if (!e) throw std::runtime_error(name + " is not registered");
    return *e;
}

// Takes the type at compile time, so it also serves blocks for which the registry has no entry to
// look up by name.
template <class T>
nlohmann::json Made() {
    return QorValueToJson(*QorConstruct<T>());
}

using test::Registered;

void ExpectGolden(const std::string& file, const nlohmann::json& made) { test::ExpectCatalogueGolden(file, made); }

// The checker's entries for one chunk.
std::vector<std::string> Entries(std::shared_ptr<QorChunk> chunk) {
    return test::CheckerEntries(Buffs(), std::move(chunk), "Assets/Vexa/Buffs/Case.asset");
}
// Only the entries of the buff rules: the record lines and the values.
std::vector<std::string> RuleEntries(std::shared_ptr<QorChunk> chunk) {
    // Picks entries by their message text, in the checker's order. An unassigned reference has
    // another message and is dropped. "infoLines: The count should be more than 0" is kept as
    // "infoLines"; the full wording is tested separately in ValueRulesAfterTheLinesInTheirOrder.
    std::vector<std::string> out;
    for (const auto& e : Entries(std::move(chunk)))
        if (e.find("should be more than") != std::string::npos || e.find("no less than") != std::string::npos)
            out.push_back(e.substr(0, e.find(':')));
    return out;
}

// Every type as `qor defs new` makes it, and the blocks the types hold.
TEST(BuffCatalogue, NewDefinitionsMatchTheGoldenFiles) {
    nlohmann::json zavuv = Registered(&QorRegisterZavuvBuffDefTypes);
    // Blocks go in by hand, those nested in a chunk under "Outer.Inner". The key has to match the
    // golden file's, and one equal to a registered name would overwrite that type's entry.
    zavuv["AutoShootingSettings"] = Made<AutoShootingSettings>();
    zavuv["AutoShootingCircularSectorArea"] = Made<AutoShootingCircularSectorArea>();
    zavuv["OverloadDamageBuffChunk.MobTypeGroup"] = Made<OverloadDamageBuffChunk::MobTypeGroup>();
    zavuv["DefenderElectricShockBulletSetting"] = Made<DefenderElectricShockBulletSetting>();
    ExpectGolden("zavuv_buffs.json", zavuv);
    nlohmann::json roguelike = Registered(&QorRegisterRoguelikeBuffDefTypes);
    roguelike["Zavuv_Damage_CreateAlly_RoguelikeBuffChunk.AllySettings"] =
        Made<Zavuv_Damage_CreateAlly_RoguelikeBuffChunk::AllySettings>();
    ExpectGolden("roguelike_buffs.json", roguelike);
}

// Catches a table that misses or repeats a type, and a type whose walks
// disagree: its file form read back and packed must give what it gave, and its
// check must run to the end with the record-line rule in it (one type has none).
TEST(BuffCatalogue, EveryTypeCountedRoundTripsAndKeepsTheLineRule) {
    struct Part {
        Register reg;
        std::size_t types;
    };
    for (const Part& part : {Part{&QorRegisterZavuvBuffDefTypes, 77}, Part{&QorRegisterRoguelikeBuffDefTypes, 61}}) {
        // A fresh registry for each part, so that 77 and 61 are counted apart. The checker run
        // below still uses Buffs(), which holds both groups.
        QorDefTypeRegistry registry;
        part.reg(registry);
        EXPECT_EQ(registry.All().size(), part.types);
        for (const auto* type : registry.All()) {
            const std::string name(type->schemaName);
            const auto made = type->construct();
            test::ExpectRoundTrip(*type, made);
            const auto lines = RuleEntries(std::dynamic_pointer_cast<QorChunk>(made));
            // A new definition starts with both line lists empty, so both are reported, in this
            // order. The comparison is exact: a type whose own default broke a value rule would
            // add a third name and fail.
            const auto want = name == "BulletPenetrateBuffChunk" ? std::vector<std::string>{}
                                                                 : std::vector<std::string>{"infoLines", "dataLines"};
            EXPECT_EQ(lines, want) << name;
        }
    }
}

// Catches a value rule missing, run before the record lines, out of its order,
// or failing on 0.
TEST(BuffCatalogue, ValueRulesAfterTheLinesInTheirOrder) {
    // make puts the same value into the listed fields, and in some cases into others too; fields
    // lists those that must be reported, in the order of the rules.
    struct Case {
        std::function<std::shared_ptr<QorChunk>(fix)> make;
        std::vector<std::string> fields;
    };
    const std::vector<Case> cases = {
        {[](fix v) {
             auto c = QorConstruct<Assault_Base_RoguelikeBuff>();
             c->baseDamage = c->attackAmplifierFactor = v;
             return c;
         },
         {"baseDamage", "attackAmplifierFactor"}},
        {[](fix v) {
             auto c = QorConstruct<Assault_Advance_FallingGoose_RoguelikeBuff>();
             // baseSecondaryExplodeOdds gets the value as well but is absent from the expected
             // list: a negative one must bring no entry.
             c->strengthFactor = c->secondaryExplodeDuration = c->baseSecondaryExplodeOdds = v;
             return c;
         },
         {"strengthFactor", "secondaryExplodeDuration"}},
        {[](fix v) {
             auto c = QorConstruct<Assault_Advance_GeneralAttack_RoguelikeSubBuff>();
             c->increaseStrengthFactor = v;
             return c;
         },
         {"increaseStrengthFactor"}},
        {[](fix v) {
             auto c = QorConstruct<Assault_Advance_GhostlyShadows_RoguelikeBuff>();
             c->buffDuration = v;
             return c;
         },
         {"buffDuration"}},
        {[](fix v) {
             auto c = QorConstruct<Assault_Advance_GhostlyShadows_RoguelikeSubBuff>();
             // The expected order is that of the rule, which names increaseStrengthFactor first,
             // and not the order of this assignment.
             c->baseAttackIncreaseValue = c->increaseStrengthFactor = v;
             return c;
         },
         {"increaseStrengthFactor", "baseAttackIncreaseValue"}},
        {[](fix v) {
             auto c = QorConstruct<Assault_Advance_QuickSwitchIn_RoguelikeBuff>();
             c->baseReduceCooldownTime = c->strengthFactor = c->minCooldownTime = v;
             return c;
         },
         {"baseReduceCooldownTime", "strengthFactor", "minCooldownTime"}},
        {[](fix v) {
             auto c = QorConstruct<AndreaSpiritBuffChunk>();
             // affectInterval is set along with the others to show that a negative interval goes
             // unreported.
             c->recoverRate = c->shieldConvertRate = c->shieldDuration = c->affectInterval = v;
             return c;
         },
         {"recoverRate", "shieldConvertRate", "shieldDuration"}},
    };
    const std::vector<std::string> lines = {"infoLines", "dataLines"};
    for (const auto& c : cases) {
        std::vector<std::string> want = lines;
        want.insert(want.end(), c.fields.begin(), c.fields.end());
        // With -1 the first case must give infoLines, dataLines, baseDamage,
        // attackAmplifierFactor; with 0 just the two line entries, because the limit is "no less
        // than 0". The lists stay empty in both runs, so their entries come first each time.
        EXPECT_EQ(RuleEntries(c.make(-fix::One)), want) << c.fields[0];
        EXPECT_EQ(RuleEntries(c.make(fix::Zero)), lines) << c.fields[0];
    }
    // RuleEntries cuts the message off, so the full text is tested here, once for a count and once
    // for a value. A count of 1 also catches a rule that runs twice.
    const auto entries = Entries(QorConstruct<AndreaSpiritBuffChunk>());
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "infoLines: The count should be more than 0"), 1);
    auto negative = QorConstruct<Assault_Advance_GhostlyShadows_RoguelikeBuff>();
    negative->buffDuration = -fix::One;
    const auto all = Entries(negative);
    EXPECT_EQ(std::count(all.begin(), all.end(), "buffDuration: The value should no less than 0"), 1);
}

// Catches a decimal default converted from the wrong precision: the doubles
// 0.05 and 0.7 lie just below, the single 0.1 just above, 0.25 is exact.
TEST(BuffCatalogue, DecimalDefaultsByRawValue) {
    const ParalyzeMultAddBuffChunk paralyze;
    const SabreEnergyIntakeBuff intake;
    const KnellTTA5BurstSteelSpearKnockOutBuffChunk knock;
    struct Case {
        const char* field;
        fix got;
        // Needs 64 bits: 3006477107 is already above the largest 32-bit signed integer,
        // 2147483647.
        std::int64_t raw;
    };
    // A raw value is the number times 2^32 with the rest cut off, so 0.25 is 1 << 30. As a double,
    // 0.05 gives 214748364.8 and so 214748364; as a single it would give 214748368. The single 0.1
    // gives exactly 429496736, where the double would give 429496729. The last digits therefore
    // show which precision was used.
    const Case cases[] = {
        {"ParalyzeMultAddBuffChunk.add", paralyze.add, 214748364},
        {"ParalyzeMultAddBuffChunk.limit", paralyze.limit, std::int64_t{1} << 30},
        {"SabreEnergyIntakeBuff.healthLine", intake.healthLine, 3006477107},
        {"SabreEnergyIntakeBuff.furyRateAddition", intake.furyRateAddition, std::int64_t{1} << 30},
        {"KnellTTA5BurstSteelSpearKnockOutBuffChunk.interval", knock.interval, 429496736},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got.RawValue(), c.raw) << c.field;
}

// The tag keys of a new definition of the type: stored key -> value.
nlohmann::json Tags(const std::string& type) {
    // Starts as an object, because a default json is null and would not compare equal to an empty
    // set of tags.
    nlohmann::json tags = nlohmann::json::object();
    const auto& e = Entry(type);
    const nlohmann::json j = e.toJson(*e.construct());
    // The plain "tag" is the one nearest the type itself. A tag it hides is stored as "tag@" plus
    // the name of the level that declares it, so both forms have to be collected.
    for (const auto& [key, value] : j.items())
        if (key == "tag" || key.rfind("tag@", 0) == 0) tags[key] = value;
    return tags;
}

// Catches a level tagged that declares none, a tag lost behind another level's,
// and the irregular tags taken from the rule.
TEST(BuffCatalogue, OneTagPerDeclaringLevel) {
    struct Case {
        std::string type;
        nlohmann::json tags;
    };
    // Many tags are the type's name without "Chunk", as TarethurSpiritBuffChunk gives
    // TarethurSpiritBuff, but not all: AoeDamageOverTimeBuffChunk has "ZavuvBuff" at its end and
    // ModifyAttributeOnZavuvTypeBuffChunk keeps its full name. Tags are therefore spelt out here
    // and not computed.
    const std::vector<Case> cases = {
        {"RavezeFadeoutModeBuffChunk",
         {{"tag", "RavezeFadeoutModeBuff"},
          {"tag@ModifierBuffChunk", "ModifyAttributeZavuvBuff"},
          {"tag@BuffChunk", ""}}},
        {"AoeDamageOverTimeBuffChunk", {{"tag", "AoeDamageOverTimeZavuvBuff"}, {"tag@BuffChunk", ""}}},
        {"AutoShootingBuffChunk", {{"tag", "AutoShootingZavuvBuff"}, {"tag@BuffChunk", ""}}},
        {"DamageOverTimeBuffChunk", {{"tag", "DamageOverTimeZavuvBuff"}, {"tag@BuffChunk", ""}}},
        {"MissleSupportBuffChunk", {{"tag", "MissleSupportZavuvBuff"}, {"tag@BuffChunk", ""}}},
        {"RecoverOverTimeBuffChunk", {{"tag", "RecoverOverTimeZavuvBuff"}, {"tag@BuffChunk", ""}}},
        {"ModifyAttribByCurveBuffChunk", {{"tag", "ModifyAttributeByCurveBuff"}, {"tag@BuffChunk", ""}}},
        {"ModifyAttributeOnZavuvTypeBuffChunk",
         {{"tag", "ModifyAttributeOnZavuvTypeBuffChunk"}, {"tag@BuffChunk", ""}}},
        {"BurningBuff_FenrirChunk", {{"tag", "BurningBuff_Fenrir"}, {"tag@BuffChunk", ""}}},
        {"SabreEnergyCycleBuff", {{"tag", "SabreEnergyCycleBuff"}, {"tag@BuffChunk", ""}}},
        {"TyphoonHTBreakoutAuraBuff",
         {{"tag", "TyphoonHTBreakoutAuraBuff"}, {"tag@AuraBuffChunk", "AuraBuff"}, {"tag@BuffChunk", ""}}},
        {"EnergyAbility_Faith_GalahadBuffChunk", {{"tag", "EnergyAbility_Faith_GalahadBuff"}, {"tag@BuffChunk", ""}}},
        {"AbilityTag_CreateBuff_RoguelikeBuffChunk",
         {{"tag", "AbilityTag_RoguelikeBuff"},
          {"tag@ModifierBuffChunk", "ModifyAttributeZavuvBuff"},
          {"tag@BuffChunk", ""}}},
        {"Zavuv_Ability_AttackIncrease_RoguelikeBuffChunk",
         {{"tag", "Zavuv_Ability_AttackIncrease_RoguelikeBuff"},
          {"tag@Zavuv_RoguelikeBuffChunk", "Zavuv_RoguelikeBuff"},
          {"tag@ModifierBuffChunk", "ModifyAttributeZavuvBuff"},
          {"tag@BuffChunk", ""}}},
        {"Assault_Advance_QuickSwitchIn_RoguelikeBuff",
         {{"tag", "Assault_Advance_QuickSwitchIn_RoguelikeBuff"},
          {"tag@RoguelikeBuffSkillGenreBaseChunk", "RoguelikeBuffSkillGenreBaseChunk"},
          {"tag@ModifierBuffChunk", "ModifyAttributeZavuvBuff"},
          {"tag@BuffChunk", ""}}},
        {"TarethurSpiritBuffChunk", {{"tag", "TarethurSpiritBuff"}, {"tag@BuffChunk", ""}}},
        {"PilotTraitBeHitBuff",
         {{"tag", "PilotTraitBeHitBuff"},
          {"tag@ModifierBuffChunk", "ModifyAttributeZavuvBuff"},
          {"tag@BuffChunk", ""}}},
    };
    // Compares whole objects, so a surplus tag fails just as a missing one does. The order in
    // which a case lists its keys has no effect, as nlohmann::json keeps object keys sorted.
    for (const auto& c : cases) EXPECT_EQ(Tags(c.type), c.tags) << c.type;
}

// Catches a menu path built from the wrong name, the sub-buff filed beside
// its namesake, a base offered for creation, and the assault genre's tags
// hidden from designers (or another type's shown).
TEST(BuffCatalogue, MenusAndShownTags) {
    struct Case {
        const char* type;
        const char* category;
    };
    // The paths follow no single pattern: AndreaSpiritBuff drops "Chunk" where SafeGaurdBuffChunk
    // keeps it, and the GeneralAttack sub-buff sits under GhostlyShadows. An empty path stands for
    // a type without a create menu.
    const Case cases[] = {
        {"AndreaSpiritBuffChunk", "Buff/SpiritAbilityBuffs/AndreaSpiritBuff"},
        {"SafeGaurdBuffChunk", "Buff/SpiritAbilityBuffs/SafeGaurdBuffChunk"},
        {"TarethurSpiritBuffChunk", "Buff/SpiritAbilityBuffs/TarethurSpiritBuff"},
        {"Assault_Advance_GeneralAttack_RoguelikeSubBuff", "Buff/RoguelikeBuff/Assault_Advance_GhostlyShadows"},
        {"Assault_Advance_GeneralAttack_RoguelikeBuff", "Buff/RoguelikeBuff/Assault_Advance_GeneralAttack"},
        {"RoguelikeBuffBaseChunk", "Buff/RoguelikeBuff"},
        {"AbilityTag_RoguelikeBuffChunk", ""},
        {"Zavuv_Ability_RoguelikeBuffChunk", ""},
        {"PilotTraitScrapeHitBuff", "Buff/PilotTraitBuff"},
        {"ChipGroupEffectBuffChunk", "Buff/ScienceTree/ChipGroupEffectBuff"},
        {"OverloadDamageBuffChunk", "Buffs"},
        {"KnightSelfExplodeBuff", "Buff/Knight/KnightSelfExplodeBuff"},
        {"FlowBuffChunk", "Vexa/Buff"},
    };
    for (const auto& c : cases) {
        const auto& e = Entry(c.type);
        EXPECT_EQ(e.marks.category, c.category) << c.type;
        // *c.category is the first character, which is 0 for an empty string. A type without a
        // menu path must then have no game name either, and one with a path must belong to "Vexa".
        EXPECT_EQ(e.marks.gameName, *c.category ? "Vexa" : "") << c.type;
    }
    // A name is added for each matching field, so a type showing two tag fields would appear twice
    // and fail. The order is that of All(), which the expected list has to follow.
    std::vector<std::string> shown;
    for (const auto* type : Buffs().All())
        for (const auto& f : type->table->fields)
            if (f.name == "tag" && f.marks->developerMode == QorDeveloperMode::Designer)
                shown.emplace_back(type->schemaName);
    EXPECT_EQ(shown,
              (std::vector<std::string>{
                  "Assault_Advance_FallingGoose_RoguelikeBuff", "Assault_Advance_GeneralAttack_RoguelikeBuff",
                  "Assault_Advance_GeneralAttack_RoguelikeSubBuff", "Assault_Advance_GhostlyShadows_RoguelikeBuff",
                  "Assault_Advance_GhostlyShadows_RoguelikeSubBuff", "Assault_Advance_QuickSwitchIn_RoguelikeBuff",
                  "Assault_Base_RoguelikeBuff"}));
}

// Catches a null list created (or a created one left null), an ally factor
// that is not 1, and the aura's flags refused in combination.
TEST(BuffCatalogue, CreatedBlocksAndFlags) {
    for (const char* type :
         {"AcharyaSpiritBuffChunk", "CaciliavonSteinerSpiritBuffChunk", "LeThiNguyetLanSpiritBuffChunk",
          "TagwanibisanSpiritBuffChunk", "TarethurSpiritBuffChunk", "VienoSpiritBuffChunk"}) {
        const auto& e = Entry(type);
        // at() throws when the key is absent, so a lost buffList fails the test instead of passing
        // for null.
        EXPECT_TRUE(e.toJson(*e.construct()).at("buffList").is_null()) << type;
    }
    // The counterpart of the lists above: this one is created with the definition, so it is an
    // empty array and not null.
    EXPECT_EQ(Made<Other_OneZavuv_Buffs_RoguelikeBuffChunk>().at("buffs"), nlohmann::json::array());
    const auto ally = QorConstruct<Zavuv_Damage_CreateAlly_RoguelikeBuffChunk>();
    // The settings block itself exists in a new definition, yet the buff reference inside it is
    // still without a value.
    EXPECT_FALSE(ally->allySettings.initialBuffChunk.has_value());
    int factors = 0;
    // Walks the config by its field table, so a factor added later is tested as well. The count
    // proves that the walk met the 14 factors, since a table with no fields would pass the loop
    // unnoticed.
    QorForEachField<Zavuv_Damage_CreateAlly_RoguelikeBuffChunk::AttributeTransitFactorConfig>(
        ally->allySettings.attributeTransitFactorConfig, [&](const auto& f, const fix& v) {
            EXPECT_EQ(v, fix::One) << f.name;
            ++factors;
        });
    EXPECT_EQ(factors, 14);
    // A second type with ally settings, tested on one factor, so that the default of 1 is not
    // taken as belonging to the first type alone.
    EXPECT_EQ(QorConstruct<EnergyAbility_DragonFly_ForestRangerBuffChunk>()
                  ->allySettings.attributeTransitFactorConfig.damageRateFactor,
              fix::One);

    const auto& aura = Entry("AttachBuffAuraBuffChunk");
    auto chunk = aura.construct();
    nlohmann::json j = aura.toJson(*chunk);
    // A single flag is written by its name. The combination below has the value 5 and is written
    // as that number.
    EXPECT_EQ(j.at("type"), "AttachBuffToAlly");
    // The cast turns the combined flags into a plain integer, the form in which the reader has to
    // accept a combination that is no single enumerator.
    j["type"] =
        static_cast<int>(AttachBuffAuraBuffChunkType::AttachBuffToAlly | AttachBuffAuraBuffChunkType::AttachBuffToSelf);
    // Reads into the chunk made above, whose type was AttachBuffToAlly, so the 5 tested next can
    // only come from the JSON.
    aura.fromJson(j, *chunk, "aura");
    EXPECT_EQ(static_cast<int>(dynamic_cast<AttachBuffAuraBuffChunk&>(*chunk).type), 5);
    EXPECT_EQ(aura.toJson(*chunk).at("type"), 5);
}

// Catches the optional type mark silencing the required field, or the other
// fields reported although the type is optional.
TEST(BuffCatalogue, RepairRobotRequiresOnlyItsBuff) {
    auto robot = QorConstruct<RepairRobotRepairBuff>();
    std::vector<std::string> unassigned;
    for (const auto& e : Entries(robot))
        if (e.find("Target should be assigned") != std::string::npos) unassigned.push_back(e);
    // The whole list is compared: one entry more would mean that an optional field is reported, an
    // empty list that the required buff is not.
    EXPECT_EQ(unassigned, std::vector<std::string>{"additiveBuff: Target should be assigned"});
    // The text need not look like a GUID for the entry to go away. Entries() takes its shared
    // pointer by value, so robot is still held here and can be changed between the two runs.
    robot->additiveBuff.assetGUID = "repair";
    for (const auto& e : Entries(robot)) EXPECT_EQ(e.find("additiveBuff"), std::string::npos) << e;
}

}  // namespace
}  // namespace qor
