#include "foundation/math/frandom.h"

#include <gtest/gtest.h>

#include <climits>

namespace qor {
namespace {

FRandom& Fresh(int seed) {
    FRandom::Init(seed);
    return *FRandom::instance();
}

// Catches a wrong step (shift amounts, word order) or wrong starting words.
TEST(FRandomTest, KnownSequences) {
    const struct {
        int seed;
        std::uint32_t draws[4];
    } cases[] = {
        {1, {88677267u, 3267056546u, 1291458515u, 23545332u}},
        {0, {88675226u, 3267058603u, 1291460570u, 23547389u}},
    };
    for (const auto& c : cases) {
        FRandom& r = Fresh(c.seed);
        for (std::uint32_t want : c.draws) EXPECT_EQ(r.NextUInt32(), want) << "seed " << c.seed;
    }

    FRandom& r = Fresh(1);
    EXPECT_EQ(r.Next(), 88677267);
    EXPECT_EQ(r.Next(), 1119572898);  // 3267056546 with the top bit cleared
    EXPECT_EQ(r.Next(), 1291458515);
    Fresh(1);
    EXPECT_EQ(FRandom::instance()->NextInt32(), 88677267);

    EXPECT_EQ(Fresh(-1).seed(), 4294967295u);
    EXPECT_EQ(Fresh(7).seed(), 7u);
}

// Catches an Init that keeps the old generator, or state shared between instances.
TEST(FRandomTest, InitReplacesTheSharedGeneratorAndRestartsTheSequence) {
    FRandom& first = Fresh(12345);
    const FRandom copy = first;  // a snapshot of the starting state
    std::uint32_t a[8];
    for (auto& v : a) v = first.NextUInt32();
    FRandom& second = Fresh(12345);
    for (auto v : a) EXPECT_EQ(second.NextUInt32(), v);
    FRandom again = copy;
    for (auto v : a) EXPECT_EQ(again.NextUInt32(), v);

    // Initialize restarts in place; the 64-bit form keeps the low half and starts z at zero.
    FRandom& r = Fresh(99);
    r.Initialize(std::uint32_t{1});
    EXPECT_EQ(r.seed(), 1u);
    EXPECT_EQ(r.NextUInt32(), 88677267u);
    r.Initialize(std::uint64_t{0x500000001});
    EXPECT_EQ(r.seed(), 1u);
    FRandom& withCz = Fresh(1);
    FRandom zeroZ = withCz;
    zeroZ.Initialize(std::uint64_t{1});
    withCz.NextUInt32();
    zeroZ.NextUInt32();
    EXPECT_EQ(withCz.NextUInt32(), zeroZ.NextUInt32()) << "z only reaches the output on the third step";
    EXPECT_NE(withCz.NextUInt32(), zeroZ.NextUInt32());

    FRandom& u = Fresh(1);
    EXPECT_EQ(u.NextUInt64(), (std::uint64_t{88677267} << 32) | 3267056546u);
}

// Catches a range that can return its upper bound, ignores reversed bounds, or takes extra draws.
TEST(FRandomTest, IntegerRange) {
    for (int seed = 0; seed < 50; ++seed) {
        FRandom& r = Fresh(seed);
        FRandom reversed = r;
        FRandom plain = r;
        for (int i = 0; i < 20; ++i) {
            const int v = r.Range(3, 7);
            EXPECT_EQ(reversed.Range(7, 3), v);
            EXPECT_GE(v, 3);
            EXPECT_LT(v, 7);
            EXPECT_EQ(v, 3 + plain.Next() % 4) << "one draw, plain remainder";
        }
    }
    FRandom& r = Fresh(1);
    EXPECT_EQ(r.Next(-10, 10), -10 + 88677267 % 20);
    // Equal bounds and widths past the int range still give a value in range and take one draw.
    FRandom& e = Fresh(3);
    FRandom probe = e;
    EXPECT_EQ(e.Next(5, 5), 5);
    probe.Next();
    EXPECT_EQ(e.NextUInt32(), probe.NextUInt32());
    for (int i = 0; i < 100; ++i) {
        const int v = e.Next(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        EXPECT_GE(e.Next(-5, INT_MAX), -5);
    }
}

// Catches a fix range scaled wrongly, or one that skips the draw for equal bounds.
TEST(FRandomTest, FixRangeAndUnitValue) {
    FRandom& r = Fresh(1);
    FRandom probe = r;
    const fix v = r.NextFP();
    EXPECT_EQ(v, fix(probe.Next()) / fix(FRandom::MaxRandomInt));
    EXPECT_GE(v, fix::Zero);
    EXPECT_LE(v, fix::One);

    FRandom& e = Fresh(4);
    FRandom e2 = e;
    EXPECT_EQ(e.NextFP(fix(2), fix(2)), fix(2));
    e2.Next();
    EXPECT_EQ(e.Next(), e2.Next()) << "equal bounds consume one draw";

    for (int seed = 0; seed < 20; ++seed) {
        FRandom& a = Fresh(seed);
        FRandom b = a;
        FRandom c = a;
        const fix x = a.Range(fix(-3), fix(5));
        EXPECT_EQ(b.NextFP(fix(5), fix(-3)), x);
        EXPECT_EQ(x, fix(-3) + c.NextFP() * fix(8));
        EXPECT_GE(x, fix(-3));
        EXPECT_LE(x, fix(5));
    }
    EXPECT_EQ(Fresh(1).value(), v);
}

// Catches a disc of the wrong radius, a wrong draw order, or a draw count other than two.
TEST(FRandomTest, InsideUnitCircleHasRadiusOneHalfAndTakesTwoDraws) {
    for (int seed = 0; seed < 200; ++seed) {
        FRandom& r = Fresh(seed);
        FRandom replay = r;
        const FVector2 p = r.InsideUnitCircle();
        const fix angle = replay.NextFP(fix::Zero, fix::PiTimes2);
        const fix radius = fix::Sqrt(replay.NextFP(fix::Zero, fix::One)) * fix::Half;
        EXPECT_EQ(p.x, radius * fix::Cos(angle));
        EXPECT_EQ(p.y, radius * fix::Sin(angle));
        EXPECT_EQ(r.NextUInt32(), replay.NextUInt32()) << "exactly two draws";
        EXPECT_LE(fix::Abs(p.x), fix::Half);
        EXPECT_LE(fix::Abs(p.y), fix::Half);
        EXPECT_LE(p.x * p.x + p.y * p.y, fix(0.2501));
    }
    EXPECT_EQ(Fresh(8).insideUnitCircle(), Fresh(8).InsideUnitCircle());
}

}  // namespace
}  // namespace qor
