/*
 * Describes engine components, their enums and this layer's own components by field name, then
 * registers the components as template kinds. The describe lines say which members a template can
 * set and under what name; the Kinds list further down registers most of the types in one step.
 * RectTransform and Animator stay out of that list because each is registered with a function of
 * its own. Whatever is registered here has to be matched in UnregisterEngineTemplateKinds.
 */
#include "data/objects/qor_engine_template_kinds.h"

#include "data/objects/qor_animator_template.h"
#include "data/objects/qor_custom_text_mesh.h"
#include "data/objects/qor_unity_animator_object.h"
#include "data/objects/qor_unity_pooled_object.h"
#include "data/objects/qor_unity_text_mesh.h"
#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/interface_text_3d.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/canvas/text_3d.h"
#include "platform/engine/core/animation.h"
#include "platform/engine/core/animator.h"
#include "platform/engine/core/timeline.h"
#include "platform/engine/render/lighting.h"
#include "platform/engine/render/line_renderer.h"
#include "platform/engine/render/particle_system.h"
#include "platform/engine/render/render_objects.h"
#include "platform/engine/render/volume.h"

QOR_DEF_ENUM(qor::engine::CameraClearFlags, QOR_ENUM_VALUE(Skybox), QOR_ENUM_VALUE(SolidColor), QOR_ENUM_VALUE(Depth),
             QOR_ENUM_VALUE(Nothing));
QOR_DEF_ENUM(qor::engine::CameraRenderType, QOR_ENUM_VALUE(Base), QOR_ENUM_VALUE(Overlay));
QOR_DEF_ENUM(qor::engine::CameraOverrideOption, QOR_ENUM_VALUE(Off), QOR_ENUM_VALUE(On),
             QOR_ENUM_VALUE(UsePipelineSettings));
QOR_DEF_ENUM(qor::engine::RenderMode, QOR_ENUM_VALUE(ScreenSpaceOverlay), QOR_ENUM_VALUE(ScreenSpaceCamera),
             QOR_ENUM_VALUE(WorldSpace));
// The type of the light's own field, which is written as "lightType" in the Light line below.
QOR_DEF_ENUM(qor::engine::LightType, QOR_ENUM_VALUE(Spot), QOR_ENUM_VALUE(Directional), QOR_ENUM_VALUE(Point));

// Described as a value and not as a component: it is absent from the Kinds list, so it is not
// registered as a kind of its own.
QOR_DEF(qor::engine::Bounds, "Bounds", void, QOR_FIELD(center), QOR_FIELD(extents));
QOR_DEF(qor::engine::Camera, "Camera", void, QOR_FIELD(enabled), QOR_FIELD(orthographic), QOR_FIELD(orthographicSize),
        QOR_FIELD(fieldOfView), QOR_FIELD(nearClipPlane), QOR_FIELD(farClipPlane), QOR_FIELD(clearFlags),
        QOR_FIELD(backgroundColor), QOR_FIELD(cullingMask), QOR_FIELD(depth), QOR_FIELD(pixelWidth),
        QOR_FIELD(pixelHeight), QOR_FIELD(targetDisplay), QOR_FIELD(aspect), QOR_FIELD(allowHDR), QOR_FIELD(allowMSAA));
QOR_DEF(qor::engine::CameraRenderData, "CameraRenderData", void, QOR_FIELD(renderType), QOR_FIELD(cameraStack),
        QOR_FIELD(renderPostProcessing), QOR_FIELD(rendererIndex), QOR_FIELD(renderShadows),
        QOR_FIELD(requiresDepthOption), QOR_FIELD(requiresColorOption));
QOR_DEF(qor::engine::Canvas, "Canvas", void, QOR_FIELD(renderMode), QOR_FIELD(worldCamera), QOR_FIELD(scaleFactor),
        QOR_FIELD(referencePixelsPerUnit), QOR_FIELD(pixelPerfect), QOR_FIELD(overrideSorting),
        QOR_FIELD(sortingLayerID), QOR_FIELD(sortingOrder), QOR_FIELD(targetDisplay));
QOR_DEF(qor::engine::CanvasGroup, "CanvasGroup", void, QOR_FIELD(alpha), QOR_FIELD(interactable),
        QOR_FIELD(blocksRaycasts), QOR_FIELD(ignoreParentGroups));
// The four members with a trailing underscore are non-public and are written under their plain
// names. Such a write reaches the member itself, which is why the registration below calls
// ShapeWritten afterwards.
QOR_DEF(qor::engine::RectTransform, "RectTransform", void, QOR_FIELD_AS(anchorMin_, "anchorMin", qor::mark::nonPublic),
        QOR_FIELD_AS(anchorMax_, "anchorMax", qor::mark::nonPublic),
        QOR_FIELD_AS(pivot_, "pivot", qor::mark::nonPublic),
        QOR_FIELD_AS(sizeDelta_, "sizeDelta", qor::mark::nonPublic), QOR_FIELD(anchoredPosition));
// On an object that also has a QorCustomTextMesh, Initialize replaces this mesh with the one it
// builds.
QOR_DEF(qor::engine::MeshFilter, "MeshFilter", void, QOR_FIELD(sharedMesh));
// QorCustomTextMesh::Initialize likewise replaces sharedMaterial with a material of its own shader
// and texture. The list "sharedMaterials" is a separate, non-public member.
QOR_DEF(qor::engine::MeshRenderer, "MeshRenderer", void, QOR_FIELD(enabled), QOR_FIELD(sharedMaterial),
        QOR_FIELD_AS(sharedMaterials_, "sharedMaterials", qor::mark::nonPublic), QOR_FIELD(sortingLayerID),
        QOR_FIELD(sortingOrder), QOR_FIELD(bounds));
QOR_DEF(qor::engine::SpriteRenderer, "SpriteRenderer", void, QOR_FIELD(enabled), QOR_FIELD(sprite), QOR_FIELD(color),
        QOR_FIELD(sortingLayerID), QOR_FIELD(sortingOrder));
QOR_DEF(qor::engine::Skybox, "Skybox", void, QOR_FIELD(material));
QOR_DEF(qor::engine::LineRenderer, "LineRenderer", void, QOR_FIELD(enabled), QOR_FIELD(startWidth), QOR_FIELD(endWidth),
        QOR_FIELD_AS(positions_, "positions", qor::mark::nonPublic));
QOR_DEF(qor::engine::TrailRenderer, "TrailRenderer", void, QOR_FIELD(enabled));
// "type" names the kind, so the light's own type is "lightType".
QOR_DEF(qor::engine::Light, "Light", void, QOR_FIELD(enabled), QOR_FIELD_AS(type, "lightType"), QOR_FIELD(color),
        QOR_FIELD(intensity));
// The two curve modes can be named, but the MinMaxCurve line below lists no curve, just constants
// and a multiplier.
QOR_DEF_ENUM(qor::engine::ParticleSystemCurveMode, QOR_ENUM_VALUE(Constant), QOR_ENUM_VALUE(Curve),
             QOR_ENUM_VALUE(TwoCurves), QOR_ENUM_VALUE(TwoConstants));
// A value like Bounds, described for use in fields and not listed among the kinds.
QOR_DEF(qor::engine::MinMaxCurve, "MinMaxCurve", void, QOR_FIELD(mode), QOR_FIELD(constant), QOR_FIELD(constantMin),
        QOR_FIELD(constantMax), QOR_FIELD(curveMultiplier));
// QorSceneController::SetTimeScale also writes simulationSpeed and replaces the value: a template
// speed of 2 under a scale of 0.5 becomes 0.5, not 1.
QOR_DEF(qor::engine::ParticleSystem, "ParticleSystem", void, QOR_FIELD(simulationSpeed), QOR_FIELD(startSize),
        QOR_FIELD(emissionEnabled), QOR_FIELD(rateOverDistance));
// An empty field list still describes the type, which the Kinds list needs; a template can then
// have the component but set nothing on it through this line.
QOR_DEF(qor::engine::ParticleSystemRenderer, "ParticleSystemRenderer", void);
QOR_DEF(qor::engine::Animation, "Animation", void, QOR_FIELD(playAutomatically));
QOR_DEF(qor::engine::Text3D, "Text3D", void, QOR_FIELD(text), QOR_FIELD(color), QOR_FIELD(fontSize));
QOR_DEF(qor::engine::InterfaceText3D, "InterfaceText3D", void, QOR_FIELD(text), QOR_FIELD(color));
QOR_DEF(qor::engine::CanvasRenderer, "CanvasRenderer", void, QOR_FIELD(cull));
// A volume's profile and a director's timeline are assets no bundle holds, so
// their fields are made by code; an animator's controller is written in place.
QOR_DEF(qor::engine::Volume, "Volume", void, QOR_FIELD(isGlobal), QOR_FIELD(priority), QOR_FIELD(weight));
// This is the animator's own speed member, not the animator parameter "speed" that
// QorUnityAnimatorObject::SetSpeed sets. The controller's parts are missing here because the
// registration names them separately.
QOR_DEF(qor::engine::Animator, "Animator", void, QOR_FIELD(speed));
QOR_DEF(qor::engine::PlayableDirector, "PlayableDirector", void);
QOR_DEF(qor::QorUnityPooledObject, "QorUnityPooledObject", void);
// The third argument names the pooled object as described base, where the component lines above
// give void. If animator is left unset, the component disables itself on creation.
QOR_DEF(qor::QorUnityAnimatorObject, "QorUnityAnimatorObject", qor::QorUnityPooledObject, QOR_FIELD(animator));
QOR_DEF(qor::QorUnityTextMeshObject, "QorUnityTextMeshObject", void, QOR_FIELD(textMesh));
QOR_DEF(qor::QorUnityCustomTextMeshObject, "QorUnityCustomTextMeshObject", void, QOR_FIELD(textMesh));
// The underscored members are written directly, past SetText, SetFormat and SetSprites, so nothing
// is cached or rebuilt by the write. Initialize does both on creation, and the values therefore
// have to be in place before OnCreated runs.
QOR_DEF(qor::QorCustomTextMesh, "QorCustomTextMesh", void, QOR_FIELD(texture),
        QOR_FIELD_AS(format_, "format", qor::mark::nonPublic), QOR_FIELD_AS(text_, "text", qor::mark::nonPublic),
        QOR_FIELD_AS(sprites_, "sprites", qor::mark::nonPublic));

namespace qor {

// Every interface object has its one rectangle, which a canvas may have added.
template <>
inline constexpr bool kQorTemplateKindUnique<engine::RectTransform> = true;
// And each graphic its one renderer, which the graphic may have added.
template <>
inline constexpr bool kQorTemplateKindUnique<engine::CanvasRenderer> = true;

namespace {

using Kinds =
    QorTemplateKinds<engine::Camera, engine::CameraRenderData, engine::Canvas, engine::CanvasGroup, engine::MeshFilter,
                     engine::MeshRenderer, engine::SpriteRenderer, engine::Skybox, engine::LineRenderer,
                     engine::TrailRenderer, engine::Light, engine::ParticleSystem, engine::ParticleSystemRenderer,
                     engine::Animation, engine::Text3D, engine::InterfaceText3D, engine::CanvasRenderer, engine::Volume,
                     engine::PlayableDirector, QorUnityPooledObject, QorUnityAnimatorObject, QorUnityTextMeshObject,
                     QorUnityCustomTextMeshObject, QorCustomTextMesh>;

}  // namespace

// Registers the plain kinds first, then the two that need a function of their own. A new component
// without such a need belongs in the Kinds list, which covers both registering and unregistering.
void RegisterEngineTemplateKinds() {
    Kinds::Register();
    // Its shape is written in place, so what was derived from rectangles is made again.
    QorRegisterTemplateKind<engine::RectTransform>(
        {{}, [](engine::RectTransform& r, const engine::TemplateFields&) { r.ShapeWritten(); }});
    // The three names have no counterpart in Animator's describe line; they are declared here as
    // extra fields and QorReadAnimatorController is given to read them.
    QorRegisterTemplateKind<engine::Animator>({{"parameters", "states", "transitions"}, &QorReadAnimatorController});
}

// Kinds does not contain RectTransform or Animator, so both must be taken out by name or they
// would stay registered.
void UnregisterEngineTemplateKinds() {
    Kinds::Unregister();
    QorUnregisterTemplateKind<engine::RectTransform>();
    QorUnregisterTemplateKind<engine::Animator>();
}

}  // namespace qor
