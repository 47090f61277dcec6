#pragma once
// The run-time form of a describe line: one constant table per described type,
// built once from its line, and one set of operations per value type. The walks
// (construction, file form, export, pack, reset and the checker's) are written
// once over these tables, so a new definition type costs its table alone.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/defs/def_describe.h"

namespace qor {

struct QorDefPacker;
namespace check_detail {
struct WalkContext;
}  // namespace check_detail

// The names of an enumeration as the shared enumeration operations read them.
struct QorEnumName {
    std::string_view name;
    std::int64_t value;
};

// What the walks can do with a value of one type, reached through a pointer to
// it. Kinds of one shape (every enumeration, every reference by GUID) share
// their operations and differ in the data below.
struct QorValueKind {
    void (*pack)(const QorValueKind&, QorDefPacker&, const void*) = nullptr;
    nlohmann::json (*toJson)(const QorValueKind&, const void*) = nullptr;
    void (*fromJson)(const QorValueKind&, const nlohmann::json&, void*, const std::string&) = nullptr;
    nlohmann::json (*exportJson)(const QorValueKind&, const void*) = nullptr;
    void (*fillTags)(void*) = nullptr;
    void (*resetObject)(const QorValueKind&, void*, std::vector<const void*>& active) = nullptr;
    void (*checkField)(const QorValueKind&, const check_detail::WalkContext&, std::string_view name,
                       const QorFieldMarks&, void*, const QorTypeMarks& walked, const QorTypeMarks& declaring,
                       bool inlineBlock) = nullptr;
    bool transient = false;
    bool isString = false;  // a QorString, which the tag rule may fill
    // The shared shapes: the value's type, an enumeration's size, signedness and
    // names, a reference's softness.
    const std::type_info* type = nullptr;
    std::size_t size = 0;
    bool isSigned = false;
    const QorEnumName* names = nullptr;
    std::size_t nameCount = 0;
    bool soft = false;
};

struct QorDefFieldEntry {
    std::string_view name;
    const QorFieldMarks* marks = nullptr;
    const QorValueKind* kind = nullptr;
    std::ptrdiff_t offset = 0;  // from the start of its level
    // The class that declares the member: its name (for the tag rule) and own marks.
    std::string_view declaringName;
    const QorTypeMarks* declaringMarks = nullptr;
    // What the field's Reset mark gives it; null when it keeps its value.
    void (*reset)(const void* mark, void* value) = nullptr;
    const void* resetMark = nullptr;
};

struct QorDefTable {
    std::string_view name;
    std::string_view schemaName;
    QorTypeMarks ownMarks;
    const QorDefTable* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    std::vector<QorDefFieldEntry> fields;  // this level's own, in declaration order
    void (*ownReset)(void*) = nullptr;     // the type's own Reset, when it has one
    void (*exportValues)(const void*, nlohmann::json&) = nullptr;

    static void* At(const QorDefFieldEntry& f, void* level) { return static_cast<char*>(level) + f.offset; }
    static const void* At(const QorDefFieldEntry& f, const void* level) {
        return static_cast<const char*>(level) + f.offset;
    }
    // Calls fn(field, value pointer) for every field of obj, base-most level first.
    template <typename Fn>
    void ForEach(void* obj, Fn&& fn) const {
        if (base) base->ForEach(toBase(obj), fn);
        for (const auto& f : fields) fn(f, At(f, obj));
    }
    template <typename Fn>
    void ForEach(const void* obj, Fn&& fn) const {
        ForEach(const_cast<void*>(obj),
                [&](const QorDefFieldEntry& f, void* v) { fn(f, static_cast<const void*>(v)); });
    }
};

template <QorDescribed T>
const QorDefTable& QorDefTableOf();

// The walks over a table; `obj` points to an object of the table's type.
namespace defs_table {
void Pack(QorDefPacker& p, const QorDefTable& t, const void* obj);
nlohmann::json ToJson(const QorDefTable& t, const void* obj);
void FromJson(const nlohmann::json& j, const QorDefTable& t, void* obj, const std::string& where);
nlohmann::json Export(const QorDefTable& t, const void* obj);
void FillTags(const QorDefTable& t, void* obj);
void ResetObject(const QorDefTable& t, void* obj, std::vector<const void*>& active);
void CheckFields(const check_detail::WalkContext& cx, const QorDefTable& t, void* obj, const QorTypeMarks& walked,
                 bool inlineBlock);

// The shared operations of every enumeration and of every chunk reference
// (whose GUID is its first and only member).
void EnumPack(const QorValueKind& k, QorDefPacker& p, const void* v);
nlohmann::json EnumToJson(const QorValueKind& k, const void* v);
void EnumFromJson(const QorValueKind& k, const nlohmann::json& j, void* v, const std::string& where);
void PlainCheck(const QorValueKind& k, const check_detail::WalkContext& cx, std::string_view name,
                const QorFieldMarks& marks, void* v, const QorTypeMarks& walked, const QorTypeMarks& declaring,
                bool inlineBlock);
void ChunkRefPack(const QorValueKind& k, QorDefPacker& p, const void* v);
nlohmann::json ChunkRefToJson(const QorValueKind& k, const void* v);
void ChunkRefFromJson(const QorValueKind& k, const nlohmann::json& j, void* v, const std::string& where);
void ChunkRefReset(const QorValueKind& k, void* v, std::vector<const void*>& active);
void ChunkRefCheck(const QorValueKind& k, const check_detail::WalkContext& cx, std::string_view name,
                   const QorFieldMarks& marks, void* v, const QorTypeMarks& walked, const QorTypeMarks& declaring,
                   bool inlineBlock);
}  // namespace defs_table

}  // namespace qor
