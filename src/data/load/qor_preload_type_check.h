#pragma once
// The authoring check of QorScriptPreloader: whether a definition type may be
// preloaded. A soft reference never stops a preload; a chunk or record type must
// carry the preload mark; engine objects cannot be preloaded; a template's
// arguments and a described type's public fields must pass in turn. Plain values
// (text, numbers, enumerations, the fixed-point math) need no check. Warnings go
// to the engine's warning log. Nothing at run time calls it.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "ecs/archetype.h"
#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/math/fbounds.h"
#include "foundation/math/fcolor.h"
#include "foundation/math/fix.h"
#include "foundation/math/fix_animation_curve.h"
#include "foundation/math/fmatrix.h"
#include "foundation/math/fmatrix3x2.h"
#include "foundation/math/fquaternion.h"
#include "foundation/math/frect.h"
#include "foundation/math/fvector2.h"
#include "foundation/math/fvector3.h"
#include "foundation/util/helpers.h"
#include "platform/engine/core/object.h"

namespace qor {

namespace preload_check {

template <class T>
struct SoftRef : std::false_type {};
template <class K>
struct SoftRef<QorAssetSoftRef<K>> : std::true_type {};
template <class T>
struct SoftRef<QorChunkRefBase<T, true>> : std::true_type {};
template <class T>
struct SoftRef<QorArchetypeRefBase<T, true>> : std::true_type {};
template <class T>
struct SoftRef<QorSingletonRecordRefBase<T, true>> : std::true_type {};
template <class T>
struct SoftRef<QorInstancedRecordPageRefBase<T, true>> : std::true_type {};

// The standard library's values and the fixed-point math.
template <class T>
inline constexpr bool kPlain =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, QorString> ||
    std::is_same_v<T, fix> || std::is_same_v<T, FVector2> || std::is_same_v<T, FVector3> ||
    std::is_same_v<T, FQuaternion> || std::is_same_v<T, FColor> || std::is_same_v<T, FRect> ||
    std::is_same_v<T, FMatrix> || std::is_same_v<T, FMatrix3x2> || std::is_same_v<T, FBoundingBox> ||
    std::is_same_v<T, FBoundingSphere> || std::is_same_v<T, FixAnimationCurve>;

// The arguments of a constructed template type, for the containers definitions use.
template <class T>
struct Arguments {
    static constexpr bool kGeneric = false;
    using type = std::tuple<>;
};
template <template <class...> class G, class... A>
struct Arguments<G<A...>> {
    static constexpr bool kGeneric = true;
    using type = std::tuple<A...>;
};
template <class... A>
struct ArgumentsOf {
    static constexpr bool kGeneric = true;
    using type = std::tuple<A...>;
};
// Containers by their element types; hard references by the definition they name.
template <class T, std::size_t N>
struct Arguments<std::array<T, N>> : ArgumentsOf<T> {};
template <class T, class Alloc>
struct Arguments<std::vector<T, Alloc>> : ArgumentsOf<T> {};
template <class K, class V, class Less, class Alloc>
struct Arguments<std::map<K, V, Less, Alloc>> : ArgumentsOf<K, V> {};
template <class T>
struct Arguments<QorChunkRefBase<T, false>> : ArgumentsOf<T> {};
template <class T>
struct Arguments<QorArchetypeRefBase<T, false>> : ArgumentsOf<T> {};
template <class T>
struct Arguments<QorSingletonRecordRefBase<T, false>> : ArgumentsOf<T> {};
template <class T>
struct Arguments<QorInstancedRecordPageRefBase<T, false>> : ArgumentsOf<T> {};

template <class T>
struct EngineObject : std::bool_constant<std::is_base_of_v<engine::Object, T>> {};
template <class T>
struct EngineObject<engine::Handle<T>> : std::true_type {};

}  // namespace preload_check

class QorPreloadTypeCheck {
public:
    template <class T>
    static bool IsSoftRefType() {
        return preload_check::SoftRef<T>::value;
    }

    template <class T>
    static bool IsTypeValid() {
        if (IsSoftRefType<T>()) return true;
        bool ok = IsPreloadConfType<T>();
        if (ok) Checked().push_back(typeid(T));
        if constexpr (QorDescribed<T>) {
            // A type whose fields lead back to it counts as valid while it is checked.
            InProgress().push_back(typeid(T));
            QorForEachFieldDesc<T>([&](const auto& field) {
                using F = typename std::remove_cvref_t<decltype(field)>::Value;
                if (!ok || field.access != QorFieldAccess::Public || preload_check::kPlain<F> || Known(typeid(F)))
                    return;
                ok = IsTypeValid<F>();
            });
            InProgress().pop_back();
        }
        return ok;
    }

    template <class T>
    static bool IsPreloadConfType() {
        if constexpr (preload_check::kPlain<T>) {
            return true;
        } else if constexpr (std::is_base_of_v<QorChunk, T> || std::is_base_of_v<QorRecord, T>) {
            bool marked = false;
            if constexpr (QorDescribed<T>) marked = QorEffectiveMarks<T>().preload;
            if (!marked) {
                Warn(QorTypeName<T>() + " ------- Not have attribute");
                return false;
            }
        } else if constexpr (preload_check::EngineObject<T>::value) {
            Warn(QorTypeName<T>() + " ------- Engine object");
            return false;
        } else if constexpr (preload_check::Arguments<T>::kGeneric) {
            return ArgumentsValid<T>(typename preload_check::Arguments<T>::type{});
        }
        return true;
    }

    // Forgets the types found valid.
    static void ClearCache() { Checked().clear(); }
    // The types found valid, in the order found.
    static const std::vector<std::type_index>& checkingTypes() { return Checked(); }

private:
    template <class T, class... A>
    static bool ArgumentsValid(std::tuple<A...>) {
        bool ok = true;
        ((ok = ok && ArgumentValid<T, A>()), ...);
        return ok;
    }
    template <class T, class A>
    static bool ArgumentValid() {
        if (Known(typeid(A)) || IsTypeValid<A>()) return true;
        Warn(QorTypeName<T>() + " ------- " + QorTypeName<A>());
        return false;
    }

    static bool Known(std::type_index type);
    static void Warn(const std::string& message);
    static std::vector<std::type_index>& Checked();
    static std::vector<std::type_index>& InProgress();
};

}  // namespace qor
