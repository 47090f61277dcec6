/*
 * Builds each template in two halves that have to agree: a class whose comps are
 * default-constructed members, and a QOR_DEF line after the namespace that gives its type, name,
 * base and own fields. Derived templates add comps to those of their base, so an area warning
 * holds the transform, mesh and warning of EarlyWarningArchetype plus one comp. A customArchetype
 * member goes with being offered in the create menu, and the classes without one carry a note
 * saying so.
 */
#pragma once
// The templates of cameras and their paths, early warnings, combat texts, line
// indicators, stage settings and videos.
// Each template's comps are its fields, base first, in the order of its line
// at the end; none is given a value in code.
#include "game/content/archetypes/archetype_comps.h"

namespace qor {

// Box-shaped camera bounds.
class BoxCameraBoundsArchetype : public QorDescribedArchetype<BoxCameraBoundsArchetype> {
public:
    // Static and without a QOR_FIELD, so it belongs to the template type and is not among the
    // comps described at the end.
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    BoxCameraBoundsComp cameraBounds{};
};

// A point of a camera movement path.
class CameraMovePathArchetype : public QorDescribedArchetype<CameraMovePathArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    CameraMovePathComp path{};
    CameraTargetComp target{};
};

// Gathers ten comps over QorCameraArchetype, with no transform among its own.
// FixViewCameraArchetype shares only MainCameraComp with it, so code that relies on the follow,
// shake or path comps cannot count on them for every camera template.
class CameraArchetype : public QorDescribedArchetype<CameraArchetype, QorCameraArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    MainCameraComp mainCamera{};
    VirtualCameraAbilityComp virtualCamera{};
    CameraAbilityComp ability{};
    CameraFollowComp follow{};
    CameraSlideComp slide{};
    CameraShakeComp shake{};
    CameraPathMoveAbilityComp pathMove{};
    CameraAbilitySlideComp abilitySlide{};
    CameraAbilityFollowComp abilityFollow{};
    CameraAbilityRotateComp abilityRotate{};

    // Only the template root's check.
    void Check() override;
};

// Has the one CameraFixViewControlComp where CameraArchetype has its follow, slide, shake and
// ability comps; it is a sibling of that template, not derived from it.
class FixViewCameraArchetype : public QorDescribedArchetype<FixViewCameraArchetype, QorCameraArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    MainCameraComp mainCamera{};
    CameraFixViewControlComp fixViewControl{};

    // Only the template root's check.
    void Check() override;
};

// Not offered in the create menu.
class CameraPathArchetype : public QorDescribedArchetype<CameraPathArchetype> {
public:
    QorTransformComp transform{};
    CameraPathComp path{};
};

// Carries VirtualCameraComp, while CameraArchetype carries VirtualCameraAbilityComp; the two are
// different types despite the close names.
class VirtualCameraArchetype : public QorDescribedArchetype<VirtualCameraArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    VirtualCameraComp camera{};
};

// Declares no transform, so the camera reference is the only comp it adds to the root.
class StageCameraReferenceArchetype : public QorDescribedArchetype<StageCameraReferenceArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    CameraReferenceComp camera{};
};

// Not offered in the create menu.
class EarlyWarningArchetype : public QorDescribedArchetype<EarlyWarningArchetype> {
public:
    QorTransformComp transform{};
    QorRenderMeshComp renderMesh{};
    EarlyWarningComp earlyWarning{};
};

// Comes out with four comps, in the order transform, renderMesh, earlyWarning, areaEarlyWarning.
// The circle, line and sector variants below follow the same pattern, so a change to the base
// reaches all four of them.
class AreaEarlyWarningArchetype : public QorDescribedArchetype<AreaEarlyWarningArchetype, EarlyWarningArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    AreaEarlyWarningComp areaEarlyWarning{};
};

class CircleEarlyWarningArchetype : public QorDescribedArchetype<CircleEarlyWarningArchetype, EarlyWarningArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    CircleEarlyWarningComp circleEarlyWarning{};
};

// Named without Early, unlike its comp LineEarlyWarningComp; the string in its QOR_DEF line
// follows the class name.
class LineWarningArchetype : public QorDescribedArchetype<LineWarningArchetype, EarlyWarningArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    LineEarlyWarningComp lineEarlyWarning{};
};

class SectorCircleEarlyWarningArchetype
    : public QorDescribedArchetype<SectorCircleEarlyWarningArchetype, EarlyWarningArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    SectorCircleWarningComp sectorCircleEarlyWarning{};
};

class CombatTextArchetype : public QorDescribedArchetype<CombatTextArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    QorVisualEffectComp visualEffect{};
    QorTextMeshComp textMesh{};
    CombatTextComp combatText{};
};

class SegmentedAnimationPlayerArchetype
    : public QorDescribedArchetype<SegmentedAnimationPlayerArchetype, QorAnimationPlayerArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    SegmentedAnimationPlayerComp animation{};
    QorAudioObjComp audioObj{};
};

class LineRendererArchetype : public QorDescribedArchetype<LineRendererArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    LineRendererComp lineRenderer{};
};

// Repeats LineRendererComp instead of deriving from LineRendererArchetype, so a comp added to that
// template does not appear here.
class TowerDefenseLineIndicatorArchetype : public QorDescribedArchetype<TowerDefenseLineIndicatorArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    LineRendererComp lineRenderer{};
    TowerDefenseLineIndicatorComp lineIndicator{};
};

class StageSettingsArchetype : public QorDescribedArchetype<StageSettingsArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    StageShadowSettingsComp shadowSettings{};
};

// Not offered in the create menu.
class VideoArchetype : public QorDescribedArchetype<VideoArchetype> {
public:
};

}  // namespace qor

// The string repeats the class name without the namespace, and the third argument has to match the
// base given to QorDescribedArchetype; a class that gives none is listed with QorArchetype. A
// member added to a class also needs a QOR_FIELD here, or the description leaves it out.
QOR_DEF(qor::BoxCameraBoundsArchetype, "BoxCameraBoundsArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(cameraBounds));
QOR_DEF(qor::CameraMovePathArchetype, "CameraMovePathArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(path), QOR_FIELD(target));
// Fields stand in the order of declaration, from mainCamera to abilityRotate; a new comp goes in
// the same place in both lists to keep them in step.
QOR_DEF(qor::CameraArchetype, "CameraArchetype", qor::QorCameraArchetype, QOR_FIELD(mainCamera),
        QOR_FIELD(virtualCamera), QOR_FIELD(ability), QOR_FIELD(follow), QOR_FIELD(slide), QOR_FIELD(shake),
        QOR_FIELD(pathMove), QOR_FIELD(abilitySlide), QOR_FIELD(abilityFollow), QOR_FIELD(abilityRotate));
QOR_DEF(qor::FixViewCameraArchetype, "FixViewCameraArchetype", qor::QorCameraArchetype, QOR_FIELD(mainCamera),
        QOR_FIELD(fixViewControl));
QOR_DEF(qor::CameraPathArchetype, "CameraPathArchetype", qor::QorArchetype, QOR_FIELD(transform), QOR_FIELD(path));
QOR_DEF(qor::VirtualCameraArchetype, "VirtualCameraArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(camera));
QOR_DEF(qor::StageCameraReferenceArchetype, "StageCameraReferenceArchetype", qor::QorArchetype, QOR_FIELD(camera));
QOR_DEF(qor::EarlyWarningArchetype, "EarlyWarningArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(renderMesh), QOR_FIELD(earlyWarning));
// Lists only the comp added at this level; the transform, mesh and warning comps are described by
// the EarlyWarningArchetype line above, named here as the base.
QOR_DEF(qor::AreaEarlyWarningArchetype, "AreaEarlyWarningArchetype", qor::EarlyWarningArchetype,
        QOR_FIELD(areaEarlyWarning));
QOR_DEF(qor::CircleEarlyWarningArchetype, "CircleEarlyWarningArchetype", qor::EarlyWarningArchetype,
        QOR_FIELD(circleEarlyWarning));
QOR_DEF(qor::LineWarningArchetype, "LineWarningArchetype", qor::EarlyWarningArchetype, QOR_FIELD(lineEarlyWarning));
QOR_DEF(qor::SectorCircleEarlyWarningArchetype, "SectorCircleEarlyWarningArchetype", qor::EarlyWarningArchetype,
        QOR_FIELD(sectorCircleEarlyWarning));
QOR_DEF(qor::CombatTextArchetype, "CombatTextArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(visualEffect), QOR_FIELD(textMesh), QOR_FIELD(combatText));
QOR_DEF(qor::SegmentedAnimationPlayerArchetype, "SegmentedAnimationPlayerArchetype", qor::QorAnimationPlayerArchetype,
        QOR_FIELD(animation), QOR_FIELD(audioObj));
QOR_DEF(qor::LineRendererArchetype, "LineRendererArchetype", qor::QorArchetype, QOR_FIELD(lineRenderer));
QOR_DEF(qor::TowerDefenseLineIndicatorArchetype, "TowerDefenseLineIndicatorArchetype", qor::QorArchetype,
        QOR_FIELD(lineRenderer), QOR_FIELD(lineIndicator));
QOR_DEF(qor::StageSettingsArchetype, "StageSettingsArchetype", qor::QorArchetype, QOR_FIELD(shadowSettings));
// No fields follow the base, since the class declares no comps.
QOR_DEF(qor::VideoArchetype, "VideoArchetype", qor::QorArchetype);
