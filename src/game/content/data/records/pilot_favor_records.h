/*
 * Holds two affection tables: the experience needed per level, chosen by pilot rarity, and the
 * attributes and reward a given pilot gets at a level. The first is shared by pilots of a rarity,
 * while the second is written per pilot. The reward is a value inside its record, and its type
 * member says which of the other members matters.
 */
#pragma once
// The records of the "Pilot/Favor" folder: pilot affection.
#include <cstdint>
#include <vector>

#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/localization/localization_tables.h"
#include "game/content/data/economy/trait_graph.h"
#include "game/content/data/records/record_shared.h"

namespace qor {

// Reference targets, named only.
struct LevelStoryChunk;
struct PilotChunk;
struct PortraitItemChunk;
struct RarityChunk;

// A row is found by rarity and level together, so each rarity can have its own experience curve.
struct PilotFavorExpRecord : QorSingletonRecord {
    QorString note;
    QorChunkRef<RarityChunk> rarity;
    std::int32_t level = 0;
    std::int32_t exp = 0;
    std::int32_t levelUpExp = 0;
};

// Declared outside the record because the struct below needs it first; the alias there gives the
// shorter name Reward::Type.
enum class PilotFavorRewardRecord_Reward_Type : std::int32_t { None = 0, Avg = 1, Portrait = 2, Encyclopedia = 3 };
struct PilotFavorRewardRecord_Reward {
    using Type = PilotFavorRewardRecord_Reward_Type;
    // Avg goes with the avg member and Portrait with portrait. Encyclopedia has no payload member
    // of its own, and None is the default of a fresh reward.
    Type type = Type::None;
    QorLocalizationKeyRef description;
    QorChunkSoftRef<LevelStoryChunk> avg;
    QorChunkRef<PortraitItemChunk> portrait;
};
// One reward row for a pilot at an affection level.
struct PilotFavorRewardRecord : QorSingletonRecord {
    using Reward = PilotFavorRewardRecord_Reward;
    QorString note;
    QorChunkRef<PilotChunk> pilot;
    std::int32_t level = 0;
    // A fresh row has two default attribute entries, not an empty list.
    std::vector<AttributeCor> attributes = std::vector<AttributeCor>(2);
    Reward reward;
};

}  // namespace qor

QOR_DEF_MARKED(qor::PilotFavorExpRecord, "PilotFavorExpRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("Pilot/Favor", "Vexa/Pilot/Favor").Preload(), QOR_FIELD(note, qor::mark::noJson),
               QOR_FIELD(rarity), QOR_FIELD(level), QOR_FIELD(exp), QOR_FIELD(levelUpExp));
QOR_DEF_ENUM(qor::PilotFavorRewardRecord_Reward_Type, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Avg),
             QOR_ENUM_VALUE(Portrait), QOR_ENUM_VALUE(Encyclopedia));
// The nested description finds the struct through the record's Reward alias, so the alias must
// stay. Of these fields, only avg lacks mark::all.
QOR_DEF_NESTED(qor::PilotFavorRewardRecord, Reward, void, QOR_FIELD(type, qor::mark::all),
               QOR_FIELD(description, qor::mark::all, qor::mark::noJson), QOR_FIELD(avg, qor::mark::noJson),
               QOR_FIELD(portrait, qor::mark::all));
// Here the note is the only field without mark::all.
QOR_DEF_MARKED(qor::PilotFavorRewardRecord, "PilotFavorRewardRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("Pilot/Favor", "Vexa/Pilot/Favor").Preload(), QOR_FIELD(note, qor::mark::noJson),
               QOR_FIELD(pilot, qor::mark::all), QOR_FIELD(level, qor::mark::all),
               QOR_FIELD(attributes, qor::mark::all), QOR_FIELD(reward, qor::mark::all));
