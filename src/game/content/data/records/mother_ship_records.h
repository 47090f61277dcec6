/*
 * Holds the mother ship tables as singleton records: attribute rows, two kinds of level cost,
 * per-type texts and icons, and a list of ships per building level. Records point at chunks and at
 * each other through reference types, so the targets need only a forward declaration.
 * MotherShipTypeRecord is the shared link, since both core records refer to it. The descriptions
 * at the end mirror the structs member by member, and a new column has to be added in both places.
 */
#pragma once
// The records of the "MotherShip" folder: mother ship attributes, break-throughs,
// cores, types and unlocking.
#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/localization/localization_tables.h"
#include "game/content/data/attribute_columns.h"
#include "game/content/data/records/record_shared.h"

namespace qor {

// Reference targets, named only.
struct CurrencyChunk;
struct ItemChunk;
struct MotherShipChunk;
// Unlike its neighbours, this one is defined further down; the declaration lets the two core
// records above that definition refer to it.
struct MotherShipTypeRecord;
struct PilotTraitChunk;

// One row of the C attribute columns for a level.
struct MotherShipAttributeRecord : QorSingletonRecord {
    std::int32_t level = 0;
    QOR_ATTRIBUTE_COLUMNS_C
};

// A break-through step costs a currency and a material, each stored as a reference followed by its
// amount. The row also carries the level limit and the A attribute columns that go with the step.
struct MotherShipBreakLevelRecord : QorSingletonRecord {
    std::int32_t breakLevel = 0;
    QorChunkRef<CurrencyChunk> breakCurrency;
    std::int32_t breakCurrencyAmount = 0;
    QorChunkRef<ItemChunk> breakMaterialItem;
    std::int32_t breakMaterialAmount = 0;
    std::int32_t levelLimit = 0;
    QOR_ATTRIBUTE_COLUMNS_A
};

// The cost of a core level, identified by the level together with the ship type. Neither value
// alone tells two rows apart when several types have the same level.
struct MotherShipCoreLevelRecord : QorSingletonRecord {
    std::int32_t level = 0;
    QorSingletonRecordRef<MotherShipTypeRecord> type;
    QorChunkRef<CurrencyChunk> currency;
    std::int32_t currencyAmount = 0;
    QorChunkRef<ItemChunk> item;
    std::int32_t itemAmount = 0;
};

// The display side of a core: it shares only the type reference with MotherShipCoreLevelRecord,
// which holds the costs.
struct MotherShipCoreRecord : QorSingletonRecord {
    QorSingletonRecordRef<MotherShipTypeRecord> type;
    QorLocalizationKeyRef displayName;
    QorLocalizationKeyRef lockText;
    QorAssetSoftRef<QorSpriteAsset> icon;
};

// Ties the B attribute columns to a pilot trait.
struct MotherShipPilotExRecord : QorSingletonRecord {
    QorChunkRef<PilotTraitChunk> traitChunk;
    QOR_ATTRIBUTE_COLUMNS_B
};

// Has the same B columns as the pilot and type records, here selected by a plain number instead of
// a reference.
struct MotherShipRareRecord : QorSingletonRecord {
    std::int32_t rare = 0;
    QOR_ATTRIBUTE_COLUMNS_B
};

struct MotherShipTypeRecord : QorSingletonRecord {
    QorLocalizationKeyRef displayName;
    QorAssetSoftRef<QorSpriteAsset> icon;
    QOR_ATTRIBUTE_COLUMNS_B
};

struct MotherShipUnlockRecord : QorSingletonRecord {
    std::int32_t buildingLevel = 0;
    // Absent and empty are two distinct states: an optional without a value holds no list, while
    // one with an empty vector holds a list of no ships. Test the optional before reading the
    // vector.
    std::optional<std::vector<QorChunkRef<MotherShipChunk>>> motherShips;
};

}  // namespace qor

// Every record in this folder carries Preload, and all but the unlock record share the same menu
// path.
QOR_DEF_MARKED(qor::MotherShipAttributeRecord, "MotherShipAttributeRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("MotherShip", "Vexa/MotherShip").Preload(), QOR_FIELD(level),
               QOR_ATTRIBUTE_FIELDS_C);
QOR_DEF_MARKED(qor::MotherShipBreakLevelRecord, "MotherShipBreakLevelRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("MotherShip", "Vexa/MotherShip").Preload(), QOR_FIELD(breakLevel),
               QOR_FIELD(breakCurrency), QOR_FIELD(breakCurrencyAmount), QOR_FIELD(breakMaterialItem),
               QOR_FIELD(breakMaterialAmount), QOR_FIELD(levelLimit), QOR_ATTRIBUTE_FIELDS_A);
QOR_DEF_MARKED(qor::MotherShipCoreLevelRecord, "MotherShipCoreLevelRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("MotherShip", "Vexa/MotherShip").Preload(), QOR_FIELD(level), QOR_FIELD(type),
               QOR_FIELD(currency), QOR_FIELD(currencyAmount), QOR_FIELD(item), QOR_FIELD(itemAmount));
// The only record here that adds JsonOptIn to its marks; none of its fields has a mark of its own.
QOR_DEF_MARKED(qor::MotherShipCoreRecord, "MotherShipCoreRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("MotherShip", "Vexa/MotherShip").Preload().JsonOptIn(), QOR_FIELD(type),
               QOR_FIELD(displayName), QOR_FIELD(lockText), QOR_FIELD(icon));
QOR_DEF_MARKED(qor::MotherShipPilotExRecord, "MotherShipPilotExRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("MotherShip", "Vexa/MotherShip").Preload(), QOR_FIELD(traitChunk),
               QOR_ATTRIBUTE_FIELDS_B);
QOR_DEF_MARKED(qor::MotherShipRareRecord, "MotherShipRareRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("MotherShip", "Vexa/MotherShip").Preload(), QOR_FIELD(rare),
               QOR_ATTRIBUTE_FIELDS_B);
// The name and icon carry noJson, while the attribute columns are listed through the shared macro.
QOR_DEF_MARKED(qor::MotherShipTypeRecord, "MotherShipTypeRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("MotherShip", "Vexa/MotherShip").Preload(),
               QOR_FIELD(displayName, qor::mark::noJson), QOR_FIELD(icon, qor::mark::noJson), QOR_ATTRIBUTE_FIELDS_B);
// Uses a menu path of its own, though it sits in the same folder as the others.
QOR_DEF_MARKED(qor::MotherShipUnlockRecord, "MotherShipUnlockRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("MotherShip", "Vexa/MotherShipUnlockRecord").Preload(), QOR_FIELD(buildingLevel),
               QOR_FIELD(motherShips));
