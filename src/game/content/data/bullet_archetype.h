#pragma once
// The bullet template of the content definitions. Its body, the rigidbody, the
// collider and the sound object are components of layers above this one, so the
// template takes their types; the game's presentation layer makes the one
// `BulletArchetype` class from it, which the content definitions name.
#include <string_view>
#include <tuple>

#include "ecs/archetype.h"
#include "ecs/base_components.h"
#include "foundation/defs/def_describe.h"

namespace qor {

template <class TRigidbody, class TCollider, class TBullet, class TAudioObj>
class BulletArchetypeT : public QorDescribedArchetype<BulletArchetypeT<TRigidbody, TCollider, TBullet, TAudioObj>> {
public:
    QorTransformComp transform{};
    TRigidbody rigidbody{};
    TCollider collider{};
    QorVisualEffectComp visualEffect{};
    TBullet bullet{};
    TAudioObj audioObj{};
};

}  // namespace qor

// The description of every instance: the same fields, whatever the component types.
template <class TRigidbody, class TCollider, class TBullet, class TAudioObj>
struct qor::QorReflect<qor::BulletArchetypeT<TRigidbody, TCollider, TBullet, TAudioObj>> {
    using Self = qor::BulletArchetypeT<TRigidbody, TCollider, TBullet, TAudioObj>;
    using Base = qor::QorArchetype;
    static constexpr std::string_view name = "qor::BulletArchetypeT";
    static constexpr std::string_view schemaName = "BulletArchetypeT";
    static constexpr ::qor::QorTypeMarks typeMarks{};
    static constexpr auto fields = ::qor::QorFieldPack(QOR_FIELD(transform), QOR_FIELD(rigidbody), QOR_FIELD(collider),
                                                       QOR_FIELD(visualEffect), QOR_FIELD(bullet), QOR_FIELD(audioObj));
};
