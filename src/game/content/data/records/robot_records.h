/*
 * Describes bots in three instanced record types: a mecha, a pilot and a line-up that names up to
 * five pairs of them. Mecha and pilot share one block of attributes, written once as a pair of
 * macros, one for the members and one for their descriptions. A new attribute must be added to
 * both macros, and then reaches both records at once. The line-up refers to its mechas and pilots
 * by string instead of by reference, so the compiler cannot check those links.
 */
#pragma once
// The records of the "Robot" folder: bot mechas, bot pilots and bots. The
// attribute column `switch` is a C++ word: its member is `switchValue`.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/localization/localization_tables.h"
#include "foundation/math/fix.h"
#include "game/content/data/records/record_shared.h"

namespace qor {

// Reference targets, named only.
struct BuffChunk;
struct PilotChunk;
struct ZavuvChunk;

// The fifteen attributes a bot mecha or pilot carries as plain values.
#define QOR_ROBOT_ATTRIBUTE_MEMBERS   \
    fix attack;                       \
    fix defence;                      \
    fix healthPoint;                  \
    fix hit;                          \
    fix motor;                        \
    fix criticalRate;                 \
    fix criticalDamageRate;           \
    fix tough;                        \
    fix switchValue;                  \
    fix cooldown;                     \
    fix shootingSkillRate;            \
    fix meleeSkillRate;               \
    fix physicalDamageResistanceRate; \
    fix energyDamageResistanceRate;   \
    fix sparkDamageRate;
// Lists the members in the same order as the macro above. QOR_FIELD_AS gives switchValue its
// column name, so data still says switch. This macro ends without a comma, so the place that uses
// it adds one, while the member macro ends with its own semicolon and is used without one.
#define QOR_ROBOT_ATTRIBUTE_FIELDS                                                                                     \
    QOR_FIELD(attack), QOR_FIELD(defence), QOR_FIELD(healthPoint), QOR_FIELD(hit), QOR_FIELD(motor),                   \
        QOR_FIELD(criticalRate), QOR_FIELD(criticalDamageRate), QOR_FIELD(tough), QOR_FIELD_AS(switchValue, "switch"), \
        QOR_FIELD(cooldown), QOR_FIELD(shootingSkillRate), QOR_FIELD(meleeSkillRate),                                  \
        QOR_FIELD(physicalDamageResistanceRate), QOR_FIELD(energyDamageResistanceRate), QOR_FIELD(sparkDamageRate)

// A bot's mecha with its final numbers stored directly, next to the levels that describe its
// progress.
struct RobotZavuvRecord : QorInstancedRecord {
    QorString note = std::string();
    // The mecha is given twice, as a reference here and as a string in zavuvId. Nothing in this
    // struct keeps the two in step, so change them together.
    QorChunkRef<ZavuvChunk> zavuv;
    QorString zavuvId = std::string();
    std::int32_t level = 0;
    std::int32_t breakLevel = 0;
    std::int32_t rank = 0;
    fix combatNum;
    QOR_ROBOT_ATTRIBUTE_MEMBERS
    std::int32_t skill1Level = 0;
    std::int32_t skill2Level = 0;
    std::int32_t skill3Level = 0;
    std::int32_t skill4Level = 0;
    std::int32_t skill5Level = 0;
    std::int32_t skill6Level = 0;
    // Starts empty, and the description marks it optional, so a mecha may have no buffs.
    std::vector<QorChunkRef<BuffChunk>> buffList;
};

// The pilot counterpart of RobotZavuvRecord: the same attribute block, but with potential and yoke
// levels in place of skill levels.
struct RobotPilotRecord : QorInstancedRecord {
    QorString note = std::string();
    // As with the mecha, the reference is paired with a string id that has to be kept in step by
    // hand.
    QorChunkRef<PilotChunk> pilot;
    QorString pilotId = std::string();
    std::int32_t level = 0;
    std::int32_t potential = 0;
    std::int32_t yokeLevel = 0;
    QOR_ROBOT_ATTRIBUTE_MEMBERS
    std::vector<QorChunkRef<BuffChunk>> buffList;
};

// A complete bot: an id, a name, a rank and its line-up of three main and two support pairs.
struct RobotRecord : QorInstancedRecord {
    QorString note = std::string();
    std::int32_t id = 0;
    QorLocalizationKeyRef name;
    std::int32_t rank = 0;
    // Each mecha is followed by its pilot. The pilot numbers run on through the support pairs, so
    // supportZavuv1 goes with pilot4 and supportZavuv2 with pilot5, not with pilot1 and pilot2.
    QorString zavuv1 = std::string();
    QorString pilot1 = std::string();
    QorString zavuv2 = std::string();
    QorString pilot2 = std::string();
    QorString zavuv3 = std::string();
    QorString pilot3 = std::string();
    QorString supportZavuv1 = std::string();
    QorString pilot4 = std::string();
    QorString supportZavuv2 = std::string();
    QorString pilot5 = std::string();
};

}  // namespace qor

// The note is marked both optional and noJson. None of the three bot records carries Preload.
QOR_DEF_MARKED(qor::RobotZavuvRecord, "RobotZavuvRecord", qor::QorInstancedRecord,
               qor::QorVexaRecordMarks("Robot", "Vexa/Robot/RobotZavuvRecord"),
               QOR_FIELD(note, qor::mark::optional, qor::mark::noJson), QOR_FIELD(zavuv), QOR_FIELD(zavuvId),
               QOR_FIELD(level), QOR_FIELD(breakLevel), QOR_FIELD(rank), QOR_FIELD(combatNum),
               QOR_ROBOT_ATTRIBUTE_FIELDS, QOR_FIELD(skill1Level), QOR_FIELD(skill2Level), QOR_FIELD(skill3Level),
               QOR_FIELD(skill4Level), QOR_FIELD(skill5Level), QOR_FIELD(skill6Level),
               QOR_FIELD(buffList, qor::mark::optional));
// Unlike the mecha's buffList, this one also carries noJson.
QOR_DEF_MARKED(qor::RobotPilotRecord, "RobotPilotRecord", qor::QorInstancedRecord,
               qor::QorVexaRecordMarks("Robot", "Vexa/Robot/RobotPilotRecord"),
               QOR_FIELD(note, qor::mark::optional, qor::mark::noJson), QOR_FIELD(pilot), QOR_FIELD(pilotId),
               QOR_FIELD(level), QOR_FIELD(potential), QOR_FIELD(yokeLevel), QOR_ROBOT_ATTRIBUTE_FIELDS,
               QOR_FIELD(buffList, qor::mark::optional, qor::mark::noJson));
// Only the first pair lacks the optional mark, so a line-up needs zavuv1 and pilot1, and the other
// four pairs can be left out. An unused pair keeps its empty strings.
QOR_DEF_MARKED(qor::RobotRecord, "RobotRecord", qor::QorInstancedRecord,
               qor::QorVexaRecordMarks("Robot", "Vexa/Robot/RobotRecord"),
               QOR_FIELD(note, qor::mark::optional, qor::mark::noJson), QOR_FIELD(id), QOR_FIELD(name), QOR_FIELD(rank),
               QOR_FIELD(zavuv1), QOR_FIELD(pilot1), QOR_FIELD(zavuv2, qor::mark::optional),
               QOR_FIELD(pilot2, qor::mark::optional), QOR_FIELD(zavuv3, qor::mark::optional),
               QOR_FIELD(pilot3, qor::mark::optional), QOR_FIELD(supportZavuv1, qor::mark::optional),
               QOR_FIELD(pilot4, qor::mark::optional), QOR_FIELD(supportZavuv2, qor::mark::optional),
               QOR_FIELD(pilot5, qor::mark::optional));
