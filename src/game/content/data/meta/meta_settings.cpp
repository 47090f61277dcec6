/*
 * Holds the friend rules' numbers to their bounds and makes the header's settings types known to
 * the definition registry. The check only reads fields and compares each with a fixed bound, so
 * its lines do not depend on one another. Registration is separate: a free function gets the
 * registry by reference and keeps nothing itself.
 */
#include "game/content/data/meta/meta_settings.h"

#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"

namespace qor {

// Every count first, then the shelf life, then the refresh hour, as a day's hour.
void FriendSettingsChunk::Check() {
    using C = CheckableExtensions;
    // Zero passes, so the header's defaults of 0 satisfy the integer checks.
    C::CheckValueNoLessThan("maxFriendCount", maxFriendCount, 0);
    C::CheckValueNoLessThan("maxRequestCount", maxRequestCount, 0);
    C::CheckValueNoLessThan("maxBlacklistCount", maxBlacklistCount, 0);
    C::CheckValueNoLessThan("refreshWaitingTime", refreshWaitingTime, 0);
    C::CheckValueNoLessThan("requestTimeoutMinutes", requestTimeoutMinutes, 0);
    C::CheckValueNoLessThan("recommendationLevelIncrement", recommendationLevelIncrement, 0);
    C::CheckValueNoLessThan("recommendationLevelDecrement", recommendationLevelDecrement, 0);
    C::CheckValueNoLessThan("recommendationLoginMinutes", recommendationLoginMinutes, 0);
    C::CheckValueNoLessThan("recommendationCount", recommendationCount, 0);
    C::CheckValueNoLessThan("friendshipPointCount", friendshipPointCount, 0);
    C::CheckValueNoLessThan("maxFriendshipPointSendReceiveCount", maxFriendshipPointSendReceiveCount, 0);
    // The bound is written fix(0) because informationShelfLife is a fix, unlike the integers
    // above.
    C::CheckValueNoLessThan("informationShelfLife", informationShelfLife, fix(0));
    // Hour 0 is midnight and 23 the last hour of the day; 24 lies outside.
    C::CheckRange("friendshipPointRefreshHour", friendshipPointRefreshHour, 0, 23);
}

// Each chunk type of the header needs its line here; blocks held by value, such as TileMapBlock,
// have none.
void QorRegisterMetaSettingDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<FarmSettings>();
    registry.Register<FarmZoneChunk>();
    registry.Register<TileMap>();
    registry.Register<TileMapBlocks>();
    registry.Register<FriendSettingsChunk>();
    registry.Register<ManuFactureChunk>();
    registry.Register<ManuFactureSchemaChunk>();
    registry.Register<LotteryThemeSettingsChunk>();
    registry.Register<QuestThemeSettingsChunk>();
    registry.Register<RoguelikeWorldChunk>();
    registry.Register<RoguelikeChapterChunk>();
    registry.Register<QuestionnaireSettingsChunk>();
    registry.Register<OrviskSettingsChunk>();
    registry.Register<TestPreloadChunk>();
    registry.Register<NotPreloadChunk>();
}

}  // namespace qor
