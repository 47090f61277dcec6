#include "data/defs/detail/def_table.h"

#include <map>
#include <mutex>

#include "data/defs/def_check_walk.h"
#include "data/defs/detail/def_value_traits.h"

namespace qor::defs_table {
namespace {
bool Stored(const QorDefFieldEntry& f) { return !f.kind->transient && f.marks->serialized; }

// The stored key of every field of a type, base-most level first: its name, or,
// where a more derived level declares a field of the same name, the name with
// "@" and the schema name of the level declaring it, so both values are kept.
std::vector<std::string> KeysOf(const QorDefTable& t) {
    std::vector<const QorDefTable*> chain;  // most derived first
    for (const QorDefTable* level = &t; level; level = level->base) chain.push_back(level);
    std::vector<std::string> keys;
    for (std::size_t i = chain.size(); i-- > 0;) {
        for (const auto& f : chain[i]->fields) {
            bool hidden = false;
            for (std::size_t d = 0; d < i && !hidden; ++d)
                for (const auto& g : chain[d]->fields) hidden = hidden || g.name == f.name;
            keys.push_back(hidden ? std::string(f.name) + "@" + std::string(chain[i]->schemaName)
                                  : std::string(f.name));
        }
    }
    return keys;
}

// Tables live as long as the program, so their keys are worked out once each.
const std::vector<std::string>& CachedKeys(const QorDefTable& t) {
    static std::mutex mutex;
    static std::map<const QorDefTable*, std::vector<std::string>> cache;
    const std::lock_guard lock(mutex);
    auto it = cache.find(&t);
    if (it == cache.end()) it = cache.emplace(&t, KeysOf(t)).first;
    return it->second;
}

// Calls fn(field, value, stored key) for every field of obj, base-most level first.
template <typename Obj, typename Fn>
void ForEachKeyed(const QorDefTable& t, Obj* obj, Fn&& fn) {
    const auto& keys = CachedKeys(t);
    std::size_t i = 0;
    t.ForEach(obj, [&](const QorDefFieldEntry& f, Obj* v) { fn(f, v, keys[i++]); });
}
}  // namespace

void Pack(QorDefPacker& p, const QorDefTable& t, const void* obj) {
    std::size_t n = 0;
    t.ForEach(obj, [&](const QorDefFieldEntry& f, const void*) {
        if (Stored(f) && f.marks->exported) ++n;
    });
    p.Table(n);
    ForEachKeyed(t, obj, [&](const QorDefFieldEntry& f, const void* v, const std::string& key) {
        if (!Stored(f) || !f.marks->exported) return;
        p.Str(key);
        f.kind->pack(*f.kind, p, v);
    });
}

nlohmann::json ToJson(const QorDefTable& t, const void* obj) {
    nlohmann::json j = nlohmann::json::object();
    ForEachKeyed(t, obj, [&](const QorDefFieldEntry& f, const void* v, const std::string& key) {
        if (Stored(f)) j[key] = f.kind->toJson(*f.kind, v);
    });
    return j;
}

// Fields missing from the file keep their defaults; unknown keys are ignored. A
// hidden field is also read from its plain name, as files written before the
// levels were told apart hold it.
void FromJson(const nlohmann::json& j, const QorDefTable& t, void* obj, const std::string& w) {
    if (!j.is_object()) QorJsonTypeError(w, "an object");
    ForEachKeyed(t, obj, [&](const QorDefFieldEntry& f, void* v, const std::string& key) {
        if (!Stored(f)) return;
        auto it = j.find(key);
        if (it == j.end() && key.size() != f.name.size()) it = j.find(std::string(f.name));
        if (it != j.end()) f.kind->fromJson(*f.kind, *it, v, w + "." + key);
    });
}

// A type whose export is opt-in (its own mark or that of the level declaring the
// field) takes only the fields marked [json]; an export-only field is exported
// though it is no definition data.
nlohmann::json Export(const QorDefTable& t, const void* obj) {
    nlohmann::json j = nlohmann::json::object();
    ForEachKeyed(t, obj, [&](const QorDefFieldEntry& f, const void* v, const std::string& key) {
        if (!(Stored(f) || (f.marks->exportOnly && !f.kind->transient)) || !f.marks->json || !f.marks->exported) return;
        const bool optIn = t.ownMarks.jsonOptIn || f.declaringMarks->jsonOptIn;
        if (optIn && !f.marks->jsonOptedIn) return;
        j[key] = f.kind->exportJson(*f.kind, v);
    });
    // A type may add values it computes from its fields.
    if (t.exportValues) t.exportValues(obj, j);
    return j;
}

void FillTags(const QorDefTable& t, void* obj) {
    t.ForEach(obj, [&](const QorDefFieldEntry& f, void* v) {
        if (f.kind->isString) {
            auto& s = *static_cast<QorString*>(v);
            if (f.marks->tagRule && !s) s = QorTagFromTypeName(f.declaringName);
        } else if (f.kind->fillTags) {
            f.kind->fillTags(v);
        }
    });
}

// Members first, then the object itself: its own Reset, else its fields' Reset marks.
void ResetObject(const QorDefTable& t, void* obj, std::vector<const void*>& active) {
    t.ForEach(obj, [&](const QorDefFieldEntry& f, void* v) {
        if (f.kind->resetObject) f.kind->resetObject(*f.kind, v, active);
    });
    if (t.ownReset) {
        t.ownReset(obj);
        return;
    }
    t.ForEach(obj, [&](const QorDefFieldEntry& f, void* v) {
        if (f.reset) f.reset(f.resetMark, v);
    });
}

void CheckFields(const check_detail::WalkContext& cx, const QorDefTable& t, void* obj, const QorTypeMarks& walked,
                 bool inlineBlock) {
    t.ForEach(obj, [&](const QorDefFieldEntry& f, void* v) {
        if (!f.kind->transient)
            f.kind->checkField(*f.kind, cx, f.name, *f.marks, v, walked, *f.declaringMarks, inlineBlock);
    });
}

namespace {
std::int64_t EnumValue(const QorValueKind& k, const void* v) {
    switch (k.size) {
        case 1:
            if (k.isSigned) return *static_cast<const std::int8_t*>(v);
            return *static_cast<const std::uint8_t*>(v);
        case 2:
            if (k.isSigned) return *static_cast<const std::int16_t*>(v);
            return *static_cast<const std::uint16_t*>(v);
        case 4:
            if (k.isSigned) return *static_cast<const std::int32_t*>(v);
            return *static_cast<const std::uint32_t*>(v);
        default: return *static_cast<const std::int64_t*>(v);
    }
}
void SetEnumValue(const QorValueKind& k, void* v, std::int64_t x) {
    switch (k.size) {
        case 1: *static_cast<std::uint8_t*>(v) = static_cast<std::uint8_t>(x); break;
        case 2: *static_cast<std::uint16_t*>(v) = static_cast<std::uint16_t>(x); break;
        case 4: *static_cast<std::uint32_t*>(v) = static_cast<std::uint32_t>(x); break;
        default: *static_cast<std::int64_t*>(v) = x;
    }
}
}  // namespace

void EnumPack(const QorValueKind& k, QorDefPacker& p, const void* v) { p.Int(EnumValue(k, v)); }

// A described value by its name, any other by its number.
nlohmann::json EnumToJson(const QorValueKind& k, const void* v) {
    const std::int64_t x = EnumValue(k, v);
    for (std::size_t i = 0; i < k.nameCount; ++i)
        if (k.names[i].value == x) return std::string(k.names[i].name);
    return x;
}

void EnumFromJson(const QorValueKind& k, const nlohmann::json& j, void* v, const std::string& w) {
    if (j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        for (std::size_t i = 0; i < k.nameCount; ++i)
            if (k.names[i].name == text) return SetEnumValue(k, v, k.names[i].value);
        throw FormatError(w + ": '" + text + "' is no value of the enumeration.");
    }
    if (!j.is_number_integer()) QorJsonTypeError(w, "an enumeration name or value");
    SetEnumValue(k, v, j.get<std::int64_t>());
}

namespace {
const QorString& GuidOf(const void* v) { return *static_cast<const QorString*>(v); }
bool ChunkRefValid(const QorValueKind& k, const void* v) {
    return QorIsUsableGuid(GuidOf(v)) && (k.soft || *GuidOf(v) != "-1");
}
// The checker's step for a value with no fields and no rule of its own: the
// property checks, then the not-null test.
void CheckLeaf(const QorValueKind& k, const check_detail::WalkContext& cx, std::string_view fieldName,
               const QorFieldMarks& marks, const void* v, bool isNull, bool isComp, const QorTypeMarks& walked,
               const QorTypeMarks& declaring, bool inlineBlock) {
    if (!check_detail::NeedCheckAs(cx, marks, walked, declaring, isComp)) return;
    auto run = [&] {
        QorCheckedValue view;
        view.type = k.type;
        view.object = v;
        if (marks.propertyCheckCount)
            for (auto* c : QorDefCheckerLibrary::GetPropertyCheckers(marks))
                c->Check(cx.conf, QorCheckedField{fieldName, view});
        if (isNull) QorDefChecker::AddFieldEntry(std::string(fieldName), std::nullopt, "Target should be assigned");
    };
    if (!inlineBlock) return run();
    try {
        run();
    } catch (...) {
    }
}
}  // namespace

void PlainCheck(const QorValueKind& k, const check_detail::WalkContext& cx, std::string_view name,
                const QorFieldMarks& marks, void* v, const QorTypeMarks& walked, const QorTypeMarks& declaring,
                bool inlineBlock) {
    CheckLeaf(k, cx, name, marks, v, false, false, walked, declaring, inlineBlock);
}

void ChunkRefPack(const QorValueKind& k, QorDefPacker& p, const void* v) {
    if (!k.soft && ChunkRefValid(k, v)) p.header.AddDefDependency(GuidOf(v));
    QorPackValue(p, GuidOf(v));
}
nlohmann::json ChunkRefToJson(const QorValueKind&, const void* v) { return QorValueToJson(GuidOf(v)); }
void ChunkRefFromJson(const QorValueKind&, const nlohmann::json& j, void* v, const std::string& w) {
    QorValueFromJson(j, *static_cast<QorString*>(v), w);
}
void ChunkRefReset(const QorValueKind&, void* v, std::vector<const void*>&) {
    *static_cast<QorString*>(v) = std::string();
}
void ChunkRefCheck(const QorValueKind& k, const check_detail::WalkContext& cx, std::string_view name,
                   const QorFieldMarks& marks, void* v, const QorTypeMarks& walked, const QorTypeMarks& declaring,
                   bool inlineBlock) {
    CheckLeaf(k, cx, name, marks, v, !ChunkRefValid(k, v), true, walked, declaring, inlineBlock);
}

}  // namespace qor::defs_table
