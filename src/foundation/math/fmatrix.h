#pragma once
// FMatrix: deterministic 3x3 matrix of nine fix elements, Mrc in row r and column
// c. Rotation matrices built here turn a row vector (v * M), except Rotate, which
// builds the transposed (column-vector) form. Angles are radians.
#include <string>

#include "foundation/math/fix.h"
#include "foundation/math/fquaternion.h"
#include "foundation/math/fvector3.h"

namespace qor {

struct FMatrix {
    fix M11, M12, M13;
    fix M21, M22, M23;
    fix M31, M32, M33;

    constexpr FMatrix() = default;
    constexpr FMatrix(fix m11, fix m12, fix m13, fix m21, fix m22, fix m23, fix m31, fix m32, fix m33)
        : M11(m11), M12(m12), M13(m13), M21(m21), M22(m22), M23(m23), M31(m31), M32(m32), M33(m33) {}

    static const FMatrix Identity, InternalIdentity, Zero;

    // Index 0, 1 or 2; any other raises OutOfRangeError.
    FVector3 GetRow(int index) const;
    FVector3 GetColumn(int index) const;

    static constexpr FMatrix Scale(const FVector3& vector) { return {vector.x, 0, 0, 0, vector.y, 0, 0, 0, vector.z}; }
    // Column convention: the image of the x axis is GetColumn(0).
    static FMatrix Rotate(const FQuaternion& q);
    // Row convention; the components are used as given, without normalising.
    static FMatrix CreateFromQuaternion(const FQuaternion& quaternion);
    static void CreateFromQuaternion(const FQuaternion& quaternion, FMatrix& result) {
        result = CreateFromQuaternion(quaternion);
    }
    static FMatrix CreateFromYawPitchRoll(fix yaw, fix pitch, fix roll);
    static FMatrix CreateRotationX(fix radians);
    static void CreateRotationX(fix radians, FMatrix& result) { result = CreateRotationX(radians); }
    static FMatrix CreateRotationY(fix radians);
    static void CreateRotationY(fix radians, FMatrix& result) { result = CreateRotationY(radians); }
    static FMatrix CreateRotationZ(fix radians);
    static void CreateRotationZ(fix radians, FMatrix& result) { result = CreateRotationZ(radians); }
    // A unit axis is expected; it is used as given.
    static void CreateFromAxisAngle(const FVector3& axis, fix angle, FMatrix& result);
    static FMatrix AngleAxis(fix angle, const FVector3& axis) {
        FMatrix m;
        CreateFromAxisAngle(axis, angle, m);
        return m;
    }

    static constexpr FMatrix Multiply(const FMatrix& A, const FMatrix& B) {
        return {A.M11 * B.M11 + A.M12 * B.M21 + A.M13 * B.M31, A.M11 * B.M12 + A.M12 * B.M22 + A.M13 * B.M32,
                A.M11 * B.M13 + A.M12 * B.M23 + A.M13 * B.M33, A.M21 * B.M11 + A.M22 * B.M21 + A.M23 * B.M31,
                A.M21 * B.M12 + A.M22 * B.M22 + A.M23 * B.M32, A.M21 * B.M13 + A.M22 * B.M23 + A.M23 * B.M33,
                A.M31 * B.M11 + A.M32 * B.M21 + A.M33 * B.M31, A.M31 * B.M12 + A.M32 * B.M22 + A.M33 * B.M32,
                A.M31 * B.M13 + A.M32 * B.M23 + A.M33 * B.M33};
    }
    static constexpr void Multiply(const FMatrix& A, const FMatrix& B, FMatrix& result) { result = Multiply(A, B); }
    static constexpr FMatrix Multiply(const FMatrix& A, fix s) {
        return {A.M11 * s, A.M12 * s, A.M13 * s, A.M21 * s, A.M22 * s, A.M23 * s, A.M31 * s, A.M32 * s, A.M33 * s};
    }
    static constexpr void Multiply(const FMatrix& A, fix s, FMatrix& result) { result = Multiply(A, s); }
    static constexpr FMatrix Add(const FMatrix& A, const FMatrix& B) {
        return {A.M11 + B.M11, A.M12 + B.M12, A.M13 + B.M13, A.M21 + B.M21, A.M22 + B.M22,
                A.M23 + B.M23, A.M31 + B.M31, A.M32 + B.M32, A.M33 + B.M33};
    }
    static constexpr void Add(const FMatrix& A, const FMatrix& B, FMatrix& result) { result = Add(A, B); }
    static constexpr FMatrix Transpose(const FMatrix& A) {
        return {A.M11, A.M21, A.M31, A.M12, A.M22, A.M32, A.M13, A.M23, A.M33};
    }
    static constexpr void Transpose(const FMatrix& A, FMatrix& result) { result = Transpose(A); }

    friend constexpr FMatrix operator*(const FMatrix& A, const FMatrix& B) { return Multiply(A, B); }
    friend constexpr FMatrix operator+(const FMatrix& A, const FMatrix& B) { return Add(A, B); }
    // Formed as A + B * (-1), the wrapping difference.
    friend constexpr FMatrix operator-(const FMatrix& A, const FMatrix& B) { return Add(A, Multiply(B, fix(-1))); }
    // Row vector times matrix, the same as FVector3::Transform.
    friend constexpr FVector3 operator*(const FVector3& p, const FMatrix& M) {
        return {p.x * M.M11 + p.y * M.M21 + p.z * M.M31, p.x * M.M12 + p.y * M.M22 + p.z * M.M32,
                p.x * M.M13 + p.y * M.M23 + p.z * M.M33};
    }
    friend constexpr bool operator==(const FMatrix& A, const FMatrix& B) = default;

    constexpr fix Trace() const { return M11 + M22 + M33; }
    constexpr fix Determinant() const {
        return M11 * M22 * M33 + M12 * M23 * M31 + M13 * M21 * M32 - M31 * M22 * M13 - M32 * M23 * M11 -
               M33 * M21 * M12;
    }
    // Cofactors scaled by 1024; a singular matrix gives nine PositiveInfinity elements.
    // The scaled triple products wrap once elements reach about 128.
    static FMatrix Inverse(const FMatrix& A);
    static void Inverse(const FMatrix& A, FMatrix& result) { result = Inverse(A); }
    // Adjugate times One / Determinant; a singular matrix gives the negated adjugate.
    static void Invert(const FMatrix& A, FMatrix& result);

    // Rows right, up, forward.
    static FMatrix LookAt(const FVector3& forward, const FVector3& upwards);
    static void LookAt(const FVector3& forward, const FVector3& upwards, FMatrix& result) {
        result = LookAt(forward, upwards);
    }
    static FMatrix CreateFromLookAt(const FVector3& position, const FVector3& target) {
        return LookAt(target - position, FVector3::up);
    }
    // Degrees, the decomposition of FQuaternion::eulerAngles for a row-convention matrix.
    FVector3 eulerAngles() const;

    constexpr int GetHashCode() const {
        return M11.GetHashCode() ^ M12.GetHashCode() ^ M13.GetHashCode() ^ M21.GetHashCode() ^ M22.GetHashCode() ^
               M23.GetHashCode() ^ M31.GetHashCode() ^ M32.GetHashCode() ^ M33.GetHashCode();
    }
    constexpr bool Equals(const FMatrix& other) const { return *this == other; }
    // The nine raw values in decimal, separated by "|".
    std::string ToString() const;
};

inline constexpr FMatrix FMatrix::Identity{1, 0, 0, 0, 1, 0, 0, 0, 1};
inline constexpr FMatrix FMatrix::InternalIdentity = FMatrix::Identity;
inline constexpr FMatrix FMatrix::Zero{};

}  // namespace qor
