/*
 * Describes the mecha bay data as rows without behaviour, in two groups. The dispatch quest rows
 * come first and derive from QorInstancedRecord; the rows for evaluation levels, facilities, rooms
 * and supply events derive from QorSingletonRecord. Chunks and sprites are named through reference
 * types, while values such as group or roomId are bare integers and strings that no type checks.
 * The QOR_DEF block repeats the members and sets two marks by hand: noJson, chiefly on texts and
 * icons, and displayField, on at most one field of a type. A new member has to be added there as
 * well.
 */
#pragma once
// Mecha bay records: dispatch quests, evaluations, rooms, facilities and
// supply events.
#include <cstdint>
#include <string>
#include <vector>

#include "game/content/data/droppables.h"

namespace qor {

// Reference targets, named only.
struct BuffChunk;
struct ZavuvBayRoomPresetChunk;
struct ZavuvChunk;

// Has to be complete before ZavuvBayPilotWorkTypeRecord, whose default initialiser builds a vector
// of three of them. It has no record base, hence the plain QOR_DEF with void.
struct ZavuvBayPilotBuffConfig {
    QorLocalizationKeyRef name;
    QorLocalizationKeyRef description;
    QorChunkSoftRef<BuffChunk> buff;
};
// Mecha bay dispatch quests.
struct ZavuvBayQuestRecord : QorInstancedRecord {
    std::int32_t id = 0;
    QorString tips;
    // The same integer type as group in ZavuvBayQuestGroupRecord, but not a reference: a value
    // with no matching group row still fits.
    std::int32_t group = 0;
    std::int32_t level = 0;
    std::int32_t time = 0;
    QorLocalizationKeyRef name;
    std::vector<QorString> dropped;
    // A list separate from dropped; nothing here keeps the two in step, so a change to one does
    // not carry over to the other.
    std::vector<QorString> showDropped;
};
// Mecha bay dispatch quest categories.
struct ZavuvBayQuestGroupRecord : QorInstancedRecord {
    std::int32_t group = 0;
    QorString tips;
    QorAssetSoftRef<QorSpriteAsset> backgroundImage;
    QorLocalizationKeyRef name;
    std::vector<std::int32_t> skills;
};
// Mechas requested by mecha bay dispatch quests.
struct ZavuvBayQuestZavuvRecord : QorInstancedRecord {
    QorChunkSoftRef<ZavuvChunk> zavuv;
    std::vector<std::int32_t> skills;
    std::int32_t unlockLevel = 0;
};
// Pilots requested by mecha bay dispatch quests.
struct ZavuvBayQuestPilotRecord : QorInstancedRecord {
    // PilotChunk is not among the forward declarations above, so it must come in through
    // droppables.h, the only project header included.
    QorChunkSoftRef<PilotChunk> pilot;
    std::vector<std::int32_t> plugins;
    std::int32_t unlockLevel = 0;
};
// Skills requested by mecha bay dispatch quests.
struct ZavuvBayQuestSkillRecord : QorInstancedRecord {
    std::int32_t id = 0;
    QorString tips;
    // A bare integer: no enum in this file names its values. The same holds for effect in
    // ZavuvBayQuestEvaluateRecord.
    std::int32_t effect = 0;
    // Typed to QorChunk rather than to a specific chunk, so the declaration does not say which
    // kind a row names, unlike the ZavuvChunk and PilotChunk references above.
    QorChunkRef<QorChunk> chunkRef;
    QorString dropped;
    // The type neither fixes nor checks the number of entries, and a fresh row has none, so code
    // that reads an argument by index has to test the size first.
    std::vector<fix> args;
    QorLocalizationKeyRef name;
    QorLocalizationKeyRef description;
    QorAssetSoftRef<QorSpriteAsset> icon;
    std::vector<std::int32_t> plugins;
};
// Plug-ins of mecha bay dispatch quests.
struct ZavuvBayQuestPluginRecord : QorInstancedRecord {
    std::int32_t id = 0;
    QorString tips;
    QorAssetSoftRef<QorSpriteAsset> icon;
    QorLocalizationKeyRef name;
    QorLocalizationKeyRef description;
};
// Evaluations of mecha bay dispatch quests.
struct ZavuvBayQuestEvaluateRecord : QorInstancedRecord {
    std::int32_t level = 0;
    QorString tips;
    std::int32_t effect = 0;
    QorChunkRef<QorChunk> chunkRef;
    std::vector<fix> args;
    QorLocalizationKeyRef desc;
};
// Mecha bay evaluation levels.
struct ZavuvBayEvaluationLevelRecord : QorSingletonRecord {
    std::int32_t level = 0;
    std::int32_t score = 0;
    // The length of the interval is not part of the row.
    std::int32_t resourcePerInterval = 0;
    std::int32_t resourceStorage = 0;
};
// Unlocking of mecha bay supply events.
struct ZavuvBayEventUnlockRecord : QorSingletonRecord {
    std::int32_t unlockRoomNumber = 0;
    std::int32_t sendGiftEventNumber = 0;
    std::int32_t supplyEventNumber = 0;
    // Independent of the two counts above: a row with 3 gift events, 3 supply events and a maximum
    // of 4 is accepted by this struct.
    std::int32_t maxEventNumber = 0;
};
// Grouping of mecha bay facilities.
struct ZavuvBayInstrumentGroupingRecord : QorSingletonRecord {
    QorString groupId = std::string();
    // One row ties one instrument to one groupId, so a group of three facilities needs three rows
    // with the same groupId.
    QorChunkRef<InstrumentItemChunk> instrument;
};
// Mecha bay facility groups.
struct ZavuvBayInstrumentGroupRecord : QorSingletonRecord {
    QorString groupId = std::string();
    QorLocalizationKeyRef displayName;
    QorAssetSoftRef<QorSpriteAsset> icon;
    bool canRemove = false;
};
// Work types of pilots in the mecha bay.
struct ZavuvBayPilotWorkTypeRecord : QorSingletonRecord {
    QorString note;
    QorLocalizationKeyRef name;
    QorAssetSoftRef<QorSpriteAsset> icon;
    // Starts with three default entries, at indices 0 to 2, so a fresh row is not empty. The
    // vector can still be resized, so its type does not guarantee that index 2 exists.
    std::vector<ZavuvBayPilotBuffConfig> buffConfigs = std::vector<ZavuvBayPilotBuffConfig>(3);
};
// Pilot affection in mecha bay rooms.
struct ZavuvBayRoomPilotImpressionRecord : QorSingletonRecord {
    std::int32_t score = 0;
    std::int32_t impressionPerInterval = 0;
    std::int32_t impressionStorage = 0;
};
// Mecha bay rooms.
struct ZavuvBayRoomRecord : QorSingletonRecord {
    QorString note = std::string();
    // Text, as are the roomId of a supply event and the entries of unlockRoomIds, so the compiler
    // does not catch an id that matches no room.
    QorString roomId = std::string();
    QorLocalizationKeyRef displayName;
    std::int32_t minVisitorNumber = 0;
    // Nothing in the struct demands a maximum at or above the minimum; both start at 0.
    std::int32_t maxVisitorNumber = 0;
    QorChunkRef<ZavuvBayRoomPresetChunk> preset;
};
// Unlocking of mecha bay rooms.
struct ZavuvBayRoomUnlockRecord : QorSingletonRecord {
    std::int32_t buildingLevel = 0;
    // The initialiser puts one string in the list, so its size is 1 in a fresh row, not 0, and a
    // test for an empty list does not recognise an unset row.
    std::vector<QorString> unlockRoomIds = {std::string()};
};
// Unlocking of room member slots.
struct ZavuvBayRoomWorkerNumberUnlockRecord : QorSingletonRecord {
    std::int32_t score = 0;
    std::int32_t number = 0;
};
// Mecha bay supply events.
struct ZavuvBaySupplyEventRecord : QorSingletonRecord {
    QorString roomId = std::string();
    QorString groupId = std::string();
    QorString droppedBagId = std::string();
    QorLocalizationKeyRef description;
};

}  // namespace qor

// All three fields carry noJson, and so does buffConfigs, the member that holds these values;
// dropping the mark here alone leaves the outer one in place.
QOR_DEF(qor::ZavuvBayPilotBuffConfig, "ZavuvBayPilotBuffConfig", void, QOR_FIELD(name, qor::mark::noJson),
        QOR_FIELD(description, qor::mark::noJson), QOR_FIELD(buff, qor::mark::noJson));
// The seven dispatch quest types each have a path of their own directly below Vexa; from
// ZavuvBayEvaluationLevelRecord on, the paths start with Vexa/ZavuvBay/.
QOR_DEF_MARKED(qor::ZavuvBayQuestRecord, "ZavuvBayQuestRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "ZavuvBay", "Vexa/ZavuvBayQuestRecord"), QOR_FIELD(id),
               QOR_FIELD(tips, qor::mark::noJson), QOR_FIELD(group), QOR_FIELD(level), QOR_FIELD(time),
               QOR_FIELD(name, qor::mark::noJson), QOR_FIELD(dropped), QOR_FIELD(showDropped));
QOR_DEF_MARKED(qor::ZavuvBayQuestGroupRecord, "ZavuvBayQuestGroupRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "ZavuvBay", "Vexa/ZavuvBayQuestGroupRecord"),
               QOR_FIELD(group), QOR_FIELD(tips, qor::mark::noJson), QOR_FIELD(backgroundImage, qor::mark::noJson),
               QOR_FIELD(name, qor::mark::noJson), QOR_FIELD(skills));
QOR_DEF_MARKED(qor::ZavuvBayQuestZavuvRecord, "ZavuvBayQuestZavuvRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "ZavuvBay", "Vexa/ZavuvBayQuestZavuvRecord"),
               QOR_FIELD(zavuv), QOR_FIELD(skills), QOR_FIELD(unlockLevel));
QOR_DEF_MARKED(qor::ZavuvBayQuestPilotRecord, "ZavuvBayQuestPilotRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "ZavuvBay", "Vexa/ZavuvBayQuestPilotRecord"),
               QOR_FIELD(pilot), QOR_FIELD(plugins), QOR_FIELD(unlockLevel));
// tips, name, description and icon have the noJson mark; dropped is a string too but stays
// unmarked.
QOR_DEF_MARKED(qor::ZavuvBayQuestSkillRecord, "ZavuvBayQuestSkillRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "ZavuvBay", "Vexa/ZavuvBayQuestSkillRecord"), QOR_FIELD(id),
               QOR_FIELD(tips, qor::mark::noJson), QOR_FIELD(effect), QOR_FIELD(chunkRef), QOR_FIELD(dropped),
               QOR_FIELD(args), QOR_FIELD(name, qor::mark::noJson), QOR_FIELD(description, qor::mark::noJson),
               QOR_FIELD(icon, qor::mark::noJson), QOR_FIELD(plugins));
QOR_DEF_MARKED(qor::ZavuvBayQuestPluginRecord, "ZavuvBayQuestPluginRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "ZavuvBay", "Vexa/ZavuvBayQuestPluginRecord"),
               QOR_FIELD(id), QOR_FIELD(tips, qor::mark::noJson), QOR_FIELD(icon, qor::mark::noJson),
               QOR_FIELD(name, qor::mark::noJson), QOR_FIELD(description, qor::mark::noJson));
QOR_DEF_MARKED(qor::ZavuvBayQuestEvaluateRecord, "ZavuvBayQuestEvaluateRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "ZavuvBay", "Vexa/ZavuvBayQuestEvaluateRecord"),
               QOR_FIELD(level), QOR_FIELD(tips, qor::mark::noJson), QOR_FIELD(effect), QOR_FIELD(chunkRef),
               QOR_FIELD(args), QOR_FIELD(desc, qor::mark::noJson));
QOR_DEF_MARKED(qor::ZavuvBayEvaluationLevelRecord, "ZavuvBayEvaluationLevelRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "ZavuvBay", "Vexa/ZavuvBay/ZavuvBayEvaluationLevelRecord"),
               QOR_FIELD(level, qor::mark::displayField), QOR_FIELD(score), QOR_FIELD(resourcePerInterval),
               QOR_FIELD(resourceStorage));
// The one record in this file without Preload. Its path string equals that of
// ZavuvBaySupplyEventRecord, so the path does not identify a single type here.
QOR_DEF_MARKED(qor::ZavuvBayEventUnlockRecord, "ZavuvBayEventUnlockRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Record("Vexa", "ZavuvBay", "Vexa/ZavuvBay/ZavuvBaySupplyEventRecord"),
               QOR_FIELD(unlockRoomNumber), QOR_FIELD(sendGiftEventNumber), QOR_FIELD(supplyEventNumber),
               QOR_FIELD(maxEventNumber));
QOR_DEF_MARKED(qor::ZavuvBayInstrumentGroupingRecord, "ZavuvBayInstrumentGroupingRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "ZavuvBay",
                                                    "Vexa/ZavuvBay/ZavuvBayInstrumentGroupingRecord"),
               QOR_FIELD(groupId), QOR_FIELD(instrument, qor::mark::displayField));
QOR_DEF_MARKED(qor::ZavuvBayInstrumentGroupRecord, "ZavuvBayInstrumentGroupRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "ZavuvBay", "Vexa/ZavuvBay/ZavuvBayInstrumentGroupRecord"),
               QOR_FIELD(groupId, qor::mark::displayField), QOR_FIELD(displayName, qor::mark::noJson),
               QOR_FIELD(icon, qor::mark::noJson), QOR_FIELD(canRemove, qor::mark::noJson));
// note carries two marks at once: marks are extra arguments of QOR_FIELD and can be combined.
QOR_DEF_MARKED(qor::ZavuvBayPilotWorkTypeRecord, "ZavuvBayPilotWorkTypeRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "ZavuvBay", "Vexa/ZavuvBay/ZavuvBayPilotWorkTypeRecord"),
               QOR_FIELD(note, qor::mark::displayField, qor::mark::noJson), QOR_FIELD(name, qor::mark::noJson),
               QOR_FIELD(icon, qor::mark::noJson), QOR_FIELD(buffConfigs, qor::mark::noJson));
QOR_DEF_MARKED(qor::ZavuvBayRoomPilotImpressionRecord, "ZavuvBayRoomPilotImpressionRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "ZavuvBay",
                                                    "Vexa/ZavuvBay/ZavuvBayRoomPilotImpressionRecord"),
               QOR_FIELD(score, qor::mark::displayField), QOR_FIELD(impressionPerInterval),
               QOR_FIELD(impressionStorage));
QOR_DEF_MARKED(qor::ZavuvBayRoomRecord, "ZavuvBayRoomRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "ZavuvBay", "Vexa/ZavuvBay/ZavuvBayRoomRecord"),
               QOR_FIELD(note, qor::mark::displayField, qor::mark::noJson), QOR_FIELD(roomId),
               QOR_FIELD(displayName, qor::mark::noJson), QOR_FIELD(minVisitorNumber), QOR_FIELD(maxVisitorNumber),
               QOR_FIELD(preset));
QOR_DEF_MARKED(qor::ZavuvBayRoomUnlockRecord, "ZavuvBayRoomUnlockRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "ZavuvBay", "Vexa/ZavuvBay/ZavuvBayRoomUnlockRecord"),
               QOR_FIELD(buildingLevel, qor::mark::displayField), QOR_FIELD(unlockRoomIds));
QOR_DEF_MARKED(qor::ZavuvBayRoomWorkerNumberUnlockRecord, "ZavuvBayRoomWorkerNumberUnlockRecord",
               qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "ZavuvBay",
                                                    "Vexa/ZavuvBay/ZavuvBayRoomWorkerNumberUnlockRecord"),
               QOR_FIELD(score, qor::mark::displayField), QOR_FIELD(number));
QOR_DEF_MARKED(qor::ZavuvBaySupplyEventRecord, "ZavuvBaySupplyEventRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "ZavuvBay", "Vexa/ZavuvBay/ZavuvBaySupplyEventRecord"),
               QOR_FIELD(roomId), QOR_FIELD(groupId), QOR_FIELD(droppedBagId, qor::mark::displayField),
               QOR_FIELD(description, qor::mark::noJson));
