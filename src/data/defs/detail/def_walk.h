#pragma once
// The generic walks over described types: construction (member defaults, each
// level's tag by the tag rule, then the object reset), the packed entry content,
// and the lossless JSON form. Each walk reads only the describe lines.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/defs/def_poly_registry.h"
#include "data/defs/detail/def_table.h"
#include "data/defs/detail/def_value_traits.h"
#include "foundation/util/utilities.h"

namespace qor {

// The leading int32 of every entry's content.
inline constexpr std::int32_t QorDefFormatVersion = 1;

// Described blocks, chunks and records: packed as a table of their exported
// fields; in the file form every serialised field, so nothing is lost.
template <QorDescribed V>
struct QorDefValueTrait<V> {
    static void Pack(QorDefPacker& p, const V& v) { defs_table::Pack(p, QorDefTableOf<V>(), &v); }
    static nlohmann::json ToJson(const V& v) { return defs_table::ToJson(QorDefTableOf<V>(), &v); }
    // Fields missing from the file keep their defaults; unknown keys are ignored.
    static void FromJson(const nlohmann::json& j, V& v, const std::string& w) {
        defs_table::FromJson(j, QorDefTableOf<V>(), &v, w);
    }
};

// A block held by pointer: null when absent.
template <QorDescribed V>
requires(!QorPolyBase<V>) struct QorDefValueTrait<std::shared_ptr<V>> {
    // Not inlined: blocks held by pointer nest, and one body per block type keeps
    // the walks of large type families small.
    [[gnu::noinline]] static void Pack(QorDefPacker& p, const std::shared_ptr<V>& v) {
        v ? QorPackValue(p, *v) : p.Nil();
    }
    [[gnu::noinline]] static nlohmann::json ToJson(const std::shared_ptr<V>& v) {
        return v ? QorValueToJson(*v) : nlohmann::json(nullptr);
    }
    [[gnu::noinline]] static void FromJson(const nlohmann::json& j, std::shared_ptr<V>& v, const std::string& w) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        v = std::make_shared<V>();
        QorValueFromJson(j, *v, w);
    }
};

// A polymorphic block: the value's own type's fields, with "$type" its schema
// name; the type is found in the base's open list.
template <QorPolyBase B>
struct QorDefValueTrait<std::shared_ptr<B>> {
    static constexpr const char* TypeKey = "$type";
    [[gnu::noinline]] static void Pack(QorDefPacker& p, const std::shared_ptr<B>& v) {
        if (!v) return p.Nil();
        const QorPolyEntry<B>& e = QorPolyEntryOf<B>(*v);
        // The value's table with one more pair in front: its schema name.
        QorDefPacker fields;
        defs_table::Pack(fields, *e.table, e.objectOf(const_cast<B&>(*v)));
        const auto& bytes = fields.out.Buffer();
        std::uint32_t n = 0;
        for (int i = 0; i < 4; ++i) n |= static_cast<std::uint32_t>(bytes[1 + static_cast<std::size_t>(i)]) << (8 * i);
        p.Table(n + 1);
        p.Str(TypeKey);
        p.Str(e.schemaName);
        p.out.WriteBytes(bytes.data() + 5, bytes.size() - 5);
        for (const auto& g : fields.header.confDependencyGroup) p.header.AddDefDependency(g);
        for (const auto& a : fields.header.unityAssetGroup)
            p.header.AddUnityAssetEntry(a.guid, a.assetName, a.assetType);
    }
    [[gnu::noinline]] static nlohmann::json ToJson(const std::shared_ptr<B>& v) {
        if (!v) return nullptr;
        const QorPolyEntry<B>& e = QorPolyEntryOf<B>(*v);
        nlohmann::json j = defs_table::ToJson(*e.table, e.objectOf(const_cast<B&>(*v)));
        j[TypeKey] = e.schemaName;
        return j;
    }
    [[gnu::noinline]] static void FromJson(const nlohmann::json& j, std::shared_ptr<B>& v, const std::string& w) {
        v.reset();
        if (j.is_null()) return;
        const auto type = j.is_object() ? j.find(TypeKey) : j.end();
        if (type == j.end() || !type->is_string()) QorJsonTypeError(w, "an object with its \"$type\"");
        const std::string& name = type->template get_ref<const std::string&>();
        const QorPolyEntry<B>* e = QorPolyRegistryOf<B>().Find(name);
        if (!e) {
            // A family that keeps what it cannot read (graph nodes) takes the base's
            // fields and the name, for its owner to report; any other fails the read.
            if constexpr (requires(B & b) { b.unlistedType = name; }) {
                auto made = std::make_shared<B>();
                defs_table::FromJson(j, QorDefTableOf<B>(), made.get(), w);
                made->unlistedType = name;
                v = std::move(made);
                return;
            } else {
                throw FormatError(w + ": '" + name + "' is no block type of '" +
                                  std::string(QorReflect<B>::schemaName) + "'.");
            }
        }
        auto made = e->make();
        defs_table::FromJson(j, *e->table, e->objectOf(*made), w);
        v = std::move(made);
    }
};

// A new definition as the authoring tools make one: constructed with its
// defaults, every level's tag filled by the rule, then reset recursively so
// every resettable member holds its reset value.
template <QorDescribed T>
std::shared_ptr<T> QorConstruct() {
    auto obj = std::make_shared<T>();
    const QorDefTable& table = QorDefTableOf<T>();
    defs_table::FillTags(table, obj.get());
    std::vector<const void*> active;
    defs_table::ResetObject(table, obj.get(), active);
    return obj;
}

// The JSON export: the file form without the fields marked out of it
// (mark::noJson, mark::noExport), at every level of blocks, plus what a type's
// `void ExportValues(nlohmann::json&) const` computes.
template <QorDescribed T>
nlohmann::json QorJsonExport(const T& def) {
    return defs_table::Export(QorDefTableOf<T>(), &def);
}

// The whole entry content: format version, header, value tree.
inline std::vector<std::uint8_t> QorFinishPackedDefinition(const QorDefPacker& p) {
    BinaryWriter w;
    w.WriteInt32(QorDefFormatVersion);
    p.header.Write(w);
    w.WriteBytes(p.out.Buffer().data(), p.out.Size());
    return w.Take();
}
template <QorDescribed T>
std::vector<std::uint8_t> QorPackDefinition(const T& def) {
    QorDefPacker p;
    QorPackValue(p, def);
    return QorFinishPackedDefinition(p);
}

}  // namespace qor

#include "data/defs/detail/def_kinds.h"
