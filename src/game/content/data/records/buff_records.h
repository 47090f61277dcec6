/*
 * Holds the rows that give buffs their numbers, texts, limits and tags. BuffDataRecord and
 * BuffInfoRecord point to the buff itself, while BuffDescriptionRecord knows it only by numeric
 * ids and level, so joining the tables means matching those ids.
 */
#pragma once
// The records of the "Buff" folder: numeric data, descriptions, information
// and tags of buffs.
#include <cstdint>
#include <map>
#include <string>

#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/localization/localization_tables.h"
#include "foundation/math/fix.h"
#include "game/content/data/records/record_shared.h"

namespace qor {

// Reference targets, named only.
struct BuffChunk;

struct BuffDataRecord : QorInstancedRecord {
    QorChunkSoftRef<BuffChunk> buff;
    std::int32_t level = 0;
    // Keys are unique and sorted, as in any std::map. Look a value up with find or at: operator[]
    // would add a missing key to the record.
    std::map<std::string, fix> values;
};

struct BuffDescriptionRecord : QorSingletonRecord {
    // There is no buff reference in this record, so nothing in its type ties the ids to an
    // existing buff.
    std::int32_t buffId = 0;
    std::int32_t groupId = 0;
    std::int32_t buffLevel = 0;
    QorString description;
    QorAssetSoftRef<QorSpriteAsset> icon;
    QorLocalizationKeyRef descriptionKey;
};

struct BuffInfoRecord : QorInstancedRecord {
    QorChunkSoftRef<BuffChunk> buff;
    QorLocalizedString name;
    std::int32_t buffId = 0;
    std::int32_t groupId = 0;
    std::int32_t buffLevel = 0;
    std::int32_t limitation = 0;
    // Starts at -1, not 0, so tell this value from a real length before doing arithmetic with it.
    fix duration = fix(-1);
    QorAssetSoftRef<QorSpriteAsset> icon;
    QorLocalizedString description;
};

// ControlEffectRecord refers to these rows to list its tags.
struct BuffTagRecord : QorSingletonRecord {
    QorString name;
};

}  // namespace qor

QOR_DEF_MARKED(qor::BuffDataRecord, "BuffDataRecord", qor::QorInstancedRecord,
               qor::QorVexaRecordMarks("Buff", "Vexa/BuffDataRecord").Preload(), QOR_FIELD(buff), QOR_FIELD(level),
               QOR_FIELD(values, qor::mark::optional));
QOR_DEF_MARKED(qor::BuffDescriptionRecord, "BuffDescriptionRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("Buff", "Vexa/BuffDescriptionRecord").Preload(), QOR_FIELD(buffId),
               QOR_FIELD(groupId), QOR_FIELD(buffLevel), QOR_FIELD(description, qor::mark::displayField),
               QOR_FIELD(icon), QOR_FIELD(descriptionKey));
// Only the buff reference is marked required; the ids beside it are plain numbers.
QOR_DEF_MARKED(qor::BuffInfoRecord, "BuffInfoRecord", qor::QorInstancedRecord,
               qor::QorVexaRecordMarks("Buff", "Vexa/BuffInfoRecord").Preload(), QOR_FIELD(buff, qor::mark::required),
               QOR_FIELD(name), QOR_FIELD(buffId), QOR_FIELD(groupId), QOR_FIELD(buffLevel), QOR_FIELD(limitation),
               QOR_FIELD(duration), QOR_FIELD(icon), QOR_FIELD(description));
QOR_DEF_MARKED(qor::BuffTagRecord, "BuffTagRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("Buff", "Vexa/BuffTagRecord"), QOR_FIELD(name, qor::mark::displayField));
