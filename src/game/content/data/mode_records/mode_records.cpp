/*
 * Puts the mode record types into the definition registry and defines the Check methods of four
 * abyss types. QorRegisterModeRecordDefTypes makes one Register call for each type, with nothing
 * but the type as input, so the function holds no state and leaves its result in the registry
 * passed by the caller. The included mode record headers supply the types. The two chunk checks
 * hand their required fields to CheckableExtensions::CheckNotNull, together with the field name as
 * text.
 */
#include "game/content/data/mode_records/mode_records.h"

#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"
#include "game/content/data/mode_records/abyss_mode.h"
#include "game/content/data/mode_records/alliance.h"
#include "game/content/data/mode_records/alliance_play.h"
#include "game/content/data/mode_records/arena.h"
#include "game/content/data/mode_records/bounty.h"
#include "game/content/data/mode_records/development_building.h"
#include "game/content/data/mode_records/expedition.h"
#include "game/content/data/mode_records/neo_roguelike.h"
#include "game/content/data/mode_records/roguelike.h"
#include "game/content/data/mode_records/tile_map.h"
#include "game/content/data/mode_records/tower.h"
#include "game/content/data/mode_records/zavuv_bay.h"

namespace qor {

// The two reward records have no rule yet: their file's check ends at the
// first row.
void AbyssAccumulatedScoreRewardRecord::Check() { throw NotImplementedError(); }

void AbyssRankRewardRecord::Check() { throw NotImplementedError(); }

// The text argument repeats the member's name by hand; the compiler does not link the two, so a
// rename has to change both.
void AbyssLevelDifficultyChunk::Check() { CheckableExtensions::CheckNotNull("difficultyName", difficultyName); }

void AbyssLevelInfoChunk::Check() {
    // The order matters when both are missing: if the check of level throws, difficulty is not
    // looked at in that call.
    CheckableExtensions::CheckNotNull("level", level);
    CheckableExtensions::CheckNotNull("difficulty", difficulty);
}

// mode_records.h only forward declares the registry, so a caller can pass one on without its
// definition; the full class is included here because Register is called on it. A new record type
// needs its header included above and a line here, or this function will not register it. The
// calls depend on no condition and the list names a type once, so a second call on the same
// registry would repeat all of the registrations.
void QorRegisterModeRecordDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<AbyssAccumulatedScoreRewardRecord>();
    registry.Register<AbyssRankRewardRecord>();
    registry.Register<AbyssLevelDifficultyChunk>();
    registry.Register<AbyssLevelInfoChunk>();
    registry.Register<AllianceLevelRecord>();
    registry.Register<AllianceLogisticsScienceTreeRecord>();
    registry.Register<AllianceMilitaryScienceTreeRecord>();
    registry.Register<AlliancePortraitRecord>();
    registry.Register<AllianceScienceTreeLayoutRecord>();
    registry.Register<AllianceScienceTreeRecord>();
    registry.Register<AllianceArmBuildingRecord>();
    registry.Register<AlliancePlayMapRecord>();
    registry.Register<ArenaDummyRecord>();
    registry.Register<ArenaKNumRecord>();
    registry.Register<ArenaRankAwardRecord>();
    registry.Register<ArenaRobotZavuvRecord>();
    registry.Register<ArenaRobotPilotRecord>();
    registry.Register<ArenaRobotPlayerInformationRecord>();
    registry.Register<ArenaRobotPlayerRecord>();
    registry.Register<ArenaRobotRecord>();
    registry.Register<ArenaSettingsRecord>();
    registry.Register<BountyEventLevelPoolRecord>();
    registry.Register<BountyEventListRecord>();
    registry.Register<BountyLevelRecord>();
    registry.Register<BountyQuestionRecord>();
    registry.Register<BountyRewardRecord>();
    registry.Register<DevelopmentBuildingRecord>();
    registry.Register<DevelopmentBuildingUnlockRecord>();
    registry.Register<LogisticsScienceTreeRecord>();
    registry.Register<ZavuvScienceTreeRecord>();
    registry.Register<MilitaryScienceTreeRecord>();
    registry.Register<ScienceTreeLayoutRecord>();
    registry.Register<ScienceTreeRecord>();
    registry.Register<DevelopmentQueueRecord>();
    registry.Register<DevelopmentSchemeCatalyzeRecord>();
    registry.Register<DevelopmentSchemeQualityCatalyzeRecord>();
    registry.Register<DevelopmentSchemeRecord>();
    registry.Register<DevelopmentSchemeTypeRecord>();
    registry.Register<DevelopmentSettingsRecord>();
    registry.Register<ResourceDevelopmentBuildingRecord>();
    registry.Register<ResourceDevelopmentBuildingUnlockRecord>();
    // ExpeditionQuestRecord_Condition has no line in this group: it is not a record but a value
    // stored inside a quest row.
    registry.Register<ExpeditionConditionRecord>();
    registry.Register<ExpeditionQuestRecord>();
    registry.Register<ExpeditionRefreshRecord>();
    registry.Register<ExpeditionUserLevelRecord>();
    // ZavuvBayPilotBuffConfig is likewise absent from this group, being a plain value held in
    // ZavuvBayPilotWorkTypeRecord.
    registry.Register<ZavuvBayQuestRecord>();
    registry.Register<ZavuvBayQuestGroupRecord>();
    registry.Register<ZavuvBayQuestZavuvRecord>();
    registry.Register<ZavuvBayQuestPilotRecord>();
    registry.Register<ZavuvBayQuestSkillRecord>();
    registry.Register<ZavuvBayQuestPluginRecord>();
    registry.Register<ZavuvBayQuestEvaluateRecord>();
    registry.Register<ZavuvBayEvaluationLevelRecord>();
    registry.Register<ZavuvBayEventUnlockRecord>();
    registry.Register<ZavuvBayInstrumentGroupingRecord>();
    registry.Register<ZavuvBayInstrumentGroupRecord>();
    registry.Register<ZavuvBayPilotWorkTypeRecord>();
    registry.Register<ZavuvBayRoomPilotImpressionRecord>();
    registry.Register<ZavuvBayRoomRecord>();
    registry.Register<ZavuvBayRoomUnlockRecord>();
    registry.Register<ZavuvBayRoomWorkerNumberUnlockRecord>();
    registry.Register<ZavuvBaySupplyEventRecord>();
    // Comes from neo_roguelike.h; the nine roguelike types after it come from roguelike.h.
    registry.Register<RoguelikeItemRecord>();
    registry.Register<RoguelikeNodeRecord>();
    registry.Register<RoguelikeDroppedRecord>();
    registry.Register<RoguelikeSkillRecord>();
    registry.Register<RoguelikeSkillTypeRecord>();
    registry.Register<RoguelikeTryZavuvRecord>();
    registry.Register<RoguelikeLevelProgressExtraDroppablesRecord>();
    registry.Register<RoguelikeMobStrengthRecord>();
    registry.Register<RoguelikePlayerLevelExtraDroppablesRecord>();
    registry.Register<RoguelikeTempZavuvLevelAttributeRecord>();
    registry.Register<TileMapRecord>();
    registry.Register<TowerMobRecord>();
}

}  // namespace qor
