#pragma once
// Archetypes: entity templates authored as definition data, whose fields are
// component values. Each archetype class lists its fields in a table (base class
// first, then each derived class, each in declaration order); TryGetComp,
// WriteComp and the sync helper walk that table and match component types exactly.
//
// The definition base types the archetypes derive from are declared here too; the
// definitions layer builds on them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/defs/def_base.h"
#include "foundation/errors/errors.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/core/game_object.h"

namespace qor {

// Declaration on definition classes (both set by name).
struct QorConfAttribute {
    std::string_view category;
    std::string_view description;
};
// Offers an archetype class to authors; the built-ins carry category "Qor".
struct QorCustomArchetypeAttribute : QorConfAttribute {};

class QorArchetype;

namespace detail {
// One address per type, used only to compare types for equality.
template <class T>
struct ArchetypeTypeKey {
    static constexpr char id = 0;
};
}  // namespace detail

// One field of an archetype class.
struct QorArchetypeField {
    std::string_view name;
    const void* typeKey;
    bool isPublic;
    // The field inside an archetype of the declaring class (or a class derived from it).
    void* (*address)(QorArchetype& archetype);
    // Adds the engine components the field's type depends on to `go` (hidden in the
    // inspector, except the transform) and answers whether the type declares any.
    bool (*addUnityComps)(engine::GameObject& go);
    // Copies the field, calls the type's Sync(go) on the copy and writes it back;
    // null when the type has no Sync.
    void (*sync)(QorArchetype& archetype, engine::GameObject& go);

    template <class T>
    bool Is() const {
        return typeKey == &detail::ArchetypeTypeKey<T>::id;
    }
};

using QorArchetypeFieldTable = std::vector<QorArchetypeField>;

namespace detail {
template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
    using Class = C;
    using Type = T;
};

template <class T>
concept HasUnityComps = requires {
    typename T::DependOnUnityComp;
};
template <class T>
concept HasSync = requires(T& t, engine::GameObject& go) {
    t.Sync(go);
};

template <class C>
void AddUnityComp(engine::GameObject& go) {
    // Every object has its transform, which stays visible.
    if constexpr (!std::is_same_v<C, engine::Transform>) go.GetOrAddComponent<C>()->hiddenInInspector = true;
}
template <class L>
struct UnityCompList;
template <template <class...> class L, class... Ts>
struct UnityCompList<L<Ts...>> {
    static void Add(engine::GameObject& go) { (AddUnityComp<Ts>(go), ...); }
};
}  // namespace detail

// The table entry of a member: QorArchetypeFieldOf<&MyArchetype::camera>("camera").
template <auto Member>
QorArchetypeField QorArchetypeFieldOf(std::string_view name, bool isPublic = true) {
    using Class = typename detail::MemberOf<decltype(Member)>::Class;
    using T = typename detail::MemberOf<decltype(Member)>::Type;
    QorArchetypeField f{name, &detail::ArchetypeTypeKey<T>::id, isPublic, nullptr, nullptr, nullptr};
    f.address = [](QorArchetype& a) -> void* { return &(static_cast<Class&>(a).*Member); };
    f.addUnityComps = [](engine::GameObject& go) {
        if constexpr (detail::HasUnityComps<T>) {
            detail::UnityCompList<typename T::DependOnUnityComp>::Add(go);
            return true;
        } else {
            (void)go;
            return false;
        }
    };
    if constexpr (detail::HasSync<T>) {
        f.sync = [](QorArchetype& a, engine::GameObject& go) {
            // Entries outlive a change of the file's archetype: a field of another
            // class is refused, never read or written through the wrong layout.
            auto* owner = dynamic_cast<Class*>(&a);
            if (owner == nullptr) {
                throw InvalidOperationError("The archetype is not of the class its sync entries were made for.");
            }
            T copy = owner->*Member;
            copy.Sync(go);
            owner->*Member = copy;
        };
    }
    return f;
}

// A base class's table followed by the fields a derived class declares.
inline QorArchetypeFieldTable QorArchetypeFields(const QorArchetypeFieldTable& base, QorArchetypeFieldTable own) {
    QorArchetypeFieldTable all = base;
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

class QorArchetype;

// The table of an archetype class from its declaration (QOR_DEF): the base
// classes' fields first, then its own, each in declaration order. Usable where
// the declaration is visible; built once per class.
template <class T>
const QorArchetypeFieldTable& QorDeclaredArchetypeFields() {
    static const QorArchetypeFieldTable table = [] {
        QorArchetypeFieldTable all;
        using Base = QorBaseOf<T>;
        if constexpr (!std::is_same_v<Base, QorArchetype> && std::is_base_of_v<QorArchetype, Base>)
            all = QorDeclaredArchetypeFields<Base>();
        constexpr auto& fields = QorReflect<T>::fields;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (all.push_back(QorArchetypeFieldOf<::qor::QorGetField<I>(fields).member>(
                 ::qor::QorGetField<I>(fields).name, ::qor::QorGetField<I>(fields).access == QorFieldAccess::Public)),
             ...);
        }
        (std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(fields)>>>{});
        return all;
    }();
    return table;
}

class QorArchetype : public QorConf {
public:
    // Archetypes check nothing of their own unless a derived class does.
    void Check() override {}

    // Every field, base class first; built once per class.
    virtual const QorArchetypeFieldTable& fields() const = 0;

    // Copies the first public field of exactly type TComp; false with the all-zero
    // value when there is none.
    template <class TComp>
    bool TryGetComp(TComp& value) const {
        if (const TComp* f = Find<TComp>()) {
            value = *f;
            return true;
        }
        value = TComp{};
        return false;
    }
    // Stores into the first public field of exactly type TComp; nothing without one.
    template <class TComp>
    void WriteComp(const TComp& value) {
        if (TComp* f = const_cast<TComp*>(Find<TComp>())) *f = value;
    }

private:
    template <class TComp>
    const TComp* Find() const {
        auto& self = const_cast<QorArchetype&>(*this);
        for (const QorArchetypeField& f : fields()) {
            if (f.isPublic && f.Is<TComp>()) return static_cast<const TComp*>(f.address(self));
        }
        return nullptr;
    }
};

// The base of an archetype class Derived below Base: fields() gives
// Derived::FieldTable(), which by default is the table of Derived's declaration
// (QOR_DEF, to be visible wherever Derived is used). A class whose declaration
// sits elsewhere declares its own FieldTable.
template <class Derived, class Base = QorArchetype>
class QorDescribedArchetype : public Base {
public:
    static const QorArchetypeFieldTable& FieldTable() { return QorDeclaredArchetypeFields<Derived>(); }
    const QorArchetypeFieldTable& fields() const override { return Derived::FieldTable(); }
};

// A definition file holding one archetype.
class QorArchetypeFile : public QorConfFile {
public:
    using QorConfFile::QorConfFile;
    std::shared_ptr<QorArchetype> archetype;
    // Authoring data; the program does not read it.
    engine::Handle<QorArchetypeFile> prototype;
    QorConfType confType() const override { return QorConfType::Archetype; }
};

// A reference to an archetype by the asset id of its definition. A soft reference
// is not preloaded with the referring definition; in the program both behave alike.
// The target type may be only declared: the reference holds its GUID and never
// needs the type itself.
template <class T, bool Soft>
struct QorArchetypeRefBase {
    static constexpr std::string_view NullValue = "Null";

    // Absent in a record that was never set.
    std::optional<std::string> assetGUID;

    // Neither absent, empty nor "Null" (compared exactly).
    bool isValid() const { return assetGUID.has_value() && !assetGUID->empty() && *assetGUID != NullValue; }
    bool isNull() const { return !isValid(); }
    void Reset() { assetGUID = std::string(); }
    bool Equals(const QorArchetypeRefBase& other) const { return assetGUID == other.assetGUID; }
    friend bool operator==(const QorArchetypeRefBase& a, const QorArchetypeRefBase& b) { return a.Equals(b); }
};

template <class T>
using QorArchetypeRef = QorArchetypeRefBase<T, false>;
template <class T>
using QorArchetypeSoftRef = QorArchetypeRefBase<T, true>;

}  // namespace qor

QOR_DEF(qor::QorArchetype, "QorArchetype", qor::QorConf);
