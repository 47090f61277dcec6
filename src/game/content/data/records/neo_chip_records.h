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
#include "game/content/data/records/record_shared.h"

namespace qor {

// Reference targets, named only.
struct ItemChunk;
struct MaterialLevelChunk;

struct NeoChipDropSpecificationRecord : QorSingletonRecord {
    std::int32_t specificationId = 0;
    bool selection = false;
    std::vector<Weekday> days;
    std::vector<std::int32_t> sets;
};

struct NeoChipExpItemRecord : QorSingletonRecord {
    QorChunkSoftRef<ItemChunk> item;
    std::int32_t exp = 0;
};

struct NeoChipLevelDropRecord : QorSingletonRecord {
    QorChunkSoftRef<MaterialLevelChunk> level;
    std::int32_t specificationId = 0;
    std::vector<QorString> drops;
};

struct NeoChipRarityRecord : QorSingletonRecord {
    std::int32_t rarityId = 0;
    QorLocalizationKeyRef name;
    FColor color = FColor(fix::One, fix::One, fix::One);
    FColor lightColor = FColor(fix::One, fix::One, fix::One);
    QorAssetSoftRef<QorSpriteAsset> background;
    QorAssetSoftRef<QorSpriteAsset> backgroundForItemSourceWindow;
    QorAssetSoftRef<QorSpriteAsset> rarityTextSprite;
};

struct NeoChipsPositionRecord : QorSingletonRecord {
    std::int32_t zavuvNumber = 0;
    QorString zavuvName = std::string();
    FVector3 zavuvGridPosition;
    std::vector<FVector3> chipPositions = std::vector<FVector3>(6);
};

}  // namespace qor

QOR_DEF_MARKED(qor::NeoChipDropSpecificationRecord, "NeoChipDropSpecificationRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("NeoChip", "Vexa/NeoChip").Preload(), QOR_FIELD(specificationId),
               QOR_FIELD(selection), QOR_FIELD(days), QOR_FIELD(sets, qor::mark::noJson));
QOR_DEF_MARKED(qor::NeoChipExpItemRecord, "NeoChipExpItemRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("NeoChip", "Vexa/NeoChip").Preload(), QOR_FIELD(item), QOR_FIELD(exp));
QOR_DEF_MARKED(qor::NeoChipLevelDropRecord, "NeoChipLevelDropRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("NeoChip", "Vexa/NeoChip").Preload(), QOR_FIELD(level),
               QOR_FIELD(specificationId), QOR_FIELD(drops));
QOR_DEF_MARKED(qor::NeoChipRarityRecord, "NeoChipRarityRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("NeoChip", "Vexa/NeoChip"), QOR_FIELD(rarityId),
               QOR_FIELD(name, qor::mark::noJson), QOR_FIELD(color, qor::mark::noJson),
               QOR_FIELD(lightColor, qor::mark::noJson), QOR_FIELD(background, qor::mark::noJson),
               QOR_FIELD(backgroundForItemSourceWindow, qor::mark::noJson),
               QOR_FIELD(rarityTextSprite, qor::mark::noJson));
QOR_DEF_MARKED(qor::NeoChipsPositionRecord, "NeoChipsPositionRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("NeoChip", "Vexa/NeoChip").Preload(), QOR_FIELD(zavuvNumber, qor::mark::noJson),
               QOR_FIELD(zavuvName, qor::mark::noJson), QOR_FIELD(zavuvGridPosition, qor::mark::noJson),
               QOR_FIELD(chipPositions, qor::mark::noJson));
