#pragma once
// The built-in archetypes (category "Qor"). Those with components of the sound
// service or the skeletal animation are templates over those component types, so
// this layer need not know them: the aliases below name them and are usable
// wherever those types are complete. Their declarations sit with those types
// (services/media/qor_media_archetypes.h, animation/qor_skeleton_archetypes.h).
#include "ecs/archetype.h"
#include "ecs/base_components.h"

namespace qor {

inline constexpr QorCustomArchetypeAttribute kQorBuiltinArchetype{{"Qor", {}}};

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
    QorRenderMeshComp renderMesh{};
};

template <class TAudioListener>
class QorCameraArchetypeT : public QorDescribedArchetype<QorCameraArchetypeT<TAudioListener>> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kQorBuiltinArchetype;
    QorTransformComp transform{};
    QorCameraComp camera{};
    TAudioListener audioListener{};

    static const QorArchetypeFieldTable& FieldTable() {
        static const QorArchetypeFieldTable table = {
            QorArchetypeFieldOf<&QorCameraArchetypeT::transform>("transform"),
            QorArchetypeFieldOf<&QorCameraArchetypeT::camera>("camera"),
            QorArchetypeFieldOf<&QorCameraArchetypeT::audioListener>("audioListener")};
        return table;
    }
};

template <class TSkeleton, class TGraph>
class QorGraphArchetypeT : public QorDescribedArchetype<QorGraphArchetypeT<TSkeleton, TGraph>> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kQorBuiltinArchetype;
    QorTransformComp transform{};
    TSkeleton skeleton{};
    TGraph graph{};

    static const QorArchetypeFieldTable& FieldTable() {
        static const QorArchetypeFieldTable table = {QorArchetypeFieldOf<&QorGraphArchetypeT::transform>("transform"),
                                                     QorArchetypeFieldOf<&QorGraphArchetypeT::skeleton>("skeleton"),
                                                     QorArchetypeFieldOf<&QorGraphArchetypeT::graph>("graph")};
        return table;
    }
};

template <class TSkeleton, class TPlayer>
class QorPlayerArchetypeT : public QorDescribedArchetype<QorPlayerArchetypeT<TSkeleton, TPlayer>> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kQorBuiltinArchetype;
    QorTransformComp transform{};
    TSkeleton skeleton{};
    TPlayer player{};

    static const QorArchetypeFieldTable& FieldTable() {
        static const QorArchetypeFieldTable table = {QorArchetypeFieldOf<&QorPlayerArchetypeT::transform>("transform"),
                                                     QorArchetypeFieldOf<&QorPlayerArchetypeT::skeleton>("skeleton"),
                                                     QorArchetypeFieldOf<&QorPlayerArchetypeT::player>("player")};
        return table;
    }
};

template <class TAudioObj>
class QorUnityAnimatorArchetypeT : public QorDescribedArchetype<QorUnityAnimatorArchetypeT<TAudioObj>> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kQorBuiltinArchetype;
    QorTransformComp transform{};
    QorUnityAnimatorComp animator{};
    TAudioObj audioObject{};

    static const QorArchetypeFieldTable& FieldTable() {
        static const QorArchetypeFieldTable table = {
            QorArchetypeFieldOf<&QorUnityAnimatorArchetypeT::transform>("transform"),
            QorArchetypeFieldOf<&QorUnityAnimatorArchetypeT::animator>("animator"),
            QorArchetypeFieldOf<&QorUnityAnimatorArchetypeT::audioObject>("audioObject")};
        return table;
    }
};

template <class TAudioObj>
class QorVisualEffectArchetypeT : public QorDescribedArchetype<QorVisualEffectArchetypeT<TAudioObj>> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kQorBuiltinArchetype;
    QorTransformComp transform{};
    QorVisualEffectComp visualEffect{};
    TAudioObj audioObject{};

    static const QorArchetypeFieldTable& FieldTable() {
        static const QorArchetypeFieldTable table = {
            QorArchetypeFieldOf<&QorVisualEffectArchetypeT::transform>("transform"),
            QorArchetypeFieldOf<&QorVisualEffectArchetypeT::visualEffect>("visualEffect"),
            QorArchetypeFieldOf<&QorVisualEffectArchetypeT::audioObject>("audioObject")};
        return table;
    }
};

using QorCameraArchetype = QorCameraArchetypeT<QorAudioListenerComp>;
using QorGraphArchetype = QorGraphArchetypeT<QorSkeletonComp, QorGraphComp>;
using QorPlayerArchetype = QorPlayerArchetypeT<QorSkeletonComp, QorPlayerComp>;
using QorUnityAnimatorArchetype = QorUnityAnimatorArchetypeT<QorAudioObjComp>;
using QorVisualEffectArchetype = QorVisualEffectArchetypeT<QorAudioObjComp>;

}  // namespace qor

QOR_DEF(qor::QorAnimationPlayerArchetype, "QorAnimationPlayerArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(player));
QOR_DEF(qor::QorRenderMeshArchetype, "QorRenderMeshArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(renderMesh));
