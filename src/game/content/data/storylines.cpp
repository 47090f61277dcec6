/*
 * Adds the seven chunk types of the storylines and the tower stage to the registry passed in;
 * structs without a QorChunk base are not registered.
 */
#include "game/content/data/storylines.h"

#include "data/defs/def_type_registry.h"

namespace qor {

void QorRegisterStorylineDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<StorylineChunk>();
    registry.Register<StorylineChapterChunk>();
    registry.Register<TowerStageChunk>();
    registry.Register<TowerStageTowerChunk>();
    registry.Register<TowerStageChapterChunk>();
    registry.Register<TowerStageLevelChunk>();
    registry.Register<TowerStageGUISettings>();
}

}  // namespace qor
