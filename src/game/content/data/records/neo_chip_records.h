/*
 * Holds the tables behind chips: which drops belong to a model and level, what a chip level costs
 * and grants, how rarities look, what sets do and where chips sit on screen. The tables are joined
 * by plain integers such as modelId and rarityId or by soft references to chunks, and no code here
 * checks that a number has a partner. List members that start with entries give a fresh record
 * something to fill in. NeoChipSetEffect is a plain value stored inside NeoChipSetRecord, not a
 * record of its own.
 */
#pragma once
// The records of the "NeoChip" folder: chip drops, upgrade items, rarities and
// the positions of a mecha's grid and chips.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/localization/localization_tables.h"
#include "foundation/math/fcolor.h"
#include "foundation/math/fvector3.h"
#include "game/content/data/economy/trait_graph.h"
#include "game/content/data/records/record_shared.h"

namespace qor {

// Reference targets, named only.
struct BuffChunk;
struct ConsumableItemChunk;
struct ItemChunk;
struct MaterialLevelChunk;

// A drop model offers its sets on the listed weekdays, and modelId is the number that
// NeoChipLevelDropRecord also carries.
struct NeoChipDropModelRecord : QorSingletonRecord {
    std::int32_t modelId = 0;
    bool selection = false;
    // Weekday counts from Sunday as 0 to Saturday as 6, so a Monday and Saturday model stores 1
    // and 6.
    std::vector<Weekday> days;
    std::vector<std::int32_t> sets;
};

// Pairs an item with the experience it stands for.
struct NeoChipExpItemRecord : QorSingletonRecord {
    QorChunkSoftRef<ItemChunk> item;
    std::int32_t exp = 0;
};

// Joins a material level to a drop model by number and lists the drops as strings, not as
// references.
struct NeoChipLevelDropRecord : QorSingletonRecord {
    QorChunkSoftRef<MaterialLevelChunk> level;
    std::int32_t modelId = 0;
    std::vector<QorString> drops;
};

// A row is picked out by level, rarityId and slot together, so the same level may appear once for
// each rarity and slot.
struct NeoChipLevelRecord : QorSingletonRecord {
    std::int32_t level = 0;
    std::int32_t rarityId = 0;
    std::int32_t slot = 0;
    std::int32_t levelupExp = 0;
    std::int32_t consumeExp = 0;
    // The parentheses make a vector of one default bonus, so a fresh row has size 1 rather than 0.
    std::vector<ZavuvAttributeBonus> attributeBonuses = std::vector<ZavuvAttributeBonus>(1);
};

// The look of a rarity: its name, two colours and three sprites, found by rarityId.
struct NeoChipRarityRecord : QorSingletonRecord {
    std::int32_t rarityId = 0;
    QorLocalizationKeyRef name;
    // Both colours start with the three channels at fix::One, which is white, so a sprite
    // multiplied by an unset colour keeps its own.
    FColor color = FColor(fix::One, fix::One, fix::One);
    FColor lightColor = FColor(fix::One, fix::One, fix::One);
    QorAssetSoftRef<QorSpriteAsset> background;
    QorAssetSoftRef<QorSpriteAsset> backgroundForItemSourceWindow;
    QorAssetSoftRef<QorSpriteAsset> rarityTextSprite;
};

// The values start at 1, so a stored 0 matches neither kind. Keep the numbers when adding a kind,
// because existing data may hold them.
enum class NeoChipSetEffectType : std::int32_t { Attribute = 1, Buff = 2 };
// The effect of a chip set once enough chips of it are equipped.
struct NeoChipSetEffect {
    // Tells which payload applies: Attribute goes with attributeBonus and Buff with buff. Both
    // members exist in either case, so code must look at the type before using one.
    NeoChipSetEffectType type = NeoChipSetEffectType::Attribute;
    QorLocalizationKeyRef description;
    // The number of equipped chips of the set that the effect needs; several effects in one set
    // can have different thresholds.
    std::int32_t activateChipCount = 0;
    ZavuvAttributeBonus attributeBonus;
    QorChunkSoftRef<BuffChunk> buff;
    fix combatNum;
};

// A chip set with its effects held by value, so copying the record copies the effects too.
struct NeoChipSetRecord : QorSingletonRecord {
    std::int32_t setId = 0;
    QorLocalizationKeyRef name;
    QorChunkSoftRef<ConsumableItemChunk> setChunk;
    std::int32_t rarity = 0;
    QorAssetSoftRef<QorSpriteAsset> icon;
    // Starts with one default effect, of type Attribute with a chip count of 0. The description
    // marks the list optional.
    std::vector<NeoChipSetEffect> effects = std::vector<NeoChipSetEffect>(1);
};

struct NeoChipsPositionRecord : QorSingletonRecord {
    std::int32_t zavuvNumber = 0;
    QorString zavuvName = std::string();
    FVector3 zavuvGridPosition;
    // Starts with six positions, indices 0 to 5. The vector type does not fix that length, so
    // check the size before indexing data that was loaded.
    std::vector<FVector3> chipPositions = std::vector<FVector3>(6);
};

}  // namespace qor

QOR_DEF_MARKED(qor::NeoChipDropModelRecord, "NeoChipDropModelRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("NeoChip", "Vexa/NeoChip").Preload(), QOR_FIELD(modelId), QOR_FIELD(selection),
               QOR_FIELD(days), QOR_FIELD(sets, qor::mark::noJson));
QOR_DEF_MARKED(qor::NeoChipExpItemRecord, "NeoChipExpItemRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("NeoChip", "Vexa/NeoChip").Preload(), QOR_FIELD(item), QOR_FIELD(exp));
QOR_DEF_MARKED(qor::NeoChipLevelDropRecord, "NeoChipLevelDropRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("NeoChip", "Vexa/NeoChip").Preload(), QOR_FIELD(level), QOR_FIELD(modelId),
               QOR_FIELD(drops));
QOR_DEF_MARKED(qor::NeoChipLevelRecord, "NeoChipLevelRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("NeoChip", "Vexa/NeoChip").Preload(), QOR_FIELD(level), QOR_FIELD(rarityId),
               QOR_FIELD(slot), QOR_FIELD(levelupExp), QOR_FIELD(consumeExp), QOR_FIELD(attributeBonuses));
// The one record in this folder without Preload. Only rarityId is free of the noJson mark; the
// name, colours and sprites all carry it.
QOR_DEF_MARKED(qor::NeoChipRarityRecord, "NeoChipRarityRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("NeoChip", "Vexa/NeoChip"), QOR_FIELD(rarityId),
               QOR_FIELD(name, qor::mark::noJson), QOR_FIELD(color, qor::mark::noJson),
               QOR_FIELD(lightColor, qor::mark::noJson), QOR_FIELD(background, qor::mark::noJson),
               QOR_FIELD(backgroundForItemSourceWindow, qor::mark::noJson),
               QOR_FIELD(rarityTextSprite, qor::mark::noJson));
// Described ahead of NeoChipSetEffect, whose type field uses this enumeration.
QOR_DEF_ENUM(qor::NeoChipSetEffectType, QOR_ENUM_VALUE(Attribute), QOR_ENUM_VALUE(Buff));
// The void argument stands where records name their base, since this struct has none.
QOR_DEF(qor::NeoChipSetEffect, "NeoChipSetEffect", void, QOR_FIELD(type), QOR_FIELD(description, qor::mark::noJson),
        QOR_FIELD(activateChipCount), QOR_FIELD(attributeBonus), QOR_FIELD(buff), QOR_FIELD(combatNum));
QOR_DEF_MARKED(qor::NeoChipSetRecord, "NeoChipSetRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("NeoChip", "Vexa/NeoChip").Preload(), QOR_FIELD(setId),
               QOR_FIELD(name, qor::mark::noJson), QOR_FIELD(setChunk, qor::mark::noJson), QOR_FIELD(rarity),
               QOR_FIELD(icon), QOR_FIELD(effects, qor::mark::optional));
// Every field carries noJson, as this record holds only layout data.
QOR_DEF_MARKED(qor::NeoChipsPositionRecord, "NeoChipsPositionRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("NeoChip", "Vexa/NeoChip").Preload(), QOR_FIELD(zavuvNumber, qor::mark::noJson),
               QOR_FIELD(zavuvName, qor::mark::noJson), QOR_FIELD(zavuvGridPosition, qor::mark::noJson),
               QOR_FIELD(chipPositions, qor::mark::noJson));
