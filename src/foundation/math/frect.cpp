/*
 * Computes the overlap of two rectangles and the text form of one.
 */
#include "foundation/math/frect.h"

#include "foundation/math/fmath.h"

namespace qor {

bool FRect::GetIntersection(const FRect& a, const FRect& b, FRect& intersection) {
    // Cleared before a and b are read, so intersection must not be the same object as either.
    intersection = FRect();
    if (!a.Intersects(b)) return false;
    // Spans 0 to 4 and 3 to 7 overlap from 3 to 4.
    const fix xLow = FMath::Max(a.x, b.x), xHigh = FMath::Min(a.xMax(), b.xMax());
    const fix yLow = FMath::Max(a.y, b.y), yHigh = FMath::Min(a.yMax(), b.yMax());
    // Ordering the bounds again keeps the size non-negative even when an input has a negative
    // size.
    intersection =
        FromMinMax(FMath::Min(xLow, xHigh), FMath::Min(yLow, yHigh), FMath::Max(xLow, xHigh), FMath::Max(yLow, yHigh));
    return true;
}

std::string FRect::ToString() const {
    return "position(" + x.ToString() + ", " + y.ToString() + "), size(" + width.ToString() + ", " + height.ToString() +
           ")";
}

}  // namespace qor
