#pragma once
// The sound service's systems: the system comp on the singleton entity, listeners
// and sound objects registering with the middleware as they get their comps, and
// their placement every step; sound bank objects held as entities and the
// characters' voice lines posted one per step once their bank is ready.
#include <vector>

#include "ecs/system.h"
#include "ecs/system_table.h"
#include "foundation/log/qor_log_once.h"
#include "foundation/math/fvector3.h"
#include "services/media/qor_media_comps.h"

namespace qor {

namespace engine {
class Camera;
}

class QorAudioListenerUtil {
public:
    static void Initialize(QorEntity entity, QorAudioListenerComp& comp);
    static void Destroy(QorEntity entity, QorAudioListenerComp& comp);
};

class QorAudioObjUtil {
public:
    static void Initialize(QorEntity entity, QorAudioObjComp& comp);
    static void Destroy(QorEntity entity, QorAudioObjComp& comp);
    // Where a sound object at world `position` goes: on the plane at depth
    // planeDistToListener, in the direction it has from the centre of the view,
    // at attenRadius for the border of the view.
    static FVector3 Place(const engine::Camera& camera, const FVector3& position, const QorAudioSettings& settings);
};

class QorAudioSystemStartSystem final : public QorStartSystem {
public:
    void Start() override;
};

class QorAudioSystemInitializeSystem final : public QorCompInitializeSystem<QorAudioSystemComp> {
public:
    // Settings, a new set and list, then the global object registered at the origin.
    void Initialize(QorEntity entity, QorAudioSystemComp& comp) override;
};

class QorAudioSystemDestroySystem final : public QorCompDestroySystem<QorAudioSystemComp> {
public:
    void Destroy(QorEntity entity, QorAudioSystemComp& comp) override;
};

class QorAudioListenerInitializeSystem final : public QorCompInitializeSystem<QorAudioListenerComp> {
public:
    void Initialize(QorEntity entity, QorAudioListenerComp& comp) override {
        QorAudioListenerUtil::Initialize(entity, comp);
    }
};

class QorAudioListenerDestroySystem final : public QorCompDestroySystem<QorAudioListenerComp> {
public:
    void Destroy(QorEntity entity, QorAudioListenerComp& comp) override { QorAudioListenerUtil::Destroy(entity, comp); }
};

// The listener never moves: the world is mapped around it.
class QorAudioListenerPostUpdateSystem final : public QorPostUpdateSystem {
public:
    void PostUpdate(QorFrameInfo* frame) override;
};

class QorAudioObjInitializeSystem final : public QorCompInitializeSystem<QorAudioObjComp> {
public:
    void Initialize(QorEntity entity, QorAudioObjComp& comp) override { QorAudioObjUtil::Initialize(entity, comp); }
};

class QorAudioObjDestroySystem final : public QorCompDestroySystem<QorAudioObjComp> {
public:
    void Destroy(QorEntity entity, QorAudioObjComp& comp) override { QorAudioObjUtil::Destroy(entity, comp); }
};

// Without a main camera the objects stay where they are (one warning a run).
class QorAudioObjPostUpdateSystem final : public QorPostUpdateSystem {
public:
    void PostUpdate(QorFrameInfo* frame) override;

private:
    QorLogOnce<> warned_;
};

// Loads the template by asset name and makes its instance at once. A template
// that cannot be loaded, or whose instance has no bank component, is one error
// naming it; the comp is marked failed and the step goes on.
class QorAudioLoaderSystem final : public QorCompInitializeSystem<QorAudioLoaderComp> {
public:
    void Initialize(QorEntity entity, QorAudioLoaderComp& comp) override;
};

class QorAudioLoaderUpdateSystem final : public QorUpdateSystem {
public:
    void Update(QorFrameInfo* frame) override;

private:
    std::vector<QorEntity> destroyed_;
};

class QorAudioLoaderDestroySystem final : public QorCompDestroySystem<QorAudioLoaderComp> {
public:
    void Destroy(QorEntity entity, QorAudioLoaderComp& comp) override;
};

// At most one voice line per character per step, ids before names. The lines of
// a character whose bank object failed end at once as refused posts (their
// callback events are raised), and its names are dropped.
class QorAudioVoiceAssetSystem final : public QorUpdateSystem {
public:
    void Update(QorFrameInfo* frame) override;
};

// The sound systems in their order.
void AddSoundSystems(QorSystemTable& table);

}  // namespace qor
