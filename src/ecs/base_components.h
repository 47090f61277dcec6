#pragma once
// The framework's base components (type indices 21 to 43). Each is a plain value
// record whose Reset sets the defaults its description names; fields Reset
// does not name keep whatever the record holds (see ecs/comp_kinds.h for the
// conventions every component follows). The QOR_DEF lines at the end describe each
// record's fields once: authoring roles and, for mirrored ones, the script form. Lists and maps are shared containers:
// a copy of a component refers to the same container, and Reset makes a fresh one.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ecs/base_components_fields.h"
#include "ecs/comp_kinds.h"
#include "ecs/comp_types.h"
#include "ecs/entity.h"
#include "foundation/math/fcolor.h"
#include "foundation/math/fix.h"
#include "foundation/math/fquaternion.h"
#include "foundation/math/fvector2.h"
#include "foundation/math/fvector3.h"
#include "foundation/util/utilities_layers.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

// Engine behaviours of the engine object pools; only referred to here.
class QorUnityRenderObject;
class QorUnityTextMesh;
class QorAnimationPlayerObject;
class QorUnityAnimatorObject;
class QorUnityVisualEffectObject;
// The persona timelines of an animation set (skeletal animation).
class QorPersonaData;
// A sound event reference of the sound service.
class QorAudioEvent;

enum class QorCameraType : std::int32_t { Main = 0, UI = 1, WorldUI = 2 };

// Same numbering as the engine's; Color is a second name for SolidColor; there is no 0.
enum class QorCameraClearFlags : std::int32_t { Skybox = 1, SolidColor = 2, Color = 2, Depth = 3, Nothing = 4 };

enum class QorVisualEffectCommand : std::int32_t { None = 0, Play = 1, Pause = 2, Stop = 3, Show = 4, Hide = 5 };

// Used by the animation play requests of the presentation systems.
enum class QorAnimationPlayMode : std::int32_t {
    Normal = 0,
    Backwards = 1,
    ToRatio = 2,
    Stop = 3,
    Pause = 4,
    Resume = 5,
    Show = 6,
    Hide = 7,
    AsyncPlay = 8,
};

template <>
inline constexpr bool QorDefEnumAttribute<QorCameraType> = true;
template <>
inline constexpr bool QorDefEnumAttribute<QorCameraClearFlags> = true;
template <>
inline constexpr bool QorDefEnumAttribute<QorVisualEffectCommand> = true;
template <>
inline constexpr bool QorDefEnumAttribute<QorAnimationPlayMode> = true;

// The engine component kinds an engine object showing the component must carry
// (QorDependOnUnityCompAttribute); read by the archetype sync helper.
template <class... Ts>
struct QorDependOnUnityComp {};

// Engine object references: empty, or an object that may since have been destroyed.
using QorGameObjectRef = engine::Handle<engine::GameObject>;

// One animation segment: its name, its length and its sound.
struct AnimationInfo {
    std::string name;
    fix duration;
    // Accepted empty by the definition check.
    std::shared_ptr<QorAudioEvent> audio;
};
template <>
inline constexpr bool QorDefInlineTypeAttribute<AnimationInfo> = true;

// Marks an entity whose engine object plays sound. Here, below the sound service,
// so that the templates and references naming it need no more than this layer.
struct QorAudioObjComp {
    static constexpr QorCompKind compKind = QorCompKind::ReadOnlyHybrid;
};
static_assert(QorCompTypeIndex<QorAudioObjComp> == 46);

struct QorAnimationPlayerComp {
    static constexpr QorCompKind compKind = QorCompKind::ReplicatedHybrid;
    QorGameObjectRef prefab;
    fix timescale;
    bool playAutomatically;
    std::string animationName;
};
static_assert(QorCompTypeIndex<QorAnimationPlayerComp> == 21);

struct QorAnimationPlayerRuntimeComp {
    QorGameObjectRef prefab;
    engine::Handle<QorAnimationPlayerObject> animationPlayerObject;
};
static_assert(QorCompTypeIndex<QorAnimationPlayerRuntimeComp> == 22);

struct QorBehaviourTreeDebugComp {
    static constexpr QorCompKind compKind = QorCompKind::ReplicatedHybrid;
    enum class Status : std::int32_t { Failure = 0, Success = 1, Running = 2, Resting = 3, Error = 4, Optional = 5 };

    std::shared_ptr<std::vector<Status>> nodeStatusList;
    std::string fileGuid;
};
static_assert(QorCompTypeIndex<QorBehaviourTreeDebugComp> == 23);
template <>
inline constexpr bool QorDefEnumAttribute<QorBehaviourTreeDebugComp::Status> = true;

struct QorBuildInfoComp {
    static constexpr QorCompKind compKind = QorCompKind::ReadOnlyHybrid;
    std::string svn;
    std::string buildVersion;
    std::string assetVersion;
    std::string channel;
};
static_assert(QorCompTypeIndex<QorBuildInfoComp> == 24);

struct QorCameraComp {
    static constexpr QorCompKind compKind = QorCompKind::ReplicatedHybrid;
    using DependOnUnityComp = QorDependOnUnityComp<engine::Camera>;

    bool orthographic;
    // Vertical field of view in degrees, or the orthographic size when orthographic.
    fix fieldOfView;
    // x the near clip distance, y the far one.
    FVector2 clipping;
    QorCameraClearFlags clearFlags;
    // Written back by the presentation systems.
    fix pixelWidth;
    fix pixelHeight;
    QorCameraType cameraType;
    bool isCustomSkybox;
    engine::Handle<engine::Material> skyboxMaterial;
    // Writes the settings onto the engine camera of `go`.
    void Sync(engine::GameObject& go);
};
static_assert(QorCompTypeIndex<QorCameraComp> == 25);

struct QorGlobalTimeScaleComp {
    static constexpr QorCompKind compKind = QorCompKind::WritableHybrid;
    fix timeScale;
    fix time;
};
static_assert(QorCompTypeIndex<QorGlobalTimeScaleComp> == 26);

// Moves the entity's engine objects to another engine layer.
struct QorLayerMaskOverrideComp {
    static constexpr QorCompKind compKind = QorCompKind::WritableHybrid;
    std::int32_t layer;
};
static_assert(QorCompTypeIndex<QorLayerMaskOverrideComp> == 27);

// The layer to restore when the override ends.
struct QorLayerMaskOverrideRuntimeComp {
    std::int32_t oldLayer;
};
static_assert(QorCompTypeIndex<QorLayerMaskOverrideRuntimeComp> == 28);

struct QorRenderMeshComp {
    static constexpr QorCompKind compKind = QorCompKind::WritableHybrid;
    using DependOnUnityComp = QorDependOnUnityComp<engine::MeshRenderer, engine::MeshFilter>;
    using FloatParameters = std::map<std::string, fix>;
    using ColorParameters = std::map<std::string, FColor>;

    bool visible;
    engine::Handle<engine::Mesh> mesh;
    engine::Handle<engine::Material> material;
    QorRenderLayer renderLayer;
    QorSortingLayer sortingLayer;
    std::int32_t orderInLayer;
    std::shared_ptr<FloatParameters> floatParameters;
    std::shared_ptr<ColorParameters> colorParameters;
    // Writes layer, mesh, material and sorting onto `go` (visibility and the
    // parameter maps are not applied).
    void Sync(engine::GameObject& go);
};
static_assert(QorCompTypeIndex<QorRenderMeshComp> == 29);

struct QorRenderObjectComp {
    engine::Handle<QorUnityRenderObject> renderObject;
    FVector3 offset;
};
static_assert(QorCompTypeIndex<QorRenderObjectComp> == 30);

// Screen size in pixels; the script interop does not mirror it.
struct QorScreenComp {
    static constexpr QorCompKind compKind = QorCompKind::ReadOnlyHybrid;
    // The one hybrid base component the script interop leaves unregistered.
    static constexpr bool scriptRegistered = false;
    std::int32_t width;
    std::int32_t height;
};
static_assert(QorCompTypeIndex<QorScreenComp> == 31);

struct QorSpriteComp {
    static constexpr QorCompKind compKind = QorCompKind::WritableHybrid;
    using DependOnUnityComp = QorDependOnUnityComp<engine::SpriteRenderer>;

    engine::Handle<engine::Sprite> sprite;
    FColor color;
    std::int32_t sortingOrder;
    // Writes sprite, colour and sorting order onto the sprite renderer of `go`.
    void Sync(engine::GameObject& go);
};
static_assert(QorCompTypeIndex<QorSpriteComp> == 32);

// The mesh and material the sprite presentation draws with.
struct QorSpriteRenderComp {
    engine::Handle<engine::Mesh> mesh;
    engine::Handle<engine::Material> material;
};
static_assert(QorCompTypeIndex<QorSpriteRenderComp> == 33);

struct QorTextMeshComp {
    static constexpr QorCompKind compKind = QorCompKind::WritableHybrid;
    bool isDirty;
    std::string text;
    std::shared_ptr<std::vector<std::string>> parameters;
};
static_assert(QorCompTypeIndex<QorTextMeshComp> == 34);

struct QorTextMeshRuntimeComp {
    engine::Handle<QorUnityTextMesh> textMesh;
};
static_assert(QorCompTypeIndex<QorTextMeshRuntimeComp> == 35);

// Time scale and time of one entity, fed to the shader time of its effects.
struct QorTimeScaleComp {
    static constexpr QorCompKind compKind = QorCompKind::WritableHybrid;
    fix timeScale;
    fix time;
};
static_assert(QorCompTypeIndex<QorTimeScaleComp> == 36);

struct QorTransformComp {
    static constexpr QorCompKind compKind = QorCompKind::ReplicatedHybrid;
    using DependOnUnityComp = QorDependOnUnityComp<engine::Transform>;

    FVector3 position;
    FQuaternion rotation;
    FVector3 scale;
    // Reads the other way: takes the local transform of `go`; nothing is written to it.
    void Sync(engine::GameObject& go);
};
static_assert(QorCompTypeIndex<QorTransformComp> == 37);

struct QorUnityAnimatorComp {
    static constexpr QorCompKind compKind = QorCompKind::ReplicatedHybrid;
    QorGameObjectRef prefab;
    fix timeScale;
};
static_assert(QorCompTypeIndex<QorUnityAnimatorComp> == 38);

struct QorUnityAnimatorRuntimeComp {
    QorGameObjectRef prefab;
    engine::Handle<QorUnityAnimatorObject> animatorObject;
};
static_assert(QorCompTypeIndex<QorUnityAnimatorRuntimeComp> == 39);

// The engine camera made for a QorCameraComp.
struct QorUnityCameraComp {
    engine::Handle<engine::Camera> camera;
    QorCameraType cameraType;
};
static_assert(QorCompTypeIndex<QorUnityCameraComp> == 40);

struct QorVisualEffectComp {
    static constexpr QorCompKind compKind = QorCompKind::ReplicatedHybrid;
    QorGameObjectRef prefab;
    bool autoPlay;
    fix timeScale;
    fix lifetime;
    bool affectByTimeScale;
    QorVisualEffectCommand command;
    std::shared_ptr<QorPersonaData> personaData;
};
static_assert(QorCompTypeIndex<QorVisualEffectComp> == 41);

struct QorVisualEffectRuntimeComp {
    QorGameObjectRef prefab;
    engine::Handle<QorUnityVisualEffectObject> visualEffectObject;
};
static_assert(QorCompTypeIndex<QorVisualEffectRuntimeComp> == 42);

// Colour adjustment of the scene.
struct QorColorAdjustmentsComp {
    static constexpr QorCompKind compKind = QorCompKind::WritableHybrid;
    fix saturation;
};
static_assert(QorCompTypeIndex<QorColorAdjustmentsComp> == 43);

// The entity's QorTransformComp on the current world (the handle's `transform`);
// fails as GetComp does when the entity has none.
QorTransformComp& QorEntityTransform(QorEntity entity);

}  // namespace qor

// The fields of each record: definition roles, Reset defaults and, for mirrored ones,
// the script form. A field without a Reset mark keeps its value across Reset.
QOR_DEF(qor::AnimationInfo, "AnimationInfo", void, QOR_FIELD(name), QOR_FIELD(duration),
        QOR_FIELD(audio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF(qor::QorAnimationPlayerComp, "QorAnimationPlayerComp", void,
        QOR_FIELD(prefab, qor::mark::luaAll, qor::mark::resetFresh),
        QOR_FIELD(timescale, qor::mark::hidden, qor::mark::luaAll, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(playAutomatically, qor::mark::luaAll),
        QOR_FIELD(animationName, qor::mark::luaAll, qor::mark::luaNoText));
QOR_DEF(qor::QorAnimationPlayerRuntimeComp, "QorAnimationPlayerRuntimeComp", void,
        QOR_FIELD(prefab, qor::mark::unserialized, qor::mark::resetFresh),
        QOR_FIELD(animationPlayerObject, qor::mark::unserialized, qor::mark::resetFresh));
QOR_DEF(qor::QorBehaviourTreeDebugComp, "QorBehaviourTreeDebugComp", void,
        QOR_FIELD(nodeStatusList, qor::mark::resetNew),
        QOR_FIELD(fileGuid, qor::mark::luaWrite, qor::mark::resetFresh));
QOR_DEF(qor::QorBuildInfoComp, "QorBuildInfoComp", void,
        QOR_FIELD(svn, qor::mark::hidden, qor::mark::luaShow, qor::mark::After{"assetVersion"}, qor::mark::resetFresh),
        QOR_FIELD(buildVersion, qor::mark::hidden, qor::mark::luaShow, qor::mark::Reset{"NULL"}),
        QOR_FIELD(assetVersion, qor::mark::hidden, qor::mark::luaShow, qor::mark::Reset{"NULL"}),
        QOR_FIELD(channel, qor::mark::hidden, qor::mark::luaShow, qor::mark::Reset{"NULL"}));
// The near clip is the double 0.3 truncated: raw 1288490188.
QOR_DEF(qor::QorCameraComp, "QorCameraComp", void,
        QOR_FIELD(orthographic, qor::mark::designerArtist, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(fieldOfView, qor::mark::designerArtist, qor::mark::luaWrite, qor::mark::Reset{qor::fix(60)}),
        QOR_FIELD(clipping, qor::mark::designerArtist, qor::mark::luaWrite,
                  qor::mark::Reset{qor::FVector2(qor::fix(0.3), qor::fix(6000))}),
        QOR_FIELD(clearFlags, qor::mark::designerArtist, qor::mark::luaWrite, qor::mark::After{"cameraType"},
                  qor::mark::Reset{qor::QorCameraClearFlags::SolidColor}),
        QOR_FIELD(pixelWidth, qor::mark::hidden, qor::mark::luaShow, qor::mark::resetFresh),
        QOR_FIELD(pixelHeight, qor::mark::hidden, qor::mark::luaShow, qor::mark::resetFresh),
        QOR_FIELD(cameraType, qor::mark::designerArtist, qor::mark::luaWrite,
                  qor::mark::Reset{qor::QorCameraType::Main}),
        QOR_FIELD(isCustomSkybox, qor::mark::designerArtist, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(skyboxMaterial, qor::mark::designerArtist, qor::mark::luaWrite, qor::mark::resetFresh));
QOR_DEF(qor::QorGlobalTimeScaleComp, "QorGlobalTimeScaleComp", void,
        QOR_FIELD(timeScale, qor::mark::unserialized, qor::mark::luaWrite, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(time, qor::mark::unserialized, qor::mark::luaWrite, qor::mark::resetFresh));
QOR_DEF(qor::QorLayerMaskOverrideComp, "QorLayerMaskOverrideComp", void, QOR_FIELD(layer, qor::mark::luaWrite));
QOR_DEF(qor::QorLayerMaskOverrideRuntimeComp, "QorLayerMaskOverrideRuntimeComp", void,
        QOR_FIELD(oldLayer, qor::mark::unserialized));
QOR_DEF(qor::QorRenderMeshComp, "QorRenderMeshComp", void,
        QOR_FIELD(visible, qor::mark::designerArtist, qor::mark::luaWrite, qor::mark::Reset{true}),
        QOR_FIELD(mesh, qor::mark::designerArtist, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(material, qor::mark::designerArtist, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(renderLayer, qor::mark::designerArtist, qor::mark::luaWrite),
        QOR_FIELD(sortingLayer, qor::mark::designerArtist, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(orderInLayer, qor::mark::designerArtist, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(floatParameters, qor::mark::hidden, qor::mark::luaWrite, qor::mark::resetNew),
        QOR_FIELD(colorParameters, qor::mark::hidden, qor::mark::luaWrite, qor::mark::resetNew));
QOR_DEF(qor::QorRenderObjectComp, "QorRenderObjectComp", void,
        QOR_FIELD(renderObject, qor::mark::unserialized, qor::mark::resetFresh),
        QOR_FIELD(offset, qor::mark::unserialized, qor::mark::resetFresh));
QOR_DEF(qor::QorScreenComp, "QorScreenComp", void, QOR_FIELD(width, qor::mark::all, qor::mark::luaShow),
        QOR_FIELD(height, qor::mark::all, qor::mark::luaShow));
QOR_DEF(qor::QorSpriteComp, "QorSpriteComp", void,
        QOR_FIELD(sprite, qor::mark::designerArtist, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(color, qor::mark::designerArtist, qor::mark::luaWrite, qor::mark::Reset{qor::FColor::white}),
        QOR_FIELD(sortingOrder, qor::mark::designerArtist, qor::mark::luaWrite, qor::mark::resetFresh));
QOR_DEF(qor::QorSpriteRenderComp, "QorSpriteRenderComp", void,
        QOR_FIELD(mesh, qor::mark::unserialized, qor::mark::resetFresh),
        QOR_FIELD(material, qor::mark::unserialized, qor::mark::resetFresh));
QOR_DEF(qor::QorTextMeshComp, "QorTextMeshComp", void,
        QOR_FIELD(isDirty, qor::mark::hidden, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(text, qor::mark::hidden, qor::mark::resetFresh),
        QOR_FIELD(parameters, qor::mark::hidden, qor::mark::resetNew));
QOR_DEF(qor::QorTextMeshRuntimeComp, "QorTextMeshRuntimeComp", void,
        QOR_FIELD(textMesh, qor::mark::unserialized, qor::mark::resetFresh));
QOR_DEF(qor::QorTimeScaleComp, "QorTimeScaleComp", void,
        QOR_FIELD(timeScale, qor::mark::unserialized, qor::mark::luaWrite, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(time, qor::mark::unserialized, qor::mark::luaWrite, qor::mark::resetFresh));
QOR_DEF(qor::QorTransformComp, "QorTransformComp", void,
        QOR_FIELD(position, qor::mark::all, qor::mark::luaAll, qor::mark::resetFresh),
        QOR_FIELD(rotation, qor::mark::all, qor::mark::luaAll, qor::mark::Reset{qor::FQuaternion::identity}),
        QOR_FIELD(scale, qor::mark::all, qor::mark::luaAll, qor::mark::Reset{qor::FVector3::one}));
QOR_DEF(qor::QorUnityAnimatorComp, "QorUnityAnimatorComp", void,
        QOR_FIELD(prefab, qor::mark::designerArtist, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(timeScale, qor::mark::designerArtist, qor::mark::luaWrite, qor::mark::Reset{qor::fix::One}));
QOR_DEF(qor::QorUnityAnimatorRuntimeComp, "QorUnityAnimatorRuntimeComp", void,
        QOR_FIELD(prefab, qor::mark::unserialized, qor::mark::resetFresh),
        QOR_FIELD(animatorObject, qor::mark::unserialized, qor::mark::resetFresh));
QOR_DEF(qor::QorUnityCameraComp, "QorUnityCameraComp", void,
        QOR_FIELD(camera, qor::mark::unserialized, qor::mark::resetFresh),
        QOR_FIELD(cameraType, qor::mark::unserialized, qor::mark::Reset{qor::QorCameraType::Main}));
QOR_DEF(qor::QorVisualEffectComp, "QorVisualEffectComp", void,
        QOR_FIELD(prefab, qor::mark::designerArtist, qor::mark::luaAll, qor::mark::LuaParent{"personaData"},
                  qor::mark::resetFresh),
        QOR_FIELD(autoPlay, qor::mark::designerArtist, qor::mark::luaAll, qor::mark::Reset{true}),
        QOR_FIELD(timeScale, qor::mark::designerArtist, qor::mark::luaAll, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(lifetime, qor::mark::designerArtist, qor::mark::luaAll),
        QOR_FIELD(affectByTimeScale, qor::mark::designerArtist, qor::mark::luaAll, qor::mark::Reset{true}),
        QOR_FIELD(command, qor::mark::hidden, qor::mark::luaPushRead,
                  qor::mark::Reset{qor::QorVisualEffectCommand::None}),
        // Loaded with the prefab at run time: no file holds it, so the checker asks for none.
        QOR_FIELD(personaData, qor::mark::hidden, qor::mark::optional, qor::mark::luaPushRead,
                  qor::mark::Before{"prefab"}, qor::mark::resetFresh));
QOR_DEF(qor::QorVisualEffectRuntimeComp, "QorVisualEffectRuntimeComp", void,
        QOR_FIELD(prefab, qor::mark::unserialized, qor::mark::resetFresh),
        QOR_FIELD(visualEffectObject, qor::mark::unserialized, qor::mark::resetFresh));
QOR_DEF(qor::QorColorAdjustmentsComp, "QorColorAdjustmentsComp", void,
        QOR_FIELD(saturation, qor::mark::unserialized, qor::mark::luaWrite));
