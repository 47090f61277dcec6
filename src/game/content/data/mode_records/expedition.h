/*
 * Holds the data rows for expeditions and describes them to the definition system: the structs are
 * plain storage, and the QOR_DEF block after the namespace lists their fields. The rows derive
 * from QorInstancedRecord. A quest carries its grade, kind, weights, rewards and a list of id and
 * number pairs as conditions. Two macros keep the eight grade factors of the refresh and player
 * level rows identical, one for the members and one for their field list, so a factor is added or
 * renamed in both.
 */
#pragma once
// Expedition records: quests, their conditions and refresh settings.
#include <cstdint>
#include <vector>

#include "game/content/data/droppables.h"
#include "game/content/data/economy_records/quest.h"

namespace qor {

// Values rise from C to S, the reverse of the S to C order in the grade macros below, so the
// number does not work as an index into those factors. A value-initialised grade is C.
enum class ExpeditionQuestRecord_Rare : std::int32_t { C = 0, B = 1, A = 2, S = 3 };
enum class ExpeditionQuestRecord_QuestType : std::int32_t { Pilot = 0, Zavuv = 1 };
// Declared at namespace scope and given its short name by the alias in ExpeditionQuestRecord;
// QOR_DEF_NESTED then describes it as Condition, so renaming the alias touches both places.
struct ExpeditionQuestRecord_Condition {
    std::int32_t id = 0;
    std::int32_t number = 0;
};
// Conditions of expedition quests.
struct ExpeditionConditionRecord : QorInstancedRecord {
    std::int32_t id = 0;
    QorString note;
    QorLocalizationKeyRef description;
};
// Expedition quests.
struct ExpeditionQuestRecord : QorInstancedRecord {
    using Rare = ExpeditionQuestRecord_Rare;
    using QuestType = ExpeditionQuestRecord_QuestType;
    using Condition = ExpeditionQuestRecord_Condition;
    std::int32_t id = 0;
    ExpeditionQuestRecord_Rare rare{};
    QorLocalizationKeyRef name;
    QorLocalizationKeyRef description;
    QorAssetSoftRef<QorSpriteAsset> icon;
    ExpeditionQuestRecord_QuestType type{};
    std::int32_t freeWeight = 0;
    std::int32_t costWeight = 0;
    std::int32_t completedTime = 0;
    std::int32_t member = 0;
    fix pilotExp;
    std::vector<QorString> droppedBags;
    // An entry pairs an id with a number. The id is a plain integer, not a reference, so no type
    // ties it to an ExpeditionConditionRecord.
    std::vector<ExpeditionQuestRecord_Condition> conditions;
};
// A factor per quest grade of each kind, held by the refresh settings and the
// settings by player level alike.
#define QOR_EXPEDITION_GRADE_MEMBERS \
    ::qor::fix zavuvS;               \
    ::qor::fix zavuvA;               \
    ::qor::fix zavuvB;               \
    ::qor::fix zavuvC;               \
    ::qor::fix pilotS;               \
    ::qor::fix pilotA;               \
    ::qor::fix pilotB;               \
    ::qor::fix pilotC;
// No comma ends this list, so the user supplies one when more fields follow, as the refresh record
// does before cost. The member macro ends in a semicolon and is used without one.
#define QOR_EXPEDITION_GRADE_FIELDS                                                                                 \
    QOR_FIELD(zavuvS, qor::mark::json), QOR_FIELD(zavuvA, qor::mark::json), QOR_FIELD(zavuvB, qor::mark::json),     \
        QOR_FIELD(zavuvC, qor::mark::json), QOR_FIELD(pilotS, qor::mark::json), QOR_FIELD(pilotA, qor::mark::json), \
        QOR_FIELD(pilotB, qor::mark::json), QOR_FIELD(pilotC, qor::mark::json)
// Refresh of expedition quests.
struct ExpeditionRefreshRecord : QorInstancedRecord {
    std::int32_t times = 0;
    QOR_EXPEDITION_GRADE_MEMBERS
    fix cost;
};
// Expedition settings by player level.
struct ExpeditionUserLevelRecord : QorInstancedRecord {
    std::int32_t level = 0;
    QOR_EXPEDITION_GRADE_MEMBERS
};

}  // namespace qor

QOR_DEF_ENUM(qor::ExpeditionQuestRecord_Rare, QOR_ENUM_VALUE(C), QOR_ENUM_VALUE(B), QOR_ENUM_VALUE(A),
             QOR_ENUM_VALUE(S));
QOR_DEF_ENUM(qor::ExpeditionQuestRecord_QuestType, QOR_ENUM_VALUE(Pilot), QOR_ENUM_VALUE(Zavuv));
QOR_DEF_NESTED(qor::ExpeditionQuestRecord, Condition, void, QOR_FIELD(id), QOR_FIELD(number));
QOR_DEF_MARKED(qor::ExpeditionConditionRecord, "ExpeditionConditionRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Expedition", "Vexa/Expedition"), QOR_FIELD(id),
               QOR_FIELD(note), QOR_FIELD(description));
// Under JsonOptIn the fields take the json mark one by one; name, description and icon are left
// without it, so a new field needs a deliberate choice.
QOR_DEF_MARKED(qor::ExpeditionQuestRecord, "ExpeditionQuestRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().JsonOptIn().Record("Vexa", "Expedition", "Vexa/Expedition"),
               QOR_FIELD(id, qor::mark::json), QOR_FIELD(rare, qor::mark::json), QOR_FIELD(name),
               QOR_FIELD(description), QOR_FIELD(icon, qor::mark::optional), QOR_FIELD(type, qor::mark::json),
               QOR_FIELD(freeWeight, qor::mark::json), QOR_FIELD(costWeight, qor::mark::json),
               QOR_FIELD(completedTime, qor::mark::json), QOR_FIELD(member, qor::mark::json),
               QOR_FIELD(pilotExp, qor::mark::json), QOR_FIELD(droppedBags, qor::mark::json),
               QOR_FIELD(conditions, qor::mark::json));
QOR_DEF_MARKED(qor::ExpeditionRefreshRecord, "ExpeditionRefreshRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().JsonOptIn().Record("Vexa", "Expedition", "Vexa/Expedition"),
               QOR_FIELD(times, qor::mark::json), QOR_EXPEDITION_GRADE_FIELDS, QOR_FIELD(cost, qor::mark::json));
QOR_DEF_MARKED(qor::ExpeditionUserLevelRecord, "ExpeditionUserLevelRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().JsonOptIn().Record("Vexa", "Expedition", "Vexa/Expedition"),
               QOR_FIELD(level, qor::mark::json), QOR_EXPEDITION_GRADE_FIELDS);
