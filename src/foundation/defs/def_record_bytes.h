#pragma once
// The byte form of a described record, walked from its QOR_DEF line: the fields
// not marked noBytes, in the forms' order (QorFormOrder), each in the fixed form
// of its type. A record takes Write, Read and its sizes by deriving from
// QorRecordBytes<Record>:
//
//   struct QorTapInfo : QorRecordBytes<QorTapInfo> { std::int32_t inputId; FVector2 pressPosition; };
//   QOR_DEF(qor::QorTapInfo, "QorTapInfo", void, QOR_FIELD(inputId), QOR_FIELD(pressPosition));
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/defs/def_describe.h"
#include "foundation/stream/binary_stream.h"
#include "foundation/stream/fix_stream.h"
#include "foundation/stream/recorded_char.h"

namespace qor {

// How one field type is written: Write, Read and the fewest bytes it takes.
template <class M>
struct QorByteForm;

template <>
struct QorByteForm<std::int32_t> {
    static constexpr std::size_t minBytes = 4;
    static void Write(BinaryWriter& w, std::int32_t v) { w.WriteInt32(v); }
    static void Read(BinaryReader& r, std::int32_t& v) { v = r.ReadInt32(); }
};
template <class E>
requires std::is_enum_v<E> && std::is_same_v<std::underlying_type_t<E>, std::int32_t>
struct QorByteForm<E> {
    static constexpr std::size_t minBytes = 4;
    static void Write(BinaryWriter& w, E v) { w.WriteInt32(static_cast<std::int32_t>(v)); }
    static void Read(BinaryReader& r, E& v) { v = static_cast<E>(r.ReadInt32()); }
};
template <>
struct QorByteForm<bool> {
    static constexpr std::size_t minBytes = 1;
    static void Write(BinaryWriter& w, bool v) { w.WriteBool(v); }
    static void Read(BinaryReader& r, bool& v) { v = r.ReadBool(); }
};
template <>
struct QorByteForm<std::string> {
    static constexpr std::size_t minBytes = 1;  // the length of the empty text
    static void Write(BinaryWriter& w, const std::string& v) { w.WriteString(v); }
    static void Read(BinaryReader& r, std::string& v) { v = r.ReadString(); }
};
// A typed character: one UTF-8 character of 1 to 3 bytes.
template <>
struct QorByteForm<char16_t> {
    static constexpr std::size_t minBytes = 1;
    static void Write(BinaryWriter& w, char16_t v) { WriteRecordedChar(w, v); }
    static void Read(BinaryReader& r, char16_t& v) { v = ReadRecordedChar(r); }
};
// fix and the fix vectors: raw values, 8 bytes each.
template <class M>
requires requires(BinaryWriter& w, const M& m) { FixedMathExtension::Write(w, m); }
struct QorByteForm<M> {
    static constexpr std::size_t minBytes = sizeof(M);
    static void Write(BinaryWriter& w, const M& v) { FixedMathExtension::Write(w, v); }
    static void Read(BinaryReader& r, M& v) {
        if constexpr (std::is_same_v<M, fix>) {
            v = FixedMathExtension::ReadFix(r);
        } else if constexpr (std::is_same_v<M, FVector2>) {
            v = FixedMathExtension::ReadFVector2(r);
        } else if constexpr (std::is_same_v<M, FVector3>) {
            v = FixedMathExtension::ReadFVector3(r);
        } else {
            v = FixedMathExtension::ReadFQuaternion(r);
        }
    }
};

// Calls fn(field) for each field of T in the byte form, in its order.
template <QorReflected T, class Fn>
constexpr void QorForEachByteField(Fn&& fn) {
    QorForEachFormField<T>([&]<class Ref>(Ref) {
        if constexpr (Ref::field.marks.bytes) fn(Ref::field);
    });
}

// A described struct inside a record is written field by field.
template <QorReflected M>
struct QorByteForm<M> {
    static constexpr std::size_t minBytes = [] {
        std::size_t n = 0;
        QorForEachByteField<M>(
            [&](const auto& f) { n += QorByteForm<typename std::remove_cvref_t<decltype(f)>::Value>::minBytes; });
        return n;
    }();
    static void Write(BinaryWriter& w, const M& v) {
        QorForEachByteField<M>([&](const auto& f) {
            QorByteForm<typename std::remove_cvref_t<decltype(f)>::Value>::Write(w, v.*(f.member));
        });
    }
    static void Read(BinaryReader& r, M& v) {
        QorForEachByteField<M>([&](const auto& f) {
            QorByteForm<typename std::remove_cvref_t<decltype(f)>::Value>::Read(r, v.*(f.member));
        });
    }
};

// The byte form of a whole record. A record that must stay an aggregate (no
// base) forwards its own Write and Read here.
template <QorReflected Record>
void QorWriteRecord(BinaryWriter& w, const Record& record) {
    QorByteForm<Record>::Write(w, record);
}
// All fields are read before any is stored, so a short read changes nothing.
template <QorReflected Record>
void QorReadRecord(BinaryReader& r, Record& record) {
    Record read = record;
    QorByteForm<Record>::Read(r, read);
    record = std::move(read);
}

// Write, Read and the size of a record's byte form.
template <class Record>
struct QorRecordBytes {
    // The fewest bytes a record takes: its size, when every field has a fixed one.
    static constexpr std::size_t MinBytes() { return QorByteForm<Record>::minBytes; }

    void Write(BinaryWriter& w) const { QorWriteRecord(w, static_cast<const Record&>(*this)); }
    void Read(BinaryReader& r) { QorReadRecord(r, static_cast<Record&>(*this)); }

    friend bool operator==(const QorRecordBytes&, const QorRecordBytes&) = default;
};

}  // namespace qor
