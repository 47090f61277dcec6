/*
 * Builds the schema of the script components and packs it into bytes. AddDefaults fills a
 * definition file with one reset object per type in GameScriptCompTypes; the content function
 * checks that every entry holds a listed type, then PackEntry, Comp, Fields and Field write it
 * out, with Field and Fields calling each other for nested blocks. The packer is told each table's
 * size before its contents, so counts and writes must agree throughout.
 */
#include "presentation/game/comps/script_comp_definitions.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/defs/detail/def_value_traits.h"
#include "foundation/errors/errors.h"
#include "presentation/game/comps/game_script_comps.h"
#include "services/media/qor_media_comps.h"

namespace qor {
namespace {

template <class V>
struct IsContainer : std::false_type {};
template <class E>
struct IsContainer<std::vector<E>> : std::true_type {
    static constexpr const char* kind = "list";
};
// An optional list is described as a plain list, set or not.
template <class E>
struct IsContainer<std::optional<std::vector<E>>> : IsContainer<std::vector<E>> {};
template <class K, class E>
struct IsContainer<std::map<K, E>> : std::true_type {
    static constexpr const char* kind = "dictionary";
};
// Looks through the pointer, so a shared vector is a list and not a settings object.
template <class X>
struct IsContainer<std::shared_ptr<X>> : IsContainer<X> {};
template <class V>
struct IsShared : std::false_type {};
template <class X>
struct IsShared<std::shared_ptr<X>> : std::true_type {};

void Text(QorDefPacker& p, const QorString& s) { s ? p.Str(*s) : p.Nil(); }

// Declared early because Fields and Field call each other.
template <class V>
void Field(QorDefPacker& p, std::string_view name, const V& v);

// The descriptions of a block's fields, numbered from 1.
template <class B>
void Fields(QorDefPacker& p, const B& block) {
    p.Table(QorDescribedFieldCount<B>());
    std::int64_t i = 0;
    QorForEachField<B>(block, [&](const auto& f, const auto& value) {
        p.Int(++i);
        Field(p, f.name, value);
    });
}

// One field description: its kind and the value its owner's Reset leaves. A
// nested block (an inline record, a sound event, a created settings object) is a
// table of its own fields; a reference by GUID is its GUID; what the scripts can
// only fill (lists, maps, curves, a settings object not yet made) an empty table.
template <class V>
void Field(QorDefPacker& p, std::string_view name, const V& v) {
    // Three pairs are promised, so every branch below must call kind once and then write exactly
    // one value. A bool gives name, kind bool and the flag.
    p.Table(3);
    p.Str("name");
    p.Str(name);
    auto kind = [&](const char* k) {
        p.Str("kind");
        p.Str(k);
        p.Str("value");
    };
    // Tested before the integral branch, since bool is an integral type too and would otherwise go
    // out as int.
    if constexpr (std::is_same_v<V, bool>) {
        kind("bool");
        p.Bool(v);
    } else if constexpr (std::is_same_v<V, fix>) {
        kind("fix");
        p.Fix(v);
    } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
        kind("int");
        p.Int(static_cast<std::int64_t>(v));
    } else if constexpr (std::is_same_v<V, QorString>) {
        kind("string");
        Text(p, v);
    } else if constexpr (std::is_same_v<V, std::string>) {
        kind("string");
        p.Str(v);
    } else if constexpr (std::is_same_v<V, FVector2>) {
        kind("vector2");
        QorPackValue(p, v);
    } else if constexpr (std::is_same_v<V, FVector3>) {
        kind("vector3");
        QorPackValue(p, v);
    } else if constexpr (std::is_same_v<V, FQuaternion>) {
        kind("quaternion");
        QorPackValue(p, v);
    } else if constexpr (std::is_same_v<V, FColor>) {
        kind("color");
        QorPackValue(p, v);
    } else if constexpr (QorDescribed<V>) {
        kind("table");
        // The value is packed as a numbered table of its own, to whatever depth the blocks nest.
        Fields(p, v);
    } else if constexpr (IsContainer<V>::value) {
        // Has to come before the shared pointer branch, which would label a shared vector a
        // dictionary.
        kind(IsContainer<V>::kind);
        p.Nil();
    } else if constexpr (IsShared<V>::value) {
        if constexpr (QorDescribed<typename V::element_type>) {
            if (v) {
                kind("table");
                Fields(p, *v);
                return;
            }
        }
        kind("dictionary");
        p.Nil();
    } else if constexpr (requires { v.recordIndex; }) {
        kind("table");
        // Writes by hand the numbered form that Fields gives a described block: pageName as 1,
        // recordIndex as 2.
        p.Table(2);
        p.Int(1);
        Field(p, "pageName", v.pageName);
        p.Int(2);
        Field(p, "recordIndex", v.recordIndex);
    } else if constexpr (QorGuidRef<V> && !requires { v.pageName; }) {
        kind("string");
        Text(p, v.assetGUID);
    } else {
        kind("dictionary");
        p.Nil();
    }
}

template <class T>
void Comp(QorDefPacker& p, const T& comp) {
    p.Table(2);
    p.Str("name");
    p.Str(QorReflect<T>::schemaName);
    p.Str("fields");
    Fields(p, comp);
}

// Packs the entry when it holds one of the catalogue's types; false when it holds none.
template <class... Ts>
bool PackEntry(QorDefPacker* p, const QorCompInfo& info, QorTypeList<Ts...>*) {
    const auto one = [&]<class T>(const T* comp) {
        // With a null packer this only tests the type and writes nothing.
        if (comp != nullptr && p != nullptr) Comp<T>(*p, *comp);
        return comp != nullptr;
    };
    // The fold stops at the first type that matches, so an entry is packed at most once.
    return (one(info.comp<Ts>()) || ...);
}

template <class... Ts>
void AddDefaults(QorScriptCompDefinitionFile& file, QorTypeList<Ts...>*) {
    const auto add = [&]<class T>(T comp) {
        // Runs before the object is stored, so the packed values are the Reset defaults laid over
        // a value-initialised object.
        QorReset(comp);
        file.compInfos.emplace_back(std::move(comp));
    };
    (add(Ts{}), ...);
}

}  // namespace

engine::Handle<QorScriptCompDefinitionFile> QorMakeScriptCompDefinitionFile() {
    auto file = engine::Handle<QorScriptCompDefinitionFile>::Make("QorScriptCompDefinition");
    // The null pointer only carries the type list for deduction and is never dereferenced.
    AddDefaults(*file, static_cast<GameScriptCompTypes*>(nullptr));
    return file;
}

std::vector<std::uint8_t> QorScriptCompDefinitionContent(const QorScriptCompDefinitionFile& file) {
    auto* catalogue = static_cast<GameScriptCompTypes*>(nullptr);
    // Checked whole first, so a bad entry leaves no half-written content.
    for (std::size_t i = 0; i < file.compInfos.size(); ++i) {
        if (!PackEntry(nullptr, file.compInfos[i], catalogue)) {
            // Adds one so the message uses the same numbering as the packed table: index 0 is
            // entry 1.
            throw InvalidOperationError("Script component definition entry " + std::to_string(i + 1) +
                                        " holds no script component");
        }
    }
    QorDefPacker p;
    p.Table(file.compInfos.size());
    std::int64_t i = 0;
    for (const QorCompInfo& info : file.compInfos) {
        p.Int(++i);
        PackEntry(&p, info, catalogue);
    }
    return p.out.Take();
}

std::vector<std::uint8_t> QorScriptCompDefinitionContent() {
    // Builds a new definition file on every call; nothing is cached.
    return QorScriptCompDefinitionContent(*QorMakeScriptCompDefinitionFile());
}

}  // namespace qor
