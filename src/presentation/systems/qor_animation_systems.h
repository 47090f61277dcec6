#pragma once
// The systems of the pooled engine objects that play something: clip players
// stepped by the simulation, engine animators, visual effects, and the time
// scale of particles and shader time. Each descriptive comp gets a run-time
// companion holding the object taken from the world's pools; the companion gives
// the object back when it goes.
//
// A template that lacks the component a system needs is reported once with the
// prefab's name and the run-time comp stays without an object; the phase systems
// skip such comps (and entries that lack a comp they read), once logged.
#include <string>

#include "ecs/base_components.h"
#include "ecs/system.h"
#include "presentation/systems/qor_presentation_log.h"

namespace qor {

class QorUnityAnimatorUtil {
public:
    // Each takes a script entity id; nothing happens when the entity has no
    // animator object. An id the script entity table lacks fails in its lookup.
    static void SetBool(int entityId, const std::string& parameter, bool value);
    static void SetFloat(int entityId, const std::string& parameter, fix value);
    static void SetInteger(int entityId, const std::string& parameter, int value);
    static void SetTrigger(int entityId, const std::string& parameter);
};

class QorVisualEffectUtil {
public:
    // Carries out `command` on the effect object when there is one, then sets it to None.
    static void ProcessCommand(QorEntity entity, QorVisualEffectComp& comp, QorVisualEffectRuntimeComp& runtime);
};

class QorTimeScaleUtil {
public:
    // The global shader float "_QorTime".
    static void SetGlobalTime(fix time);
    static void SetVisualEffectShaderTime(QorVisualEffectRuntimeComp& comp, fix time);
    static void SetAnimationPlayerShaderTime(QorAnimationPlayerRuntimeComp& comp, fix time);
};

class QorAnimationPlayerInitializeSystem final : public QorCompInitializeSystem<QorAnimationPlayerComp> {
public:
    void Initialize(QorEntity entity, QorAnimationPlayerComp& comp) override;
};

class QorAnimationPlayerRuntimeInitializeSystem final : public QorCompInitializeSystem<QorAnimationPlayerRuntimeComp> {
public:
    // An instance without a QorAnimationPlayerObject goes back to its pool.
    void Initialize(QorEntity entity, QorAnimationPlayerRuntimeComp& comp) override;
};

class QorAnimationPlayerRuntimeDestroySystem final : public QorCompDestroySystem<QorAnimationPlayerRuntimeComp> {
public:
    void Destroy(QorEntity entity, QorAnimationPlayerRuntimeComp& comp) override;
};

// The two phase systems of the players report a comp without an object once
// between them.
class QorAnimationPlayerRuntimeUpdateSystem final : public QorUpdateSystem {
public:
    // A run's systems are made together: its players start with nothing told.
    QorAnimationPlayerRuntimeUpdateSystem();
    // A player whose QorAnimationPlayerComp went keeps its state.
    void Update(QorFrameInfo* frame) override;
};

class QorAnimationPlayerRuntimeRenderSystem final : public QorRenderSystem {
public:
    void Render() override;
};

class QorTimeScaleSystem final : public QorUpdateSystem {
public:
    void Update(QorFrameInfo* frame) override;
};

class QorUnityAnimatorSystem final : public QorCompInitializeSystem<QorUnityAnimatorComp> {
public:
    void Initialize(QorEntity entity, QorUnityAnimatorComp& comp) override;
};

class QorUnityAnimatorDestroySystem final : public QorCompDestroySystem<QorUnityAnimatorComp> {
public:
    void Destroy(QorEntity entity, QorUnityAnimatorComp& comp) override;
};

class QorUnityAnimatorRuntimeInitializeSystem final : public QorCompInitializeSystem<QorUnityAnimatorRuntimeComp> {
public:
    void Initialize(QorEntity entity, QorUnityAnimatorRuntimeComp& comp) override;
};

class QorUnityAnimatorRuntimeDestroySystem final : public QorCompDestroySystem<QorUnityAnimatorRuntimeComp> {
public:
    void Destroy(QorEntity entity, QorUnityAnimatorRuntimeComp& comp) override;
};

class QorUnityAnimatorRenderSystem final : public QorRenderSystem {
public:
    void Render() override;

private:
    QorPresentationLog log_;
};

class QorVisualEffectInitializeSystem final : public QorCompInitializeSystem<QorVisualEffectComp> {
public:
    void Initialize(QorEntity entity, QorVisualEffectComp& comp) override;
};

class QorVisualEffectDestroySystem final : public QorCompDestroySystem<QorVisualEffectComp> {
public:
    void Destroy(QorEntity entity, QorVisualEffectComp& comp) override;
};

class QorVisualEffectRuntimeInitializeSystem final : public QorCompInitializeSystem<QorVisualEffectRuntimeComp> {
public:
    void Initialize(QorEntity entity, QorVisualEffectRuntimeComp& comp) override;
};

class QorVisualEffectRuntimeDestroySystem final : public QorCompDestroySystem<QorVisualEffectRuntimeComp> {
public:
    void Destroy(QorEntity entity, QorVisualEffectRuntimeComp& comp) override;
};

class QorVisualEffectRenderSystem final : public QorRenderSystem {
public:
    // The command is carried out (and reset) even for a comp without an object.
    void Render() override;

private:
    QorPresentationLog log_;
};

}  // namespace qor
