/*
 * Declares plain data types for the abyss mode and registers them with the content system in the
 * QOR_DEF lines at the end. A level chunk reaches its shared level, difficulty and entries through
 * chunk references, while the reward records name their bag by string. The registration lists
 * repeat the members by name, so renaming or removing a member means changing its list too.
 */
#pragma once
// The abyss mode: its two level chunks and its reward records.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/content/data/droppables.h"

namespace qor {

// Reference targets, named only.
struct AbyssLevelEntryChunk;
struct CommonLevelChunk;

struct AbyssBossAbilityInfo {
    QorLocalizationKeyRef name;
    QorLocalizationKeyRef description;
};
// Rewards for the accumulated abyss score.
struct AbyssAccumulatedScoreRewardRecord : QorSingletonRecord {
    std::int32_t accumulatedScore = 0;
    QorString droppedBag;
    void Check() override;
};
// Abyss ranking rewards.
struct AbyssRankRewardRecord : QorInstancedRecord {
    // Both bounds use fix, unlike the std::int32_t score above, so compare ranks with them as fix
    // values.
    fix rankLowerLimit;
    fix rankUpperLimit;
    QorString droppedBag;
    void Check() override;
};
// The difficulty of an abyss level.
struct AbyssLevelDifficultyChunk : QorChunk {
    QorLocalizationKeyRef difficultyName;
    // Refers to its own chunk type, so difficulties can form a chain; the type does not rule out a
    // loop, and code that follows the chain must not count on one being impossible.
    QorChunkRef<AbyssLevelDifficultyChunk> unlockDifficulty;
    void Check() override;
};
// An abyss level.
struct AbyssLevelInfoChunk : QorChunk {
    QorChunkRef<CommonLevelChunk> level;
    QorChunkRef<AbyssLevelDifficultyChunk> difficulty;
    std::int32_t recommendedCombatNum = 0;
    // The optional keeps "not given" apart from "given but empty", so test it before reading the
    // vector. levelEntries works the same way.
    std::optional<std::vector<AbyssBossAbilityInfo>> bossAbilityInfos;
    QorAssetSoftRef<QorSpriteAsset> bossImage;
    std::optional<std::vector<QorChunkRef<AbyssLevelEntryChunk>>> levelEntries;
    std::int32_t totalBossDamageScore = 0;
    std::int32_t totalZavuvHpScore = 0;
    std::int32_t totalTimeScore = 0;
    std::int32_t timeScoreRatio = 0;
    std::int32_t scoreSafeTime = 0;
    void Check() override;
};

}  // namespace qor

QOR_DEF(qor::AbyssBossAbilityInfo, "AbyssBossAbilityInfo", void, QOR_FIELD(name, qor::mark::noJson),
        QOR_FIELD(description, qor::mark::noJson));
QOR_DEF_MARKED(qor::AbyssAccumulatedScoreRewardRecord, "AbyssAccumulatedScoreRewardRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "AbyssMode", "Vexa/AbyssMode"), QOR_FIELD(accumulatedScore),
               QOR_FIELD(droppedBag));
QOR_DEF_MARKED(qor::AbyssRankRewardRecord, "AbyssRankRewardRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "AbyssMode", "Vexa/AbyssMode"),
               QOR_FIELD(rankLowerLimit, qor::mark::noJson), QOR_FIELD(rankUpperLimit), QOR_FIELD(droppedBag));
QOR_DEF_MARKED(qor::AbyssLevelDifficultyChunk, "AbyssLevelDifficultyChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Abyss"), QOR_FIELD(difficultyName, qor::mark::noJson),
               QOR_FIELD(unlockDifficulty, qor::mark::noJson));
// The six fields up to levelEntries carry noJson; the five scoring numbers after them do not.
QOR_DEF_MARKED(qor::AbyssLevelInfoChunk, "AbyssLevelInfoChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Abyss"), QOR_FIELD(level, qor::mark::noJson),
               QOR_FIELD(difficulty, qor::mark::noJson), QOR_FIELD(recommendedCombatNum, qor::mark::noJson),
               QOR_FIELD(bossAbilityInfos, qor::mark::noJson), QOR_FIELD(bossImage, qor::mark::noJson),
               QOR_FIELD(levelEntries, qor::mark::noJson), QOR_FIELD(totalBossDamageScore),
               QOR_FIELD(totalZavuvHpScore), QOR_FIELD(totalTimeScore), QOR_FIELD(timeScoreRatio),
               QOR_FIELD(scoreSafeTime));
