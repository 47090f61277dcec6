#pragma once
// The boss close-ups shown at the start of a level.
#include <cstdint>

#include "game/content/data/droppables.h"

namespace qor {

// Boss close-up shown at the start of a level.
struct LevelBossCutinRecord : QorInstancedRecord {
    QorChunkSoftRef<QorChunk> levelChunk;
    QorAssetSoftRef<QorSpriteAsset> bossImage;
    QorLocalizationKeyRef bossName;
    QorAssetSoftRef<QorSpriteAsset> pilotImage;
    QorLocalizationKeyRef pilotName;
};

}  // namespace qor

QOR_DEF_MARKED(qor::LevelBossCutinRecord, "LevelBossCutinRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "LevelCutin", "Vexa"), QOR_FIELD(levelChunk),
               QOR_FIELD(bossImage), QOR_FIELD(bossName), QOR_FIELD(pilotImage), QOR_FIELD(pilotName));
