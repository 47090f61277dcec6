#include "foundation/containers/shared_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "foundation/util/default_object.h"

namespace qor {
namespace {

class SharedBufferTest : public ::testing::Test {
protected:
    static bool Listed(const std::shared_ptr<QorSharedBuffer<>>& b) {
        const auto& all = QorSharedBufferManager::buffers();
        return std::find(all.begin(), all.end(), b) != all.end();
    }
};

// One array per length, whoever asks; a cleared cache is replaced by a new one
// while the arrays its users hold stay valid.
TEST_F(SharedBufferTest, IdentityPerLengthAndClearing) {
    auto cache = QorSharedBuffer<float>::instance();
    EXPECT_EQ(QorSharedBuffer<float>::instance(), cache);
    EXPECT_TRUE(Listed(cache));
    const auto a = cache->GetArray(8);
    EXPECT_EQ(a->size(), 8u);
    EXPECT_EQ(QorSharedBuffer<float>::instance()->GetArray(8), a);
    EXPECT_NE(cache->GetArray(9), a);
    EXPECT_EQ(cache->arrayCount(), 2u);
    (*a)[3] = 1.5f;

    QorSharedBufferManager::ClearBuffers();
    EXPECT_TRUE(QorSharedBufferManager::buffers().empty());
    auto fresh = QorSharedBuffer<float>::instance();
    EXPECT_NE(fresh, cache);
    EXPECT_TRUE(Listed(fresh));
    EXPECT_EQ(QorSharedBufferManager::buffers().size(), 1u);
    const auto b = fresh->GetArray(8);
    EXPECT_NE(b, a);
    EXPECT_EQ((*b)[3], 0.0f);
    EXPECT_EQ((*a)[3], 1.5f);  // the holder's array survived

    // A cache's own Clear has the same effect for its element type.
    fresh->Clear();
    EXPECT_NE(QorSharedBuffer<float>::instance(), fresh);
    EXPECT_THROW(fresh->GetArray(-1), QorArgumentOutOfRangeError);
}

TEST_F(SharedBufferTest, CopyAndClearArrays) {
    auto cache = QorSharedBuffer<std::shared_ptr<int>>::instance();
    const std::vector<std::shared_ptr<int>> list{std::make_shared<int>(1), std::make_shared<int>(2)};
    const auto a = cache->GetArray(list);
    EXPECT_EQ(a, cache->GetArray(2));
    EXPECT_EQ((*a)[1], list[1]);
    QorSharedBuffer<std::shared_ptr<int>>::ClearArray(*a);
    EXPECT_EQ((*a)[0], nullptr);
    EXPECT_EQ(list[0].use_count(), 1);
    EXPECT_EQ(cache->GetArray(std::vector<std::shared_ptr<int>>{}), cache->GetArray(0));

    auto ints = QorSharedBuffer<int>::instance();
    QorSharedBuffer<int>::ClearArray(*ints->GetArray(3), 7);
    EXPECT_EQ(*ints->GetArray(3), (std::vector<int>{7, 7, 7}));
    // Registration order is kept.
    const auto& all = QorSharedBufferManager::buffers();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], cache);
    EXPECT_EQ(all[1], ints);
}

// Each object counts its own resets: the cache lives for the whole process, so a
// count shared by the type would depend on which test asked first.
struct Settings {
    int level = 5;
    int resets = 0;
    void Reset() {
        ++resets;
        level = 1;
    }
    virtual ~Settings() = default;
};
struct DerivedSettings : Settings {
    std::string label = "x";
};

// The same default object per type, reset once however often it is asked for.
TEST(DefaultObjectTest, OnePerTypeResetOnce) {
    EXPECT_EQ(Settings().resets, 0);  // construction alone does not reset
    const Settings& a = QorDefaultObjectLibrary<Settings>::GetDefaultObject();
    const Settings& b = QorDefaultObjectLibrary<Settings>::GetDefaultObject<Settings>();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.level, 1);
    EXPECT_EQ(a.resets, 1);
    const DerivedSettings& d = QorDefaultObjectLibrary<Settings>::GetDefaultObject<DerivedSettings>();
    EXPECT_NE(static_cast<const void*>(&d), static_cast<const void*>(&a));
    EXPECT_EQ(d.label, "x");
    EXPECT_EQ(d.level, 1);
    EXPECT_EQ(&QorDefaultObjectLibrary<Settings>::GetDefaultObject<DerivedSettings>(), &d);
    EXPECT_EQ(d.resets, 1);
    EXPECT_EQ(a.resets, 1);
}

}  // namespace
}  // namespace qor
