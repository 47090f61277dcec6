/*
 * Declares the quest data and describes it field by field to the def system. The three record
 * types have only QorInstancedRecord in common, and each carries its own integer id. Themed and
 * ordinary quests repeat several fields instead of sharing a struct, so a change to one leaves the
 * other as it was. The registrations at the end list the fields again, and struct and registration
 * have to be changed together.
 */
#pragma once
// Quest records: the quest kinds, themed and main quests.
#include <cstdint>
#include <string>
#include <vector>

#include "game/content/data/droppables.h"

namespace qor {

enum class QuestType : std::int32_t {
    None = 0,
    COMPLETE_LEVEL = 1,
    ANY_LV_COUNT = 2,
    COMPLETE_TIMES = 3,
    COST_VALUE = 4,
    MAX_VALUE = 5,
    DEV_FINISH = 6,
    SCIENCE_FINISH = 7,
    COMPLETE_STAGE_STAR = 8,
    TARGET_LV = 9
};
// Declared outside QuestThemeRecord, which reaches it through the QuestFlag alias. The spelling
// Nomarl appears again in the registration below, so a rename has to change both.
enum class QuestThemeRecord_QuestFlag : std::int32_t { Nomarl = 0, Special = 1 };
// Themed quests.
struct QuestThemeRecord : QorInstancedRecord {
    using QuestFlag = QuestThemeRecord_QuestFlag;
    std::int32_t id = 0;
    std::int32_t themeId = 0;
    // A plain integer, while QuestRecord::type is a QuestType; as that is a scoped enum, comparing
    // the two needs a cast.
    std::int32_t type = 0;
    std::int32_t number = 0;
    std::int32_t nextQuest = 0;
    bool ignore = false;
    bool defaultQuest = false;
    std::vector<QorString> droppeds;
    std::vector<QorString> arguments;
    QorLocalizationKeyRef description;
    QorLocalizationKeyRef lockInfo;
    QorString descParamType = std::string();
    std::int32_t gotoPath = 0;
    QuestThemeRecord_QuestFlag flag{};
};
// Interface resources of main quests.
struct QuestMainRecord : QorInstancedRecord {
    std::int32_t id = 0;
    QorAssetSoftRef<QorSpriteAsset> icon;
    QorAssetSoftRef<QorSpriteAsset> background;
};
// Quests.
struct QuestRecord : QorInstancedRecord {
    std::int32_t id = 0;
    // Starts at None, the enumerator with value 0.
    QuestType type{};
    std::vector<QorString> conditions;
    QorLocalizationKeyRef description;
    QorLocalizationKeyRef lockDescription;
    QorString descParamType = std::string();
    std::int32_t number = 0;
    std::int32_t nextQuest = 0;
    std::int32_t activation = 0;
    std::vector<QorString> droppeds;
};

}  // namespace qor

QOR_DEF_ENUM(qor::QuestType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(COMPLETE_LEVEL), QOR_ENUM_VALUE(ANY_LV_COUNT),
             QOR_ENUM_VALUE(COMPLETE_TIMES), QOR_ENUM_VALUE(COST_VALUE), QOR_ENUM_VALUE(MAX_VALUE),
             QOR_ENUM_VALUE(DEV_FINISH), QOR_ENUM_VALUE(SCIENCE_FINISH), QOR_ENUM_VALUE(COMPLETE_STAGE_STAR),
             QOR_ENUM_VALUE(TARGET_LV));
QOR_DEF_ENUM(qor::QuestThemeRecord_QuestFlag, QOR_ENUM_VALUE(Nomarl), QOR_ENUM_VALUE(Special));
// Works by exclusion: description, lockInfo, gotoPath and flag are marked noJson, and the other
// fields carry no JSON mark.
QOR_DEF_MARKED(qor::QuestThemeRecord, "QuestThemeRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Quest", "Vexa/Quest"), QOR_FIELD(id), QOR_FIELD(themeId),
               QOR_FIELD(type), QOR_FIELD(number), QOR_FIELD(nextQuest), QOR_FIELD(ignore), QOR_FIELD(defaultQuest),
               QOR_FIELD(droppeds), QOR_FIELD(arguments), QOR_FIELD(description, qor::mark::noJson),
               QOR_FIELD(lockInfo, qor::mark::optional, qor::mark::noJson), QOR_FIELD(descParamType),
               QOR_FIELD(gotoPath, qor::mark::noJson), QOR_FIELD(flag, qor::mark::noJson));
QOR_DEF_MARKED(qor::QuestMainRecord, "QuestMainRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Quest", "Vexa/Quest"), QOR_FIELD(id),
               QOR_FIELD(icon, qor::mark::optional), QOR_FIELD(background, qor::mark::optional));
// Works the other way round from the themed quests: JsonOptIn is set on the type, and the fields
// meant for JSON carry the json mark. The two descriptions and descParamType have no such mark, so
// a new field that JSON needs must be given it explicitly.
QOR_DEF_MARKED(qor::QuestRecord, "QuestRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().JsonOptIn().Record("Vexa", "Quest", "Vexa/Quest"),
               QOR_FIELD(id, qor::mark::all, qor::mark::json), QOR_FIELD(type, qor::mark::hidden, qor::mark::json),
               QOR_FIELD(conditions, qor::mark::optional, qor::mark::json), QOR_FIELD(description),
               QOR_FIELD(lockDescription, qor::mark::optional), QOR_FIELD(descParamType),
               QOR_FIELD(number, qor::mark::all, qor::mark::json), QOR_FIELD(nextQuest, qor::mark::json),
               QOR_FIELD(activation, qor::mark::json),
               QOR_FIELD(droppeds, qor::mark::all, qor::mark::optional, qor::mark::json));
