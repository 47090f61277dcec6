#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/defs/def_refs.h"

namespace qor {
namespace {

struct TargetChunk : QorChunk {};
struct TargetRecord : QorSingletonRecord {};
struct TargetRow : QorInstancedRecord {};

template <typename R>
concept HasIsNull = requires(const R& r) {
    r.isNull();
};

// Catches "-1" being treated alike by the hard and soft chunk references, and
// absent/""/"Null" counting as usable.
TEST(DefRefs, ChunkRefValidityByGuid) {
    struct Case {
        QorString guid;
        bool hard;
        bool soft;
    };
    const Case cases[] = {
        {std::nullopt, false, false},     {std::string(), false, false},         {std::string("Null"), false, false},
        {std::string("-1"), false, true}, {std::string("0123abcd"), true, true},
    };
    for (const auto& c : cases) {
        QorChunkRef<TargetChunk> hard;
        QorChunkSoftRef<TargetChunk> soft;
        hard.assetGUID = c.guid;
        soft.assetGUID = c.guid;
        EXPECT_EQ(hard.isValid(), c.hard) << c.guid.value_or("<absent>");
        EXPECT_EQ(soft.isValid(), c.soft) << c.guid.value_or("<absent>");
        // isNull follows validity, so a required reference is really checked.
        EXPECT_EQ(hard.isNull(), !c.hard);
        EXPECT_EQ(soft.isNull(), !c.soft);
    }
}

// Catches absent and empty GUIDs comparing equal.
TEST(DefRefs, AbsentIsNotEmpty) {
    QorChunkRef<TargetChunk> absent, empty;
    empty.assetGUID = std::string();
    EXPECT_FALSE(absent == empty);
    absent.Reset();
    EXPECT_TRUE(absent == empty);
}

// Catches a record index 0 being invalid, or Reset leaving it valid.
TEST(DefRefs, SingletonRecordIndexZero) {
    QorSingletonRecordRef<TargetRecord> byDefault;
    EXPECT_TRUE(byDefault.isValid());
    QorSingletonRecordRef<TargetRecord> built(0);
    EXPECT_TRUE(built.isValid());
    EXPECT_EQ(built.pageName, std::string());
    built.Reset();
    EXPECT_FALSE(built.isValid());
    EXPECT_EQ(built.recordIndex, -1);
    EXPECT_TRUE(built.isNull());
}

// Catches the line id taking part in validity, or an empty page passing.
TEST(DefRefs, LineRefNeedsPageNotLine) {
    QorInstancedRecordLineRef<TargetRow> line(std::string("guid-1"));
    EXPECT_EQ(line.lineId, -1);
    EXPECT_FALSE(line.isValid());
    line.pageName = "Main";
    EXPECT_TRUE(line.isValid());
    QorInstancedRecordPageRef<TargetRow> page(std::string("Null"));
    page.pageName = "Main";
    EXPECT_FALSE(page.isValid());
    static_assert(!HasIsNull<QorInstancedRecordPageSoftRef<TargetRow>>);
    static_assert(HasIsNull<QorInstancedRecordPageRef<TargetRow>>);
}

// Catches two assetless soft references comparing unequal or reporting non-null.
TEST(DefRefs, AssetSoftRefWithoutAsset) {
    QorAssetSoftRef<QorSpriteAsset> a, b;
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.isNull());
    b.asset.guid = "sprite-guid";
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(b.isNull());
    b.Reset();
    EXPECT_TRUE(a == b);
}

TEST(DefRefs, TagRule) {
    struct Case {
        const char* type;
        const char* tag;
    };
    const Case cases[] = {
        {"UltimateAbilityChunk_SuperElectromagneticForce_Alpha", "UltimateAbility_SuperElectromagneticForce_Alpha"},
        {"MeleeAbility_Melee_Anzu", "MeleeAbility_Melee_Anzu"},
        {"MeleeAbilityChunk<T>", "MeleeAbility"},
        {"game::Outer::ChunkChunk", "Chunk"},
    };
    for (const auto& c : cases) EXPECT_EQ(QorTagFromTypeName(c.type), c.tag) << c.type;
}

}  // namespace
}  // namespace qor
