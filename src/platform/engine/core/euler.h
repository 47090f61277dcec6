#pragma once
// The engine's one Euler convention: angles in degrees, a rotation about z first,
// then about x, then about y (each about the fixed axes).
#include "platform/engine/base/math_types.h"

namespace qor::engine {

Quaternion Euler(float x, float y, float z);
// The angles of a unit quaternion, each in [0, 360).
Vector3 EulerAngles(const Quaternion& q);

}  // namespace qor::engine
