#pragma once
// The byte form of a described record, walked from its QOR_DEF line: the fields
// not marked noBytes, in the forms' order (QorFormOrder), each in the fixed form
// of its type or of its marks (one byte, present by a selector, a counted list). A record takes Write, Read and its
// sizes by deriving from QorRecordBytes<Record>:
//
//   struct QorTapInfo : QorRecordBytes<QorTapInfo> { std::int32_t inputId; FVector2 pressPosition; };
//   QOR_DEF(qor::QorTapInfo, "QorTapInfo", void, QOR_FIELD(inputId), QOR_FIELD(pressPosition));
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/defs/def_describe.h"
#include "foundation/errors/errors.h"
#include "foundation/stream/binary_stream.h"
#include "foundation/stream/bounded_count.h"
#include "foundation/stream/fix_stream.h"
#include "foundation/stream/recorded_char.h"

namespace qor {

// How one field type is written: Write, Read and the fewest bytes it takes.
template <class M>
struct QorByteForm;

template <>
struct QorByteForm<std::int32_t> {
    static constexpr bool fixedSize = true;
    static constexpr std::size_t minBytes = 4;
    static void Write(BinaryWriter& w, std::int32_t v) { w.WriteInt32(v); }
    static void Read(BinaryReader& r, std::int32_t& v) { v = r.ReadInt32(); }
};
template <class E>
requires std::is_enum_v<E> && std::is_same_v<std::underlying_type_t<E>, std::int32_t>
struct QorByteForm<E> {
    static constexpr bool fixedSize = true;
    static constexpr std::size_t minBytes = 4;
    static void Write(BinaryWriter& w, E v) { w.WriteInt32(static_cast<std::int32_t>(v)); }
    static void Read(BinaryReader& r, E& v) { v = static_cast<E>(r.ReadInt32()); }
};
template <>
struct QorByteForm<std::uint8_t> {
    static constexpr bool fixedSize = true;
    static constexpr std::size_t minBytes = 1;
    static void Write(BinaryWriter& w, std::uint8_t v) { w.WriteByte(v); }
    static void Read(BinaryReader& r, std::uint8_t& v) { v = r.ReadByte(); }
};
template <>
struct QorByteForm<std::uint32_t> {
    static constexpr bool fixedSize = true;
    static constexpr std::size_t minBytes = 4;
    static void Write(BinaryWriter& w, std::uint32_t v) { w.WriteUInt32(v); }
    static void Read(BinaryReader& r, std::uint32_t& v) { v = r.ReadUInt32(); }
};
template <>
struct QorByteForm<bool> {
    static constexpr bool fixedSize = true;
    static constexpr std::size_t minBytes = 1;
    static void Write(BinaryWriter& w, bool v) { w.WriteBool(v); }
    static void Read(BinaryReader& r, bool& v) { v = r.ReadBool(); }
};
template <>
struct QorByteForm<std::string> {
    static constexpr bool fixedSize = false;
    static constexpr std::size_t minBytes = 1;  // the length of the empty text
    static void Write(BinaryWriter& w, const std::string& v) { w.WriteString(v); }
    static void Read(BinaryReader& r, std::string& v) { v = r.ReadString(); }
};
// A typed character: one UTF-8 character of 1 to 3 bytes.
template <>
struct QorByteForm<char16_t> {
    static constexpr bool fixedSize = false;
    static constexpr std::size_t minBytes = 1;
    static void Write(BinaryWriter& w, char16_t v) { WriteRecordedChar(w, v); }
    static void Read(BinaryReader& r, char16_t& v) { v = ReadRecordedChar(r); }
};
// fix and the fix vectors: raw values, 8 bytes each.
template <class M>
requires requires(BinaryWriter& w, const M& m) { FixedMathExtension::Write(w, m); }
struct QorByteForm<M> {
    static constexpr bool fixedSize = true;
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

namespace detail_bytes {

template <class M>
struct IsList : std::false_type {};
template <class E>
struct IsList<std::vector<E>> : std::true_type {
    using Element = E;
};

template <class Ref>
using FieldValue = typename std::remove_cvref_t<decltype(Ref::field)>::Value;

// The fewest bytes of one field: a list takes its count, a byte-wide value one.
template <class Ref>
constexpr std::size_t FieldMinBytes() {
    using M = FieldValue<Ref>;
    if constexpr (Ref::field.marks.oneByte) {
        return 1;
    } else if constexpr (IsList<M>::value) {
        return 4;
    } else {
        return QorByteForm<M>::minBytes;
    }
}

template <class Ref, class Record>
void WriteField(BinaryWriter& w, const Record& record) {
    using M = FieldValue<Ref>;
    const M& v = record.*(Ref::field.member);
    if constexpr (Ref::field.marks.oneByte) {
        static_assert(std::is_same_v<M, std::int32_t> || std::is_enum_v<M>, "one byte holds an int32 or enumeration");
        w.WriteByte(static_cast<std::uint8_t>(v));
    } else if constexpr (IsList<M>::value) {
        w.WriteInt32(static_cast<std::int32_t>(v.size()));
        if constexpr (std::is_same_v<M, std::vector<std::uint8_t>>) {
            w.WriteBytes(v);
        } else {
            for (const auto& e : v) QorByteForm<typename IsList<M>::Element>::Write(w, e);
        }
    } else {
        QorByteForm<M>::Write(w, v);
    }
}

// Elements are keyed by their field marked key: a repeated key is damaged data.
template <class E>
void CheckKey(const std::vector<E>& list, std::size_t at) {
    QorForEachFormField<E>([&]<class Ref>(Ref) {
        if constexpr (Ref::field.marks.key) {
            const auto& k = list[at].*(Ref::field.member);
            for (std::size_t i = 0; i < at; ++i) {
                if (list[i].*(Ref::field.member) == k) {
                    throw ArgumentError("An item with the same key has already been added. Key: " + std::to_string(k));
                }
            }
        }
    });
}

template <class Ref, class Record>
void ReadField(BinaryReader& r, Record& record) {
    using M = FieldValue<Ref>;
    M& v = record.*(Ref::field.member);
    if constexpr (Ref::field.marks.oneByte) {
        v = static_cast<M>(r.ReadByte());
    } else if constexpr (IsList<M>::value) {
        using E = typename IsList<M>::Element;
        constexpr std::string_view name =
            Ref::field.marks.countName.empty() ? Ref::field.name : Ref::field.marks.countName;
        const std::int32_t n = detail::ReadBoundedCount(r, QorByteForm<E>::minBytes, name.data());
        if constexpr (std::is_same_v<M, std::vector<std::uint8_t>>) {
            const auto bytes = r.ReadBytes(static_cast<std::size_t>(n));
            v.assign(bytes.begin(), bytes.end());
        } else {
            v = M(static_cast<std::size_t>(n));
            for (std::size_t i = 0; i < v.size(); ++i) {
                QorByteForm<E>::Read(r, v[i]);
                if constexpr (QorReflected<E>) CheckKey(v, i);
            }
        }
    } else {
        QorByteForm<M>::Read(r, v);
    }
}

// The value of the field named in T's own line, as an int32.
template <class T, std::size_t I, class Record>
std::int32_t SelectorValue(const Record& record) {
    return static_cast<std::int32_t>(record.*(::qor::QorGetField<I>(QorReflect<T>::fields).member));
}

// Calls fn(Ref) for the fields of T's own line that the selector at place S chooses.
template <class T, std::size_t S, class Fn>
void ForEachChoice(Fn&& fn) {
    QorForEachFormField<T>([&]<class Ref>(Ref) {
        if constexpr (std::is_same_v<typename Ref::Level, T> && !Ref::field.marks.whenField.empty()) {
            if constexpr (QorFieldIndex<T>(Ref::field.marks.whenField) == S) fn(Ref{});
        }
    });
}

}  // namespace detail_bytes

// A described struct inside a record is written field by field; a field marked
// When only while its selector chooses it. A flagged selector writes after
// itself whether its chosen field holds anything but zero, and that field only then.
template <QorReflected M>
struct QorByteForm<M> {
    // Every field always present in a size of its own: minBytes is the record's size.
    static constexpr bool fixedSize = [] {
        bool fixed = true;
        QorForEachFormField<M>([&]<class Ref>(Ref) {
            if constexpr (Ref::field.marks.bytes) {
                using V = detail_bytes::FieldValue<Ref>;
                if constexpr (detail_bytes::IsList<V>::value) {
                    fixed = false;
                } else if constexpr (!Ref::field.marks.oneByte) {
                    fixed = fixed && QorByteForm<V>::fixedSize;
                }
                if (!Ref::field.marks.whenField.empty() || Ref::field.marks.selectorFlag) fixed = false;
            }
        });
        return fixed;
    }();
    static constexpr std::size_t minBytes = [] {
        std::size_t n = 0;
        QorForEachFormField<M>([&]<class Ref>(Ref) {
            if constexpr (Ref::field.marks.bytes && Ref::field.marks.whenField.empty())
                n += detail_bytes::FieldMinBytes<Ref>() + (Ref::field.marks.selectorFlag ? 1 : 0);
        });
        return n;
    }();

    static void Write(BinaryWriter& w, const M& v) {
        bool open = true;  // what the last flagged selector wrote
        QorForEachFormField<M>([&]<class Ref>(Ref) {
            if constexpr (Ref::field.marks.bytes) {
                if constexpr (!Ref::field.marks.whenField.empty()) {
                    if (!open || !QorFieldChosen<Ref>(v)) return;
                }
                detail_bytes::WriteField<Ref>(w, v);
                if constexpr (Ref::field.marks.selectorFlag) {
                    open = false;
                    detail_bytes::ForEachChoice<typename Ref::Level, QorFieldIndex<typename Ref::Level>(
                                                                         Ref::field.name)>([&]<class Choice>(Choice) {
                        using C = detail_bytes::FieldValue<Choice>;
                        if (QorFieldChosen<Choice>(v) && !(v.*(Choice::field.member) == C{})) open = true;
                    });
                    w.WriteBool(open);
                }
            }
        });
    }

    static void Read(BinaryReader& r, M& v) {
        bool open = true;
        QorForEachFormField<M>([&]<class Ref>(Ref) {
            if constexpr (Ref::field.marks.bytes) {
                if constexpr (!Ref::field.marks.whenField.empty()) {
                    if (!open || !QorFieldChosen<Ref>(v)) return;
                }
                detail_bytes::ReadField<Ref>(r, v);
                if constexpr (Ref::field.marks.selectorFlag) open = r.ReadBool();
                if constexpr (!Ref::field.marks.selectorError.empty()) CheckSelector<Ref>(v, open);
            }
        });
    }

private:
    // A selector's value must choose a field: with a flag, whenever the flag is
    // set; without one, unless it is 0.
    template <class Ref>
    static void CheckSelector(const M& v, bool open) {
        using T = typename Ref::Level;
        constexpr std::size_t s = QorFieldIndex<T>(Ref::field.name);
        const std::int32_t value = detail_bytes::SelectorValue<T, s>(v);
        if (Ref::field.marks.selectorFlag ? !open : value == 0) return;
        bool chosen = false;
        detail_bytes::ForEachChoice<T, s>([&]<class Choice>(Choice) { chosen = chosen || QorFieldChosen<Choice>(v); });
        if (!chosen) throw FormatError(std::string(Ref::field.marks.selectorError) + std::to_string(value) + ".");
    }
};

// The byte form of a whole record. A record that must stay an aggregate (no
// base) forwards its own Write and Read here.
template <QorReflected Record>
void QorWriteRecord(BinaryWriter& w, const Record& record) {
    QorByteForm<Record>::Write(w, record);
}
// A short read changes nothing: a record of fixed size is checked against what
// remains first (and then cannot fail), any other is read into a copy.
template <QorReflected Record>
void QorReadRecord(BinaryReader& r, Record& record) {
    using Form = QorByteForm<Record>;
    if constexpr (Form::fixedSize) {
        if (r.Remaining() < Form::minBytes) r.Skip(Form::minBytes);  // fails as the short read would
        Form::Read(r, record);
    } else {
        Record read = record;
        Form::Read(r, read);
        record = std::move(read);
    }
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
