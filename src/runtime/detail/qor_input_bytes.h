#pragma once
// Byte and float helpers shared by the input and gesture records.
#include <cstdint>

#include "foundation/binary_stream.h"
#include "foundation/fix.h"
#include "foundation/fvector2.h"
#include "platform/engine/math_types.h"

namespace qor::detail {

inline void WriteFix(BinaryWriter& w, fix v) { w.WriteInt64(v.RawValue()); }
inline void WriteFVector2(BinaryWriter& w, const FVector2& v) {
    WriteFix(w, v.x);
    WriteFix(w, v.y);
}
inline fix ReadFix(BinaryReader& r) { return fix::FromRaw(r.ReadInt64()); }
inline FVector2 ReadFVector2(BinaryReader& r) {
    const fix x = ReadFix(r);
    return {x, ReadFix(r)};
}

inline FVector2 ToFVector2(float x, float y) { return {fix(x), fix(y)}; }
inline FVector2 ToFVector2(engine::Vector2 v) { return ToFVector2(v.x, v.y); }
inline engine::Vector2 ToVector2(const FVector2& v) { return {v.x.AsFloat(), v.y.AsFloat()}; }

}  // namespace qor::detail
