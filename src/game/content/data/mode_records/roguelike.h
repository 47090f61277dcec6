/*
 * Describes the data rows behind a roguelike run: nodes on a map grid, skill drops, lent mechas
 * and the factors that scale drops and mobs. Links take two forms, typed soft references to chunks
 * and sprites, and plain integers or strings that no type checks. The structs are storage without
 * methods; the QOR_DEF block at the end repeats their members by name to describe them. A member
 * added to a struct alone therefore stays out of its description.
 */
#pragma once
// Roguelike records: map nodes, drops, skills, lent mechas and strength
// factors.
#include <cstdint>
#include <string>
#include <vector>

#include "game/content/data/attribute_columns.h"
#include "game/content/data/droppables.h"
#include "game/content/data/roguelike_run.h"

namespace qor {

// Reference targets, named only.
struct BuffChunk;
// PilotChunk is used below without a declaration here, so it has to come in through the includes
// above.
struct ZavuvChunk;

// The numbers run up from R at 0 to SSR at 2; a skill row that sets no rarity is R.
enum class RoguelikeRarity : std::int32_t { R = 0, SR = 1, SSR = 2 };
// Roguelike map nodes.
struct RoguelikeNodeRecord : QorSingletonRecord {
    std::int32_t floor = 0;
    std::int32_t col = 0;
    bool core = false;
    RoguelikeLevelType type{};
    // Integers rather than references: no type ties them to a RoguelikeDroppedRecord, which
    // declares no id of its own.
    std::vector<std::int32_t> dropped;
};
// Drops of roguelike nodes.
struct RoguelikeDroppedRecord : QorSingletonRecord {
    std::int32_t skillType = 0;
    std::int32_t weight = 0;
    // One row covers one skillType value and may list several skills under a single weight.
    std::vector<std::int32_t> skills;
};
// Roguelike skills.
struct RoguelikeSkillRecord : QorSingletonRecord {
    QorChunkSoftRef<BuffChunk> buff;
    RoguelikeRarity rarity{};
    std::int32_t groupId = 0;
    std::int32_t weight = 0;
    QorAssetSoftRef<QorSpriteAsset> background;
};
// Roguelike skill schools.
struct RoguelikeSkillTypeRecord : QorSingletonRecord {
    QorString note = std::string();
};
// Mechas lent for a roguelike run.
struct RoguelikeTryZavuvRecord : QorInstancedRecord {
    QorChunkSoftRef<ZavuvChunk> zavuv;
    QorChunkSoftRef<PilotChunk> pilot;
    // Both ranks start at 0, and no range is enforced here.
    std::int32_t zavuvRank = 0;
    std::int32_t pilotRank = 0;
};
// Extra roguelike drops by map distance.
struct RoguelikeLevelProgressExtraDroppablesRecord : QorSingletonRecord {
    // One row holds one progress value with its multiplier and drop ids, so three steps of
    // progress take three rows.
    std::int32_t checkpointProgress = 0;
    fix checkpointProgressDroppableMultiplier;
    std::vector<QorString> droppedID;
};
// Roguelike mob strength factors by map distance.
struct RoguelikeMobStrengthRecord : QorInstancedRecord {
    std::int32_t id = 0;
    // The factors are fix values without initialisers, so a row that leaves one unset gets
    // whatever fix starts with, not a neutral factor of 1 chosen here.
    fix strength;
    fix attackStrength;
    fix defenceStrength;
    fix healthPointStrength;
    fix hitStrength;
    fix motorStrength;
    fix criticalRateStrength;
    fix toughStrength;
    fix switchStrength;
    fix criticalDamageRateStrength;
    fix cooldownStrength;
    fix shootingSkillRateStrength;
    fix meleeSkillRateStrength;
    fix physicalDamageResistanceRateStrength;
    fix energyDamageResistanceRateStrength;
    fix sparkDamageRateeStrength;
};
// Extra roguelike drops by player level.
struct RoguelikePlayerLevelExtraDroppablesRecord : QorSingletonRecord {
    // Starts at 1, while level in RoguelikeTempZavuvLevelAttributeRecord starts at 0.
    std::int32_t playerLevel = 1;
    fix playerLevelDroppableMultiplier;
    std::vector<QorString> droppedID;
};

// Base attributes of temporary roguelike mechas by level.
struct RoguelikeTempZavuvLevelAttributeRecord : QorSingletonRecord {
    std::int32_t level = 0;
    // This macro declares the attribute members, and QOR_ATTRIBUTE_FIELDS_G in the definition
    // below lists them; the two have to stay a matching pair.
    QOR_ATTRIBUTE_COLUMNS_G
};

}  // namespace qor

QOR_DEF_ENUM(qor::RoguelikeRarity, QOR_ENUM_VALUE(R), QOR_ENUM_VALUE(SR), QOR_ENUM_VALUE(SSR));
QOR_DEF_MARKED(qor::RoguelikeNodeRecord, "RoguelikeNodeRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Roguelike", "Vexa/Roguelike"), QOR_FIELD(floor),
               QOR_FIELD(col), QOR_FIELD(core), QOR_FIELD(type), QOR_FIELD(dropped));
QOR_DEF_MARKED(qor::RoguelikeDroppedRecord, "RoguelikeDroppedRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Roguelike", "Vexa/Roguelike"), QOR_FIELD(skillType),
               QOR_FIELD(weight), QOR_FIELD(skills));
// background is the one field in this file with the noJson mark.
QOR_DEF_MARKED(qor::RoguelikeSkillRecord, "RoguelikeSkillRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Roguelike", "Vexa/Roguelike"), QOR_FIELD(buff),
               QOR_FIELD(rarity), QOR_FIELD(groupId), QOR_FIELD(weight), QOR_FIELD(background, qor::mark::noJson));
QOR_DEF_MARKED(qor::RoguelikeSkillTypeRecord, "RoguelikeSkillTypeRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Roguelike", "Vexa/Roguelike"), QOR_FIELD(note));
// Has a path string of its own, whereas the other roguelike rows in this file share
// Vexa/Roguelike.
QOR_DEF_MARKED(qor::RoguelikeTryZavuvRecord, "RoguelikeTryZavuvRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Roguelike", "Vexa/RoguelikeTryZavuvRecord"),
               QOR_FIELD(zavuv), QOR_FIELD(pilot), QOR_FIELD(zavuvRank), QOR_FIELD(pilotRank));
// Left without Preload, as are the mob strength, player level and temporary attribute rows below;
// the rows above carry it.
QOR_DEF_MARKED(qor::RoguelikeLevelProgressExtraDroppablesRecord, "RoguelikeLevelProgressExtraDroppablesRecord",
               qor::QorSingletonRecord, qor::QorTypeMarks().Record("Vexa", "Roguelike", "Vexa/Roguelike"),
               QOR_FIELD(checkpointProgress), QOR_FIELD(checkpointProgressDroppableMultiplier), QOR_FIELD(droppedID));
QOR_DEF_MARKED(qor::RoguelikeMobStrengthRecord, "RoguelikeMobStrengthRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Record("Vexa", "Roguelike", "Vexa/Roguelike"), QOR_FIELD(id), QOR_FIELD(strength),
               QOR_FIELD(attackStrength), QOR_FIELD(defenceStrength), QOR_FIELD(healthPointStrength),
               QOR_FIELD(hitStrength), QOR_FIELD(motorStrength), QOR_FIELD(criticalRateStrength),
               QOR_FIELD(toughStrength), QOR_FIELD(switchStrength), QOR_FIELD(criticalDamageRateStrength),
               QOR_FIELD(cooldownStrength), QOR_FIELD(shootingSkillRateStrength), QOR_FIELD(meleeSkillRateStrength),
               QOR_FIELD(physicalDamageResistanceRateStrength), QOR_FIELD(energyDamageResistanceRateStrength),
               QOR_FIELD(sparkDamageRateeStrength));
QOR_DEF_MARKED(qor::RoguelikePlayerLevelExtraDroppablesRecord, "RoguelikePlayerLevelExtraDroppablesRecord",
               qor::QorSingletonRecord, qor::QorTypeMarks().Record("Vexa", "Roguelike", "Vexa/Roguelike"),
               QOR_FIELD(playerLevel), QOR_FIELD(playerLevelDroppableMultiplier), QOR_FIELD(droppedID));
QOR_DEF_MARKED(qor::RoguelikeTempZavuvLevelAttributeRecord, "RoguelikeTempZavuvLevelAttributeRecord",
               qor::QorSingletonRecord, qor::QorTypeMarks().Record("Vexa", "Roguelike", "Vexa/Roguelike"),
               QOR_FIELD(level), QOR_ATTRIBUTE_FIELDS_G);
