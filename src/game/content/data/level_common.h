/*
 * Supplies the building blocks from which the level types are put together. A level type passes a
 * list of names to QOR_LEVEL_MEMBERS inside its struct and to QOR_LEVEL_FIELDS inside its QOR_DEF;
 * both walk the list by rescanning and paste each name onto a prefix to pick that field's macro.
 * The two walks are independent, so a type can spell out a member by hand and still take the
 * common description, or the other way round. A default or mark changed here reaches every type
 * that takes the field from the macros.
 */
#pragma once
// What every level kind shares: the game mode, the AI and mob blocks, and the
// common level fields. Each common field is a macro pair, its member with the
// default and its described field with the marks, so that a level type names
// its fields in its own order and spells out only where it deviates:
//
//   struct MyLevelChunk : BaseLevelChunk { QOR_LEVEL_MEMBERS(name, map) fix speed; };
//   QOR_DEF(MyLevelChunk, "MyLevelChunk", BaseLevelChunk, QOR_LEVEL_FIELDS(name, map), QOR_FIELD(speed));
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/defs/qor_audio_event.h"
#include "foundation/localization/localization_tables.h"

namespace qor {

// Reference targets, named only.
class VideoTextDisplayRecord;
struct AvgStoryChunk;
struct GameLoseByMobSettingsChunk;
struct GameLoseByPlayerSettingsChunk;
struct GameLoseSettingsChunk;
struct GameWinByMobSettingsChunk;
struct GameWinSettingsChunk;
// Defined in levels.h, which includes this file, so its definition could not be included here
// without a circle. The reference templates need no more than the name.
struct LevelStoryChunk;
struct MobSpawnerChunk;
struct MobStartSpawnerChunk;
struct MotherShipChunk;
struct TargetLockSettingsChunk;
struct TutorialGuideTeamChunk;
namespace scenario {
struct QorScenarioGraphChunk;
}  // namespace scenario

// The values keep the gaps of the stored form.
enum class GameModeType : std::int32_t {
    Normal = 0,
    Boss = 1,
    Guide = 2,
    Arena = 3,
    // The three MotherShip modes are 10 to 12, but Farm (13) and Prologue (14) follow directly. A
    // test such as value >= 10 would therefore catch those two as well; compare with the named
    // values.
    MotherShipEscort = 10,
    MotherShipDefence = 11,
    MotherShipMoba = 12,
    Farm = 13,
    Prologue = 14
};
struct LevelAISettings {
    std::int32_t maxAttackSlotCount = 10;  // the attack slots of the level's enemy AI
};
struct LevelMobSettings {
    std::int32_t levelAttribute = 0;
};

}  // namespace qor

// Lists the enumerators by name alone, without their numbers. A mode added to the enum has to be
// added here too, or it stays undescribed.
QOR_DEF_ENUM(qor::GameModeType, QOR_ENUM_VALUE(Normal), QOR_ENUM_VALUE(Boss), QOR_ENUM_VALUE(Guide),
             QOR_ENUM_VALUE(Arena), QOR_ENUM_VALUE(MotherShipEscort), QOR_ENUM_VALUE(MotherShipDefence),
             QOR_ENUM_VALUE(MotherShipMoba), QOR_ENUM_VALUE(Farm), QOR_ENUM_VALUE(Prologue));
// void stands where other types name a base: this block and the next are plain structs that a
// level holds by value, not chunks of their own.
QOR_DEF(qor::LevelAISettings, "LevelAISettings", void, QOR_FIELD(maxAttackSlotCount));
QOR_DEF(qor::LevelMobSettings, "LevelMobSettings", void, QOR_FIELD(levelAttribute));

// The common fields: QOR_LEVEL_M_<name> declares the member, QOR_LEVEL_F_<name> describes it.
#define QOR_LEVEL_M_name ::qor::QorLocalizationKeyRef name;
// The description ends without a comma, since QOR_LEVEL_FIELDS puts the commas between fields. The
// member macros do the opposite and each bring their own semicolon. A new pair has to keep to both
// habits or the lists stop compiling.
#define QOR_LEVEL_F_name QOR_FIELD(name, ::qor::mark::noJson)
#define QOR_LEVEL_M_map ::qor::QorString map = std::string();
#define QOR_LEVEL_F_map QOR_FIELD(map, ::qor::mark::noJson)
#define QOR_LEVEL_M_script ::qor::QorString script = std::string();
#define QOR_LEVEL_F_script QOR_FIELD(script, ::qor::mark::noJson)
// Types are written from the global namespace, ::qor:: onwards, so the macro means the same in
// whatever namespace a level type is declared.
#define QOR_LEVEL_M_startMobSpawner ::qor::QorChunkRef<::qor::MobStartSpawnerChunk> startMobSpawner;
#define QOR_LEVEL_F_startMobSpawner QOR_FIELD(startMobSpawner, ::qor::mark::optional, ::qor::mark::noJson)
#define QOR_LEVEL_M_defaultMobSpawner ::qor::QorChunkRef<::qor::MobSpawnerChunk> defaultMobSpawner;
#define QOR_LEVEL_F_defaultMobSpawner QOR_FIELD(defaultMobSpawner, ::qor::mark::optional, ::qor::mark::noJson)
#define QOR_LEVEL_M_staminaRequirement std::int32_t staminaRequirement = 0;
// Carries no noJson mark, unlike most of its neighbours; userLevelRequirement, droppedID,
// unlockLevel, battleTimes and useDummyTeam are the other common fields without it.
#define QOR_LEVEL_F_staminaRequirement QOR_FIELD(staminaRequirement)
#define QOR_LEVEL_M_userLevelRequirement std::int32_t userLevelRequirement = 0;
#define QOR_LEVEL_F_userLevelRequirement QOR_FIELD(userLevelRequirement)
#define QOR_LEVEL_M_description ::qor::QorLocalizationKeyRef description;
#define QOR_LEVEL_F_description QOR_FIELD(description, ::qor::mark::noJson)
#define QOR_LEVEL_M_icon ::qor::QorAssetSoftRef<::qor::QorSpriteAsset> icon;
#define QOR_LEVEL_F_icon QOR_FIELD(icon, ::qor::mark::noJson)
#define QOR_LEVEL_M_lockIcon ::qor::QorAssetSoftRef<::qor::QorSpriteAsset> lockIcon;
#define QOR_LEVEL_F_lockIcon QOR_FIELD(lockIcon, ::qor::mark::noJson)
#define QOR_LEVEL_M_thumbnail ::qor::QorAssetSoftRef<::qor::QorSpriteAsset> thumbnail;
#define QOR_LEVEL_F_thumbnail QOR_FIELD(thumbnail, ::qor::mark::optional, ::qor::mark::noJson)
#define QOR_LEVEL_M_lockSettings ::qor::QorChunkRef<::qor::TargetLockSettingsChunk> lockSettings;
// Not optional, unlike the spawners and stories around it, so each type that takes this
// description expects lock settings.
#define QOR_LEVEL_F_lockSettings QOR_FIELD(lockSettings, ::qor::mark::noJson)
#define QOR_LEVEL_M_preLevelStory ::qor::QorChunkRef<::qor::AvgStoryChunk> preLevelStory;
#define QOR_LEVEL_F_preLevelStory QOR_FIELD(preLevelStory, ::qor::mark::optional, ::qor::mark::noJson)
#define QOR_LEVEL_M_postLevelStory ::qor::QorChunkRef<::qor::AvgStoryChunk> postLevelStory;
#define QOR_LEVEL_F_postLevelStory QOR_FIELD(postLevelStory, ::qor::mark::optional, ::qor::mark::noJson)
#define QOR_LEVEL_M_storyChunk ::qor::QorChunkRef<::qor::LevelStoryChunk> storyChunk;
#define QOR_LEVEL_F_storyChunk QOR_FIELD(storyChunk, ::qor::mark::optional, ::qor::mark::noJson)
#define QOR_LEVEL_M_postStoryChunk ::qor::QorChunkRef<::qor::LevelStoryChunk> postStoryChunk;
#define QOR_LEVEL_F_postStoryChunk QOR_FIELD(postStoryChunk, ::qor::mark::optional, ::qor::mark::noJson)
#define QOR_LEVEL_M_lastStoryChunk ::qor::QorChunkRef<::qor::LevelStoryChunk> lastStoryChunk;
#define QOR_LEVEL_F_lastStoryChunk QOR_FIELD(lastStoryChunk, ::qor::mark::optional, ::qor::mark::noJson)
#define QOR_LEVEL_M_textDisplayRecord ::qor::QorInstancedRecordPageRef<::qor::VideoTextDisplayRecord> textDisplayRecord;
#define QOR_LEVEL_F_textDisplayRecord QOR_FIELD(textDisplayRecord, ::qor::mark::optional, ::qor::mark::noJson)
// A type that needs another starting mode declares the member itself and can still use the
// description below, because that one depends on the name alone. FarmLevelChunk does this to start
// at Farm.
#define QOR_LEVEL_M_gameModeType ::qor::GameModeType gameModeType = ::qor::GameModeType::Normal;
#define QOR_LEVEL_F_gameModeType QOR_FIELD(gameModeType, ::qor::mark::noJson)
#define QOR_LEVEL_M_battleStartAudioEvents std::vector<::qor::QorAudioEvent> battleStartAudioEvents;
#define QOR_LEVEL_F_battleStartAudioEvents \
    QOR_FIELD(battleStartAudioEvents, ::qor::mark::designerAudio, ::qor::mark::noJson)
#define QOR_LEVEL_M_battleEndAudioEvents std::vector<::qor::QorAudioEvent> battleEndAudioEvents;
#define QOR_LEVEL_F_battleEndAudioEvents \
    QOR_FIELD(battleEndAudioEvents, ::qor::mark::designerAudio, ::qor::mark::noJson)
#define QOR_LEVEL_M_droppedID std::vector<::qor::QorString> droppedID;
// Hidden by default. A type that wants the field shown writes its own QOR_FIELD without the mark,
// as RoguelikeBattleLevelChunk does.
#define QOR_LEVEL_F_droppedID QOR_FIELD(droppedID, ::qor::mark::hidden)
#define QOR_LEVEL_M_aiSettings ::qor::LevelAISettings aiSettings;
#define QOR_LEVEL_F_aiSettings QOR_FIELD(aiSettings, ::qor::mark::noJson)
#define QOR_LEVEL_M_mobSettings ::qor::LevelMobSettings mobSettings;
// The hidden mark belongs to this field and not to the LevelMobSettings type:
// motherShipMobSettings uses the same struct and is not hidden.
#define QOR_LEVEL_F_mobSettings QOR_FIELD(mobSettings, ::qor::mark::hidden, ::qor::mark::noJson)
#define QOR_LEVEL_M_gameWinSettings ::qor::QorChunkRef<::qor::GameWinSettingsChunk> gameWinSettings;
#define QOR_LEVEL_F_gameWinSettings QOR_FIELD(gameWinSettings, ::qor::mark::noJson)
#define QOR_LEVEL_M_gameWinByMobSettings ::qor::QorChunkRef<::qor::GameWinByMobSettingsChunk> gameWinByMobSettings;
#define QOR_LEVEL_F_gameWinByMobSettings QOR_FIELD(gameWinByMobSettings, ::qor::mark::noJson)
#define QOR_LEVEL_M_gameLoseSettings ::qor::QorChunkRef<::qor::GameLoseSettingsChunk> gameLoseSettings;
#define QOR_LEVEL_F_gameLoseSettings QOR_FIELD(gameLoseSettings, ::qor::mark::noJson)
#define QOR_LEVEL_M_gameLoseByMobSettings ::qor::QorChunkRef<::qor::GameLoseByMobSettingsChunk> gameLoseByMobSettings;
#define QOR_LEVEL_F_gameLoseByMobSettings QOR_FIELD(gameLoseByMobSettings, ::qor::mark::noJson)
#define QOR_LEVEL_M_gameLoseByPlayerSettings \
    ::qor::QorChunkRef<::qor::GameLoseByPlayerSettingsChunk> gameLoseByPlayerSettings;
#define QOR_LEVEL_F_gameLoseByPlayerSettings QOR_FIELD(gameLoseByPlayerSettings, ::qor::mark::noJson)
#define QOR_LEVEL_M_defaultCombatTeam ::qor::QorChunkRef<::qor::TutorialGuideTeamChunk> defaultCombatTeam;
#define QOR_LEVEL_F_defaultCombatTeam QOR_FIELD(defaultCombatTeam, ::qor::mark::optional, ::qor::mark::noJson)
#define QOR_LEVEL_M_initialPlayerFacingRight bool initialPlayerFacingRight = true;
#define QOR_LEVEL_F_initialPlayerFacingRight QOR_FIELD(initialPlayerFacingRight, ::qor::mark::noJson)
#define QOR_LEVEL_M_unlockLevel std::int32_t unlockLevel = 0;
#define QOR_LEVEL_F_unlockLevel QOR_FIELD(unlockLevel)
#define QOR_LEVEL_M_unlockDescription ::qor::QorLocalizationKeyRef unlockDescription;
#define QOR_LEVEL_F_unlockDescription QOR_FIELD(unlockDescription, ::qor::mark::optional, ::qor::mark::noJson)
#define QOR_LEVEL_M_battleTimes std::int32_t battleTimes = 0;
#define QOR_LEVEL_F_battleTimes QOR_FIELD(battleTimes, ::qor::mark::hidden)
#define QOR_LEVEL_M_useDummyTeam bool useDummyTeam = false;  // play with a preset team
#define QOR_LEVEL_F_useDummyTeam QOR_FIELD(useDummyTeam)
// Starts true while useDummyTeam starts false, so in untouched data the two flags differ; neither
// default follows from the other.
#define QOR_LEVEL_M_useDummyTeamAtFirstTime bool useDummyTeamAtFirstTime = true;
#define QOR_LEVEL_F_useDummyTeamAtFirstTime QOR_FIELD(useDummyTeamAtFirstTime, ::qor::mark::noJson)
#define QOR_LEVEL_M_dummyTeamId std::int32_t dummyTeamId = 0;
#define QOR_LEVEL_F_dummyTeamId QOR_FIELD(dummyTeamId, ::qor::mark::noJson)
#define QOR_LEVEL_M_motherShipMobSettings ::qor::LevelMobSettings motherShipMobSettings;
#define QOR_LEVEL_F_motherShipMobSettings QOR_FIELD(motherShipMobSettings, ::qor::mark::noJson)
#define QOR_LEVEL_M_defaultMotherShip ::qor::QorChunkRef<::qor::MotherShipChunk> defaultMotherShip;
#define QOR_LEVEL_F_defaultMotherShip QOR_FIELD(defaultMotherShip, ::qor::mark::optional, ::qor::mark::noJson)
#define QOR_LEVEL_M_enemyMotherShip ::qor::QorChunkRef<::qor::MotherShipChunk> enemyMotherShip;
#define QOR_LEVEL_F_enemyMotherShip QOR_FIELD(enemyMotherShip, ::qor::mark::optional, ::qor::mark::noJson)
#define QOR_LEVEL_M_defaultMotherShipFacingRight bool defaultMotherShipFacingRight = true;
#define QOR_LEVEL_F_defaultMotherShipFacingRight QOR_FIELD(defaultMotherShipFacingRight, ::qor::mark::noJson)
// Both ships start facing right, so a level in which they should face each other has to turn one
// of the two flags off.
#define QOR_LEVEL_M_enemyMotherShipFacingRight bool enemyMotherShipFacingRight = true;
#define QOR_LEVEL_F_enemyMotherShipFacingRight QOR_FIELD(enemyMotherShipFacingRight, ::qor::mark::noJson)
// A soft reference, where the stories and settings above use QorChunkRef; the graph type lives in
// the nested namespace scenario.
#define QOR_LEVEL_M_scenario ::qor::QorChunkSoftRef<::qor::scenario::QorScenarioGraphChunk> scenario;
#define QOR_LEVEL_F_scenario QOR_FIELD(scenario, ::qor::mark::optional, ::qor::mark::noJson)

// QOR_LEVEL_MEMBERS(a, b, ...) declares the common members named; QOR_LEVEL_FIELDS(a, b, ...)
// describes them, comma-separated, to stand among a QOR_DEF's fields. A name
// without a pair fails to compile.
#define QOR_LEVEL_MEMBERS(...) __VA_OPT__(QOR_LEVEL_EXPAND(QOR_LEVEL_MEMBERS_NEXT(__VA_ARGS__)))
// An empty list yields nothing at all, thanks to __VA_OPT__. The commas around the call in a
// QOR_DEF would then still be there, so leave the call out instead of passing no names.
#define QOR_LEVEL_FIELDS(...) __VA_OPT__(QOR_LEVEL_EXPAND(QOR_LEVEL_FIELDS_NEXT(__VA_ARGS__)))
// Takes the first name, then leaves a call for the rest that cannot run in the same scan. For
// (name, map) the first pass gives the name member followed by QOR_LEVEL_MEMBERS_AGAIN () (map);
// the next pass turns that into QOR_LEVEL_MEMBERS_NEXT(map) and so into the map member. With no
// names left, __VA_OPT__ drops the tail and the walk ends.
#define QOR_LEVEL_MEMBERS_NEXT(f, ...) QOR_LEVEL_M_##f __VA_OPT__(QOR_LEVEL_MEMBERS_AGAIN QOR_LEVEL_PARENS(__VA_ARGS__))
// Works like the member walk, with a comma placed inside __VA_OPT__, so that it appears between
// two fields and not after the last one.
#define QOR_LEVEL_FIELDS_NEXT(f, ...) QOR_LEVEL_F_##f __VA_OPT__(, QOR_LEVEL_FIELDS_AGAIN QOR_LEVEL_PARENS(__VA_ARGS__))
// A macro is not expanded again inside its own expansion. Going through this second name, which is
// resolved in a later scan, gets around that rule.
#define QOR_LEVEL_MEMBERS_AGAIN() QOR_LEVEL_MEMBERS_NEXT
#define QOR_LEVEL_FIELDS_AGAIN() QOR_LEVEL_FIELDS_NEXT
// Kept apart so that the AGAIN name is not directly followed by a parenthesis when first scanned;
// otherwise it would be expanded too early and the walk would stop after one name.
#define QOR_LEVEL_PARENS ()
// Rescans enough for 64 names at once.
#define QOR_LEVEL_EXPAND(...) QOR_LEVEL_EXPAND3(QOR_LEVEL_EXPAND3(QOR_LEVEL_EXPAND3(QOR_LEVEL_EXPAND3(__VA_ARGS__))))
// Each level wraps the one below four times, and each wrapping scans the text again. A list too
// long for these scans leaves a QOR_LEVEL_..._AGAIN call in the output, which then fails to
// compile.
#define QOR_LEVEL_EXPAND3(...) QOR_LEVEL_EXPAND2(QOR_LEVEL_EXPAND2(QOR_LEVEL_EXPAND2(QOR_LEVEL_EXPAND2(__VA_ARGS__))))
#define QOR_LEVEL_EXPAND2(...) QOR_LEVEL_EXPAND1(QOR_LEVEL_EXPAND1(QOR_LEVEL_EXPAND1(QOR_LEVEL_EXPAND1(__VA_ARGS__))))
#define QOR_LEVEL_EXPAND1(...) __VA_ARGS__
