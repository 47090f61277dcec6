/*
 * Builds, inverts and decomposes 3x3 rotation matrices in fix arithmetic, and applies them to
 * vectors. The builders write the image of each axis into a row, except Rotate, which writes it
 * into a column, so mixing the two forms reverses a rotation. The FVector3 transforms are defined
 * here because they need the complete FMatrix, whose header itself includes that of FVector3.
 */
#include "foundation/math/fmatrix.h"

#include "foundation/errors/errors.h"

namespace qor {

namespace {

// Called before an element is chosen, so the last return in GetRow and GetColumn can only mean
// index 2.
void CheckIndex(int index) {
    if (index < 0 || index > 2) throw OutOfRangeError("");
}

}  // namespace

FVector3 FMatrix::GetRow(int index) const {
    CheckIndex(index);
    if (index == 0) return {M11, M12, M13};
    if (index == 1) return {M21, M22, M23};
    return {M31, M32, M33};
}

FVector3 FMatrix::GetColumn(int index) const {
    CheckIndex(index);
    if (index == 0) return {M11, M21, M31};
    if (index == 1) return {M12, M22, M32};
    return {M13, M23, M33};
}

// The components are doubled first, so each product already holds the factor 2. A quarter turn
// about z (z = w = 0.7071) gives zz = wz = 1 and a first column of (0, 1, 0).
FMatrix FMatrix::Rotate(const FQuaternion& q) {
    const fix X = q.x * fix::Two, Y = q.y * fix::Two, Z = q.z * fix::Two;
    const fix xx = q.x * X, yy = q.y * Y, zz = q.z * Z;
    const fix xy = q.x * Y, xz = q.x * Z, yz = q.y * Z;
    const fix wx = q.w * X, wy = q.w * Y, wz = q.w * Z;
    const fix one = fix::One;
    return {one - (yy + zz), xy - wz, xz + wy, xy + wz, one - (xx + zz), yz - wx, xz - wy, yz + wx, one - (xx + yy)};
}

// The transpose of Rotate's layout. It doubles after multiplying instead of before, so rounding
// may leave the two apart in the last raw steps.
FMatrix FMatrix::CreateFromQuaternion(const FQuaternion& q) {
    const fix xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const fix xy = q.x * q.y, zw = q.z * q.w, zx = q.z * q.x;
    const fix yw = q.y * q.w, yz = q.y * q.z, xw = q.x * q.w;
    const fix one = fix::One, two = fix::Two;
    return {one - two * (yy + zz), two * (xy + zw), two * (zx - yw), two * (xy - zw),      one - two * (zz + xx),
            two * (yz + xw),       two * (zx + yw), two * (yz - xw), one - two * (yy + xx)};
}

// The order in which the three turns combine is settled by the quaternion built here, not by
// matrix products.
FMatrix FMatrix::CreateFromYawPitchRoll(fix yaw, fix pitch, fix roll) {
    FQuaternion q;
    FQuaternion::CreateFromYawPitchRoll(yaw, pitch, roll, q);
    return CreateFromQuaternion(q);
}

// A positive angle turns y towards z: at 90 degrees the second row is (0, 0, 1).
FMatrix FMatrix::CreateRotationX(fix radians) {
    const fix c = fix::Cos(radians), s = fix::Sin(radians);
    return {1, 0, 0, 0, c, s, 0, -s, c};
}

// A positive angle turns z towards x, which puts the minus sign in the first row here.
FMatrix FMatrix::CreateRotationY(fix radians) {
    const fix c = fix::Cos(radians), s = fix::Sin(radians);
    return {c, 0, -s, 0, 1, 0, s, 0, c};
}

// A positive angle turns x towards y.
FMatrix FMatrix::CreateRotationZ(fix radians) {
    const fix c = fix::Cos(radians), s = fix::Sin(radians);
    return {c, s, 0, -s, c, 0, 0, 0, 1};
}

// Each element blends the axis product with the cosine and adds or subtracts sine times the
// remaining component. The axis (0, 0, 1) gives the same layout as CreateRotationZ.
void FMatrix::CreateFromAxisAngle(const FVector3& axis, fix angle, FMatrix& result) {
    const fix x = axis.x, y = axis.y, z = axis.z;
    const fix s = fix::Sin(angle), c = fix::Cos(angle);
    const fix xx = x * x, yy = y * y, zz = z * z;
    const fix xy = x * y, xz = x * z, yz = y * z;
    const fix one = fix::One;
    result.M11 = xx + c * (one - xx);
    result.M12 = xy - c * xy + s * z;
    result.M13 = xz - c * xz - s * y;
    result.M21 = xy - c * xy - s * z;
    result.M22 = yy + c * (one - yy);
    result.M23 = yz - c * yz + s * x;
    result.M31 = xz - c * xz + s * y;
    result.M32 = yz - c * yz - s * x;
    result.M33 = zz + c * (one - zz);
}

FMatrix FMatrix::Inverse(const FMatrix& A) {
    const fix K = fix(1024);
    // K scales determinant and cofactors alike and cancels in the quotients, keeping ten more bits
    // of small products: for a diagonal of 2s, 4096 / 8192 = 0.5. With elements of 128, K * 128^3
    // is 2^31, the end of fix's range.
    const fix det = K * A.M11 * A.M22 * A.M33 - K * A.M11 * A.M23 * A.M32 - K * A.M12 * A.M21 * A.M33 +
                    K * A.M12 * A.M23 * A.M31 + K * A.M13 * A.M21 * A.M32 - K * A.M13 * A.M22 * A.M31;
    // Tests the rounded determinant, so very small elements can also end here: a diagonal of 2^-15
    // gives 2^-35, less than one raw step.
    if (det == fix::Zero) {
        const fix inf = fix::PositiveInfinity;
        return {inf, inf, inf, inf, inf, inf, inf, inf, inf};
    }
    return {(K * A.M22 * A.M33 - K * A.M23 * A.M32) / det, (K * A.M13 * A.M32 - K * A.M12 * A.M33) / det,
            (K * A.M12 * A.M23 - K * A.M22 * A.M13) / det, (K * A.M23 * A.M31 - K * A.M33 * A.M21) / det,
            (K * A.M11 * A.M33 - K * A.M31 * A.M13) / det, (K * A.M13 * A.M21 - K * A.M23 * A.M11) / det,
            (K * A.M21 * A.M32 - K * A.M31 * A.M22) / det, (K * A.M12 * A.M31 - K * A.M32 * A.M11) / det,
            (K * A.M11 * A.M22 - K * A.M21 * A.M12) / det};
}

// Multiplies by a rounded reciprocal where Inverse divides each element, so the two can differ:
// for a diagonal of 3, 1, 1 the middle element comes out one raw step below One.
void FMatrix::Invert(const FMatrix& A, FMatrix& result) {
    const fix k = fix::One / A.Determinant();
    // Computed into a copy so that result may alias A.
    const FMatrix r{
        (A.M22 * A.M33 - A.M23 * A.M32) * k, (A.M13 * A.M32 - A.M33 * A.M12) * k, (A.M12 * A.M23 - A.M22 * A.M13) * k,
        (A.M23 * A.M31 - A.M21 * A.M33) * k, (A.M11 * A.M33 - A.M13 * A.M31) * k, (A.M13 * A.M21 - A.M11 * A.M23) * k,
        (A.M21 * A.M32 - A.M22 * A.M31) * k, (A.M12 * A.M31 - A.M11 * A.M32) * k, (A.M11 * A.M22 - A.M12 * A.M21) * k};
    result = r;
}

FMatrix FMatrix::LookAt(const FVector3& forward, const FVector3& upwards) {
    const FVector3 fz = FVector3::Normalize(forward);
    // The upwards vector need not be unit or perpendicular to forward, hence the normalising, but
    // it must not be parallel to it, as the cross product is then zero. The next cross product
    // joins two perpendicular unit vectors and needs no normalising.
    const FVector3 fx = FVector3::Normalize(FVector3::Cross(upwards, fz));
    const FVector3 fy = FVector3::Cross(fz, fx);
    return {fx.x, fx.y, fx.z, fy.x, fy.y, fy.z, fz.x, fz.y, fz.z};
}

FVector3 FMatrix::eulerAngles() const {
    const FVector3 angles(fix::Atan2(M32, M33) * fix::Rad2Deg,
                          fix::Atan2(-M31, fix::Sqrt(M32 * M32 + M33 * M33)) * fix::Rad2Deg,
                          fix::Atan2(M21, M11) * fix::Rad2Deg);
    // The formulas above read a column-convention matrix, so the signs are turned for the row
    // form: CreateRotationZ of a quarter turn has M21 = -1 and M11 = 0, which gives -90 and then
    // 90.
    return angles * fix(-1);
}

std::string FMatrix::ToString() const {
    const fix e[9] = {M11, M12, M13, M21, M22, M23, M31, M32, M33};
    std::string s;
    for (int i = 0; i < 9; ++i) {
        if (i > 0) s += '|';
        // Raw integers keep the text exact; One prints as 4294967296.
        s += std::to_string(e[i].RawValue());
    }
    return s;
}

FVector3 FVector3::Transform(const FVector3& position, const FMatrix& matrix) { return position * matrix; }

void FVector3::Transform(const FVector3& position, const FMatrix& matrix, FVector3& result) {
    result = position * matrix;
}

// Takes the dot product of p with each row, which equals p times the transpose without building
// it. For a pure rotation this undoes Transform. The vector is complete before it is assigned, so
// result may be p itself.
void FVector3::TransposedTransform(const FVector3& p, const FMatrix& M, FVector3& result) {
    result = FVector3(p.x * M.M11 + p.y * M.M12 + p.z * M.M13, p.x * M.M21 + p.y * M.M22 + p.z * M.M23,
                      p.x * M.M31 + p.y * M.M32 + p.z * M.M33);
}

}  // namespace qor
