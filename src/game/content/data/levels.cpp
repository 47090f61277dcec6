/*
 * Checks the numbers of the loading screens and hands the chunk types of levels.h to a def type
 * registry.
 */
#include "game/content/data/levels.h"

#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"

namespace qor {

void MotherShipChapterChunk::Check() { throw NotImplementedError(); }

// Asks for both numbers to be zero or more, which the defaults 1 and 0.5 satisfy. The record page
// is not looked at. The quoted names are plain text, so a renamed field needs its string changed
// by hand.
void LoadingChunk::Check() {
    CheckableExtensions::CheckNotNegative("defaultIndex", defaultIndex);
    CheckableExtensions::CheckNotNegative("interval", interval);
}

// Every chunk defined in levels.h has a line here, so a new one needs its own. LevelStorySegment
// has none, being a plain struct held inside LevelStoryChunk. Types that derive from another in
// this list stand after it.
void QorRegisterLevelDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<StorylineLevelChunk>();
    registry.Register<GaidenLevelChunk>();
    registry.Register<PrologueLevelChunk>();
    registry.Register<TutorialGuideLevelChunk>();
    registry.Register<ActivityLevelChunk>();
    registry.Register<MaterialLevelChunk>();
    registry.Register<CharacterStoryLevelChunk>();
    registry.Register<MotherShipLevelChunk>();
    registry.Register<CommonLevelChunk>();
    registry.Register<FarmLevelChunk>();
    registry.Register<RoguelikeBattleLevelChunk>();
    registry.Register<ActivityChaptersChunk>();
    registry.Register<ActivitySingleChapterChunk>();
    registry.Register<MaterialChaptersChunk>();
    registry.Register<MaterialSingleChapterChunk>();
    registry.Register<MaterialChipChapterChunk>();
    registry.Register<MaterialChipSingleChapterChunk>();
    registry.Register<CharacterStoryChunk>();
    registry.Register<CharacterStoryChapterChunk>();
    registry.Register<GaidenChunk>();
    registry.Register<GaidenChapterChunk>();
    registry.Register<FlopcardChapterChunk>();
    registry.Register<MotherShipStageChunk>();
    registry.Register<MotherShipChapterChunk>();
    registry.Register<LevelStoryChunk>();
    registry.Register<LevelFeatureChunk>();
    registry.Register<FlowOutsideBulletAssaultSettings>();
    registry.Register<FlowOutsideBulletSniperSettings>();
    registry.Register<LoadingChunk>();
}

}  // namespace qor
