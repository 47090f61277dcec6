#include <gtest/gtest.h>

#include "catalogue_support.h"
#include "game/content/data/alliance.h"
#include "game/content/data/arena.h"

namespace qor {
namespace {

template <class T>
nlohmann::json Made() {
    return QorValueToJson(*QorConstruct<T>());
}

// Every type as `qor defs new` makes it, with the blocks that levels hold.
TEST(AllianceArenaCatalogue, NewDefinitionsMatchTheGoldenFiles) {
    nlohmann::json alliance = test::Registered(&QorRegisterAllianceDefTypes);
    alliance["BaseLevelChunk"] = Made<BaseLevelChunk>();
    test::ExpectCatalogueGolden("alliance.json", alliance);
    nlohmann::json arena = test::Registered(&QorRegisterArenaDefTypes);
    arena["ArenaBuffSettings"] = Made<ArenaBuffSettings>();
    test::ExpectCatalogueGolden("arena.json", arena);
}

// Catches the level base losing its preload (every level inherits it) or
// gaining a create menu of its own.
TEST(AllianceArenaCatalogue, LevelBaseIsPreloadedWithoutMenu) {
    constexpr QorTypeMarks marks = QorEffectiveMarks<BaseLevelChunk>();
    EXPECT_TRUE(marks.preload);
    EXPECT_TRUE(marks.category.empty());
}

}  // namespace
}  // namespace qor
