/*
 * Computes a damped 2D follow, facing angles, the nearest point on a segment and conversions
 * between Euler angles and rotations. The FMath functions take and return fixed-point values,
 * while the Euler conversions pass through double and float and come back to fix.
 * QuaternionToEular ends in NormalizeAngles, which applies NormalizeAngle to each component.
 * Nothing is stored between calls: the velocity of SmoothDamp belongs to the caller, who must hand
 * the same variable back at the next step.
 */
#include "foundation/engine_math/fvector_math.h"

#include <cmath>

#include "platform/engine/base/engine_log.h"

namespace qor::FMath {

FVector2 SmoothDamp(FVector2 current, FVector2 target, FVector2& currentVelocity, fix smoothTime, fix maxSpeed,
                    fix deltaTime) {
    const fix st = Max(Epsilon, smoothTime);
    const fix omega = fix::Two / st;
    const fix x = omega * deltaTime;
    const fix a = fix::FromRaw(0x7AE147AE);  // 0.48
    const fix b = fix::FromRaw(0x3C28F5C2);  // 0.235
    // e stands in for exp(-x), with a cubic as divisor, so it does not exceed 1 while x is zero or
    // more. With st = 1 and deltaTime = 0.5, x is 1 and e is 1 / 2.715, about 0.368.
    const fix e = fix::One / (fix::One + x + (a * x) * x + ((b * x) * x) * x);

    FVector2 change = current - target;
    // Shortening the distance to maxSpeed * st is what limits the speed. goal then lies on the
    // line to target but nearer; when nothing is cut, goal equals target.
    change = FVector2::ClampMagnitude(change, maxSpeed * st);
    const FVector2 goal = current - change;

    const FVector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * e;
    FVector2 output = goal + (change + temp) * e;

    // The step passed the target: stop there.
    if (FVector2::Dot(target - current, output - target) > fix::Zero) {
        output = target;
        currentVelocity = FVector2::zero;
    }
    return output;
}

fix DirectionToAngle(FVector2 direction, bool& facingRight) {
    if (direction == FVector2::zeroVector) {
        engine::LogError("DirectionToAngle(): Direction should not be (0, 0)");
        facingRight = false;
        return fix::Zero;
    }
    // A vertical direction has x = 0 and so counts as facing left.
    facingRight = direction.x > fix::Zero;
    return FVector2::SignedAngle(facingRight ? FVector2::rightVector : FVector2::leftVector, direction);
}

FVector2 AngleToDirection(bool facingRight, fix angle) {
    // The left side turns about the opposite axis, so one angle gives mirror images: 60 degrees
    // has x = 0.5 facing right and x = -0.5 facing left, with the same y.
    const FVector3& axis = facingRight ? FVector3::forward : FVector3::back;
    const FVector2& base = facingRight ? FVector2::rightVector : FVector2::leftVector;
    return FQuaternion::AngleAxis(angle, axis) * base;
}

FVector3 ClosestPointOnSegment(FVector3 point, FVector3 startPoint, FVector3 endPoint) {
    const FVector3 seg = endPoint - startPoint;
    // t is the projection before division by the squared length. The two early returns leave only
    // 0 < t < len2, so the division never meets zero, even for a segment without length. From
    // (0,0,0) to (4,0,0) with point (1,3,0), t is 4 and len2 is 16, which gives (1,0,0).
    const fix t = FVector3::Dot(point - startPoint, seg);
    if (t <= fix::Zero) return startPoint;
    const fix len2 = FVector3::Dot(seg, seg);
    if (len2 <= t) return endPoint;
    return startPoint + seg * (t / len2);
}

void Absolute(const FMatrix& matrix, FMatrix& result) {
    // The new matrix is complete before it is assigned, so matrix and result may be the same
    // object.
    result = FMatrix(Abs(matrix.M11), Abs(matrix.M12), Abs(matrix.M13), Abs(matrix.M21), Abs(matrix.M22),
                     Abs(matrix.M23), Abs(matrix.M31), Abs(matrix.M32), Abs(matrix.M33));
}

}  // namespace qor::FMath

namespace qor::FixedMathExtension {

namespace {

// sin and cos of (angle * d) * Half through double precision, d one raw step below Deg2Rad.
void HalfAngleSinCos(fix angle, fix& s, fix& c) {
    const fix d = fix::FromRaw(0x477D1A8);
    // Both products are rounded in fix before the change to double, so regrouping them can change
    // the last bits.
    const double h = ((angle * d) * fix::Half).AsDouble();
    s = fix(std::sin(h));
    c = fix(std::cos(h));
}

// A double-precision result rounded to single precision, as the float conversion expects.
float Single(double v) { return static_cast<float>(v); }

}  // namespace

FQuaternion EularToQuaternion(FVector3 eular) { return EularToQuaternion(eular.y, eular.x, eular.z); }

FQuaternion EularToQuaternion(fix yaw, fix pitch, fix roll) {
    fix sr, cr, sp, cp, sy, cy;
    HalfAngleSinCos(roll, sr, cr);
    HalfAngleSinCos(pitch, sp, cp);
    HalfAngleSinCos(yaw, sy, cy);
    // This is the product yaw * pitch * roll: roll about z acts first, then pitch about x, then
    // yaw about y. A yaw of 90 alone gives y = w = 0.707.
    return {sr * (cp * sy) + cr * (sp * cy), cr * (cp * sy) - sr * (sp * cy), sr * (cp * cy) - cr * (sy * sp),
            sr * (sy * sp) + cr * (cp * cy)};
}

FVector3 QuaternionToEular(FQuaternion q) {
    const fix unit = q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z;
    // For a unit rotation this is half the sine of the pitch. The limits below are multiplied by
    // unit, the squared length, so the pole test does not depend on scale.
    const fix test = q.x * q.w - q.y * q.z;
    const fix k = fix::FromRaw(0x7FDF3B80);    // 0.4995 from single precision
    const fix R = fix::FromRaw(0x394BB84000);  // 57.29578 from single precision
    const fix a = fix::FromRaw(0x1921FB600);   // pi / 2 from single precision
    const fix minusK = fix::FromRaw(static_cast<std::int64_t>(0xFFFFFFFF8020C480ull));
    const float x = q.x.AsFloat(), y = q.y.AsFloat(), z = q.z.AsFloat(), w = q.w.AsFloat();

    FVector3 angles;
    // Near pitch 90 yaw and roll turn about the same axis and cannot be told apart, so roll is set
    // to zero and yaw carries the whole turn. The limit 0.4995 corresponds to a pitch of about
    // 87.4 degrees.
    if (test > k * unit) {
        const float turn = Single(std::atan2(static_cast<double>(y), static_cast<double>(x)));
        angles = FVector3(a, fix(2.0f * turn), fix::Zero);
    } else if (test < minusK * unit) {
        const float turn = Single(std::atan2(static_cast<double>(y), static_cast<double>(x)));
        angles = FVector3(-a, fix(-2.0f * turn), fix::Zero);
    } else {
        const float ax = 2.0f * (w * x - y * z);
        const float ay1 = 2.0f * (w * y + z * x), ay2 = 1.0f - 2.0f * (x * x + y * y);
        const float az1 = 2.0f * (w * z + x * y), az2 = 1.0f - 2.0f * (z * z + x * x);
        angles = FVector3(fix(Single(std::asin(static_cast<double>(ax)))),
                          fix(Single(std::atan2(static_cast<double>(ay1), static_cast<double>(ay2)))),
                          fix(Single(std::atan2(static_cast<double>(az1), static_cast<double>(az2)))));
    }
    // The angles are in radians until here; a pitch of -90 degrees comes out as 270.
    return NormalizeAngles(angles * R);
}

fix NormalizeAngle(fix angle) {
    // One turn is added or removed per pass, so the work grows with the size of the angle. 725
    // becomes 5, -30 becomes 330 and 720 stops at 360.
    const fix full = fix(360);
    while (angle > full) angle -= full;
    while (angle < fix::Zero) angle += full;
    return angle;
}

FVector3 NormalizeAngles(FVector3 angles) {
    return {NormalizeAngle(angles.x), NormalizeAngle(angles.y), NormalizeAngle(angles.z)};
}

fix CalculateSmoothedAngle(fix current, fix target, fix angleSpeed, fix deltaTime) {
    fix diff = target - current;
    const fix step = angleSpeed * deltaTime;
    if (fix::Abs(diff) <= step) return target;
    const fix full = fix(360), half = fix(180);
    if (diff <= fix::Zero) diff += full;
    // diff is now the turn in the positive direction, and more than half a circle means going
    // backward. From 50 to 10 with a step of 5, diff is 320 against 40, so next is 45.
    fix next = diff > full - diff ? current - step : current + step;
    if (next >= half) next -= full;
    if (next <= -half) next += full;
    return FMath::Clamp(next, FMath::Min(current, target), FMath::Max(current, target));
}

}  // namespace qor::FixedMathExtension
