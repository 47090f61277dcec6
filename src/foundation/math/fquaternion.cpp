/*
 * Builds, converts and blends rotations in fix arithmetic. Euler angles, an axis with an angle, a
 * pair of directions or a matrix each lead to a quaternion, and eulerAngles and Angle turn one
 * back into degrees. Lerp and Slerp clamp t and then call their unclamped forms. SlerpUnclamped
 * and RotateTowards both pick the target with NearSide and mix it in with Blend, so a change in
 * either helper reaches both. There is no shared state.
 */
#include "foundation/math/fquaternion.h"

#include "foundation/math/fmath.h"
#include "foundation/math/fmatrix.h"

namespace qor {

void FQuaternion::Normalize() {
    // One reciprocal serves all four products, which rounds differently from four divisions.
    const fix k = fix::One / fix::Sqrt(x * x + y * y + z * z + w * w);
    x *= k;
    y *= k;
    z *= k;
    w *= k;
}

FQuaternion FQuaternion::Euler(fix x, fix y, fix z) {
    FQuaternion q;
    // The arguments change order here: y is the yaw, x the pitch and z the roll.
    CreateFromYawPitchRoll(y * fix::Deg2Rad, x * fix::Deg2Rad, z * fix::Deg2Rad, q);
    return q;
}

void FQuaternion::CreateFromYawPitchRoll(fix yaw, fix pitch, fix roll, FQuaternion& result) {
    // A quaternion holds the sine and cosine of half the angle. A yaw of 90 degrees alone gives y
    // and w of about 0.707, with x and z zero.
    const fix hr = roll * fix::Half, hp = pitch * fix::Half, hy = yaw * fix::Half;
    const fix sr = fix::Sin(hr), cr = fix::Cos(hr);
    const fix sp = fix::Sin(hp), cp = fix::Cos(hp);
    const fix sy = fix::Sin(hy), cy = fix::Cos(hy);
    result.x = (cy * sp) * cr + (sy * cp) * sr;
    result.y = (sy * cp) * cr - (cy * sp) * sr;
    result.z = (cy * cp) * sr - (sy * sp) * cr;
    result.w = (cy * cp) * cr + (sy * sp) * sr;
}

// Reads the angles from the entries of the rotation matrix that q stands for. The axis order
// differs from that of Euler, so the two are not inverses in general.
FVector3 FQuaternion::eulerAngles() const {
    const fix two = fix(2.0f), minusTwo = fix(-2.0f), one = fix(1.0f);
    const fix A = minusTwo * (y * y + z * z) + one;
    const fix B = two * (x * y - w * z);
    fix G = minusTwo * (x * z + w * y);
    const fix D = two * (y * z - w * x);
    const fix E = minusTwo * (x * x + y * y) + one;
    // Rounding can push G slightly past one, outside the domain of the arc sine.
    if (G > fix::One) G = fix::One;
    if (G < -fix::One) G = -fix::One;
    const FVector3 angles(fix::Atan2(D, E) * fix::Rad2Deg, fix::Asin(G) * fix::Rad2Deg,
                          fix::Atan2(B, A) * fix::Rad2Deg);
    // B, G and D were built with their signs reversed. A turn of 90 degrees about x has D = -1 and
    // E = 0, so Atan2 gives -90 and this makes it 90.
    return angles * fix(-1);
}

FQuaternion FQuaternion::AngleAxis(fix angle, const FVector3& axis) {
    const FVector3 n = FVector3::Normalize(axis);
    // Half the angle in radians: 180 degrees about (0, 0, 2) ends as about (0, 0, 1, 0).
    const fix h = (angle * fix::Deg2Rad) * fix::Half;
    const fix s = fix::Sin(h);
    return {n.x * s, n.y * s, n.z * s, fix::Cos(h)};
}

FQuaternion FQuaternion::FromToRotation(const FVector3& fromVector, const FVector3& toVector) {
    const FVector3 c = FVector3::Cross(fromVector, toVector);
    // With lengths p and q, the cross product has length p * q * sin and w is p * q * (1 + cos),
    // which normalise to the half angle, so the inputs need not be unit vectors. From (1, 0, 0) to
    // (0, 1, 0) gives (0, 0, 1, 1) before scaling, a turn of 90 degrees about z.
    const fix w = FVector3::Dot(fromVector, toVector) + fix::Sqrt(fromVector.sqrMagnitude() * toVector.sqrMagnitude());
    FQuaternion q(c.x, c.y, c.z, w);
    q.Normalize();
    return q;
}

FQuaternion FQuaternion::LookRotation(const FVector3& forward, const FVector3& upwards) {
    return CreateFromMatrix(FMatrix::LookAt(forward, upwards));
}

// Expects a pure rotation matrix. The branch is chosen so that the component found by square root
// is a large one: s is then about 1 or more and k stays small and accurate. The identity has tr =
// 3, s = 2, w = 1 and k = 0.25. The order of the differences, M23 - M32 and so on, fixes the
// direction of the turn and must agree with the layout of FMatrix.
FQuaternion FQuaternion::CreateFromMatrix(const FMatrix& m) {
    const fix tr = m.M11 + m.M22 + m.M33;
    const fix h = fix::Half;
    FQuaternion q;
    if (tr > fix::Zero) {
        const fix s = fix::Sqrt(tr + fix::One);
        q.w = s * h;
        const fix k = h / s;
        q.x = (m.M23 - m.M32) * k;
        q.y = (m.M31 - m.M13) * k;
        q.z = (m.M12 - m.M21) * k;
    } else if (m.M11 >= m.M22 && m.M11 >= m.M33) {
        // A half turn about x has the diagonal 1, -1, -1, so tr = -1 and s = 2, which gives x = 1
        // and w = 0.
        const fix s = fix::Sqrt(fix::One + m.M11 - m.M22 - m.M33);
        const fix k = h / s;
        q.x = h * s;
        q.y = (m.M12 + m.M21) * k;
        q.z = (m.M13 + m.M31) * k;
        q.w = (m.M23 - m.M32) * k;
    } else if (m.M22 > m.M33) {
        const fix s = fix::Sqrt(fix::One + m.M22 - m.M11 - m.M33);
        const fix k = h / s;
        q.x = (m.M21 + m.M12) * k;
        q.y = h * s;
        q.z = (m.M32 + m.M23) * k;
        q.w = (m.M31 - m.M13) * k;
    } else {
        const fix s = fix::Sqrt(fix::One + m.M33 - m.M11 - m.M22);
        const fix k = h / s;
        q.x = (m.M31 + m.M13) * k;
        q.y = (m.M32 + m.M23) * k;
        q.z = h * s;
        q.w = (m.M12 - m.M21) * k;
    }
    return q;
}

fix FQuaternion::Angle(const FQuaternion& a, const FQuaternion& b) {
    // r is the turn that leads from a to b; its w is the cosine of half the angle.
    const FQuaternion r = b * Inverse(a);
    const fix g = (fix::Acos(r.w) * fix::Two) * fix::Rad2Deg;
    // q and -q are the same rotation, so a result above 180 is the long way round: 270 becomes 90.
    return g > fix(180) ? fix(360) - g : g;
}

FQuaternion FQuaternion::Lerp(const FQuaternion& a, const FQuaternion& b, fix t) {
    return LerpUnclamped(a, b, FMath::Clamp(t, fix::Zero, fix::One));
}

FQuaternion FQuaternion::LerpUnclamped(const FQuaternion& a, const FQuaternion& b, fix t) {
    // The signs are taken as they are, without NearSide, so they decide which way round the blend
    // goes.
    FQuaternion q = Multiply(a, fix::One - t) + Multiply(b, t);
    q.Normalize();
    return q;
}

FQuaternion FQuaternion::Slerp(const FQuaternion& from, const FQuaternion& to, fix t) {
    return SlerpUnclamped(from, to, FMath::Clamp(t, fix::Zero, fix::One));
}

namespace {

// (from * sin((1 - t) * angle) + to * sin(t * angle)) * (1 / sin(angle)).
FQuaternion Blend(const FQuaternion& from, const FQuaternion& to, fix t, fix angle) {
    // The weights follow the arc, giving an even turning speed. With angle at 90 degrees and t =
    // 0.5 both weights are about 0.707.
    const FQuaternion sum =
        FQuaternion::Multiply(from, fix::Sin((fix::One - t) * angle)) + FQuaternion::Multiply(to, fix::Sin(t * angle));
    return FQuaternion::Multiply(sum, fix::One / fix::Sin(angle));
}

// The target on the near side of the four-dimensional sphere, and their dot product.
FQuaternion NearSide(const FQuaternion& from, const FQuaternion& to, fix& d) {
    d = FQuaternion::Dot(from, to);
    // Negating all four components keeps the rotation but shortens the arc. The returned d belongs
    // to the returned target and is not negative.
    if (d < fix::Zero) {
        d = -d;
        return FQuaternion::Multiply(to, fix(-1));
    }
    return to;
}

}  // namespace

FQuaternion FQuaternion::SlerpUnclamped(const FQuaternion& from, const FQuaternion& to, fix t) {
    fix d;
    const FQuaternion target = NearSide(from, to, d);
    // t is used as given, so values outside 0 to 1 continue past the ends.
    return Blend(from, target, t, fix::Acos(d));
}

FQuaternion FQuaternion::RotateTowards(const FQuaternion& from, const FQuaternion& to, fix maxDegreesDelta) {
    fix d;
    const FQuaternion target = NearSide(from, to, d);
    const fix half = fix::Acos(d);
    // The arc between two unit quaternions is half the angle of the rotation between them, so the
    // limit is compared with the doubled value while Blend takes the half. For rotations 90
    // degrees apart and a limit of 30, m / angle is one third.
    const fix angle = half * fix::Two;
    const fix m = maxDegreesDelta * fix::Deg2Rad;
    // The result may be the negated form of to, the same rotation but not equal by ==. For a limit
    // of zero or more this also handles a zero angle before the division.
    if (m >= angle) return target;
    return Blend(from, target, m / angle, half);
}

std::string FQuaternion::ToString() const { return detail::FormatTupleF1({x, y, z, w}); }

}  // namespace qor
