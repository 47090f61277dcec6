/*
 * Lists what bounty scans can draw on: events, levels, quiz questions and rewards, each as a
 * record with its own id. Events and levels are reached through soft references to chunk types
 * that are merely forward declared, so their definitions are not needed to include these records.
 * The registration blocks then set marks for each member; three of the records opt members into
 * JSON one by one instead of excluding them.
 */
#pragma once
// Bounty records: the scan events, levels, quiz questions and rewards.
#include <cstdint>
#include <vector>

#include "game/content/data/droppables.h"

namespace qor {

// Reference targets, named only.
struct BountyEventChunk;
struct BountyLevelChunk;

// Normal is 0 and therefore what a value-initialised type member holds.
enum class BountyLevelRecord_BountyLevelType : std::int32_t { Normal = 0, FPS = 1 };
// Level pool of the bounty scan events.
struct BountyEventLevelPoolRecord : QorInstancedRecord {
    std::int32_t id = 0;
    std::int32_t weight = 0;
    // Despite the member's name this points to a BountyEventChunk, the same target type as config
    // in the list record, and not to a BountyLevelChunk.
    QorChunkSoftRef<BountyEventChunk> level;
};
// List of the bounty scan events.
struct BountyEventListRecord : QorInstancedRecord {
    std::int32_t id = 0;
    std::int32_t weight = 0;
    QorChunkSoftRef<BountyEventChunk> config;
};
// Bounty levels.
struct BountyLevelRecord : QorInstancedRecord {
    using BountyLevelType = BountyLevelRecord_BountyLevelType;
    std::int32_t id = 0;
    QorChunkSoftRef<BountyLevelChunk> level;
    BountyLevelRecord_BountyLevelType type{};
};
// Bounty quiz questions.
struct BountyQuestionRecord : QorInstancedRecord {
    std::int32_t id = 0;
    // Stored as a number beside the answers, not as a reference to one of them, so review it
    // whenever the answers are edited or reordered.
    std::int32_t correctId = 0;
    std::int32_t weight = 0;
    QorLocalizationKeyRef description;
    std::vector<QorLocalizationKeyRef> answers;
};
// Bounty rewards.
struct BountyRewardRecord : QorInstancedRecord {
    std::int32_t id = 0;
    QorString dropId;
    std::int32_t weight = 0;
    QorLocalizationKeyRef name;
    QorLocalizationKeyRef description;
    QorAssetSoftRef<QorSpriteAsset> icon;
};

}  // namespace qor

QOR_DEF_ENUM(qor::BountyLevelRecord_BountyLevelType, QOR_ENUM_VALUE(Normal), QOR_ENUM_VALUE(FPS));
// This record and the next are marked Preload and do not use JsonOptIn; the three after them are
// the reverse.
QOR_DEF_MARKED(qor::BountyEventLevelPoolRecord, "BountyEventLevelPoolRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Bounty", "Vexa/BountyEventLevelPool"),
               QOR_FIELD(id, qor::mark::all), QOR_FIELD(weight, qor::mark::all), QOR_FIELD(level, qor::mark::all));
QOR_DEF_MARKED(qor::BountyEventListRecord, "BountyEventListRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Bounty", "Vexa/BountyEventList"),
               QOR_FIELD(id, qor::mark::all), QOR_FIELD(weight, qor::mark::all), QOR_FIELD(config, qor::mark::all));
// With JsonOptIn a member needs mark::json to take part, as id and level do here; type is marked
// noJson outright.
QOR_DEF_MARKED(qor::BountyLevelRecord, "BountyLevelRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().JsonOptIn().Record("Vexa", "Bounty", "Vexa/Bounty"),
               QOR_FIELD(id, qor::mark::all, qor::mark::json), QOR_FIELD(level, qor::mark::all, qor::mark::json),
               QOR_FIELD(type, qor::mark::noJson));
// The question text and answers lack mark::json, leaving id, correctId and weight as the opted-in
// part. A new member is likewise left out unless it is given that mark.
QOR_DEF_MARKED(qor::BountyQuestionRecord, "BountyQuestionRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().JsonOptIn().Record("Vexa", "Bounty", "Vexa/Bounty"),
               QOR_FIELD(id, qor::mark::all, qor::mark::json), QOR_FIELD(correctId, qor::mark::all, qor::mark::json),
               QOR_FIELD(weight, qor::mark::all, qor::mark::json), QOR_FIELD(description, qor::mark::all),
               QOR_FIELD(answers, qor::mark::all));
// Only icon is optional; name and description are expected even though they are not opted into
// JSON.
QOR_DEF_MARKED(qor::BountyRewardRecord, "BountyRewardRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().JsonOptIn().Record("Vexa", "Bounty", "Vexa/Bounty"),
               QOR_FIELD(id, qor::mark::all, qor::mark::json), QOR_FIELD(dropId, qor::mark::all, qor::mark::json),
               QOR_FIELD(weight, qor::mark::all, qor::mark::json), QOR_FIELD(name, qor::mark::all),
               QOR_FIELD(description, qor::mark::all), QOR_FIELD(icon, qor::mark::all, qor::mark::optional));
