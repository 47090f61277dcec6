/*
 * Builds a colour's text by formatting its four channels in order.
 */
#include "foundation/math/fcolor.h"

#include "foundation/math/fvector3.h"

namespace qor {

std::string FColor::ToString() const { return detail::FormatTupleF1({r, g, b, a}); }

}  // namespace qor
