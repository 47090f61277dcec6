/*
 * Builds the text form of a plane from its normal and distance.
 */
#include "foundation/math/fplane.h"

namespace qor {

std::string Plane::ToString() const { return "Normal: " + normal.ToString() + ", Distance: " + distance.ToString(); }

}  // namespace qor
