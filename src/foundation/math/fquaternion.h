#pragma once
// FQuaternion: the deterministic rotation of the simulation, (x, y, z) the vector
// part and w the scalar part, each a fix. q * v rotates v; (q1 * q2) * v equals
// q1 * (q2 * v). Angles are degrees for Euler, AngleAxis, Angle and
// RotateTowards, radians for CreateFromYawPitchRoll.
#include <string>

#include "foundation/math/fix.h"
#include "foundation/math/fvector2.h"
#include "foundation/math/fvector3.h"

namespace qor {

struct FMatrix;

struct FQuaternion {
    fix x;
    fix y;
    fix z;
    fix w;

    constexpr FQuaternion() = default;
    constexpr FQuaternion(fix x_, fix y_, fix z_, fix w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const FQuaternion identity;

    constexpr void Set(fix new_x, fix new_y, fix new_z, fix new_w) {
        x = new_x;
        y = new_y;
        z = new_z;
        w = new_w;
    }

    friend constexpr FQuaternion operator+(const FQuaternion& a, const FQuaternion& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr FQuaternion operator-(const FQuaternion& a, const FQuaternion& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr FQuaternion operator*(const FQuaternion& q1, const FQuaternion& q2) { return Multiply(q1, q2); }
    // v rotated by q; q is not normalised first.
    friend constexpr FVector3 operator*(const FQuaternion& q, const FVector3& v) { return q.Rotated(v); }
    // The x and y of q * (v.x, v.y, 0).
    friend constexpr FVector2 operator*(const FQuaternion& q, const FVector2& v) {
        const FVector3 r = q.Rotated(FVector3(v.x, v.y, fix::Zero));
        return {r.x, r.y};
    }
    friend constexpr bool operator==(const FQuaternion& a, const FQuaternion& b) = default;

    static constexpr FQuaternion Add(const FQuaternion& a, const FQuaternion& b) { return a + b; }
    static constexpr void Add(const FQuaternion& a, const FQuaternion& b, FQuaternion& result) { result = a + b; }
    static constexpr FQuaternion Subtract(const FQuaternion& a, const FQuaternion& b) { return a - b; }
    static constexpr void Subtract(const FQuaternion& a, const FQuaternion& b, FQuaternion& result) { result = a - b; }
    static constexpr FQuaternion Multiply(const FQuaternion& q, fix s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
    static constexpr void Multiply(const FQuaternion& q, fix s, FQuaternion& result) { result = Multiply(q, s); }
    static constexpr FQuaternion Multiply(const FQuaternion& q1, const FQuaternion& q2) {
        return {q1.x * q2.w + q2.x * q1.w + (q1.y * q2.z - q1.z * q2.y),
                q1.y * q2.w + q2.y * q1.w + (q1.z * q2.x - q1.x * q2.z),
                q1.z * q2.w + q2.z * q1.w + (q1.x * q2.y - q1.y * q2.x),
                q1.w * q2.w - (q1.x * q2.x + q1.y * q2.y + q1.z * q2.z)};
    }
    static constexpr void Multiply(const FQuaternion& q1, const FQuaternion& q2, FQuaternion& result) {
        result = Multiply(q1, q2);
    }

    static constexpr fix Dot(const FQuaternion& a, const FQuaternion& b) {
        return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    }
    static constexpr FQuaternion Conjugate(const FQuaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    // The conjugate over the squared length; the zero quaternion stays zero.
    static constexpr FQuaternion Inverse(const FQuaternion& q) {
        return Multiply(Conjugate(q), fix::One / (q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w));
    }
    // Scales this quaternion to unit length; the zero quaternion stays zero.
    void Normalize();

    // Rotation from Euler angles in degrees: roll about z first, then pitch about x, then yaw about y.
    static FQuaternion Euler(fix x, fix y, fix z);
    static FQuaternion Euler(const FVector3& eulerAngles) { return Euler(eulerAngles.x, eulerAngles.y, eulerAngles.z); }
    // Radians.
    static void CreateFromYawPitchRoll(fix yaw, fix pitch, fix roll, FQuaternion& result);
    // The angles (ax, ay, az) with q = rot(ax about x) * rot(ay about y) * rot(az about z), in degrees.
    FVector3 eulerAngles() const;

    // angle in degrees; the axis is normalised.
    static FQuaternion AngleAxis(fix angle, const FVector3& axis);
    static FQuaternion FromToRotation(const FVector3& fromVector, const FVector3& toVector);
    void SetFromToRotation(const FVector3& fromDirection, const FVector3& toDirection) {
        *this = FromToRotation(fromDirection, toDirection);
    }
    static FQuaternion LookRotation(const FVector3& forward) { return LookRotation(forward, FVector3::up); }
    static FQuaternion LookRotation(const FVector3& forward, const FVector3& upwards);
    static FQuaternion CreateFromMatrix(const FMatrix& matrix);
    static void CreateFromMatrix(const FMatrix& matrix, FQuaternion& result) { result = CreateFromMatrix(matrix); }

    // Angle between two rotations in degrees, 0 to 180.
    static fix Angle(const FQuaternion& a, const FQuaternion& b);
    static FQuaternion Lerp(const FQuaternion& a, const FQuaternion& b, fix t);
    static FQuaternion LerpUnclamped(const FQuaternion& a, const FQuaternion& b, fix t);
    static FQuaternion Slerp(const FQuaternion& from, const FQuaternion& to, fix t);
    // No small-angle case: blending two equal unit rotations gives the zero quaternion.
    static FQuaternion SlerpUnclamped(const FQuaternion& from, const FQuaternion& to, fix t);
    static FQuaternion RotateTowards(const FQuaternion& from, const FQuaternion& to, fix maxDegreesDelta);

    constexpr bool Equals(const FQuaternion& other) const { return *this == other; }
    constexpr int GetHashCode() const { return x.GetHashCode() ^ y.GetHashCode() ^ z.GetHashCode() ^ w.GetHashCode(); }
    // "(x, y, z, w)" with one digit after the point.
    std::string ToString() const;

private:
    constexpr FVector3 Rotated(const FVector3& v) const {
        const fix t = fix::Two;
        const fix X = x * t, Y = y * t, Z = z * t;
        const fix xx = x * X, yy = y * Y, zz = z * Z;
        const fix xy = x * Y, xz = x * Z, yz = y * Z;
        const fix wx = w * X, wy = w * Y, wz = w * Z;
        const fix one = fix::One;
        return {(one - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
                (xy + wz) * v.x + (one - (xx + zz)) * v.y + (yz - wx) * v.z,
                (xz - wy) * v.x + (yz + wx) * v.y + (one - (xx + yy)) * v.z};
    }
};

inline constexpr FQuaternion FQuaternion::identity{0, 0, 0, 1};

}  // namespace qor
