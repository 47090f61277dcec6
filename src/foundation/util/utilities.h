#pragma once
// The reset of an object graph to its defaults, and engine transform and
// component helpers.
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "foundation/util/utilities_reflection.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/transform.h"

namespace qor {

namespace utility_detail {
template <typename T>
struct IsPointerLike : std::false_type {};
template <typename T>
struct IsPointerLike<T*> : std::true_type {};
template <typename T>
struct IsPointerLike<std::shared_ptr<T>> : std::true_type {};
template <typename T, typename D>
struct IsPointerLike<std::unique_ptr<T, D>> : std::true_type {};
}  // namespace utility_detail

class QorUtility {
public:
    // Resets, in place, every registered non-scalar field (base-most class first,
    // declaration order), then resets the object itself: its own Reset when it has
    // one, else the Reset marks of its description, so members are reset before
    // their owner. Scalars, texts and enumerations are
    // left as they are; elements of arrays and lists are not visited. An object
    // reached again through a pointer while its reset is running is skipped, so
    // a cycle cannot recurse without end.
    template <typename T>
    static void ResetObject(T& obj) {
        std::vector<const void*> active;
        ResetImpl(obj, active);
    }

    // Local position (0, 0, 0), rotation identity and scale (1, 1, 1), in that order.
    static void ResetTransform(engine::Transform& transform) {
        transform.SetLocalPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
        transform.SetLocalRotation(engine::Quaternion{0.0f, 0.0f, 0.0f, 1.0f});
        transform.SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    }

    // The object's component of type T, added when the engine reports none (a
    // destroyed component counts as none).
    template <typename T>
    static engine::Handle<T> GetOrAddComponent(engine::GameObject& object) {
        return object.GetOrAddComponent<T>();
    }
    template <typename T>
    static engine::Handle<T> GetOrAddComponent(engine::Component& component) {
        return component.gameObject().GetOrAddComponent<T>();
    }

    // Calls reset(*pointer) when the pointer is set and its target's reset is not
    // already running (so a cycle cannot recurse without end).
    template <typename P, typename Fn>
    static void ResetPointee(P& pointer, std::vector<const void*>& active, Fn&& reset) {
        if (!pointer) return;
        const void* target = static_cast<const void*>(&*pointer);
        for (const void* a : active) {
            if (a == target) return;
        }
        active.push_back(target);
        reset(*pointer);
        active.pop_back();
    }

private:
    template <typename T>
    static void ResetImpl(T& obj, std::vector<const void*>& active) {
        if constexpr (QorReflected<T>) {
            QorVisitFieldsBaseFirst<T>(obj, [&](const QorFieldInfo&, auto& field) { ResetField(field, active); });
        }
        if constexpr (requires { obj.Reset(); }) {
            obj.Reset();
        } else if constexpr (QorReflected<T>) {
            ResetMarks<T>(obj);
        }
    }

    // What each described field's Reset mark gives it, base-most class first.
    template <typename T, typename Obj>
    static void ResetMarks(Obj& obj) {
        if constexpr (QorReflected<QorBaseOf<T>>) ResetMarks<QorBaseOf<T>>(obj);
        ::qor::QorApplyFields([&](const auto&... f) { (AssignReset(f, obj.*(f.member)), ...); }, QorReflect<T>::fields);
    }
    template <typename F, typename V>
    static void AssignReset(const F& field, V& value) {
        if constexpr (requires { field.reset.Assign(value); }) field.reset.Assign(value);
    }

    template <typename F>
    static void ResetField(F& field, std::vector<const void*>& active) {
        using V = std::remove_cv_t<F>;
        if constexpr (std::is_arithmetic_v<V> || std::is_enum_v<V> || std::is_same_v<V, std::string>) {
            return;
        } else if constexpr (utility_detail::IsPointerLike<V>::value) {
            ResetPointee(field, active, [&](auto& target) { ResetImpl(target, active); });
        } else {
            ResetImpl(field, active);
        }
    }
};

}  // namespace qor
