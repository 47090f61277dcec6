#pragma once
// The FMath functions that need vectors, rotations and matrices: a damped 2D
// follow, facing angles of 2D directions, the closest point on a segment and the
// absolute value of a matrix. Angles are in degrees.
#include "foundation/math/fix.h"
#include "foundation/math/fmath.h"
#include "foundation/math/fmatrix.h"
#include "foundation/math/fquaternion.h"
#include "foundation/math/fvector2.h"
#include "foundation/math/fvector3.h"

namespace qor::FMath {

// The next point of a damped follow toward target; updates currentVelocity.
// smoothTime is kept at Epsilon or more.
FVector2 SmoothDamp(FVector2 current, FVector2 target, FVector2& currentVelocity, fix smoothTime, fix maxSpeed,
                    fix deltaTime);

// The signed angle of direction against the axis it faces. A zero direction is
// reported to the engine's error log and gives Zero, facing left.
fix DirectionToAngle(FVector2 direction, bool& facingRight);

// The facing axis rotated by angle degrees.
FVector2 AngleToDirection(bool facingRight, fix angle);

FVector3 ClosestPointOnSegment(FVector3 point, FVector3 startPoint, FVector3 endPoint);

// result.Mij = Abs(matrix.Mij).
void Absolute(const FMatrix& matrix, FMatrix& result);

}  // namespace qor::FMath

// Euler angles in degrees to and from rotations, and angle steps. The Euler
// conversions go through the platform's double-precision functions, so their
// last bits may differ between platforms: for presentation and tools only,
// never for simulation state.
namespace qor::FixedMathExtension {

// EularToQuaternion(yaw = eular.y, pitch = eular.x, roll = eular.z).
FQuaternion EularToQuaternion(FVector3 eular);
// Not normalised.
FQuaternion EularToQuaternion(fix yaw, fix pitch, fix roll);
// Each angle in [0, 360].
FVector3 QuaternionToEular(FQuaternion quaternion);

// Into [0, 360]; 360 itself stays 360.
fix NormalizeAngle(fix angle);
FVector3 NormalizeAngles(FVector3 angles);

// One step of at most angleSpeed * deltaTime from current toward target.
fix CalculateSmoothedAngle(fix current, fix target, fix angleSpeed, fix deltaTime);

}  // namespace qor::FixedMathExtension
