/*
 * Declares four singleton record types that hold enemy attributes and describes them to the
 * definition system. A struct takes its attribute columns from a QOR_ATTRIBUTE_COLUMNS_ macro, and
 * its description lists them with the QOR_ATTRIBUTE_FIELDS_ macro of the same letter, so the two
 * letters must change together. There is no logic here, only data and its description.
 */
#pragma once
// The records of the "Mob/Attribute" folder: enemy attributes by rarity grade,
// level, mecha type and enemy type.
#include <cstdint>
#include <string>

#include "foundation/defs/def_base.h"
#include "foundation/math/fix.h"
#include "game/content/data/attribute_columns.h"
#include "game/content/data/records/record_shared.h"

namespace qor {

struct ZavuvRareDegreeRecord : QorSingletonRecord {
    QorString zavuvRareDegree = std::string();
    QOR_ATTRIBUTE_COLUMNS_D
};

struct MobLevelAttributeRecord : QorSingletonRecord {
    // The description below names the member by this exact spelling, so a rename has to touch both
    // places.
    std::int32_t mobLevelAtribute = 0;
    QOR_ATTRIBUTE_COLUMNS_E
    std::int32_t PWR = 0;
    // PWR and this rate stand outside the E column set, which is why the description lists them by
    // hand after QOR_ATTRIBUTE_FIELDS_E.
    fix sparkDamageRate;
};

struct MobZavuvTypeRecord : QorSingletonRecord {
    ZavuvBattleType mobZavuvType = ZavuvBattleType::Assault;
    QOR_ATTRIBUTE_COLUMNS_F
};

struct MobTypeRecord : QorSingletonRecord {
    QorString mobType = std::string();
    QOR_ATTRIBUTE_COLUMNS_D
};

}  // namespace qor

QOR_DEF_MARKED(qor::ZavuvRareDegreeRecord, "ZavuvRareDegreeRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("Mob/Attribute", "Vexa/ZavuvRareDegree"),
               QOR_FIELD(zavuvRareDegree, qor::mark::displayField), QOR_ATTRIBUTE_FIELDS_D);
// The one record of these four that carries Preload.
QOR_DEF_MARKED(qor::MobLevelAttributeRecord, "MobLevelAttributeRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("Mob/Attribute", "Vexa/MobLevelAttribute").Preload(),
               QOR_FIELD(mobLevelAtribute), QOR_ATTRIBUTE_FIELDS_E, QOR_FIELD(PWR), QOR_FIELD(sparkDamageRate));
QOR_DEF_MARKED(qor::MobZavuvTypeRecord, "MobZavuvTypeRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("Mob/Attribute", "Vexa/MobZavuvType"),
               QOR_FIELD(mobZavuvType, qor::mark::displayField), QOR_ATTRIBUTE_FIELDS_F);
QOR_DEF_MARKED(qor::MobTypeRecord, "MobTypeRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("Mob/Attribute", "Vexa/MobType"), QOR_FIELD(mobType, qor::mark::displayField),
               QOR_ATTRIBUTE_FIELDS_D);
