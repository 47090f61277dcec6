/*
 * Converts engine float values to fixed-point ones and back, and compares them with values built
 * from raw integers or from floats. Inputs such as 0.25 and 1.5 are exact in binary, which lets
 * plain equality be used. The last test applies a fixed-point 2D matrix to float vectors.
 */
#include "foundation/engine_math/fconvert.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace qor {
namespace {

fix Raw(std::int64_t r) { return fix::FromRaw(r); }
fix F(double v) { return fix(v); }
// The inverse of the overload above. The value 1.0 has the raw form 1 << 32, so one raw step is
// 2^-32.
constexpr std::int64_t Raw(fix x) { return x.RawValue(); }

TEST(FixConvertTest, EngineConversions) {
    using namespace FixedMathExtension;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Both large values lie beyond the signed range, which ends near 2.1e9, so they saturate at
    // opposite ends; NaN becomes zero.
    const FVector3 odd = ToFVector3(engine::Vector3{1e10f, -1e10f, nan});
    EXPECT_EQ(odd, FVector3(Raw(0x7FFFFFFFFFFFFFFF), Raw(INT64_MIN), fix::Zero));
    // A centre and half-sizes become a corner and full sizes: x is 1 - 0.5 = 0.5, y is 2 - 0.25 =
    // 1.75, and the size is 1 by 0.5. The z values are dropped.
    EXPECT_EQ(ToFRect(engine::Bounds{{1, 2, 3}, {0.5f, 0.25f, 9}}), FRect(F(0.5), F(1.75), fix(1), F(0.5)));
    EXPECT_EQ(ToFRect(engine::Rect{1.5f, -2, 3, 0.25f}), FRect(F(1.5), fix(-2), fix(3), F(0.25)));
    EXPECT_EQ(ToVector3(FVector2(1, 2)), (engine::Vector3{1, 2, 0}));
    EXPECT_EQ(ToFVector2(engine::Vector3{1, 2, 3}), FVector2(1, 2));
    EXPECT_EQ(ToFVector2(engine::Vector2{1, -2}), FVector2(1, -2));
    EXPECT_EQ(ToFVector2(FVector3(1, 2, 3)), FVector2(1, 2));
    EXPECT_EQ(ToFVector3(engine::Vector2{1, -2}), FVector3(1, -2, 0));
    EXPECT_EQ(ToFVector3(FVector2(1, -2)), FVector3(1, -2, 0));
    EXPECT_EQ(ToVector2(FVector3(1, 2, 3)), (engine::Vector2{1, 2}));
    EXPECT_EQ(ToVector2(FVector2(F(0.5), 2)), (engine::Vector2{0.5f, 2}));
    EXPECT_EQ(ToFVector2(engine::Vector2{1.5f, -0.25f}), FVector2(F(1.5), F(-0.25)));
    EXPECT_EQ(ToRect(FRect(F(1.5), F(-2), F(0.25), fix(3))), (engine::Rect{1.5f, -2.0f, 0.25f, 3.0f}));
    // Nearest single-precision value.
    EXPECT_EQ(ToVector3(FVector3(Raw(0x100000001), fix::Zero, fix(-3))), (engine::Vector3{1.0f, 0.0f, -3.0f}));
    // Not normalised either way.
    EXPECT_EQ(ToFQuaternion(engine::Quaternion{0, 0, 3, 4}), FQuaternion(0, 0, 3, 4));
    EXPECT_EQ(ToQuaternion(FQuaternion(F(0.5), 0, 0, 2)), (engine::Quaternion{0.5f, 0, 0, 2}));
}

// Catches a conversion that rounds or scales wrongly on the way in or out.
TEST(FixConvertTest, EngineColourRoundTripsExactly) {
    using namespace FixedMathExtension;
    const FColor c = ToFColor(engine::Color{1.0f, 0.5f, 0.0f, 1.0f});
    EXPECT_EQ(Raw(c.r), std::int64_t{1} << 32);
    EXPECT_EQ(Raw(c.g), std::int64_t{1} << 31);
    EXPECT_EQ(Raw(c.b), 0);
    EXPECT_EQ(Raw(c.a), std::int64_t{1} << 32);
    EXPECT_EQ(ToColor(c), (engine::Color{1.0f, 0.5f, 0.0f, 1.0f}));

    // Out-of-range floats follow the fix conversion rules.
    const FColor odd = ToFColor(engine::Color{-0.1f, 3e9f, 0x1p-33f, -1.5f});
    EXPECT_EQ(Raw(odd.r), Raw(fix(-0.1f)));
    EXPECT_EQ(odd.g, fix::PositiveInfinity);
    // 2^-33 is half of one raw step and comes out as zero.
    EXPECT_EQ(Raw(odd.b), 0);
    EXPECT_EQ(odd.a, fix(-1.5));
}

// Catches the float form of the 2D transform reading the fields in the wrong places.
TEST(FixConvertTest, FloatVectorTimesMatrix) {
    // For (1, 2), x is 2*1 + 3*2 + 0.5 = 8.5 and y is 4*1 + 5*2 - 1 = 13. The input z of 7 is not
    // carried through.
    const FMatrix3x2 m(fix(2), fix(3), fix(4), fix(5), F(0.5), fix(-1));
    EXPECT_EQ((engine::Vector3{1, 2, 7} * m), (engine::Vector3{8.5f, 13.0f, 0.0f}));
    const FMatrix3x2 t(FVector2(1, 2), fix(0), FVector2(1, 1), FVector2(0, 0));
    const engine::Vector3 ev = engine::Vector3{3.0f, 4.0f, 9.0f} * t;
    EXPECT_NEAR(ev.x, 4.0f, 1e-5f);
    EXPECT_NEAR(ev.y, 6.0f, 1e-5f);
    EXPECT_EQ(ev.z, 0.0f);
}

}  // namespace
}  // namespace qor
