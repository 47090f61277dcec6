#pragma once
// FVector3: the deterministic 3D vector of the simulation, three fix components.
// Every operation is built from fix arithmetic, so results are bit-identical on
// every device. Static operations come by value and, where callers pass large
// records around, in a reference form writing to an output parameter; both forms
// give identical results.
#include <initializer_list>
#include <string>

#include "foundation/math/fix.h"
#include "foundation/math/fvector_length.h"

namespace qor {

struct FMatrix;

namespace detail {
// A component as text with one digit after the point, through its float value.
std::string FormatF1(fix value);
// "(a, b, ...)" with each component in the FormatF1 form.
std::string FormatTupleF1(std::initializer_list<fix> values);
}  // namespace detail

struct FVector3 {
    fix x;
    fix y;
    fix z;

    constexpr FVector3() = default;
    constexpr FVector3(fix x_, fix y_, fix z_) : x(x_), y(y_), z(z_) {}
    constexpr FVector3(fix x_, fix y_) : x(x_), y(y_), z(fix::Zero) {}
    constexpr FVector3(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}
    explicit constexpr FVector3(fix xyz) : x(xyz), y(xyz), z(xyz) {}

    static const FVector3 zero, one, right, left, up, down, forward, back;
    static const FVector3 MinValue, MaxValue, InternalZero, Arbitrary;
    // Squared-length bound of IsNearlyZero: fix::Epsilon (0.001).
    static constexpr fix ZeroEpsilonSq = fix::Epsilon;

    constexpr void Set(fix x_, fix y_, fix z_) {
        x = x_;
        y = y_;
        z = z_;
    }

    // Component-wise arithmetic; + and - wrap, * rounds toward minus infinity.
    friend constexpr FVector3 operator+(const FVector3& a, const FVector3& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr FVector3 operator-(const FVector3& a, const FVector3& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr FVector3 operator-(const FVector3& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr FVector3 operator*(const FVector3& a, fix s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr FVector3 operator*(fix s, const FVector3& a) { return {a.x * s, a.y * s, a.z * s}; }
    // Vector times vector is the dot product.
    friend constexpr fix operator*(const FVector3& a, const FVector3& b) { return Dot(a, b); }
    // Each component divided on its own: a zero divisor gives (-1, -1, -1).
    friend constexpr FVector3 operator/(const FVector3& a, fix s) { return {a.x / s, a.y / s, a.z / s}; }
    // a % b is the cross product.
    friend constexpr FVector3 operator%(const FVector3& a, const FVector3& b) { return Cross(a, b); }
    friend constexpr bool operator==(const FVector3& a, const FVector3& b) = default;

    constexpr FVector3& operator+=(const FVector3& b) { return *this = *this + b; }
    constexpr FVector3& operator-=(const FVector3& b) { return *this = *this - b; }
    constexpr FVector3& operator*=(fix s) { return *this = *this * s; }
    constexpr FVector3& operator/=(fix s) { return *this = *this / s; }

    static constexpr FVector3 Add(const FVector3& a, const FVector3& b) { return a + b; }
    static constexpr void Add(const FVector3& a, const FVector3& b, FVector3& result) { result = a + b; }
    static constexpr FVector3 Subtract(const FVector3& a, const FVector3& b) { return a - b; }
    static constexpr void Subtract(const FVector3& a, const FVector3& b, FVector3& result) { result = a - b; }
    static constexpr FVector3 Negate(const FVector3& a) { return -a; }
    static constexpr void Negate(const FVector3& a, FVector3& result) { result = -a; }
    constexpr void Negate() { *this = -*this; }
    static constexpr FVector3 Multiply(const FVector3& a, fix s) { return a * s; }
    static constexpr void Multiply(const FVector3& a, fix s, FVector3& result) { result = a * s; }
    static constexpr FVector3 Divide(const FVector3& a, fix s) { return a / s; }
    static constexpr void Divide(const FVector3& a, fix s, FVector3& result) { result = a / s; }
    static constexpr FVector3 Scale(const FVector3& a, const FVector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    constexpr void Scale(const FVector3& b) { *this = Scale(*this, b); }
    static constexpr FVector3 Abs(const FVector3& a) { return {fix::Abs(a.x), fix::Abs(a.y), fix::Abs(a.z)}; }

    static constexpr fix Dot(const FVector3& a, const FVector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr FVector3 Cross(const FVector3& a, const FVector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr void Cross(const FVector3& a, const FVector3& b, FVector3& result) { result = Cross(a, b); }

    // The component of a when strictly smaller (larger), else that of b.
    static constexpr FVector3 Min(const FVector3& a, const FVector3& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr void Min(const FVector3& a, const FVector3& b, FVector3& result) { result = Min(a, b); }
    static constexpr FVector3 Max(const FVector3& a, const FVector3& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    static constexpr void Max(const FVector3& a, const FVector3& b, FVector3& result) { result = Max(a, b); }

    // a + (b - a) * t, t not clamped.
    static constexpr FVector3 Lerp(const FVector3& a, const FVector3& b, fix t) { return a + (b - a) * t; }

    static constexpr void Swap(FVector3& a, FVector3& b) {
        const FVector3 t = a;
        a = b;
        b = t;
    }
    constexpr void MakeZero() { x = y = z = fix::Zero; }

    // Wraps past a length of about 46341, as fix products do.
    constexpr fix sqrMagnitude() const { return x * x + y * y + z * z; }
    // Exact also where the squared length would wrap.
    fix magnitude() const;
    // Both test the exact squared length: a long vector whose square would wrap
    // to zero or below is not zero.
    constexpr bool IsZero() const { return detail::WideSquaredLength(x, y, z) == 0; }
    constexpr bool IsNearlyZero() const {
        return detail::WideSquaredLength(x, y, z) < static_cast<detail::u128>(ZeroEpsilonSq.RawValue());
    }

    static constexpr fix DistanceSquared(const FVector3& a, const FVector3& b) {
        const FVector3 d = a - b;
        return d.x * d.x + d.y * d.y + d.z * d.z;
    }
    static fix Distance(const FVector3& a, const FVector3& b);

    // Each component times One / length. No zero test: the zero vector stays zero,
    // and a vector whose squared length rounds to zero comes back negated.
    FVector3 normalized() const { return Normalize(*this); }
    static FVector3 Normalize(const FVector3& a);
    static void Normalize(const FVector3& a, FVector3& result) { result = Normalize(a); }
    void Normalize() { *this = Normalize(*this); }

    // Always Normalize(vector) * maxLength: shorter vectors are lengthened.
    static FVector3 ClampMagnitude(const FVector3& vector, fix maxLength) { return Normalize(vector) * maxLength; }
    // Unsigned angle in degrees, 0 to 180.
    static fix Angle(const FVector3& a, const FVector3& b);

    // Row vector times matrix; defined with FMatrix.
    static FVector3 Transform(const FVector3& position, const FMatrix& matrix);
    static void Transform(const FVector3& position, const FMatrix& matrix, FVector3& result);
    // Row vector times the transposed matrix.
    static void TransposedTransform(const FVector3& position, const FMatrix& matrix, FVector3& result);

    constexpr bool Equals(const FVector3& other) const { return *this == other; }
    constexpr int GetHashCode() const { return x.GetHashCode() ^ y.GetHashCode() ^ z.GetHashCode(); }
    // "(x, y, z)" with one digit after the point, e.g. "(1.0, -2.5, 0.0)".
    std::string ToString() const;
};

inline constexpr FVector3 FVector3::zero{0, 0, 0};
inline constexpr FVector3 FVector3::one{1, 1, 1};
inline constexpr FVector3 FVector3::right{1, 0, 0};
inline constexpr FVector3 FVector3::left{-1, 0, 0};
inline constexpr FVector3 FVector3::up{0, 1, 0};
inline constexpr FVector3 FVector3::down{0, -1, 0};
inline constexpr FVector3 FVector3::forward{0, 0, 1};
inline constexpr FVector3 FVector3::back{0, 0, -1};
inline constexpr FVector3 FVector3::MinValue{fix::MinValue};
inline constexpr FVector3 FVector3::MaxValue{fix::MaxValue};
inline constexpr FVector3 FVector3::InternalZero = FVector3::zero;
inline constexpr FVector3 FVector3::Arbitrary{1, 1, 1};

}  // namespace qor
