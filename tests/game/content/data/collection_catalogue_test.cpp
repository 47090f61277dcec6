/*
 * Checks the content types that three registrars add for droppables, characters and pilots: their
 * file forms, their defaults and what the checker reports on them. Tests that need a lookup or a
 * checker run share one registry filled by all three registrars, while the golden and count tests
 * fill a fresh registry from a single registrar, so a result belongs to one table. Blocks held
 * inside the registered types are turned into JSON directly by their C++ type. Checker tests wrap
 * one chunk in a temporary store and compare the error texts that come back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalogue_support.h"
#include "data/defs/def_type_registry.h"
#include "game/content/data/characters.h"
#include "game/content/data/droppables.h"
#include "game/content/data/pilots.h"

namespace qor {
namespace {

using Register = test::CatalogueRegister;

const QorDefTypeRegistry& Collection() {
    // Built on the first call and then kept until the program ends, so the entry pointers from
    // Find stay usable and the checker's store can point at it. It is const after the lambda
    // returns; the tests share it without affecting one another.
    static const QorDefTypeRegistry registry = [] {
        QorDefTypeRegistry r;
        QorRegisterDroppableDefTypes(r);
        QorRegisterCharacterDefTypes(r);
        QorRegisterPilotDefTypes(r);
        return r;
    }();
    return registry;
}

using test::Registered;

template <class T>
nlohmann::json Made() {
    return QorValueToJson(*QorConstruct<T>());
}

std::vector<std::string> Entries(std::shared_ptr<QorChunk> chunk) {
    // The path is only the key under which the chunk sits in the one-file store; nothing is read
    // from disk.
    return test::CheckerEntries(Collection(), std::move(chunk), "Assets/Vexa/Items/Case.asset");
}

// Every type as `qor defs new` makes it, with the blocks the types hold.
TEST(CollectionCatalogue, NewDefinitionsMatchTheGoldenFiles) {
    nlohmann::json droppables = Registered(&QorRegisterDroppableDefTypes);
    // The blocks join the registered types under keys written by hand. Assignment replaces a value
    // already under that key, so a key must differ from the registered schema names.
    droppables["ChipAttributeGenerationConfig"] = Made<ChipAttributeGenerationConfig>();
    droppables["ChipSpecialBonusGenerationConfig"] = Made<ChipSpecialBonusGenerationConfig>();
    droppables["ChipLevelConfig"] = Made<ChipLevelConfig>();
    droppables["ChipSecondaryTypeGenerationConfig"] = Made<ChipSecondaryTypeGenerationConfig>();
    droppables["NeoChipSlotsChunk.Slot"] = Made<NeoChipSlotsChunk::Slot>();
    test::ExpectCatalogueGolden("droppables.json", droppables);
    nlohmann::json characters = Registered(&QorRegisterCharacterDefTypes);
    characters["ZavuvChunk.AudioSetting"] = Made<ZavuvChunk::AudioSetting>();
    characters["ZavuvEncyclopediaFileSection"] = Made<ZavuvEncyclopediaFileSection>();
    characters["PilotEncyclopedia"] = Made<PilotEncyclopedia>();
    characters["MotherShipEncyclopedia"] = Made<MotherShipEncyclopedia>();
    characters["ZavuvPartSystemConfig"] = Made<ZavuvPartSystemConfig>();
    characters["ZavuvDisplayForm"] = Made<ZavuvDisplayForm>();
    characters["ZavuvDisplaySkill"] = Made<ZavuvDisplaySkill>();
    test::ExpectCatalogueGolden("characters.json", characters);
    nlohmann::json pilots = Registered(&QorRegisterPilotDefTypes);
    pilots["PilotAttribute"] = Made<PilotAttribute>();
    pilots["CharacterVoice"] = Made<CharacterVoice>();
    pilots["Condition"] = Made<Condition>();
    pilots["PilotYokeLevelChunk.YokeAbility"] = Made<PilotYokeLevelChunk::YokeAbility>();
    test::ExpectCatalogueGolden("pilots.json", pilots);
}

// Catches a table that misses or repeats a type, and a type whose file form
// read back does not pack as it was made.
TEST(CollectionCatalogue, EveryTypeCountedAndRoundTrips) {
    struct Part {
        Register reg;
        std::size_t types;
    };
    // Each registrar gets its own count, because a total would miss a type moved between tables:
    // 35 + 16 + 8 is 59, and so is 34 + 17 + 8.
    for (const Part& part : {Part{&QorRegisterDroppableDefTypes, 35}, Part{&QorRegisterCharacterDefTypes, 16},
                             Part{&QorRegisterPilotDefTypes, 8}}) {
        QorDefTypeRegistry registry;
        part.reg(registry);
        EXPECT_EQ(registry.All().size(), part.types);
        for (const auto* type : registry.All()) test::ExpectRoundTrip(*type, type->construct());
    }
}

// The base's kind is never stored, so each droppable must store its own.
TEST(CollectionCatalogue, EachDroppableStoresItsOwnKind) {
    struct Case {
        std::string type;
        std::string kind;
    };
    for (const Case& c :
         {Case{"ChipItemChunk", "Chip"}, Case{"CurrencyChunk", "Currency"}, Case{"NeoChipChunk", "NeoChip"},
          Case{"ZavuvPieceItemChunk", "DroppedBag"}, Case{"ConsumableItemChunk", "CommonItem"}}) {
        const auto* type = Collection().Find(c.type);
        // Stops the test before the null pointer is used on the next line.
        ASSERT_TRUE(type) << c.type;
        EXPECT_EQ(type->toJson(*type->construct()).at("droppableType"), c.kind) << c.type;
    }
    EXPECT_EQ(QorConstruct<ChipItemChunk>()->droppableType, DroppableType::Chip);
    EXPECT_EQ(QorConstruct<CurrencyChunk>()->droppableType, DroppableType::Currency);
    // The kind a reader sees through the base is the concrete one's.
    auto chip = QorConstruct<NeoChipChunk>();
    EXPECT_EQ(chip->droppableType, DroppableType::NeoChip);
    // The concrete type declares a field of the same name, which hides the base's. The cast picks
    // the base's separate field, so one object gives NeoChip through its own type and CommonItem
    // through DroppableChunk.
    EXPECT_EQ(static_cast<DroppableChunk&>(*chip).droppableType, DroppableType::CommonItem);
    EXPECT_FALSE(Registered(&QorRegisterDroppableDefTypes)["InstrumentItemChunk"].contains("droppableType"));
}

TEST(CollectionCatalogue, ItemAndCurrencyDefaults) {
    EXPECT_EQ(QorConstruct<TreasureChunk>()->maxCount, 99);
    EXPECT_EQ(QorConstruct<TreasureChunk>()->requiredCount, 1);
    const auto currency = QorConstruct<CurrencyChunk>();
    EXPECT_EQ(currency->maxCount, 0);
    EXPECT_EQ(currency->type, CurrencyType::Cash);
    // None is not the zero value, so a zeroed currency type does not mean None.
    EXPECT_EQ(static_cast<int>(CurrencyType::None), 100);
}

// The required mark holds inside a type that is optional as a whole.
TEST(CollectionCatalogue, BlueprintReportsOnlyItsDropBag) {
    const auto entries = Entries(QorConstruct<BlueprintItemChunk>());
    // Must be an ASSERT, since entries[0] is read next. The exact count also catches a second
    // field that becomes required.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].find("droppedBagId"), std::string::npos) << entries[0];
    auto filled = QorConstruct<BlueprintItemChunk>();
    // No bag with this id is in the store, yet no entry is expected: the mark asks for a filled
    // id, not for one that resolves.
    filled->droppedBagId = std::string("bag-1");
    EXPECT_TRUE(Entries(filled).empty());
}

TEST(CollectionCatalogue, MechaAndMotherShipDefaults) {
    const auto zavuv = QorConstruct<ZavuvChunk>();
    EXPECT_EQ(zavuv->droppableType, DroppableType::Zavuv);
    EXPECT_TRUE(zavuv->playerInformationCountable);
    const auto ship = QorConstruct<MotherShipChunk>();
    EXPECT_EQ(ship->zavuvBattleType, ZavuvBattleType::All);
    EXPECT_EQ(ship->displaySkeletonScale, fix(1));
    EXPECT_EQ(QorConstruct<MotherShipBattleSettings>()->height, 17);
}

// The audio block as a whole: a voice alone assigns it (its fields are still
// walked one by one).
TEST(CollectionCatalogue, MechaAudioIsUnassignedOnlyWithoutSoundAndVoice) {
    // Puts the block into an otherwise new chunk and looks only for the entry on the block itself;
    // entries on the chunk's other fields are ignored.
    const auto reported = [](const ZavuvChunk::AudioSetting& audio) {
        auto zavuv = QorConstruct<ZavuvChunk>();
        zavuv->audioSetting = audio;
        for (const auto& e : Entries(zavuv))
            if (e.rfind("audioSetting:", 0) == 0) return true;
        return false;
    };
    ZavuvChunk::AudioSetting audio;
    EXPECT_TRUE(audio.isNull());
    EXPECT_TRUE(reported(audio));
    // The sound stays unset, so the voice reference alone has to turn isNull false and remove the
    // block's entry.
    audio.voice = QorInstancedRecordLineRef<PilotSkinVoiceRecord>(std::string("0123456789abcdef0123456789abcdef"));
    audio.voice.pageName = std::string("Voices");
    EXPECT_FALSE(audio.isNull());
    EXPECT_FALSE(reported(audio));
}

// A new section already holds a condition of its own kind, of type None.
TEST(CollectionCatalogue, EncyclopediaSectionsHoldTheirConditions) {
    // The sections are made with plain braces, not QorConstruct, so the None comes from the types'
    // own initialisation.
    EXPECT_EQ(ZavuvEncyclopediaFileSection{}.condition.type, ZavuvEncyclopediaSectionUnlockType::None);
    EXPECT_EQ(PilotEncyclopediaFileSection{}.condition.type, PilotEncyclopediaSectionUnlockType::None);
    EXPECT_EQ(MotherShipEncyclopediaFileSection{}.condition.type, MotherShipEncyclopediaSectionUnlockType::None);
    const auto section = Made<MotherShipEncyclopediaFileSection>();
    EXPECT_EQ(section.at("condition").at("type"), "None");
    // The level is written even while the type is None, so the file form keeps a condition's
    // fields whatever its type.
    EXPECT_TRUE(section.at("condition").contains("coreLevel"));
}

TEST(CollectionCatalogue, PilotAndTraitDefaults) {
    const auto pilot = QorConstruct<PilotChunk>();
    EXPECT_EQ(pilot->droppableType, DroppableType::Pilot);
    EXPECT_TRUE(pilot->favorSettings.likeGifts.empty());
    // 0 names neither kind, and the file form still reads back.
    const auto* trait = Collection().Find("PilotTraitChunk");
    ASSERT_TRUE(trait);
    const auto made = trait->construct();
    EXPECT_EQ(static_cast<int>(std::dynamic_pointer_cast<PilotTraitChunk>(made)->abilityType), 0);
    // The enum value has no name here, so this covers writing, parsing and packing a bare 0.
    test::ExpectRoundTrip(*trait, made);
    // The attribute block holds set B in its order.
    const auto attribute = Made<PilotAttribute>();
    // Size on a JSON object counts its top-level keys, so adding or removing a field in the block
    // changes this number as well as the pilots golden file.
    EXPECT_EQ(attribute.size(), 30u);
}

}  // namespace
}  // namespace qor
