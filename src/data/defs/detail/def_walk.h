#pragma once
// The generic walks over described types: construction (member defaults, each
// level's tag by the tag rule, then the object reset), the packed entry content,
// and the lossless JSON form. Each walk reads only the describe lines.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

// A polymorphic block: the value's own type's fields, with "$type" its schema name.
template <QorPolyBase B>
struct QorDefValueTrait<std::shared_ptr<B>> {
    static constexpr const char* TypeKey = "$type";
    [[noreturn]] static void Unlisted(const B& v) {
        throw InvalidOperationError("The block type '" + QorTypeNameOf(v) + "' is not listed for '" +
                                    std::string(QorReflect<B>::schemaName) + "'.");
    }
    [[gnu::noinline]] static void Pack(QorDefPacker& p, const std::shared_ptr<B>& v) {
        if (!v) return p.Nil();
        const bool listed = QorVisitPolyType<B>(*v, [&]<typename D>(const D& d) {
            // The value's table with one more pair in front: its schema name.
            QorDefPacker fields;
            QorPackValue(fields, d);
            const auto& bytes = fields.out.Buffer();
            std::uint32_t n = 0;
            for (int i = 0; i < 4; ++i)
                n |= static_cast<std::uint32_t>(bytes[1 + static_cast<std::size_t>(i)]) << (8 * i);
            p.Table(n + 1);
            p.Str(TypeKey);
            p.Str(QorReflect<D>::schemaName);
            p.out.WriteBytes(bytes.data() + 5, bytes.size() - 5);
            for (const auto& g : fields.header.confDependencyGroup) p.header.AddDefDependency(g);
            for (const auto& a : fields.header.unityAssetGroup)
                p.header.AddUnityAssetEntry(a.guid, a.assetName, a.assetType);
        });
        if (!listed) Unlisted(*v);
    }
    [[gnu::noinline]] static nlohmann::json ToJson(const std::shared_ptr<B>& v) {
        if (!v) return nullptr;
        nlohmann::json j;
        if (!QorVisitPolyType<B>(*v, [&]<typename D>(const D& d) {
                j = QorValueToJson(d);
                j[TypeKey] = QorReflect<D>::schemaName;
            }))
            Unlisted(*v);
        return j;
    }
    [[gnu::noinline]] static void FromJson(const nlohmann::json& j, std::shared_ptr<B>& v, const std::string& w) {
        v.reset();
        if (j.is_null()) return;
        if (!j.is_object() || !j.contains(TypeKey) || !j[TypeKey].is_string())
            QorJsonTypeError(w, "an object with its \"$type\"");
        const std::string name = j[TypeKey].get<std::string>();
        auto one = [&]<typename D>(D*) {
            if (!v && name == QorReflect<D>::schemaName) {
                auto d = std::make_shared<D>();
                QorValueFromJson(j, *d, w);
                v = d;
            }
        };
        one(static_cast<B*>(nullptr));
        std::apply([&](auto*... ds) { (one(ds), ...); }, typename QorPolyTypes<B>::Types{});
        if (!v)
            throw FormatError(w + ": '" + name + "' is no block type of '" + std::string(QorReflect<B>::schemaName) +
                              "'.");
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
