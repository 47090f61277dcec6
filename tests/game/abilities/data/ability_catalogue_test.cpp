/*
 * Pins down what newly constructed ability chunks look like: their default values, tags, menu
 * marks, field order, stored JSON and checker messages. Registration functions fill a
 * QorDefTypeRegistry, whose entries construct a type and turn it into JSON or packed form. The
 * first tests walk whole catalogues against golden files and expected counts, and later ones
 * construct single types by name and compare the defaults that are easy to get wrong. Checks on
 * one chunk go through a throwaway QorDefStore and the static QorDefChecker, which must be cleared
 * after use because the same file path is used again for the next chunk.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "data/defs/def_checker.h"
#include "data/defs/def_store.h"
#include "data/defs/def_type_registry.h"
#include "game/abilities/data/ability_def_types.h"
#include "game/abilities/data/catalogue/alpha/arash.h"
#include "game/abilities/data/catalogue/alpha/arc_light.h"
#include "game/abilities/data/catalogue/cuirassier.h"
#include "game/abilities/data/catalogue/fenrir.h"
#include "game/abilities/data/catalogue/geier.h"
#include "game/abilities/data/catalogue/goliad.h"
#include "game/abilities/data/catalogue/halberd_ii.h"
#include "game/abilities/data/catalogue/jinroga.h"
#include "game/abilities/data/catalogue/knell_tta5.h"
#include "game/abilities/data/catalogue/knight.h"
#include "game/abilities/data/catalogue/matsumoto.h"
#include "game/abilities/data/catalogue/mine_excavator_v2.h"
#include "game/abilities/data/catalogue/night_bride/night_bride.h"
#include "game/abilities/data/catalogue/night_bride/round_hammer.h"
#include "game/abilities/data/catalogue/night_bride/round_hammer_particle.h"
#include "game/abilities/data/catalogue/raveze.h"
#include "game/abilities/data/catalogue/round_hammer_ii.h"
#include "game/abilities/data/catalogue/sabre.h"
#include "game/abilities/data/catalogue/shepherd_type_a/shepherd_type_a.h"
#include "game/abilities/data/catalogue/shepherd_type_a/shepherd_type_b.h"
#include "game/abilities/data/catalogue/shepherd_type_a/siren.h"
#include "game/abilities/data/catalogue/shepherd_type_a/thunder_bolt_experiment.h"
#include "game/abilities/data/catalogue/thunderbolt_smbs/typhoon.h"
#include "game/abilities/data/catalogue/thunderbolt_smbs/typhoon_ht.h"
#include "game/abilities/data/catalogue/vadi.h"

namespace qor {
namespace {

using Register = void (*)(QorDefTypeRegistry&);

// One row per registration table, so a loop over the rows can fill a fresh registry from one table
// or a shared registry from all of them.
struct Catalogue {
    // File name inside GoldenDir(). The count and round-trip test also prints it to say which
    // table failed.
    const char* golden;
    Register reg;
    // Exact size of a registry that was empty before reg ran. Adding or removing a registered type
    // means changing this number along with the golden file.
    std::size_t types;
};
// One registration table per catalogue, with the number of chunk types its mechas declare.
const std::vector<Catalogue>& Catalogues() {
    // The order of the rows matters: the golden test picks files by position, from [1] for the
    // Cuirassier file to [6] for the Thunderbolt SMBS file. A row inserted in the middle would
    // compare one catalogue's types with another's file.
    static const std::vector<Catalogue> all = {
        {"ability_catalogue_alpha.json", &QorRegisterAbilityCatalogueAlphaDefTypes, 53},
        {"catalogue_cuirassier.json", &QorRegisterAbilityCatalogueCuirassierDefTypes, 66},
        {"catalogue_halberd_ii.json", &QorRegisterAbilityCatalogueHalberdIIDefTypes, 50},
        {"catalogue_knell_tta5.json", &QorRegisterAbilityCatalogueKnellTTA5DefTypes, 40},
        {"catalogue_night_bride.json", &QorRegisterAbilityCatalogueNightBrideDefTypes, 30},
        {"catalogue_shepherd_type_a.json", &QorRegisterAbilityCatalogueShepherdTypeADefTypes, 42},
        {"catalogue_thunderbolt_smbs.json", &QorRegisterAbilityCatalogueThunderboltSMBSDefTypes, 47},
    };
    return all;
}

// QOR_SOURCE_DIR is set by the build and leads into the source tree, so rewriting the golden files
// changes the committed ones in place, not copies in a build directory.
std::filesystem::path GoldenDir() { return std::filesystem::path(QOR_SOURCE_DIR) / "tests/game/abilities/data/golden"; }

// Gives the default JSON of a type known at compile time without a registry. It serves types that
// the table under test does not register, and blocks that are only parts of a chunk.
template <class T>
nlohmann::json Made() {
    return QorValueToJson(*QorConstruct<T>());
}

// Every type as `qor defs new` makes it, against the committed file
// (QOR_WRITE_GOLDEN=1 rewrites it).
void ExpectGolden(const std::string& file, const nlohmann::json& made) {
    const auto path = GoldenDir() / file;
    // Only the presence of the variable counts. Set to 0 or to an empty text it still rewrites the
    // files, because getenv returns null only when the variable is unset.
    if (std::getenv("QOR_WRITE_GOLDEN")) {
        // The JSON library keeps object keys sorted, so the file does not depend on the order of
        // registration, and one space of indentation puts values on their own lines for readable
        // diffs. The early return means that a rewriting run compares nothing.
        std::ofstream(path) << made.dump(1) << "\n";
        return;
    }
    std::ifstream in(path);
    // A fatal assertion leaves only this helper. The calling test goes on to its next catalogue,
    // so one missing file does not hide differences in the others.
    ASSERT_TRUE(in) << path;
    const nlohmann::json want = nlohmann::json::parse(in);
    // Comparing type by type makes a failure name the type that changed instead of printing two
    // whole catalogues.
    for (const auto& [name, value] : made.items()) {
        ASSERT_TRUE(want.contains(name)) << file << ": " << name << " is new";
        EXPECT_EQ(value, want.at(name)) << file << ": " << name;
    }
    // The loop sees only names that were made, so a name left over in the file shows up here. With
    // A and B made and A, B and C in the file, the loop passes and the sizes 2 and 3 differ.
    EXPECT_EQ(made.size(), want.size()) << file;
}

// Builds the same shape as a golden file: an object from schema name to the JSON of a new
// definition. The registry is local, so the result holds the types of this one table only.
nlohmann::json Registered(Register reg) {
    QorDefTypeRegistry registry;
    reg(registry);
    // Starting from an explicit object makes an empty table come out as {} and not as null.
    nlohmann::json all = nlohmann::json::object();
    // Two entries with the same schema name would collapse into one key here, so this map cannot
    // reveal a repeated type. The comparison of registry.All().size() with the expected count does
    // that.
    for (const auto* e : registry.All()) all[std::string(e->schemaName)] = e->toJson(*e->construct());
    return all;
}

// Throws for an unknown name, so a misspelt or unregistered type fails the test with its name
// instead of through a null pointer. Callers keep the registry in scope for as long as they use
// the returned entry.
const QorDefTypeEntry& Entry(const QorDefTypeRegistry& registry, const std::string& name) {
    const auto* e = registry.Find(name);
    if (!e) throw std::runtime_error(name + " is not registered");
    return *e;
}

// The tag keys of a new definition of the type: stored key -> value.
nlohmann::json Tags(const QorDefTypeEntry& type) {
    nlohmann::json tags = nlohmann::json::object();
    // The JSON needs a name of its own: items() only refers to the object it is called on, and a
    // temporary would be gone before the loop body runs.
    const nlohmann::json j = type.toJson(*type.construct());
    // The rfind call with position 0 tests for a prefix. "tag" and "tag@AbilityChunk" are kept,
    // while a key that merely contains "tag@" further in, or that starts with "tag" and goes on
    // differently, is left out.
    for (const auto& [key, value] : j.items())
        if (key == "tag" || key.rfind("tag@", 0) == 0) tags[key] = value;
    return tags;
}

// The checker's entries for one new chunk.
std::vector<std::string> Entries(const QorDefTypeRegistry& registry, std::shared_ptr<QorChunk> chunk) {
    // The store is new for each call and holds a single file, so the entries returned can only
    // concern the given chunk. The registry is stored by pointer and must outlive the call.
    QorDefStore store;
    store.registry = &registry;
    auto file = std::make_shared<QorChunkFile>();
    file->chunk = std::move(chunk);
    // The path is only a key, and nothing is read from disk. It must match the path given to
    // GetChunkDetail below.
    store.files["Assets/Vexa/Abilities/Case.asset"] = file;
    const auto d = QorDefChecker::GetChunkDetail(store, "Assets/Vexa/Abilities/Case.asset");
    // The checker is static and the next call asks about the same path with another chunk, so its
    // state is dropped here. The detail is read after this, so it has to stay valid across Clear.
    QorDefChecker::Clear();
    // No detail at all gives the same empty list as a chunk without complaints. An expectation
    // that some entry is absent therefore needs a companion that proves entries do arrive.
    return d ? d->errorTexts : std::vector<std::string>{};
}

// Compares the stored defaults of all seven catalogues. Where a golden file also covers types that
// its table does not register, they are added to the JSON by hand before the comparison.
TEST(AbilityCatalogue, NewDefinitionsMatchTheGoldenFiles) {
    ExpectGolden("ability_catalogue_alpha.json", Registered(&QorRegisterAbilityCatalogueAlphaDefTypes));
    nlohmann::json cuirassier = Registered(&QorRegisterAbilityCatalogueCuirassierDefTypes);
    // Declared ahead of their own mechas' tables for the types here that hold them.
    cuirassier["ShepherdShieldSettings"] = Made<ShepherdShieldSettings>();
    // The key is typed by hand here, whereas Registered() takes it from the schema name. It must
    // be spelled as in the golden file, or the type is reported as new.
    cuirassier["MeleeAbilityChunk_BusterGunDartle_Siren"] = Made<MeleeAbilityChunk_BusterGunDartle_Siren>();
    cuirassier["MeleeAbilityChunk_BeamBlade_ThunderBolt"] = Made<MeleeAbilityChunk_BeamBlade_ThunderBolt>();
    cuirassier["KnightKingFormStartMove"] = Made<KnightKingFormStartMove>();
    ExpectGolden(Catalogues()[1].golden, cuirassier);
    nlohmann::json halberd = Registered(&QorRegisterAbilityCatalogueHalberdIIDefTypes);
    // Adding this by hand puts the event into the golden comparison without changing the expected
    // count of 50, which looks at the registry alone.
    halberd["LoadAmmoEvent"] = Made<LoadAmmoEvent>();
    ExpectGolden(Catalogues()[2].golden, halberd);
    nlohmann::json knell = Registered(&QorRegisterAbilityCatalogueKnellTTA5DefTypes);
    knell["ParrySettings"] = Made<ParrySettings>();
    knell["ReadValueRecoverySettings"] = Made<ReadValueRecoverySettings>();
    ExpectGolden(Catalogues()[3].golden, knell);
    ExpectGolden(Catalogues()[4].golden, Registered(&QorRegisterAbilityCatalogueNightBrideDefTypes));
    ExpectGolden(Catalogues()[5].golden, Registered(&QorRegisterAbilityCatalogueShepherdTypeADefTypes));
    ExpectGolden(Catalogues()[6].golden, Registered(&QorRegisterAbilityCatalogueThunderboltSMBSDefTypes));
}

// Catches a table that misses or repeats a type, and a type whose walks
// disagree: its file form read back and packed must give what it gave, and its
// check must run to the end.
TEST(AbilityCatalogue, EveryTypeCountedRoundTripsAndChecks) {
    for (const auto& c : Catalogues()) {
        // A fresh registry per catalogue keeps the count to this table's own types. With a shared
        // one the second catalogue would already start at 53.
        QorDefTypeRegistry registry;
        c.reg(registry);
        EXPECT_EQ(registry.All().size(), c.types) << c.golden;
        // One store serves all types of the catalogue. The single path inside it is overwritten
        // for each type, which is why the checker has to be cleared at the end of each round.
        QorDefStore store;
        store.registry = &registry;
        for (const auto* type : registry.All()) {
            const std::string name(type->schemaName);
            const auto made = type->construct();
            const nlohmann::json j = type->toJson(*made);
            const auto back = type->construct();
            // The JSON goes through text and back first, so a value must survive being written to
            // a file and parsed, not just being handed over in memory. The name is passed along as
            // the path for error messages.
            type->fromJson(nlohmann::json::parse(j.dump()), *back, name);
            EXPECT_EQ(type->toJson(*back), j) << name;
            // Packing is compared separately from the JSON, since a value may look the same in
            // text and still pack differently.
            EXPECT_EQ(type->pack(*back), type->pack(*made)) << name;
            auto file = std::make_shared<QorChunkFile>();
            // The cast shares ownership with made and gives null if the type is not a chunk. The
            // assertion below thus makes it a rule that these tables register chunks only.
            file->chunk = std::dynamic_pointer_cast<QorChunk>(made);
            ASSERT_NE(file->chunk, nullptr) << name;
            store.files["Assets/Vexa/New.asset"] = file;
            // Only running through without an exception is asked for. A new chunk may well earn
            // entries, such as a required target that is not assigned yet, and those do not count
            // as failures here.
            EXPECT_NO_THROW(QorDefChecker::GetChunkDetail(store, "Assets/Vexa/New.asset")) << name;
            QorDefChecker::Clear();
        }
    }
}

// Catches a decimal default converted from the wrong precision: 0.5 is exact
// either way, 0.1 (single) lies just above one tenth, the double 0.1 just below.
TEST(AbilityCatalogue, DecimalDefaultsByRawValue) {
    // The raw values are the number times 2^32, so one half is 2^31 = 2147483648.
    constexpr std::int64_t half = std::int64_t{1} << 31;
    // One tenth of 2^32 is 429496729.6. The nearest single-precision number to 0.1 is 13421773 /
    // 2^27, and times 2^32 that is 13421773 * 32 = 429496736 exactly.
    constexpr std::int64_t singleTenth = 429496736;
    // In double precision the product stays at about 429496729.6, and dropping the fraction leaves
    // 429496729. The two tenths are only 7 raw units apart, so a comparison with any tolerance
    // would miss the difference.
    constexpr std::int64_t doubleTenth = 429496729;
    // The constructed objects stay in local variables because the references taken below point
    // into them.
    const auto neo = QorConstruct<MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier>();
    const auto& neoScatter = neo->subMoveSettings.subMove.scatterSettings;
    const auto support = QorConstruct<SupportAbilityChunk_FieldImpact_Cuirassier>();
    const auto& supportScatter = support->subMoveSettings.subMove.scatterSettings;
    const auto cannon = QorConstruct<ShootingAbilityChunk_ScatteringParticleCannon_Cuirassier>();
    const auto castingOff = QorConstruct<PassiveAbilityChunk_CastingOff_Cuirassier>();
    const auto ultimate = QorConstruct<UltimateAbilityChunk_GeneratngEnergyShooting_Cuirassier>();
    struct Case {
        const char* field;
        fix got;
        std::int64_t raw;
    };
    // The last row is the only one that expects the double-precision tenth. The minimum ratios
    // above it come from single precision, so the two constants must not be merged.
    const std::vector<Case> cases = {
        {"cannon scatter damageAttenRatio", neoScatter.damageAttenRatio, half},
        {"cannon scatter minDamageAttenRatio", neoScatter.minDamageAttenRatio, singleTenth},
        {"support scatter damageAttenRatio", supportScatter.damageAttenRatio, half},
        {"support scatter minDamageAttenRatio", supportScatter.minDamageAttenRatio, singleTenth},
        {"shooting cannon damageAttenRatio", cannon->damageAttenRatio, half},
        {"shooting cannon minDamageAttenRatio", cannon->minDamageAttenRatio, singleTenth},
        {"casting off cureHpPercent", castingOff->cureHpPercent, half},
        {"casting off healthPercent", castingOff->healthPercent, half},
        {"ultimate base timeScale", ultimate->timeScale, doubleTenth},
    };
    // Comparing the raw integers makes a failure print the exact units, where the decimal forms of
    // the two tenths could look alike.
    for (const auto& c : cases) EXPECT_EQ(c.got.RawValue(), c.raw) << c.field;
}

// Catches the form change's ability names or the expression mark of the kit
// count lost.
TEST(AbilityCatalogue, DesperadoTransferNames) {
    const PassiveAbilityChunk_Desperado_Sabre::TransferSettings settings;
    EXPECT_EQ(settings.formName, "");
    EXPECT_EQ(settings.transferOutAbilityName, "TransferOut");
    EXPECT_EQ(settings.transferInAbilityName, "TransferIn");
    // The count is text because the field holds an expression, so the default is the string "4"
    // and not a number.
    EXPECT_EQ(settings.serviceKitRequireCount, "4");
    std::vector<std::string> expressions;
    // The field descriptions are visited by type and need no instance. Collecting the marked names
    // in a list, and not just testing one field, also reveals a mark that has slipped onto another
    // field.
    QorForEachFieldDesc<PassiveAbilityChunk_Desperado_Sabre::TransferSettings>([&](const auto& f) {
        // Equality is stricter than testing for a flag: a field must carry both modes and no
        // further one.
        EXPECT_EQ(f.marks.developerMode, QorDeveloperMode::Designer | QorDeveloperMode::Artist) << f.name;
        if (f.marks.expression) expressions.emplace_back(f.name);
    });
    EXPECT_EQ(expressions, std::vector<std::string>{"serviceKitRequireCount"});
}

// Catches a type without a menu offered for creation, or a menu lost.
TEST(AbilityCatalogue, OnlyTypesWithAMenuAreCreatable) {
    for (const auto& c : Catalogues()) {
        QorDefTypeRegistry registry;
        c.reg(registry);
        for (const auto* type : registry.All()) {
            // Across all seven tables this is the only type expected without a game name. Any
            // other type added without a menu fails here until it is listed as well.
            const bool menuless = type->schemaName == "MeleeAbilityChunk_Switch_Geier";
            EXPECT_EQ(type->marks.gameName, menuless ? "" : "Vexa") << type->schemaName;
        }
    }
    // The menu path does not follow from the table. All three samples come from the Cuirassier
    // table, yet one sits directly under "Abilities/Sabre" and another under
    // "Abilities/Cuirassier/Sabre", so each text is compared whole.
    QorDefTypeRegistry registry;
    QorRegisterAbilityCatalogueCuirassierDefTypes(registry);
    EXPECT_EQ(Entry(registry, "MeleeAbilityChunk_FieldImpact_Cuirassier").marks.category,
              "Abilities/Cuirassier/Cuirassier");
    EXPECT_EQ(Entry(registry, "UltimateAbilityChunk_ChangeForm_Sabre").marks.category, "Abilities/Sabre");
    EXPECT_EQ(Entry(registry, "MeleeAbilityChunk_MeleeCombo_Sabre").marks.category, "Abilities/Cuirassier/Sabre");
}

// Catches a level tagged that declares none, a tag lost behind another level's,
// and a tag that breaks the rule where the type gives its own.
TEST(AbilityCatalogue, OneTagPerDeclaringLevel) {
    // The tags are the complete set expected for the type. A missing level, an extra level and a
    // wrong value all fail the one comparison.
    struct Case {
        std::string type;
        nlohmann::json tags;
    };
    // The plain "tag" key belongs to the type itself and "tag@Level" to a base level that declares
    // its own. The same value may stand at two levels, as "ShootingAbility" does for
    // ShootingAbilityChunk_KnellShield. A braced list of pairs that begin with a string becomes a
    // JSON object, so the order in which the rows are written does not matter.
    const std::vector<Case> cases = {
        {"MeleeAbilityChunk_WolfTooth_Fenrir",
         {{"tag", "MeleeAbility_WolfTooth_Fenrir"},
          {"tag@MeleeAbilityChunk_BeamBlade_ThunderBolt", "MeleeAbility_BeamBlade_ThunderBolt"},
          {"tag@MeleeAbilityChunk<T>", "MeleeAbility"},
          {"tag@AbilityChunk", "Ability"}}},
        {"BombAbilityChunk_GeierB_RankA",
         {{"tag", "BombAbility_GeierB_RankA"},
          {"tag@ShootingAbilityExplosiveBulletChunk", "ShootingAbility_Aoe"},
          {"tag@ShootingAbilityChunk", "ShootingAbility"},
          {"tag@AbilityChunk", "Ability"}}},
        {"UltimateAbilityChunk_PinPointBombing_Geier",
         {{"tag", "UltimateAbility_PinPointBombing_Geier"},
          {"tag@MeleeAbilityChunk_BusterGunDartle_Siren", "MeleeAbility_BusterGunDartle_Siren"},
          {"tag@MeleeAbilityChunk<T>", "MeleeAbility"},
          {"tag@AbilityChunk", "Ability"}}},
        {"PassiveAbilityChunk_KnellShield",
         {{"tag", "PassiveAbility_Knell_Shield"},
          {"tag@PassiveAbilityChunk", "PassiveAbility"},
          {"tag@AbilityChunk", "Ability"}}},
        {"ShootingAbilityChunk_KnellShield",
         {{"tag", "ShootingAbility_Knell_Shield"},
          {"tag@ShootingAbilitySampleBulletChunk", "ShootingAbility"},
          {"tag@ShootingAbilityChunk", "ShootingAbility"},
          {"tag@AbilityChunk", "Ability"}}},
        {"SupportingAbilityChunk_TherapeuticDrone_Matsumoto",
         {{"tag", "SupportingAbilityChunk_TherapeuticDrone_Matsumoto"},
          {"tag@MeleeAbilityChunk<T>", "MeleeAbility"},
          {"tag@AbilityChunk", "Ability"}}},
        {"UltimateAbilityChunk_KingFormEnd_Knight",
         {{"tag", "UltimateAbility_KingFormEnd_Knight"},
          {"tag@MeleeAbilityChunk<T>", "MeleeAbility"},
          {"tag@AbilityChunk", "Ability"}}},
        {"MeleeAbilityChunk_SeriesOfSlash_Raveze",
         {{"tag", "MeleeAbility_SeriesOfSlash_Raveze"},
          {"tag@SwitchInAbilityChunk_ChargePunch_Matsumoto", "SwitchInAbility_ChargePunch_Matsumoto"},
          {"tag@MeleeAbilityChunk<T>", "MeleeAbility"},
          {"tag@AbilityChunk", "Ability"}}},
        {"PerformanceAbilityChunk_UltimateTransIn_Cuirassier",
         {{"tag", "PerformanceAbility_UltimateTransIn_Cuirassier"}, {"tag@AbilityChunk", "Ability"}}},
        {"AbilityChunk_Homing_NightSlaveL_NightBride",
         {{"tag", "Homing_NightSlaveL_NightBride"}, {"tag@AbilityChunk", "Ability"}}},
        {"AbilityChunk_Homing_NightSlaveL_Variant_NightBride",
         {{"tag", "Homing_NightSlaveL_Variant_NightBride"},
          {"tag@AbilityChunk_Homing_NightSlaveL_NightBride", "Homing_NightSlaveL_NightBride"},
          {"tag@AbilityChunk", "Ability"}}},
        {"SupportingAbilityChunk_BloodFlow_NightBride",
         {{"tag", "SupportingAbilityChunk_BloodFlow_NightBride"},
          {"tag@MeleeAbilityChunk<T>", "MeleeAbility"},
          {"tag@AbilityChunk", "Ability"}}},
        {"ShootingAbilityChunk_Ustable_OverlordSpruce",
         {{"tag", "UstableShootingAbility"},
          {"tag@ShootingAbilityExplosiveBulletChunk", "ShootingAbility_Aoe"},
          {"tag@ShootingAbilityChunk", "ShootingAbility"},
          {"tag@AbilityChunk", "Ability"}}},
        {"MeleeAbilityChunk_TheDarkAreas_NightBride",
         {{"tag", "MeleeAbility_TheDarkAreas_NightBride"}, {"tag@AbilityChunk", "Ability"}}},
        {"UltimateAbilityChunk_TripleSlash_ShepherdTypeS",
         {{"tag", "UltimateAbilityChunk_TripleSlash_ShepherdTypeS"}, {"tag@AbilityChunk", "Ability"}}},
        {"TransferAbilityChunk_ExtraIn_ThunderBolt",
         {{"tag", "ExtraAbility_TransferIn_ThunderBolt"}, {"tag@AbilityChunk", "Ability"}}},
        {"TestChannelAbilityChunk", {{"tag", "ChannelAbility"}, {"tag@AbilityChunk", "Ability"}}},
        {"SwitchInAbilityChunk_CutAndStrengthen_TBSMBS",
         {{"tag", "SwitchAbility_CutAndStrengthen_TBSMBS"},
          {"tag@MeleeAbilityChunk<T>", "MeleeAbility"},
          {"tag@AbilityChunk", "Ability"}}},
        {"MeleeAbility_ThunderSlash_RavudiVevedor",
         {{"tag", "MeleeAbility_ThunderSlash_RavudiVevedor"},
          {"tag@MeleeAbility_DragonSlash_RavudiVevedor", "MeleeAbility_DragonSlash_RavudiVevedor"},
          {"tag@MeleeAbilityChunk<T>", "MeleeAbility"},
          {"tag@AbilityChunk", "Ability"}}},
        {"MeleeAbilityChunk_Switch_ThunderBolt",
         {{"tag", "MeleeAbility_Switch_ThunderBolt"},
          {"tag@MeleeAbilityChunk_Support_ThunderBolt", "MeleeAbility_Support_ThunderBolt"},
          {"tag@MeleeAbilityChunk<T>", "MeleeAbility"},
          {"tag@AbilityChunk", "Ability"}}},
    };
    // The cases are drawn from several catalogues, so all tables go into one registry. This also
    // needs the tables to be able to stand side by side in it.
    QorDefTypeRegistry registry;
    for (const auto& c : Catalogues()) c.reg(registry);
    for (const auto& c : cases) EXPECT_EQ(Tags(Entry(registry, c.type)), c.tags) << c.type;
}

// Catches the ultimate fields of the melee-derived bombing taking the ultimate
// base's defaults, or the optional type mark silencing its required command.
TEST(AbilityCatalogue, PinPointBombingDeclaresItsUltimateFields) {
    // The object is kept and changed later in the test. Both calls to Entries share it, so the
    // second one checks the same chunk with two fields filled in.
    const auto made = QorConstruct<UltimateAbilityChunk_PinPointBombing_Geier>();
    // An ordinary ultimate starts at a time scale of one tenth, as the decimal defaults test
    // shows. This type declares the field itself and starts at 1.
    EXPECT_EQ(made->timeScale, fix(1));
    EXPECT_EQ(made->cameraSlideInTime, fix(-1));
    EXPECT_EQ(made->cameraSlideOutTime, fix(-1));
    EXPECT_EQ(made->earlyWarningSettings.muzzleIndex, 1);
    EXPECT_EQ(made->stunAdjustment, fix(100));
    // Both commands start empty, but only this one is required, so the checker is expected to
    // complain about it and to stay silent about prepareCommand.
    EXPECT_EQ(made->command, "");
    EXPECT_EQ(made->prepareCommand, "");
    QorDefTypeRegistry registry;
    QorRegisterAbilityCatalogueCuirassierDefTypes(registry);
    const auto entries = Entries(registry, made);
    // Looks for the whole text of an entry, so "command: ..." is not found inside "prepareCommand:
    // ...".
    const auto has = [&](const std::string& e) {
        return std::find(entries.begin(), entries.end(), e) != entries.end();
    };
    EXPECT_TRUE(has("command: Target should be assigned"));
    EXPECT_TRUE(has("cameraSlideSettings: Target should be assigned"));
    EXPECT_FALSE(has("prepareCommand: Target should be assigned"));
    EXPECT_FALSE(has("abilityVisualEffect: Target should be assigned"));
    // Filling in the two required fields should remove their two entries and leave the rest as
    // they were.
    made->command = "Bomb";
    made->cameraSlideSettings.assetGUID = "slide";
    const auto fixed = Entries(registry, made);
    EXPECT_EQ(std::count(fixed.begin(), fixed.end(), "command: Target should be assigned"), 0);
    // Exactly two entries must have gone. Adding 2 on the left avoids subtracting unsigned sizes,
    // which would wrap round to a huge number if fewer than two entries were left.
    EXPECT_EQ(fixed.size() + 2, entries.size());
}

// Catches the defaults that stand apart from their neighbours' taken from the
// base, or from the enumeration's first value.
TEST(AbilityCatalogue, HalberdIIToKnellShieldDefaults) {
    EXPECT_EQ(QorConstruct<MeleeAbilityChunk_FullFire_HalberdII>()->stunAdjustment, fix(1000));
    EXPECT_EQ(QorConstruct<SwitchInAbilityChunk_DeathMark_HalberdII>()->stunAdjustment, fix(100));
    EXPECT_EQ(QorConstruct<UltimateAbilityChunk_FullFire_HalberdII>()->stunAdjustment, fix(100));
    EXPECT_EQ(QorConstruct<ShootingAbilityChunk_ViceArmament_RoundHammerII>()->bulletCount, 10);
    const LoadAmmoEvent load;
    EXPECT_EQ(load.ammoType, IIRoundHammerAmmoType::PierceAmmo);
    // The number is pinned beside the name. If the enumerators were reordered, the comparison by
    // name would still hold while the stored value changed.
    EXPECT_EQ(static_cast<int>(load.ammoType), 2);
    const auto combo = QorConstruct<PassiveAbilityChunk_ComboEvolution_Jinroga>();
    EXPECT_EQ(combo->clearComboTime, fix(10));
    EXPECT_TRUE(combo->comboBuffs.empty());
    // The list of pairs starts empty, so this default is not visible in a new chunk. It shows only
    // in a pair that is added later, and is therefore tested on a pair made directly.
    EXPECT_EQ(PassiveAbilityChunk_ComboEvolution_Jinroga::ComboBuffPair{}.comboCount, 10);
    // An int that carries the expression mark, which only colours the editor.
    const auto mob = QorConstruct<ZavuvSummonAbilityChunk_Normal_Jinroga_Mob>();
    EXPECT_EQ(mob->numberOfHits, 10);
    EXPECT_EQ(mob->stunAdjustment, fix(100));
    // Starting from false makes the test fail as well when the field is renamed or no longer
    // described, since the visitor then never sets it.
    bool marked = false;
    QorForEachFieldDesc<ZavuvSummonAbilityChunk_Normal_Jinroga_Mob>([&](const auto& f) {
        if (f.name == "numberOfHits") marked = f.marks.expression;
    });
    EXPECT_TRUE(marked);
}

// Catches a malformed holder read silently or reported without its path, and
// one bad file stopping the others.
TEST(AbilityCatalogue, BadFilesNameTheirPathAndTheRestLoad) {
    QorDefTypeRegistry registry;
    for (const auto& c : Catalogues()) c.reg(registry);
    // A case takes the valid JSON of a type, damages one element and names the place that the
    // error has to point to.
    struct Case {
        const char* type;
        const char* field;  // the path the error names
        std::function<void(nlohmann::json&)> spoil;
    };
    const std::vector<Case> cases = {
        {"MeleeAbility_BeamBlade_Goliad", "subMoveSettings.subMoves[1]",
         [](nlohmann::json& c) {
             // The first element is valid and the second is a number where an object belongs. The
             // error must therefore say [1], which shows that the index is counted and not just
             // the list named.
             c["subMoveSettings"]["subMoves"] = nlohmann::json::array({Made<GoliadBeamBladeSubMove>(), 7});
         }},
        {"ShootingAbility_BeamBlast_Vadi", "stateConfigs[1]",
         [](nlohmann::json& c) {
             // The map is stored as an array of key and value pairs. Both values are valid and
             // only the key "Ready9" of the second pair is not accepted, so the path has to name
             // [1] even though the fault lies in a key.
             c["stateConfigs"] =
                 nlohmann::json::array({nlohmann::json::array({"Ready1", Made<BeamBlastStateConfig>()}),
                                        nlohmann::json::array({"Ready9", Made<BeamBlastStateConfig>()})});
         }},
    };
    for (const auto& c : cases) {
        // The process id keeps test processes running at the same time out of each other's
        // directory. The cases of one run can share the name because the directory is removed
        // before the next one begins.
        const auto dir = std::filesystem::temp_directory_path() / ("ability_catalogue_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Vexa");
        const auto& type = Entry(registry, c.type);
        nlohmann::json chunk = type.toJson(*type.construct());
        // Written before the chunk is spoiled, so both files are alike but for the guid and the
        // damage. The temporary stream closes at the end of the statement, which puts the text on
        // disk before the store is loaded.
        std::ofstream(dir / "Vexa/Good.json")
            << nlohmann::json{{"guid", "g2"}, {"type", type.schemaName}, {"chunk", chunk}};
        c.spoil(chunk);
        std::ofstream(dir / "Vexa/Bad.json")
            << nlohmann::json{{"guid", "g1"}, {"type", type.schemaName}, {"chunk", chunk}};
        const QorDefStore store = QorLoadDefStore(dir, registry);
        // Cleaning up comes before the assertions, because a fatal one leaves the test at once and
        // would leave the directory behind.
        std::filesystem::remove_all(dir);
        // This has to be fatal: the lines below read element 0, which does not exist when nothing
        // was refused.
        ASSERT_EQ(store.unreadable.size(), 1u) << c.type;
        EXPECT_NE(store.unreadable[0].message.find(c.field), std::string::npos) << store.unreadable[0].message;
        EXPECT_NE(store.unreadable[0].message.find("Bad.json"), std::string::npos) << store.unreadable[0].message;
        // Only the good file may be in the store. A count of 2 would mean that the damaged one was
        // accepted too, and 0 that it had stopped the load.
        EXPECT_EQ(store.files.size(), 1u) << c.type;
    }
}

// Catches the multiple missile taking a holder of its own, unset bounds that
// are not -1, and a null buff list created (or a created one left null).
TEST(AbilityCatalogue, KnellTTA5ToNagualDefaults) {
    const auto multiple = QorConstruct<MeleeAbilityChunk_Missile_MineExcavatorV2_Multiple>();
    EXPECT_EQ(multiple->missileCount, 2);
    EXPECT_EQ(multiple->interval, fix(1));
    // These are checked while compiling. decltype of a member access gives the type the member was
    // declared with, so the const pointer it is reached through plays no part.
    static_assert(std::is_same_v<decltype(multiple->subMoveSettings), MineExcavatorV2MissileMeleeSubMoveSettings>);
    static_assert(std::is_same_v<decltype(multiple->subMoveSettings.subMove), MineExcavatorV2MissileMeleeSubMove>);
    const MeleeAbilityChunk_SeriesOfSlash_Raveze::SeriesOfSlashState slash;
    EXPECT_FALSE(slash.enable);
    EXPECT_EQ(slash.start, fix(-1));
    EXPECT_EQ(slash.finish, fix(-1));
    EXPECT_EQ(QorConstruct<MeleeAbility_CounterAttack_Knight>()->counterSucceedDamagePlus.RawValue(),
              std::int64_t{1} << 31);
    const auto mine = QorConstruct<SwitchInAbilityChunk_FloatingMine_Raveze>();
    EXPECT_EQ(mine->stunAdjustment, fix(100));
    EXPECT_EQ(mine->animationCommand, "");
    EXPECT_EQ(QorConstruct<UltimateAbilityChunk_GroundFracture_KnellTTA5>()->findTargetSettings.randomPositionRadius,
              fix(3));
    QorDefTypeRegistry registry;
    for (const auto& c : Catalogues()) c.reg(registry);
    // The flag tells whether the new definition stores "buffs" as null or as an empty array. JSON
    // keeps the two apart, so a list created where none is expected changes the file.
    struct Case {
        const char* type;
        bool null;
    };
    const std::vector<Case> passives = {
        {"PassiveAbilityChunk_DefenceUp_Matsumoto", true}, {"PassiveAbility_EnergyStabilityDevice_Vadi", true},
        {"PassiveAbilityChunk_Celerity_Raveze", false},    {"PassiveAbilityChunk_ArmorPenetration_KnellTTA5", false},
        {"PassiveAbility_Mark_GolemCyclone", false},       {"PassiveAbility_HeadShot_GolemCyclone", false},
    };
    for (const auto& c : passives) {
        const auto& type = Entry(registry, c.type);
        const nlohmann::json j = type.toJson(*type.construct());
        // at() throws when the key is absent, so a field missing altogether fails the test and
        // cannot pass for a null one.
        EXPECT_EQ(j.at("buffs"), c.null ? nlohmann::json(nullptr) : nlohmann::json::array()) << c.type;
    }
}

// Catches a fall-off list made empty or in the other order, a muzzle pointing
// nowhere, and the counts and delays that stand apart from their neighbours.
TEST(AbilityCatalogue, NightBrideToRoundHammerParticleDefaults) {
    // Both points carry the rate 1, so only the distances 0 and 100 reveal a list in the wrong
    // order.
    const std::vector<DistanceAffectInfo> falloff{{fix(0), fix(1)}, {fix(100), fix(1)}};
    // Compares the two fields of each point by hand. The sizes come first, so the index never runs
    // past the shorter list.
    auto same = [](const std::vector<DistanceAffectInfo>& got, const std::vector<DistanceAffectInfo>& want) {
        if (got.size() != want.size()) return false;
        for (std::size_t i = 0; i < got.size(); ++i)
            if (got[i].distance != want[i].distance || got[i].affectRate != want[i].affectRate) return false;
        return true;
    };
    EXPECT_TRUE(same(QorConstruct<EnergyAbility_SelfDestruction_RoundHammerParticle>()->distanceAffectInfos, falloff));
    EXPECT_TRUE(same(QorConstruct<PassiveAbility_Focus_RoundHammerParticle>()->distanceAffectInfos, falloff));
    // The direction is a unit vector along the second axis. A default of all zeros would be no
    // direction at all.
    EXPECT_EQ(MeleeAbilityChunk_Smoke_RoundHammer::ShootConfig{}.direction, FVector3(0, 1, 0));
    EXPECT_EQ(PassiveAbilityChunk_RoundHammer::ShootConfig{}.direction, FVector3(0, 1, 0));
    EXPECT_EQ(QorConstruct<MeleeAbilityChunk_Smoke_RoundHammer>()->count, 1);
    const auto homing = QorConstruct<AbilityChunk_Homing_NightSlaveL_NightBride>();
    for (const fix delay : {homing->traceDelay, homing->spawnDelay, homing->spawnInterval, homing->warningDelay,
                            homing->loopEffectDestroyDelay})
        EXPECT_EQ(delay, fix(0));
    EXPECT_EQ(QorConstruct<SwitchInAbility_ShockWave_RoundHammerParticle>()->stunAdjustment, fix(0));
    // The dark areas are an active ability in spite of the name; the ultimate holds the same blocks.
    static_assert(std::is_base_of_v<ActiveAbilityChunk, MeleeAbilityChunk_TheDarkAreas_NightBride>);
    // Both definitions are compared through their JSON, so the blocks need not be reached through
    // a common base class.
    const nlohmann::json active = Made<MeleeAbilityChunk_TheDarkAreas_NightBride>();
    // The block of sub moves comes with the melee base, so its absence from the data confirms what
    // the assertion above says about the class.
    EXPECT_FALSE(active.contains("subMoveSettings"));
    const nlohmann::json ultimate = Made<UltimateAbilityChunk_TheDarkAreas_NightBride>();
    for (const char* block : {"attackSettings", "secondAttackSettings", "orbitalSettings"})
        EXPECT_EQ(active.at(block), ultimate.at(block)) << block;
}

// Catches the interference fields' obstacle radius or angles given a value, the
// pulse's damage affecting more than enemies, the shield not destroying its
// area, the stun adjustments lost, and a kind taken from the name's prefix.
TEST(AbilityCatalogue, ShepherdTypeAToThunderboltSMBDefaults) {
    const ThunderBoltExperimentMSSubMove support;
    const UltimateAbilityChunk_EMS_ThunderBoltExperiment::SummonSettings summon;
    EXPECT_EQ(support.toObstacleRadius, fix(0));
    EXPECT_TRUE(support.initialAngles.empty());
    EXPECT_EQ(summon.toObstacleRadius, fix(0));
    EXPECT_TRUE(summon.initialAngles.empty());
    // The three flags are tested together, since a pulse that also hit allies or its owner would
    // still pass a test of affectEnemy alone.
    const ArcPulseSettings::ArcPulseDamageSettings pulse;
    EXPECT_TRUE(pulse.affectEnemy);
    EXPECT_FALSE(pulse.affectAlly);
    EXPECT_FALSE(pulse.affectSelf);
    EXPECT_TRUE(ShepherdShieldSettings{}.triggerDestroyAoe);
    EXPECT_EQ(QorConstruct<MeleeAbilityChunk_Retreat_ShepherdTypeA>()->stunAdjustment, fix(100));
    EXPECT_EQ(QorConstruct<MeleeAbilityChunk_SniperMode_ShepherdTypeA>()->stunAdjustment, fix(100));
    const SirenBusterGunDartleMeleeSubMove dartle;
    EXPECT_EQ(dartle.damageAttenRatio.RawValue(), std::int64_t{1} << 31);
    // This is one tenth from single precision, 13421773 * 32, and not the 429496729 that a double
    // would give.
    EXPECT_EQ(dartle.minDamageAttenRatio.RawValue(), 429496736);
    // The base class decides the kind, whatever the name begins with: here a "Melee" name is a
    // plain active ability, a "SwitchIn" name a passive one, a "Switch" name a shooting one and a
    // "Shooting" name a melee one.
    static_assert(std::is_base_of_v<ActiveAbilityChunk, MeleeAbilityChunk_Retreat_ShepherdTypeA>);
    static_assert(std::is_base_of_v<PassiveAbilityChunk, SwitchInAbility_BunkerPlacement_ShepherdTypeB>);
    static_assert(
        std::is_base_of_v<ShootingAbilityChunkOf<ExplosiveBulletSettings>, SwitchAbilityChunk_EMP_ShepherdTypeA>);
    static_assert(std::is_base_of_v<MeleeAbilityChunk<ShootingAbility_MA_ThunderBoltExperimentSubMoveSettings>,
                                    ShootingAbilityChunk_MA_ThunderBoltExperiment>);
    // The same point seen in the stored data: the type called melee has no sub moves, while the
    // one called shooting has them.
    EXPECT_FALSE(Made<MeleeAbilityChunk_Retreat_ShepherdTypeA>().contains("subMoveSettings"));
    EXPECT_TRUE(Made<ShootingAbilityChunk_MA_ThunderBoltExperiment>().contains("subMoveSettings"));
}

// Catches the texts and counts that stand apart from their neighbours, and the
// first section of the death timing not built on the second.
TEST(AbilityCatalogue, ThunderboltSMBSToRavudiVevedorDefaults) {
    EXPECT_EQ(MeleeMuzzleSettings{}.aimAngleCommand, "AimWeight");
    // The rate is text, so its default is the string "0", which is not the same as an empty text.
    EXPECT_EQ(ShootingAbilityChunk_HandCannon_TyphoonHT::BuffSettings{}.attachRate, "0");
    EXPECT_EQ(QorConstruct<SwitchInAbilityChunk_ExplosiveDagger_TyphoonHT>()->stunAdjustment, fix(100));
    EXPECT_EQ(UltimateAbilityChunk_UltraIndiscriminateMelee_TyphoonHT::GainShieldSettings{}.sectionIndex, 1);
    // The names are kept in the order of the visit, so a field that has moved fails the comparison
    // just as a lost or added one does.
    std::vector<std::string> first;
    QorForEachFieldDesc<TyphoonDeathTimingFirstSection>([&](const auto& f) { first.emplace_back(f.name); });
    EXPECT_EQ(first, (std::vector<std::string>{"sectionTime", "aoeDamageSettings", "hitVisualEffectSettings",
                                               "hitAudio", "dotBuff"}));
}

// Catches a tag lost to the type name (the kept "Chunk", the ArcLight
// underscores), and the ultimate transfer level tagged twice.
TEST(AbilityCatalogue, AlphaToCrimsonFlameTagsAsTheCatalogueNamesThem) {
    // The general ability types are registered along with the Alpha table here, so names from
    // either can be looked up.
    QorDefTypeRegistry registry;
    QorRegisterAbilityDefTypes(registry);
    QorRegisterAbilityCatalogueAlphaDefTypes(registry);
    auto fileOf = [&](const std::string& name) {
        const auto& type = Entry(registry, name);
        return type.toJson(*type.construct());
    };
    // Pairs of type name and expected tag. The first four tags repeat the type name whole, while
    // the last two drop "Chunk" and gain underscores that the type name lacks, so no single rule
    // gives all of them.
    const std::vector<std::pair<std::string, std::string>> own = {
        {"SupportingAbilityChunk_IntensifyShooting_ArashA", "SupportingAbilityChunk_IntensifyShooting_ArashA"},
        {"UltimateAbilityChunk_ArashB", "UltimateAbilityChunk_ArashB"},
        {"UltimateAbilityChunk_ArashBForm", "UltimateAbilityChunk_ArashBForm"},
        {"UltimateAbilityChunk_GravityWhirlpool_Centurion", "UltimateAbilityChunk_GravityWhirlpool_Centurion"},
        {"MeleeAbilityChunkAttackOrderArcLight", "MeleeAbility_AttackOrder_ArcLight"},
        {"PassiveAbilityChunkFunnelArcLight", "PassiveAbility_Funnel_ArcLight"},
    };
    // A missing tag reads as an empty text and fails as an ordinary mismatch with the type's name,
    // instead of ending the loop with an exception.
    for (const auto& [type, tag] : own) EXPECT_EQ(fileOf(type).value("tag", ""), tag) << type;
    // The whole set is compared here, because a second tag for the transfer level would be an
    // extra key that a look at "tag" alone would not show.
    EXPECT_EQ(Tags(Entry(registry, "UltimateAbilityChunk_ArashA")),
              (nlohmann::json{{"tag", "UltimateTransferAbility"}, {"tag@AbilityChunk", "Ability"}}));
}

// Catches the rank rule reporting both fields, the wrong one, or a 0 as negative.
TEST(AbilityCatalogue, RankADurationsMayNotBeNegative) {
    QorDefTypeRegistry registry;
    QorRegisterAbilityCatalogueAlphaDefTypes(registry);
    // Makes a new chunk for each pair of durations, so no value carries over from one expectation
    // to the next.
    auto entries = [&](fix add, fix max) {
        auto c = QorConstruct<PassiveAbilityChunk_Arash_RankA>();
        c->addDuration = add;
        c->maxDuration = max;
        std::vector<std::string> out;
        // Keeps the entries that mention a duration. Whatever else the checker says about a new
        // chunk does not concern this rule.
        for (const auto& e : Entries(registry, c))
            if (e.find("Duration") != std::string::npos) out.push_back(e);
        return out;
    };
    // One field is negative and the other exactly 0, so a single entry shows both that the right
    // field is named and that 0 is allowed.
    EXPECT_EQ(entries(fix(-1), fix(0)), std::vector<std::string>{"addDuration: The value should no less than 0"});
    EXPECT_EQ(entries(fix(0), fix(-1)), std::vector<std::string>{"maxDuration: The value should no less than 0"});
    EXPECT_TRUE(entries(fix(0), fix(0)).empty());
}

// Catches commands out of field order or without their defaults, and a shield
// tree with a shooting block left unmade.
TEST(AbilityCatalogue, ArcLightDefaults) {
    const auto order = QorConstruct<MeleeAbilityChunkAttackOrderArcLight>();
    // Listed in field order, so two defaults that were swapped fail by position. Only the first
    // command starts empty; the other five run from "Skill4A" to "Skill4E".
    const std::vector<QorString> commands = {order->meleeCommand,       order->lockBeginCommand,
                                             order->lockSuccessCommand, order->lockFaultCommand,
                                             order->followBeginCommand, order->followEndCommand};
    EXPECT_EQ(commands, (std::vector<QorString>{"", "Skill4A", "Skill4B", "Skill4C", "Skill4D", "Skill4E"}));

    const auto funnel = QorConstruct<PassiveAbilityChunkFunnelArcLight>();
    EXPECT_EQ(funnel->relockDuration, fix(2));
    // The block is copied out of the temporary JSON within this statement, so the loop below reads
    // a value that stays alive.
    const nlohmann::json shield = QorValueToJson(*funnel)["shieldSettings"];
    int shooting = 0;
    for (const auto& [key, value] : shield.items()) {
        // The first letter is left off so that the text matches both a key that begins with
        // "shootingSettings" and one that has "ShootingSettings" further in.
        if (key.find("hootingSettings") == std::string::npos) continue;
        ++shooting;
        ASSERT_TRUE(value.is_object()) << key;
        // The key is tested first because reading an absent key of a constant JSON object with []
        // is not allowed. A shooting block needs either bullets or area damage to count as made,
        // not both.
        const bool bullets = value.contains("bulletSettings") && value["bulletSettings"].is_object();
        const bool damage = value.contains("aoeDamageSettings") && value["aoeDamageSettings"].is_object();
        EXPECT_TRUE(bullets || damage) << key;
    }
    // Without the count the loop would also pass if no key matched at all, for instance after the
    // fields were renamed.
    EXPECT_EQ(shooting, 8);
}

}  // namespace
}  // namespace qor
