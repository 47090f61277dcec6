/*
 * Describes arena bots, rating bands, ranking rewards and the challenge cost as plain records
 * without methods. A bot's data is spread over several of them: ArenaRobotPlayerRecord holds a
 * team and an index, while levels, skills and display names live in the zavuv, pilot and
 * information records. These links are partly typed references and partly bare numbers or strings,
 * which the compiler cannot check. The macro blocks after the namespace register the same members
 * with their marks, so struct and block have to change together.
 */
#pragma once
// Arena records: bots, rating factors, rewards and settings.
#include <cstdint>
#include <string>
#include <vector>

#include "game/content/data/droppables.h"

namespace qor {

// Reference targets, named only.
struct ZavuvChunk;

// Declared at namespace scope and brought into ArenaRobotPlayerRecord through a using alias, so
// both names mean the same type. The two members are plain numbers, not references, and the zavuv
// and pilot records below carry no id member to compare them with; take care when reordering those
// records.
struct ArenaRobotPlayerRecord_RobotTeamMember {
    std::int32_t zavuv = 0;
    std::int32_t pilot = 0;
};
// Arena bot settings.
struct ArenaDummyRecord : QorInstancedRecord {
    QorString note;
    std::int32_t id = 0;
    // A number, not an embedded team: the members of the team are not part of this record.
    std::int32_t dummyTeam = 0;
    std::int32_t score = 0;
    QorLocalizationKeyRef name;
};
// Arena rating factor (K value).
struct ArenaKNumRecord : QorSingletonRecord {
    // Both bounds start at 0, so a fresh record covers at most the single rank 0 until it is
    // filled in.
    std::int32_t rankStart = 0;
    std::int32_t rankEnd = 0;
    std::int32_t k = 0;
};
// Arena ranking rewards.
struct ArenaRankAwardRecord : QorSingletonRecord {
    QorString note;
    QorAssetSoftRef<QorSpriteAsset> icon;
    QorString title;
    std::int32_t rankStart = 0;
    std::int32_t rankEnd = 0;
    // Drops are named by string rather than by a chunk reference, so renaming a drop does not
    // carry over to here. The first is the one without the optional mark; the other two may be
    // left out.
    QorString dropId1;
    QorString dropId2;
    QorString dropId3;
};
// Mechas of arena bots.
struct ArenaRobotZavuvRecord : QorSingletonRecord {
    QorString note;
    // A typed reference, unlike the number in RobotTeamMember and the strings in ArenaRobotRecord.
    // The three forms are not interchangeable, so code that moves between these records has to
    // translate.
    QorChunkRef<ZavuvChunk> zavuv;
    std::int32_t level = 0;
    std::int32_t breakLevel = 0;
    std::int32_t rank = 0;
    // Starts empty, and its type sets no fixed length, so check the size before reading a
    // particular skill.
    std::vector<std::int32_t> skillLevels;
};
// Pilots of arena bots.
struct ArenaRobotPilotRecord : QorSingletonRecord {
    QorString note;
    // Refers to the pilot definition itself; the members below add the state this bot's pilot has,
    // such as its level.
    QorChunkRef<PilotChunk> pilot;
    std::int32_t level = 0;
    std::int32_t breakLevel = 0;
    std::int32_t potential = 0;
    std::int32_t yokeLevel = 0;
};
// Player information of arena bots.
struct ArenaRobotPlayerInformationRecord : QorSingletonRecord {
    QorString firstName = std::string();
    QorString lastName = std::string();
    QorString nikkeName = std::string();
    QorString corpsName = std::string();
    std::int32_t level = 0;
    std::int32_t towerUnlockCount = 0;
    // A soft reference, where the zavuv and pilot of the bot records use QorChunkRef.
    QorChunkSoftRef<PortraitItemChunk> portrait;
    // These two counts are stored values, not computed from a team list, so they do not follow
    // when a bot's team changes.
    std::int32_t pilotCount = 0;
    std::int32_t zavuvCount = 0;
};
// Arena bot players.
struct ArenaRobotPlayerRecord : QorSingletonRecord {
    using RobotTeamMember = ArenaRobotPlayerRecord_RobotTeamMember;
    // A bare index. ArenaRobotPlayerInformationRecord has no id member to match it with, so moving
    // or removing such records may change what this number selects.
    std::int32_t informationIndex = 0;
    std::int32_t defaultScore = 0;
    // May hold any number of members, whereas ArenaRobotRecord spells out three fixed pairs and
    // two support slots.
    std::vector<ArenaRobotPlayerRecord_RobotTeamMember> robotTeam;
};
// Arena bots.
struct ArenaRobotRecord : QorSingletonRecord {
    QorString note;
    QorString name;
    std::int32_t rank = 0;
    // Zavuv and pilot are paired by the digit in their names: zavuv2 goes with pilot2. A new pair
    // needs two members here and two entries in the registration below.
    QorString zavuv1;
    QorString pilot1;
    QorString zavuv2;
    QorString pilot2;
    QorString zavuv3;
    QorString pilot3;
    QorString supportZavuv1;
    QorString supportZavuv2;
};
// Arena settings.
struct ArenaSettingsRecord : QorSingletonRecord {
    QorString winAwardDropBagId;
    QorString loseAwardDropBagId;
    // The item and its amount are one cost split over two members; the count starts at 0 while the
    // reference has no value given here.
    QorChunkRef<ConsumableItemChunk> challengeItem;
    std::int32_t challengeItemCount = 0;
};

}  // namespace qor

// Registers the helper struct through its owner and alias. The void stands where the records name
// their base, since this struct has none.
QOR_DEF_NESTED(qor::ArenaRobotPlayerRecord, RobotTeamMember, void, QOR_FIELD(zavuv), QOR_FIELD(pilot));
// The one record in this group based on QorInstancedRecord; the base named here has to agree with
// the one in the struct declaration.
QOR_DEF_MARKED(qor::ArenaDummyRecord, "ArenaDummyRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Record("Vexa", "Arena", "Vexa/Arena/ArenaDummyRecord"),
               QOR_FIELD(note, qor::mark::optional, qor::mark::noJson), QOR_FIELD(id), QOR_FIELD(dummyTeam),
               QOR_FIELD(score), QOR_FIELD(name, qor::mark::noJson));
QOR_DEF_MARKED(qor::ArenaKNumRecord, "ArenaKNumRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Record("Vexa", "Arena", "Vexa/Arena/ArenaKNumRecord"), QOR_FIELD(rankStart),
               QOR_FIELD(rankEnd), QOR_FIELD(k));
// Icon and title are marked noJson, while the rank bounds and drop ids are not, so the reward rule
// remains without its presentation.
QOR_DEF_MARKED(qor::ArenaRankAwardRecord, "ArenaRankAwardRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Record("Vexa", "Arena", "Vexa/Arena/ArenaRankAwardRecord"),
               QOR_FIELD(note, qor::mark::optional, qor::mark::noJson),
               QOR_FIELD(icon, qor::mark::optional, qor::mark::noJson), QOR_FIELD(title, qor::mark::noJson),
               QOR_FIELD(rankStart), QOR_FIELD(rankEnd), QOR_FIELD(dropId1), QOR_FIELD(dropId2, qor::mark::optional),
               QOR_FIELD(dropId3, qor::mark::optional));
QOR_DEF_MARKED(qor::ArenaRobotZavuvRecord, "ArenaRobotZavuvRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Record("Vexa", "Arena", "Vexa/Arena/ArenaRobotZavuvRecord"),
               QOR_FIELD(note, qor::mark::optional, qor::mark::noJson), QOR_FIELD(zavuv), QOR_FIELD(level),
               QOR_FIELD(breakLevel), QOR_FIELD(rank), QOR_FIELD(skillLevels));
QOR_DEF_MARKED(qor::ArenaRobotPilotRecord, "ArenaRobotPilotRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Record("Vexa", "Arena", "Vexa/Arena/ArenaRobotPilotRecord"),
               QOR_FIELD(note, qor::mark::optional, qor::mark::noJson), QOR_FIELD(pilot), QOR_FIELD(level),
               QOR_FIELD(breakLevel), QOR_FIELD(potential), QOR_FIELD(yokeLevel));
// The name parts stay unmarked here, unlike display texts in the other arena records; the two
// counts are the members marked noJson.
QOR_DEF_MARKED(qor::ArenaRobotPlayerInformationRecord, "ArenaRobotPlayerInformationRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Record("Vexa", "Arena", "Vexa/Arena/ArenaRobotPlayerRecord"), QOR_FIELD(firstName),
               QOR_FIELD(lastName), QOR_FIELD(nikkeName), QOR_FIELD(corpsName), QOR_FIELD(level),
               QOR_FIELD(towerUnlockCount), QOR_FIELD(portrait), QOR_FIELD(pilotCount, qor::mark::noJson),
               QOR_FIELD(zavuvCount, qor::mark::noJson));
QOR_DEF_MARKED(qor::ArenaRobotPlayerRecord, "ArenaRobotPlayerRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Record("Vexa", "Arena", "Vexa/Arena/ArenaRobotPlayerRecord"),
               QOR_FIELD(informationIndex), QOR_FIELD(defaultScore), QOR_FIELD(robotTeam));
// Only the first zavuv and pilot lack the optional mark, so a bot with a single pair is a valid
// entry and readers must cope with unfilled later slots.
QOR_DEF_MARKED(qor::ArenaRobotRecord, "ArenaRobotRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Record("Vexa", "Arena", "Vexa/Arena/ArenaRobotRecord"),
               QOR_FIELD(note, qor::mark::optional, qor::mark::noJson), QOR_FIELD(name), QOR_FIELD(rank),
               QOR_FIELD(zavuv1), QOR_FIELD(pilot1), QOR_FIELD(zavuv2, qor::mark::optional),
               QOR_FIELD(pilot2, qor::mark::optional), QOR_FIELD(zavuv3, qor::mark::optional),
               QOR_FIELD(pilot3, qor::mark::optional), QOR_FIELD(supportZavuv1, qor::mark::optional),
               QOR_FIELD(supportZavuv2, qor::mark::optional));
// No member is optional: both drop bags, the item and its count are all expected to be given.
QOR_DEF_MARKED(qor::ArenaSettingsRecord, "ArenaSettingsRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Record("Vexa", "Arena", "Vexa/Arena/ArenaSettingsRecord"),
               QOR_FIELD(winAwardDropBagId), QOR_FIELD(loseAwardDropBagId), QOR_FIELD(challengeItem),
               QOR_FIELD(challengeItemCount));
