#pragma once
// The binary form of fix values, vectors and rotations, the form replay frame
// records store: each fix is its raw value as an int64, little-endian;
// composites are their components in field order, without header or padding.
// These bytes must never change. Reads give back the raw values exactly (NaN
// and the infinities included); a short buffer raises EndOfStreamError.
#include "foundation/math/fix.h"
#include "foundation/math/fquaternion.h"
#include "foundation/math/fvector2.h"
#include "foundation/math/fvector3.h"
#include "foundation/stream/binary_stream.h"

namespace qor::FixedMathExtension {

inline void Write(BinaryWriter& writer, fix value) { writer.WriteInt64(value.RawValue()); }
inline void Write(BinaryWriter& writer, const FVector2& v) {
    Write(writer, v.x);
    Write(writer, v.y);
}
inline void Write(BinaryWriter& writer, const FVector3& v) {
    Write(writer, v.x);
    Write(writer, v.y);
    Write(writer, v.z);
}
inline void Write(BinaryWriter& writer, const FQuaternion& q) {
    Write(writer, q.x);
    Write(writer, q.y);
    Write(writer, q.z);
    Write(writer, q.w);
}

inline fix ReadFix(BinaryReader& reader) { return fix::FromRaw(reader.ReadInt64()); }
// Components are read one after the other, in field order.
inline FVector2 ReadFVector2(BinaryReader& reader) {
    FVector2 v;
    v.x = ReadFix(reader);
    v.y = ReadFix(reader);
    return v;
}
inline FVector3 ReadFVector3(BinaryReader& reader) {
    FVector3 v;
    v.x = ReadFix(reader);
    v.y = ReadFix(reader);
    v.z = ReadFix(reader);
    return v;
}
inline FQuaternion ReadFQuaternion(BinaryReader& reader) {
    FQuaternion q;
    q.x = ReadFix(reader);
    q.y = ReadFix(reader);
    q.z = ReadFix(reader);
    q.w = ReadFix(reader);
    return q;
}

}  // namespace qor::FixedMathExtension
