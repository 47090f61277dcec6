/*
 * Defines ready-made archetypes, each a transform plus the components of one kind of object. A
 * class holds the values, and its QOR_DEF line at the end supplies the field table that fields()
 * returns and that lookups and the sync helper walk. A new member therefore has to be added in
 * both places, or TryGetComp and the sync pass will not see it.
 */
#pragma once
// The built-in archetypes (category "Qor"). Those with components of the sound
// service or the skeletal animation are templates over those component types, so
// this layer need not know them: the aliases below name them and are usable
// wherever those types are complete (services/media/qor_media_archetypes.h,
// animation/qor_skeleton_archetypes.h). Each template's line serves its alias.
#include "ecs/archetype.h"
#include "ecs/base_components.h"

namespace qor {

// The inner braces fill the QorConfAttribute base: category "Qor" and an empty description.
inline constexpr QorCustomArchetypeAttribute kQorBuiltinArchetype{{"Qor", {}}};

// The class passes itself to its base so that fields() can find its own table. The player
// component names no engine components, so the sync helper runs Sync for the transform only.
class QorAnimationPlayerArchetype : public QorDescribedArchetype<QorAnimationPlayerArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kQorBuiltinArchetype;
    QorTransformComp transform{};
    QorAnimationPlayerComp player{};
};

class QorRenderMeshArchetype : public QorDescribedArchetype<QorRenderMeshArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kQorBuiltinArchetype;
    QorTransformComp transform{};
    // The empty braces zero the plain members, which have no initialisers of their own; they do
    // not apply the Reset defaults. Here visible starts false, while Reset makes it true.
    QorRenderMeshComp renderMesh{};
};

template <class TAudioListener>
class QorCameraArchetypeT : public QorDescribedArchetype<QorCameraArchetypeT<TAudioListener>> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kQorBuiltinArchetype;
    QorTransformComp transform{};
    QorCameraComp camera{};
    // Held by value, so the listener type must be complete where the template is instantiated.
    TAudioListener audioListener{};
};

template <class TSkeleton, class TGraph>
class QorGraphArchetypeT : public QorDescribedArchetype<QorGraphArchetypeT<TSkeleton, TGraph>> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kQorBuiltinArchetype;
    QorTransformComp transform{};
    TSkeleton skeleton{};
    TGraph graph{};
};

template <class TSkeleton, class TPlayer>
class QorPlayerArchetypeT : public QorDescribedArchetype<QorPlayerArchetypeT<TSkeleton, TPlayer>> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kQorBuiltinArchetype;
    QorTransformComp transform{};
    TSkeleton skeleton{};
    TPlayer player{};
};

template <class TAudioObj>
class QorUnityAnimatorArchetypeT : public QorDescribedArchetype<QorUnityAnimatorArchetypeT<TAudioObj>> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kQorBuiltinArchetype;
    QorTransformComp transform{};
    QorUnityAnimatorComp animator{};
    // With QorAudioObjComp this member carries no data; its presence among the fields is what
    // marks the object as one that plays sound.
    TAudioObj audioObject{};
};

template <class TAudioObj>
class QorVisualEffectArchetypeT : public QorDescribedArchetype<QorVisualEffectArchetypeT<TAudioObj>> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kQorBuiltinArchetype;
    QorTransformComp transform{};
    QorVisualEffectComp visualEffect{};
    TAudioObj audioObject{};
};

using QorCameraArchetype = QorCameraArchetypeT<QorAudioListenerComp>;
using QorGraphArchetype = QorGraphArchetypeT<QorSkeletonComp, QorGraphComp>;
using QorPlayerArchetype = QorPlayerArchetypeT<QorSkeletonComp, QorPlayerComp>;
using QorUnityAnimatorArchetype = QorUnityAnimatorArchetypeT<QorAudioObjComp>;
using QorVisualEffectArchetype = QorVisualEffectArchetypeT<QorAudioObjComp>;

}  // namespace qor

// The order here is the table order, transform at 0 and player at 1, and so also the order of
// syncing. Lookup returns the first field of exactly the requested type, so a second field of the
// same type would not be reached.
QOR_DEF(qor::QorAnimationPlayerArchetype, "QorAnimationPlayerArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(player));
QOR_DEF(qor::QorRenderMeshArchetype, "QorRenderMeshArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(renderMesh));
// One line describes every instantiation, under the name of the alias without the "T".
QOR_DEF_TEMPLATE(qor::QorCameraArchetypeT, "QorCameraArchetype", qor::QorArchetype, QOR_FIELD(transform),
                 QOR_FIELD(camera), QOR_FIELD(audioListener));
QOR_DEF_TEMPLATE(qor::QorUnityAnimatorArchetypeT, "QorUnityAnimatorArchetype", qor::QorArchetype, QOR_FIELD(transform),
                 QOR_FIELD(animator), QOR_FIELD(audioObject));
QOR_DEF_TEMPLATE(qor::QorVisualEffectArchetypeT, "QorVisualEffectArchetype", qor::QorArchetype, QOR_FIELD(transform),
                 QOR_FIELD(visualEffect), QOR_FIELD(audioObject));
QOR_DEF_TEMPLATE(qor::QorGraphArchetypeT, "QorGraphArchetype", qor::QorArchetype, QOR_FIELD(transform),
                 QOR_FIELD(skeleton), QOR_FIELD(graph));
QOR_DEF_TEMPLATE(qor::QorPlayerArchetypeT, "QorPlayerArchetype", qor::QorArchetype, QOR_FIELD(transform),
                 QOR_FIELD(skeleton), QOR_FIELD(player));
