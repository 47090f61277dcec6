#pragma once
// The generic walks over described types: construction (member defaults, each
// level's tag by the tag rule, then the object reset), the packed entry content,
// and the lossless JSON form. Each walk reads only the describe lines.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/defs/detail/def_value_traits.h"
#include "foundation/util/utilities.h"

namespace qor {

// The leading int32 of every entry's content.
inline constexpr std::int32_t QorDefFormatVersion = 1;

// Described blocks, chunks and records: packed as a table of their exported
// fields; in the file form every serialised field, so nothing is lost.
template <QorDescribed V>
struct QorDefValueTrait<V> {
    static void Pack(QorDefPacker& p, const V& v) {
        std::size_t n = 0;
        QorForEachField<V>(v, [&](const auto& f, const auto& value) {
            if constexpr (!QorDefTransient<std::remove_cvref_t<decltype(value)>>)
                n += f.marks.serialized && f.marks.exported ? 1 : 0;
        });
        p.Table(n);
        QorForEachField<V>(v, [&](const auto& f, const auto& value) {
            if constexpr (!QorDefTransient<std::remove_cvref_t<decltype(value)>>) {
                if (!f.marks.serialized || !f.marks.exported) return;
                p.Str(f.name);
                QorPackValue(p, value);
            }
        });
    }
    static nlohmann::json ToJson(const V& v) {
        nlohmann::json j = nlohmann::json::object();
        QorForEachField<V>(v, [&](const auto& f, const auto& value) {
            if constexpr (!QorDefTransient<std::remove_cvref_t<decltype(value)>>)
                if (f.marks.serialized) j[std::string(f.name)] = QorValueToJson(value);
        });
        return j;
    }
    // Fields missing from the file keep their defaults; unknown keys are ignored.
    static void FromJson(const nlohmann::json& j, V& v, const std::string& w) {
        if (!j.is_object()) QorJsonTypeError(w, "an object");
        QorForEachField<V>(v, [&](const auto& f, auto& value) {
            if constexpr (!QorDefTransient<std::remove_cvref_t<decltype(value)>>) {
                if (!f.marks.serialized) return;
                const std::string key(f.name);
                if (const auto it = j.find(key); it != j.end()) QorValueFromJson(*it, value, w + "." + key);
            }
        });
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

namespace defs_detail {
template <typename V>
void FillTags(V& v);

template <typename V>
void FillTagsOf(V& v) {
    if constexpr (QorDescribed<V>) {
        FillTags(v);
    } else if constexpr (requires {
                             v.begin();
                             typename V::value_type;
                         } &&
                         !std::is_same_v<V, std::string>) {
        for (auto& e : v) FillTagsOf(e);
    }
}

template <typename V>
void FillTags(V& v) {
    QorForEachField<V>(v, [&](const auto& f, auto& value) {
        using F = std::remove_cvref_t<decltype(f)>;
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, QorString>) {
            if (f.marks.tagRule && !value) value = QorTagFromTypeName(QorReflect<typename F::Class>::name);
        } else {
            FillTagsOf(value);
        }
    });
}
}  // namespace defs_detail

// A new definition as the authoring tools make one: constructed with its
// defaults, every level's tag filled by the rule, then reset recursively so
// every resettable member holds its reset value.
template <QorDescribed T>
std::shared_ptr<T> QorConstruct() {
    auto obj = std::make_shared<T>();
    defs_detail::FillTags(*obj);
    QorUtility::ResetObject(*obj);
    return obj;
}

namespace defs_detail {
template <typename V>
nlohmann::json ExportJson(const V& v) {
    if constexpr (QorDescribed<V>) {
        nlohmann::json j = nlohmann::json::object();
        QorForEachField<V>(v, [&](const auto& f, const auto& value) {
            if constexpr (!QorDefTransient<std::remove_cvref_t<decltype(value)>>)
                if (f.marks.serialized && f.marks.json && f.marks.exported) j[std::string(f.name)] = ExportJson(value);
        });
        // A type may add values it computes from its fields.
        if constexpr (requires { v.ExportValues(j); }) v.ExportValues(j);
        return j;
    } else if constexpr (requires {
                             typename V::element_type;
                             v.get();
                         }) {
        return v ? ExportJson(*v) : nlohmann::json(nullptr);
    } else if constexpr (requires {
                             v.begin();
                             typename V::value_type;
                         } &&
                         !std::is_same_v<V, std::string>) {
        if constexpr (QorDescribed<typename V::value_type>) {
            nlohmann::json a = nlohmann::json::array();
            for (const auto& e : v) a.push_back(ExportJson(e));
            return a;
        } else {
            return QorValueToJson(v);
        }
    } else {
        return QorValueToJson(v);
    }
}
}  // namespace defs_detail

// The JSON export: the file form without the fields marked out of it
// (mark::noJson, mark::noExport), at every level of blocks, plus what a type's
// `void ExportValues(nlohmann::json&) const` computes.
template <QorDescribed T>
nlohmann::json QorJsonExport(const T& def) {
    return defs_detail::ExportJson(def);
}

// The whole entry content: format version, header, value tree.
template <QorDescribed T>
std::vector<std::uint8_t> QorPackDefinition(const T& def) {
    QorDefPacker p;
    QorPackValue(p, def);
    BinaryWriter w;
    w.WriteInt32(QorDefFormatVersion);
    p.header.Write(w);
    w.WriteBytes(p.out.Buffer().data(), p.out.Size());
    return w.Take();
}

}  // namespace qor
