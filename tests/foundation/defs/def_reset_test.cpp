#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/defs/def_describe.h"
#include "foundation/math/fix.h"
#include "foundation/math/fvector3.h"

namespace qor::test_reset {

enum class Mode : std::int32_t { Off = 0, On = 3 };

struct Counter {
    std::int32_t resets = 0;
    void Reset() { ++resets; }
};

struct Inner {
    fix speed;
    std::string label;
};

struct Record {
    fix scale;
    FVector3 offset;
    std::string name;
    Mode mode;
    std::int32_t kept;
    std::shared_ptr<std::map<std::string, fix>> table;
    Counter counter;
    Inner inner;
    std::shared_ptr<Inner> made;
    std::shared_ptr<Inner> held;
};

}  // namespace qor::test_reset

QOR_DEF(qor::test_reset::Inner, "Inner", void, QOR_FIELD(speed, qor::mark::Reset{qor::fix(0.1f)}), QOR_FIELD(label));
QOR_DEF(qor::test_reset::Record, "Record", void, QOR_FIELD(scale, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(offset, qor::mark::resetFresh), QOR_FIELD(name, qor::mark::Reset{"NULL"}),
        QOR_FIELD(mode, qor::mark::Reset{qor::test_reset::Mode::On}), QOR_FIELD(kept),
        QOR_FIELD(table, qor::mark::resetNew), QOR_FIELD(counter, qor::mark::resetNested),
        QOR_FIELD(inner, qor::mark::resetNested), QOR_FIELD(made, qor::mark::resetNewIfNone),
        QOR_FIELD(held, qor::mark::resetNewIfNone));

namespace qor::test_reset {
namespace {

// Catches a Reset mark that is not applied, a field without one that is cleared,
// a "new" container that is the old one emptied (a copy sharing it would see the
// change), a nested member reset by zeroing rather than by its own Reset, and an
// object made only while none is held that replaces one already held.
TEST(DefReset, EachMarkGivesItsValueAndUnmarkedFieldsKeepTheirs) {
    Record r{};
    r.scale = fix(5);
    r.offset = FVector3(1, 2, 3);
    r.name = "x";
    r.mode = Mode::Off;
    r.kept = 42;
    r.table = std::make_shared<std::map<std::string, fix>>();
    (*r.table)["a"] = fix(1);
    r.counter.resets = 7;
    r.inner = Inner{fix(9), "keep"};
    r.held = std::make_shared<Inner>(Inner{fix(2), "held"});
    const Record copy = r;

    QorReset(r);

    EXPECT_EQ(r.scale, fix::One);
    EXPECT_EQ(r.offset, FVector3::zero);
    EXPECT_EQ(r.name, "NULL");
    EXPECT_EQ(r.mode, Mode::On);
    EXPECT_EQ(r.kept, 42);
    ASSERT_NE(r.table, nullptr);
    EXPECT_TRUE(r.table->empty());
    EXPECT_NE(r.table, copy.table);
    EXPECT_EQ(copy.table->size(), 1u);
    EXPECT_EQ(r.counter.resets, 8);
    // The single 0.1 converted, as definitions write it.
    EXPECT_EQ(r.inner.speed.RawValue(), 429496736);
    EXPECT_EQ(r.inner.label, "keep");
    ASSERT_NE(r.made, nullptr);
    EXPECT_EQ(r.made->label, "");
    EXPECT_EQ(r.held, copy.held);
    EXPECT_EQ(r.held->label, "held");
}

// Catches a type's own Reset being bypassed by (or added to) the description's.
TEST(DefReset, OwnResetTakesPrecedence) {
    Counter c;
    QorReset(c);
    EXPECT_EQ(c.resets, 1);
    static_assert(QorResettable<Counter> && QorResettable<Record>);
    static_assert(!QorResettable<int>);
}

}  // namespace
}  // namespace qor::test_reset
