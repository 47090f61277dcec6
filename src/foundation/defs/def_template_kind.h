#pragma once
// Object template kinds from the field description: a component class with a
// describe line (def_describe.h) is a kind of the engine's object templates
// (object_template.h) under its schema name, read by one reader, so no kind
// lists its fields by hand:
//
//   QOR_DEF(qor::engine::Camera, "Camera", void, QOR_FIELD(orthographic), QOR_FIELD(depth));
//   QorRegisterTemplateKind<qor::engine::Camera>();
//
// Each key of a component's description names a described field (its base
// types' first). A key that names no field, or a value the field cannot hold,
// is an engine warning naming the template, the object and the key, and the
// field keeps its default; the rest of the template is read. What a field of
// type M takes:
//   bool: true or false; integers: a whole number of M's range; float, double:
//   a number of float's range; std::string: a text; enumerations: a member's
//   number, or its name where QOR_DEF_ENUM names them (then only those);
//   Vector2, Vector3, Vector4, Quaternion, Color, Rect: a list of 2, 3 or 4
//   numbers; Handle<A> of an asset class (engine::TemplateAsset): the asset's
//   GUID; Handle<GameObject>, Handle<Transform> or Handle<C> of a component
//   class: a path within the template, and the first C of that object (none,
//   with a warning, when it has no C); std::vector<V>: a list of V (references:
//   a list of paths); std::optional<V>: null or a V; a described struct: an
//   object of its fields, also when the component holds it through a
//   std::shared_ptr (a fresh copy then takes the read); fix: a number; a type
//   with a QorTemplateForm: its stored form.
// Values read as the JSON resources are (def_json_reader.h); the two differ in
// what they report to, and a template's references are paths.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_type_traits.h"
#include "foundation/math/fix.h"
#include "platform/engine/assets/object_template.h"

namespace qor {

// How the reader adds a kind's component: a new one, or the object's own for a
// kind every interface object holds once.
template <class T>
inline constexpr bool kQorTemplateKindUnique = false;

// Fields a kind takes besides its described ones (placement in its owner, say):
// `keys` it reads itself, and `read`, called once the described fields are read.
template <class T>
struct QorTemplateKindExtra {
    std::vector<std::string> keys;
    void (*read)(T& component, const engine::TemplateFields& fields) = nullptr;
};

// A field type a template writes in the form of another: `using Stored = ...;`
// and `static M From(const Stored&)`.
template <class M>
struct QorTemplateForm;

// Fixed-point fields (speeds, durations) are written as numbers.
template <>
struct QorTemplateForm<fix> {
    using Stored = double;
    static fix From(double d) { return fix(d); }
};

namespace detail_template_kind {

using engine::TemplateValue;
using Kind = TemplateValue::Kind;

using detail_defs::IsOptional;
using detail_defs::IsVector;
template <class T>
struct SharedOf {
    static constexpr bool value = false;
};
template <class V>
struct SharedOf<std::shared_ptr<V>> {
    static constexpr bool value = QorDescribed<V>;
    using Element = V;
};
// A value of one of the listed kinds of a base, held alone; a template names
// the kind by "type".
template <class T>
struct PolyOf {
    static constexpr bool value = false;
};
template <class B>
struct PolyOf<std::unique_ptr<B>> {
    static constexpr bool value = QorPolyBase<B>;
    using Element = B;
};
// Read in place: these have no copy to read into.
template <class T>
struct MoveOnly {
    static constexpr bool value = PolyOf<T>::value;
};
template <class V>
struct MoveOnly<std::vector<V>> {
    static constexpr bool value = MoveOnly<V>::value;
};
template <class T>
struct HandleOf {
    static constexpr bool value = false;
};
template <class C>
struct HandleOf<engine::Handle<C>> {
    static constexpr bool value = true;
    using Element = C;
};
template <class C>
concept Asset = requires {
    engine::TemplateAsset<C>::type;
};
// Objects of the template itself, named by path.
template <class C>
concept Placed = std::is_base_of_v<engine::Component, C> || std::is_same_v<C, engine::GameObject>;
template <class M>
concept Reference = HandleOf<M>::value && Placed<typename HandleOf<M>::Element>;
template <class M>
concept ReferenceList = IsVector<M>::value && Reference<typename M::value_type>;

// The engine's value types as lists of floats.
template <class M>
struct Floats {
    static constexpr std::size_t count = 0;
};
#define QOR_TEMPLATE_FLOATS(Type, ...)                                   \
    template <>                                                          \
    struct Floats<engine::Type> {                                        \
        static constexpr float engine::Type::*members[] = {__VA_ARGS__}; \
        static constexpr std::size_t count = std::size(members);         \
    }
QOR_TEMPLATE_FLOATS(Vector2, &engine::Vector2::x, &engine::Vector2::y);
QOR_TEMPLATE_FLOATS(Vector3, &engine::Vector3::x, &engine::Vector3::y, &engine::Vector3::z);
QOR_TEMPLATE_FLOATS(Vector4, &engine::Vector4::x, &engine::Vector4::y, &engine::Vector4::z, &engine::Vector4::w);
QOR_TEMPLATE_FLOATS(Quaternion, &engine::Quaternion::x, &engine::Quaternion::y, &engine::Quaternion::z,
                    &engine::Quaternion::w);
QOR_TEMPLATE_FLOATS(Color, &engine::Color::r, &engine::Color::g, &engine::Color::b, &engine::Color::a);
QOR_TEMPLATE_FLOATS(Rect, &engine::Rect::xMin, &engine::Rect::yMin, &engine::Rect::width, &engine::Rect::height);
#undef QOR_TEMPLATE_FLOATS

// The object at that place, its transform or its first C.
template <class C>
engine::Handle<C> Pick(engine::GameObject* object) {
    if (object == nullptr) return nullptr;
    if constexpr (std::is_same_v<C, engine::GameObject>) {
        return object->handle();
    } else if constexpr (std::is_base_of_v<engine::Transform, C>) {
        return engine::Handle<C>::Of(object->transform());
    } else {
        return object->GetComponent<C>();
    }
}

// Reads one value of a described component; a refusal warns and returns false.
class Reader {
public:
    explicit Reader(const engine::TemplateFields& fields) : fields_(fields) {}

    template <class M>
    bool Read(TemplateValue v, M& out, const std::string& key) {
        if constexpr (requires { typename QorTemplateForm<M>::Stored; }) {
            typename QorTemplateForm<M>::Stored stored{};
            if (!Read(v, stored, key)) return false;
            out = QorTemplateForm<M>::From(stored);
            return true;
        } else if constexpr (std::is_same_v<M, bool>) {
            if (v.kind() != Kind::Boolean) return Refuse(key, "is no boolean");
            out = v.boolean();
            return true;
        } else if constexpr (std::is_same_v<M, std::string>) {
            if (v.kind() != Kind::Text) return Refuse(key, "is no string");
            out = v.text();
            return true;
        } else if constexpr (std::is_floating_point_v<M>) {
            double d = 0;
            if (!v.Number(d)) return Refuse(key, "is no number");
            if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
                return Refuse(key, "is out of range");
            out = static_cast<M>(d);
            return true;
        } else if constexpr (std::is_integral_v<M>) {
            std::int64_t n = 0;
            constexpr auto max = static_cast<std::int64_t>(
                std::min<std::uint64_t>(std::numeric_limits<M>::max(), std::numeric_limits<std::int64_t>::max()));
            if (!v.IntegerIn(std::numeric_limits<M>::min(), max, n))
                return Refuse(key, v.kind() == Kind::Integer ? "is out of range" : "is no integer");
            out = static_cast<M>(n);
            return true;
        } else if constexpr (std::is_enum_v<M>) {
            return ReadEnum(v, out, key);
        } else if constexpr (IsOptional<M>::value) {
            if (v.kind() == Kind::Null) {
                out.reset();
                return true;
            }
            typename M::value_type value{};
            if (!Read(v, value, key)) return false;
            out = std::move(value);
            return true;
        } else if constexpr (Floats<M>::count > 0) {
            constexpr std::size_t n = Floats<M>::count;
            if (v.kind() != Kind::List || v.size() != n)
                return Refuse(key, "is no list of " + std::to_string(n) + " numbers");
            M read = out;
            for (std::size_t i = 0; i < n; ++i) {
                if (!Read(v.at(i), read.*(Floats<M>::members[i]), key)) return false;
            }
            out = read;
            return true;
        } else if constexpr (Reference<M>) {
            using C = typename HandleOf<M>::Element;
            if (v.kind() != Kind::Text) return Refuse(key, "is no path");
            fields_.Objects(
                key, v, [&out](const std::vector<engine::GameObject*>& objects) { out = Pick<C>(objects.front()); });
            return true;
        } else if constexpr (ReferenceList<M>) {
            using C = typename HandleOf<typename M::value_type>::Element;
            if (v.kind() != Kind::List) return Refuse(key, "is no list of paths");
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (v.at(i).kind() != Kind::Text) return Refuse(key, "is no list of paths");
            }
            fields_.Objects(key, v, [&out](const std::vector<engine::GameObject*>& objects) {
                out.clear();
                for (engine::GameObject* o : objects) out.push_back(Pick<C>(o));
            });
            return true;
        } else if constexpr (HandleOf<M>::value) {
            using A = typename HandleOf<M>::Element;
            static_assert(Asset<A>, "a template names no object of this class");
            if (v.kind() != Kind::Text) return Refuse(key, "is no asset GUID");
            out = fields_.AssetOf(key, v.text(), engine::TemplateAsset<A>::type).template As<A>();
            return true;
        } else if constexpr (IsVector<M>::value) {
            if (v.kind() != Kind::List) return Refuse(key, "is no list");
            M list;
            list.reserve(v.size());
            // Read in place: a reference inside an element binds to where it stays.
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (!Read(v.at(i), list.emplace_back(), key + "[" + std::to_string(i) + "]")) return false;
            }
            out = std::move(list);
            return true;
        } else if constexpr (PolyOf<M>::value) {
            return ReadPoly(v, out, key);
        } else if constexpr (SharedOf<M>::value) {
            // Copies share nothing with the default they started from.
            using V = typename SharedOf<M>::Element;
            auto read = out ? std::make_shared<V>(*out) : std::make_shared<V>();
            if (!Read(v, *read, key)) return false;
            out = std::move(read);
            return true;
        } else if constexpr (QorDescribed<M>) {
            if (v.kind() != Kind::Object) return Refuse(key, "is no object");
            v.ForEachMember([&](const std::string& k, TemplateValue value) { Member(out, k, value, key + "." + k); });
            return true;
        } else {
            static_assert(sizeof(M) == 0, "no template form for this field type");
        }
    }

    // One key of a described object: its field, or a warning that there is none.
    template <class T>
    void Member(T& object, const std::string& key, TemplateValue value, const std::string& path) {
        bool known = false;
        QorForEachField<T>(object, [&](const auto& f, auto& member) {
            if (known || f.name != key) return;
            known = true;
            using M = std::remove_cvref_t<decltype(member)>;
            if constexpr (Reference<M> || ReferenceList<M> || QorDescribed<M> || MoveOnly<M>::value) {
                // In place: references are bound to the member once the template is built.
                Read(value, member, path);
            } else {
                M read = member;
                if (Read(value, read, path)) member = std::move(read);
            }
        });
        if (!known) fields_.Warn(path, "names no field of " + std::string(QorReflect<T>::schemaName));
    }

private:
    // An object whose "type" names a listed kind of B (the rest its fields), or null.
    template <class B>
    bool ReadPoly(TemplateValue v, std::unique_ptr<B>& out, const std::string& key) {
        if (v.kind() == Kind::Null) {
            out.reset();
            return true;
        }
        if (v.kind() != Kind::Object) return Refuse(key, "is no object");
        const std::string* type = nullptr;
        v.ForEachMember([&](const std::string& k, TemplateValue value) {
            if (k == "type" && value.kind() == Kind::Text) type = &value.text();
        });
        if (type == nullptr) return Refuse(key, "names no \"type\"");
        std::unique_ptr<B> made;
        auto one = [&]<class D>(D*) {
            if constexpr (!std::is_abstract_v<D>) {
                if (made || QorReflect<D>::schemaName != *type) return;
                auto kind = std::make_unique<D>();
                v.ForEachMember([&](const std::string& k, TemplateValue value) {
                    if (k != "type") Member(*kind, k, value, key + "." + k);
                });
                made = std::move(kind);
            }
        };
        one(static_cast<B*>(nullptr));
        std::apply([&](auto*... ds) { (one(ds), ...); }, typename QorPolyTypes<B>::Types{});
        if (!made)
            return Refuse(key, "names no kind of " + std::string(QorReflect<B>::schemaName) + " \"" + *type + "\"");
        out = std::move(made);
        return true;
    }

    template <class E>
    bool ReadEnum(TemplateValue v, E& out, const std::string& key) {
        using U = std::underlying_type_t<E>;
        if constexpr (QorDescribedEnum<E>) {
            std::int64_t n = 0;
            const bool number =
                v.IntegerIn(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), n);
            for (const auto& e : QorEnumDesc<E>::values) {
                if ((number && static_cast<std::int64_t>(e.value) == n) ||
                    (v.kind() == Kind::Text && v.text() == e.name)) {
                    out = e.value;
                    return true;
                }
            }
            std::string names;
            for (const auto& e : QorEnumDesc<E>::values) names += (names.empty() ? "" : ", ") + std::string(e.name);
            return Refuse(key, "is none of " + names);
        } else {
            U n{};
            if (!Read(v, n, key)) return false;
            out = static_cast<E>(n);
            return true;
        }
    }

    bool Refuse(const std::string& key, const std::string& what) {
        fields_.Warn(key, what);
        return false;
    }

    const engine::TemplateFields& fields_;
};

}  // namespace detail_template_kind

// The reader of T's kind: adds the component and reads every key into its field.
template <QorDescribed T>
engine::ObjectTemplates::ComponentReader QorTemplateReader(QorTemplateKindExtra<T> extra = {}) {
    return [extra = std::move(extra)](engine::GameObject& object, const engine::TemplateFields& fields) {
        T& component = kQorTemplateKindUnique<T> ? *object.GetOrAddComponent<T>() : *object.AddComponent<T>();
        detail_template_kind::Reader reader(fields);
        fields.ForEachKey([&](const std::string& key, engine::TemplateValue value) {
            for (const std::string& own : extra.keys) {
                if (own == key) return;
            }
            reader.Member(component, key, value, key);
        });
        if (extra.read != nullptr) extra.read(component, fields);
    };
}

// Registers T's kind under its schema name.
template <QorDescribed T>
void QorRegisterTemplateKind(QorTemplateKindExtra<T> extra = {}) {
    engine::ObjectTemplates::RegisterComponent(std::string(QorReflect<T>::schemaName),
                                               QorTemplateReader<T>(std::move(extra)));
}

template <QorDescribed T>
void QorUnregisterTemplateKind() {
    engine::ObjectTemplates::UnregisterComponent(QorReflect<T>::schemaName);
}

// Every kind of a table, registered and unregistered together.
template <QorDescribed... T>
struct QorTemplateKinds {
    static void Register() { (QorRegisterTemplateKind<T>(), ...); }
    static void Unregister() { (QorUnregisterTemplateKind<T>(), ...); }
};

}  // namespace qor
