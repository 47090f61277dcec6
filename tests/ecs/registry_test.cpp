/*
 * Checks how component types map to indices, names and stores, and how a component's kind is
 * decided. The first tests compare a sample of the type table with fixed numbers, then look stores
 * up by index and by type through QorCompCollectionManager, whose static slots can outlive a
 * single test. The kind checks happen at compile time. The last test puts components of different
 * types into one QorCompInfo and reads them back by type.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ecs_test_support.h"

namespace qor::test {
namespace {

// Catches a type table out of declaration order.
TEST(CompRegistryTest, TypeIndicesFollowTheDeclarationOrder) {
    EXPECT_EQ(QorCompCollectionManager::typeCount, 59);
    struct Case {
        int index;
        std::string_view name;
    };
    const Case cases[] = {
        {QorCompTypeIndex<RenderFeaturesComp>, "RenderFeaturesComp"},
        {QorCompTypeIndex<QorVideoChannelComp>, "QorVideoChannelComp"},
        {QorCompTypeIndex<QorColliderComp>, "QorColliderComp"},
        {QorCompTypeIndex<QorHotfixDownloadCenterComp>, "QorHotfixDownloadCenterComp"},
        {QorCompTypeIndex<QorAnimationPlayerComp>, "QorAnimationPlayerComp"},
        {QorCompTypeIndex<QorTransformComp>, "QorTransformComp"},
        {QorCompTypeIndex<QorColorAdjustmentsComp>, "QorColorAdjustmentsComp"},
        {QorCompTypeIndex<QorAudioListenerComp>, "QorAudioListenerComp"},
        {QorCompTypeIndex<QorGraphComp>, "QorGraphComp"},
        {QorCompTypeIndex<ai::QorBehaviourTreeComp>, "QorBehaviourTreeComp"},
        {QorCompTypeIndex<MouseStateComp>, "MouseStateComp"},
    };
    // Runs parallel to cases: entry i is the index wanted for cases[i], so the two lists must be
    // edited together. The last value, 58, is typeCount - 1.
    const int expected[] = {0, 13, 15, 19, 21, 37, 43, 44, 49, 57, 58};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].index, expected[i]) << cases[i].name;
        EXPECT_EQ(QorNativeCompTypeNames[static_cast<std::size_t>(cases[i].index)], cases[i].name);
    }
    EXPECT_EQ(QorCompTypeName<QorTransformComp>, "QorTransformComp");
}

// Catches a lookup that indexes past the table or creates stores.
TEST(CompRegistryTest, GetCollectionBounds) {
    // -1 gives null, as an index past the end does, while -2 throws. 59 equals typeCount, so it is
    // the first index past the table.
    EXPECT_EQ(QorCompCollectionManager::GetCollection(-1), nullptr);
    EXPECT_EQ(QorCompCollectionManager::GetCollection(59), nullptr);
    EXPECT_EQ(QorCompCollectionManager::GetCollection(1000), nullptr);
    EXPECT_THROW(QorCompCollectionManager::GetCollection(-2), OutOfRangeError);
    // The typed lookup never makes a store (a cleared one may still be registered).
    QorCompCollectionManager::GetCollection<QorCameraComp>();
    EXPECT_EQ(QorCompCollection<QorCameraComp>::current(), nullptr);
}

// An untyped store that claims another type's index.
class ForeignStore final : public QorCompCollection<> {
public:
    void Clear() override {}
    void Remove(int) override {}
    QorEntity OwnerAt(int) const override { return QorEntity::Empty; }
    bool RemoveOwned(int, QorEntity) override { return false; }
    // Reports type 0 although the test puts the store in slot 1; the typed lookup has to notice
    // this mismatch.
    int storeTypeIndex() const override { return 0; }
};

// Catches the typed lookup handing out a store of another type as a store of T.
TEST(CompRegistryTest, TypedLookupOnlyGivesAStoreOfThatType) {
    auto foreign = std::make_unique<ForeignStore>();
    // Taken before the move below, which leaves foreign empty.
    QorCompCollection<>* raw = foreign.get();
    QorCompCollectionManager::AddCollection(std::move(foreign), 1);
    EXPECT_EQ(QorCompCollectionManager::GetCollection(1), raw);
    EXPECT_EQ(QorCompCollectionManager::GetCollection<TwHeadshotModifyComp>(), nullptr);

    auto& store = QorCompCollection<TwHeadshotModifyComp>::instance();  // takes the slot back
    EXPECT_EQ(QorCompCollectionManager::GetCollection<TwHeadshotModifyComp>(), &store);
}

// The compKind constant marks the kind; no base class is involved.
struct Replicated {
    static constexpr QorCompKind compKind = QorCompKind::ReplicatedHybrid;
    int x;
    void Reset() { x = 1; }
};
struct ScriptOnly {
    static constexpr QorCompKind compKind = QorCompKind::Script;
    void Reset() {}
};
struct NotAComp {
    int x;
};

// A wrong trait stops the build, so nothing is left to check at run time.
TEST(CompKindsTest, KindsAreTraits) {
    static_assert(IQorNativeComp<MouseStateComp> && !IQorHybridComp<MouseStateComp>);
    static_assert(IQorReplicatedHybridComp<Replicated> && !IQorWritableHybridComp<Replicated>);
    static_assert(IQorScriptComp<ScriptOnly> && !IQorNativeComp<ScriptOnly>);
    static_assert(!IQorComp<NotAComp>);
    // Having a kind does not register a type: Replicated has one but no place in the type table.
    static_assert(QorRegisteredComp<QorTransformComp> && !QorRegisteredComp<Replicated>);
    SUCCEED();
}

}  // namespace
}  // namespace qor::test

namespace qor::test {
namespace {

struct MarkedComp {
    int x;
    void Reset() { x = 0; }
};

TEST(CompInfoTest, HoldsOneComponentWithItsType) {
    QorCompInfo info(MouseStateComp{true});
    EXPECT_TRUE(info.hasComp());
    EXPECT_TRUE(info.compType() == typeid(MouseStateComp));
    ASSERT_NE(info.comp<MouseStateComp>(), nullptr);
    EXPECT_TRUE(info.comp<MouseStateComp>()->down);
    // Asking for a type other than the held one gives null, not a reinterpreted value.
    EXPECT_EQ(info.comp<MarkedComp>(), nullptr);
    info.setComp(MarkedComp{4});
    EXPECT_EQ(info.comp<MarkedComp>()->x, 4);
    EXPECT_FALSE(QorCompInfo().hasComp());
}

}  // namespace
}  // namespace qor::test
