#pragma once
// QorSystemTable: the build's list of system classes in its fixed order. The system
// manager discovers the running game's systems by walking it; nothing is found by
// run-time type inspection. The build's table is a service that the composition root
// installs; each layer lists its systems in a function that adds them to the table,
// and the composition root calls those functions in layer (build) order:
//
//   void AddPhysicsSystems(QorSystemTable& table) {
//       table.Add<QorPhysicsSimulateSystem>();
//       table.Add<QorColliderDestroySystem>();
//   }
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "ecs/comp_types.h"
#include "ecs/detail/direct_base.h"
#include "ecs/system.h"
#include "ecs/type_name.h"
#include "foundation/util/qor_service.h"

namespace qor {

// The phase lists, in the order the manager fills them.
enum class QorSystemPhase { Start, Stop, Update, LateUpdate, PostUpdate, Render, None };

namespace detail {
// One address per system class: a key for finding the class's instance by equality.
template <class T>
inline constexpr char SystemKeyTag = 0;
}  // namespace detail

using QorSystemKey = const void*;

template <class T>
inline constexpr QorSystemKey QorSystemKeyOf = &detail::SystemKeyTag<T>;

struct QorSystemClass {
    QorSystemKey key = nullptr;
    std::string_view name;  // class name without namespace
    QorSystemPhase phase = QorSystemPhase::None;
    int initializeCompType = -1;  // type index of TComp for a QorCompInitializeSystem<TComp>
    int destroyCompType = -1;     // type index of TComp for a QorCompDestroySystem<TComp>
    bool limitedToGames = false;  // the class carries a QorGameNameAttribute
    std::vector<std::string> gameNames;
    std::unique_ptr<QorSystem> (*create)() = nullptr;

    bool TakenFor(std::string_view gameName) const {
        if (!limitedToGames) return true;
        for (const std::string& n : gameNames) {
            if (n == gameName) return true;
        }
        return false;
    }
};

class QorSystemTable {
public:
    static constexpr const char* kServiceName = "QorSystemTable";
    static constexpr bool kServiceRequired = true;

    template <class T>
    QorSystemTable& Add() {
        static_assert(std::is_base_of_v<QorSystem, T>, "a system derives from QorSystem");
        static_assert(!std::is_abstract_v<T>, "only concrete system classes are listed");
        static_assert(std::is_default_constructible_v<T>, "a system is constructible with no arguments");
        QorSystemClass c;
        c.key = QorSystemKeyOf<T>;
        c.name = detail::TypeName<T>;
        c.phase = PhaseOf<T>();
        if constexpr (requires { typename T::CompType; }) {
            using C = typename T::CompType;
            if constexpr (std::is_base_of_v<QorCompInitializeSystem<C>, T>) {
                if (DerivesDirectly<T, QorCompInitializeSystem<C>>(&T::Initialize)) {
                    c.initializeCompType = QorCompTypeIndex<C>;
                }
            }
            if constexpr (std::is_base_of_v<QorCompDestroySystem<C>, T>) {
                if (DerivesDirectly<T, QorCompDestroySystem<C>>(&T::Destroy)) c.destroyCompType = QorCompTypeIndex<C>;
            }
        }
        if constexpr (requires { T::gameNameAttribute.names; }) {
            c.limitedToGames = true;
            c.gameNames = T::gameNameAttribute.names;
        }
        c.create = [] { return std::unique_ptr<QorSystem>(new T()); };
        classes_.push_back(std::move(c));
        return *this;
    }

    const std::vector<QorSystemClass>& classes() const { return classes_; }

private:
    // A component system derives from its component system base directly; a subclass
    // of one (through a concrete or an intermediate class) is not registered as one.
    // Without the compiler's list of direct bases, a class counts as direct when it
    // declares the component callback itself.
    template <class T, class Base, class R, class Declarer, class... Args>
    static constexpr bool DerivesDirectly([[maybe_unused]] R (Declarer::*callback)(Args...)) {
#if QOR_HAS_DIRECT_BASES
        return detail::IsDirectBaseOf<T, Base>;
#else
        return std::is_same_v<Declarer, T>;
#endif
    }

    template <class T>
    static constexpr QorSystemPhase PhaseOf() {
        constexpr int count = std::is_base_of_v<QorStartSystem, T> + std::is_base_of_v<QorStopSystem, T> +
                              std::is_base_of_v<QorUpdateSystem, T> + std::is_base_of_v<QorLateUpdateSystem, T> +
                              std::is_base_of_v<QorPostUpdateSystem, T> + std::is_base_of_v<QorRenderSystem, T> +
                              std::is_base_of_v<QorCompSystemBase, T>;
        static_assert(count <= 1, "a system belongs to one phase or is one component system");
        if (std::is_base_of_v<QorStartSystem, T>) return QorSystemPhase::Start;
        if (std::is_base_of_v<QorStopSystem, T>) return QorSystemPhase::Stop;
        if (std::is_base_of_v<QorUpdateSystem, T>) return QorSystemPhase::Update;
        if (std::is_base_of_v<QorLateUpdateSystem, T>) return QorSystemPhase::LateUpdate;
        if (std::is_base_of_v<QorPostUpdateSystem, T>) return QorSystemPhase::PostUpdate;
        if (std::is_base_of_v<QorRenderSystem, T>) return QorSystemPhase::Render;
        return QorSystemPhase::None;
    }

    std::vector<QorSystemClass> classes_;
};

}  // namespace qor
