/*
 * Supplies the arithmetic, products, interpolation and constants of the 2D vector. The operators
 * do the component work, the named static functions forward to them, and the output-parameter
 * forms forward to the by-value forms, so a change to one operator reaches them all. Curves and
 * limits hand x and y separately to FMath. LengthSquared and DistanceSquared use plain fix
 * products, while magnitude and Distance switch to wider sums where needed; normalising, Angle and
 * ClampMagnitude build on magnitude.
 */
#pragma once
// FVector2: the deterministic 2D vector of the simulation, two fix components.
// Static operations come by value and in a reference form writing to an output
// parameter; both forms give identical results.
#include <string>

#include "foundation/math/fix.h"
#include "foundation/math/fmath.h"
#include "foundation/math/fvector3.h"

namespace qor {

// A plain pair of values without an invariant: x and y may be written directly, since no length or
// other derived value is cached.
struct FVector2 {
    fix x;
    fix y;

    constexpr FVector2() = default;
    constexpr FVector2(fix x_, fix y_) : x(x_), y(y_) {}
    // Explicit, so a lone fix does not silently become a vector and pick the component-wise
    // operators instead of the scalar ones.
    explicit constexpr FVector2(fix value) : x(value), y(value) {}
    // Each component by the exact float conversion of fix.

    static const FVector2 zeroVector, oneVector, rightVector, leftVector, upVector, downVector;
    // Short names for the constants above, with the same values.
    static const FVector2 zero, one, right, left, up, down;

    // Both values arrive as copies, so passing this vector's own components in swapped order
    // works.
    constexpr void Set(fix x_, fix y_) {
        x = x_;
        y = y_;
    }
    // Places the vector in the z = 0 plane.
    constexpr FVector3 ToTSVector() const { return {x, y, fix::Zero}; }

    friend constexpr FVector2 operator+(const FVector2& a, const FVector2& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr FVector2 operator-(const FVector2& a, const FVector2& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr FVector2 operator-(const FVector2& a) { return {-a.x, -a.y}; }
    friend constexpr FVector2 operator*(const FVector2& a, fix s) { return {a.x * s, a.y * s}; }
    // Written with the same operand order as the form above, so s * a and a * s round alike.
    friend constexpr FVector2 operator*(fix s, const FVector2& a) { return {a.x * s, a.y * s}; }
    // Vector times vector is component-wise here (unlike FVector3, where it is Dot).
    friend constexpr FVector2 operator*(const FVector2& a, const FVector2& b) { return {a.x * b.x, a.y * b.y}; }
    // One division shared by both components: a zero divisor negates the vector.
    friend constexpr FVector2 operator/(const FVector2& a, fix s) {
        const fix k = fix::One / s;
        return {a.x * k, a.y * k};
    }
    // Two separate divisions, unlike the scalar form with its shared reciprocal, so dividing by
    // (s, s) can differ from dividing by s in the last bits.
    friend constexpr FVector2 operator/(const FVector2& a, const FVector2& b) { return {a.x / b.x, a.y / b.y}; }
    // Compares the stored values exactly, with no tolerance; results that differ only by rounding
    // are unequal.
    friend constexpr bool operator==(const FVector2& a, const FVector2& b) = default;

    // The compound forms go through the binary operators and assign the finished result, so v += v
    // works and rounding is the same as in the long form.
    constexpr FVector2& operator+=(const FVector2& b) { return *this = *this + b; }
    constexpr FVector2& operator-=(const FVector2& b) { return *this = *this - b; }
    constexpr FVector2& operator*=(fix s) { return *this = *this * s; }
    constexpr FVector2& operator/=(fix s) { return *this = *this / s; }

    static constexpr FVector2 Add(const FVector2& a, const FVector2& b) { return a + b; }
    // The sum is complete before result is written, so result may be the same object as a or b.
    // The other output forms work the same way.
    static constexpr void Add(const FVector2& a, const FVector2& b, FVector2& result) { result = a + b; }
    static constexpr FVector2 Subtract(const FVector2& a, const FVector2& b) { return a - b; }
    static constexpr void Subtract(const FVector2& a, const FVector2& b, FVector2& result) { result = a - b; }
    static constexpr FVector2 Negate(const FVector2& a) { return -a; }
    static constexpr void Negate(const FVector2& a, FVector2& result) { result = -a; }
    static constexpr FVector2 Multiply(const FVector2& a, fix s) { return a * s; }
    static constexpr void Multiply(const FVector2& a, fix s, FVector2& result) { result = a * s; }
    static constexpr FVector2 Multiply(const FVector2& a, const FVector2& b) { return a * b; }
    static constexpr void Multiply(const FVector2& a, const FVector2& b, FVector2& result) { result = a * b; }
    static constexpr FVector2 Divide(const FVector2& a, fix s) { return a / s; }
    static constexpr void Divide(const FVector2& a, fix s, FVector2& result) { result = a / s; }
    static constexpr FVector2 Divide(const FVector2& a, const FVector2& b) { return a / b; }
    static constexpr void Divide(const FVector2& a, const FVector2& b, FVector2& result) { result = a / b; }
    static constexpr FVector2 Scale(const FVector2& a, const FVector2& b) { return a * b; }
    // Changes this vector in place, while the static Scale leaves its inputs alone and returns the
    // product.
    constexpr void Scale(const FVector2& b) { *this = *this * b; }

    // The products and their sum are plain fix arithmetic and can wrap for long vectors. For unit
    // vectors the result is the cosine of the angle between them, which Angle relies on.
    static constexpr fix Dot(const FVector2& a, const FVector2& b) { return a.x * b.x + a.y * b.y; }
    static constexpr void Dot(const FVector2& a, const FVector2& b, fix& result) { result = Dot(a, b); }
    // The z component of the 3D cross product, positive when b lies counter-clockwise from a with
    // y pointing up: (1, 0) and (0, 1) give 1. Swapping the arguments flips the sign.
    static constexpr fix Cross(const FVector2& a, const FVector2& b) { return a.x * b.y - a.y * b.x; }
    static constexpr void Cross(const FVector2& a, const FVector2& b, fix& result) { result = Cross(a, b); }

    // Avoids the square root: (1, 2) and (4, 6) give 9 + 16 = 25. Use it to compare distances only
    // where the square fits in a fix; Distance covers longer spans.
    static constexpr fix DistanceSquared(const FVector2& a, const FVector2& b) {
        const FVector2 d = a - b;
        return d.x * d.x + d.y * d.y;
    }
    static constexpr void DistanceSquared(const FVector2& a, const FVector2& b, fix& result) {
        result = DistanceSquared(a, b);
    }
    // Exact also where the squared distance would wrap.
    static fix Distance(const FVector2& a, const FVector2& b);
    static void Distance(const FVector2& a, const FVector2& b, fix& result) { result = Distance(a, b); }

    // Works on each component alone, so the result can be neither input: (1, 5) and (3, 2) give
    // (1, 2). Max of the same pair gives (3, 5).
    static FVector2 Min(const FVector2& a, const FVector2& b) { return {FMath::Min(a.x, b.x), FMath::Min(a.y, b.y)}; }
    static void Min(const FVector2& a, const FVector2& b, FVector2& result) { result = Min(a, b); }
    static FVector2 Max(const FVector2& a, const FVector2& b) { return {FMath::Max(a.x, b.x), FMath::Max(a.y, b.y)}; }
    static void Max(const FVector2& a, const FVector2& b, FVector2& result) { result = Max(a, b); }
    // Limits the point to a box with corners min and max, each axis on its own, which can change
    // the direction. ClampMagnitude limits the length and leaves the direction alone, apart from
    // rounding.
    static FVector2 Clamp(const FVector2& v, const FVector2& min, const FVector2& max) {
        return {FMath::Clamp(v.x, min.x, max.x), FMath::Clamp(v.y, min.y, max.y)};
    }
    static void Clamp(const FVector2& v, const FVector2& min, const FVector2& max, FVector2& result) {
        result = Clamp(v, min, max);
    }

    // t clamped to 0..1 first.
    static FVector2 Lerp(const FVector2& a, const FVector2& b, fix t) {
        // Keeps the result between a and b; callers that want to run past either end use
        // LerpUnclamped.
        return LerpUnclamped(a, b, FMath::Clamp(t, fix::Zero, fix::One));
    }
    // t goes to FMath as given and is the same for both components, so the result stays on the
    // line through a and b. Half way between (0, 0) and (4, 2) is (2, 1).
    static FVector2 LerpUnclamped(const FVector2& a, const FVector2& b, fix t) {
        return {FMath::Lerp(a.x, b.x, t), FMath::Lerp(a.y, b.y, t)};
    }
    static void LerpUnclamped(const FVector2& a, const FVector2& b, fix t, FVector2& result) {
        result = LerpUnclamped(a, b, t);
    }
    // Both components ease with the same amount, so the path is still the straight line between
    // the two values and only the speed along it varies.
    static FVector2 SmoothStep(const FVector2& value1, const FVector2& value2, fix amount) {
        return {FMath::SmoothStep(value1.x, value2.x, amount), FMath::SmoothStep(value1.y, value2.y, amount)};
    }
    static void SmoothStep(const FVector2& value1, const FVector2& value2, fix amount, FVector2& result) {
        result = SmoothStep(value1, value2, amount);
    }
    // Note the argument order: each tangent follows its own point. The curve is evaluated once for
    // x and once for y with the same amount.
    static FVector2 Hermite(const FVector2& value1, const FVector2& tangent1, const FVector2& value2,
                            const FVector2& tangent2, fix amount) {
        return {FMath::Hermite(value1.x, tangent1.x, value2.x, tangent2.x, amount),
                FMath::Hermite(value1.y, tangent1.y, value2.y, tangent2.y, amount)};
    }
    static void Hermite(const FVector2& value1, const FVector2& tangent1, const FVector2& value2,
                        const FVector2& tangent2, fix amount, FVector2& result) {
        result = Hermite(value1, tangent1, value2, tangent2, amount);
    }
    // The four points go in curve order. A Catmull-Rom segment runs from value2 to value3, while
    // value1 and value4 only shape its ends.
    static FVector2 CatmullRom(const FVector2& value1, const FVector2& value2, const FVector2& value3,
                               const FVector2& value4, fix amount) {
        return {FMath::CatmullRom(value1.x, value2.x, value3.x, value4.x, amount),
                FMath::CatmullRom(value1.y, value2.y, value3.y, value4.y, amount)};
    }
    static void CatmullRom(const FVector2& value1, const FVector2& value2, const FVector2& value3,
                           const FVector2& value4, fix amount, FVector2& result) {
        result = CatmullRom(value1, value2, value3, value4, amount);
    }
    // amount1 and amount2 are the weights of value2 and value3, and value1 takes the rest. Using
    // the same weights for x and y makes the result one point relative to the triangle.
    static FVector2 Barycentric(const FVector2& value1, const FVector2& value2, const FVector2& value3, fix amount1,
                                fix amount2) {
        return {FMath::Barycentric(value1.x, value2.x, value3.x, amount1, amount2),
                FMath::Barycentric(value1.y, value2.y, value3.y, amount1, amount2)};
    }
    static void Barycentric(const FVector2& value1, const FVector2& value2, const FVector2& value3, fix amount1,
                            fix amount2, FVector2& result) {
        result = Barycentric(value1, value2, value3, amount1, amount2);
    }

    // Wraps past a length of about 46341, as fix products do.
    constexpr fix LengthSquared() const { return DistanceSquared(*this, zero); }
    // Exact also where the squared length would wrap.
    fix magnitude() const;

    // Each component times One / length; no zero test (see FVector3::Normalize).
    FVector2 normalized() const { return Normalize(*this); }
    // Takes the length from magnitude, so a vector whose squared length would wrap is still scaled
    // correctly. (3, 4) has length 5 and becomes about (0.6, 0.8); rounding can leave the length
    // slightly off one.
    static FVector2 Normalize(const FVector2& a);
    static void Normalize(const FVector2& a, FVector2& result) { result = Normalize(a); }
    // Overwrites this vector, while normalized() returns a scaled copy.
    void Normalize() { *this = Normalize(*this); }

    // Shortened to maxLength only when longer.
    static FVector2 ClampMagnitude(const FVector2& vector, fix maxLength);
    // Unsigned angle in degrees, 0 to 180.
    static fix Angle(const FVector2& a, const FVector2& b);
    // The sign follows the cross product when from points right and the opposite
    // when it points left: directions above the x axis are positive on either side.
    static fix SignedAngle(const FVector2& from, const FVector2& to);
    // The normal is used as given; a unit normal mirrors.
    static FVector2 Reflect(const FVector2& vector, const FVector2& normal);
    // The reflection is finished before result is written, so result may be vector or normal
    // itself.
    static void Reflect(const FVector2& vector, const FVector2& normal, FVector2& result) {
        result = Reflect(vector, normal);
    }

    // The same exact comparison as ==.
    constexpr bool Equals(const FVector2& other) const { return *this == other; }
    // The low 32 bits of the whole part of x + y.
    constexpr int GetHashCode() const { return static_cast<int>(static_cast<std::uint64_t>((x + y).AsLong())); }
    // "(x, y)" with one digit after the point.
    std::string ToString() const;
};

// The constants are defined here because FVector2 is still incomplete inside its own body, where a
// constexpr member of that type cannot be initialised. As inline variables they can sit in a
// header included by many sources.
inline constexpr FVector2 FVector2::zeroVector{0, 0};
inline constexpr FVector2 FVector2::oneVector{1, 1};
inline constexpr FVector2 FVector2::rightVector{1, 0};
inline constexpr FVector2 FVector2::leftVector{-1, 0};
inline constexpr FVector2 FVector2::upVector{0, 1};
inline constexpr FVector2 FVector2::downVector{0, -1};
// These copies must come after the long-named constants, whose values they need at compile time.
// LengthSquared measures from zero, so that one must remain the origin.
inline constexpr FVector2 FVector2::zero = FVector2::zeroVector;
inline constexpr FVector2 FVector2::one = FVector2::oneVector;
inline constexpr FVector2 FVector2::right = FVector2::rightVector;
inline constexpr FVector2 FVector2::left = FVector2::leftVector;
inline constexpr FVector2 FVector2::up = FVector2::upVector;
inline constexpr FVector2 FVector2::down = FVector2::downVector;

}  // namespace qor
