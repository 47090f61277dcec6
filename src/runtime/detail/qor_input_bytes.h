#pragma once
// Float/fix vector conversions shared by the input and gesture records; their
// byte form is foundation/fix_stream.h.
#include "foundation/fix.h"
#include "foundation/fvector2.h"
#include "platform/engine/math_types.h"

namespace qor::detail {

inline FVector2 ToFVector2(float x, float y) { return {fix(x), fix(y)}; }
inline FVector2 ToFVector2(engine::Vector2 v) { return ToFVector2(v.x, v.y); }
inline engine::Vector2 ToVector2(const FVector2& v) { return {v.x.AsFloat(), v.y.AsFloat()}; }

}  // namespace qor::detail
