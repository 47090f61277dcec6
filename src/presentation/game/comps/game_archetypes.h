#pragma once
// The game's entity templates: which components an entity of each kind of object
// is built from. Fields are listed base first, each class in declaration order;
// each field table is built from the QOR_DEF lines at the end, so the two cannot
// drift apart. A new template holds zeroed components until the object reset
// gives them their defaults.
#include "animation/model/qor_persona_data.h"
#include "ecs/archetype.h"
#include "ecs/archetype_builtins.h"
#include "ecs/base_components.h"
#include "game/content/data/bullet_archetype.h"
#include "physics/qor_physics_comps.h"
#include "presentation/game/comps/game_script_comps.h"
#include "services/media/qor_media_comps.h"

namespace qor {

class QorDefTypeRegistry;

// Lists a template among the game's templates in the definition tools.
inline constexpr QorCustomArchetypeAttribute kVexaArchetype{{"Vexa", {}}};

using BulletArchetypeBase = BulletArchetypeT<QorRigidbodyComp, QorColliderComp, BulletComp, QorAudioObjComp>;

// The content definitions' bullet template; no check of its own.
class BulletArchetype : public BulletArchetypeBase {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
};

class BreakableObjectArchetype : public QorDescribedArchetype<BreakableObjectArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    QorAnimationPlayerComp animationPlayer{};
    QorColliderComp collider{};
    BreakableObjectComp breakableObject{};
    QorAudioObjComp audioObj{};
};

class TraceMissile : public QorDescribedArchetype<TraceMissile, BulletArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    TraceMissileComp traceMissile{};
    QorAnimationPlayerComp animationPlayer{};

    // The bullet template's check, then the trace missile's under "traceMissile".
    void Check() override;
};

class TornadoArchetype : public QorDescribedArchetype<TornadoArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    QorVisualEffectComp visualEffect{};
    TornadoComp tornado{};
    NeutralUnitComp neutralUnit{};
    QorAudioObjComp audioObj{};
};

class TornadoAreaArchetype : public QorDescribedArchetype<TornadoAreaArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    InteractiveComp interaction{};
    TornadoAreaComp tornadoArea{};
};

class LineIndicatorArchetype : public QorDescribedArchetype<LineIndicatorArchetype, QorRenderMeshArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    LineIndicatorComp indicatorComp{};

    // The render mesh template's check, then the indicator's under "indicatorComp".
    void Check() override;
};

class ZavuvArchetype : public QorDescribedArchetype<ZavuvArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    ZavuvComp zavuv{};
    ZavuvSpiritStrengthComp zavuvSpiritStrength{};
    ZavuvAutoShieldComp zavuvAutoShield{};
    ZavuvBreakfallComp zavuvBreakfall{};
    ZavuvHUDComp hudComp{};
};

// Not offered among the game's templates.
class ZavuvSpawnArchetype : public QorDescribedArchetype<ZavuvSpawnArchetype> {
public:
    QorTransformComp transform{};
    ZavuvSpawnComp spawn{};
};

class NeutralExplosiveArchetype : public QorDescribedArchetype<NeutralExplosiveArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    QorColliderComp collider{};
    QorVisualEffectComp visualEffect{};
    NeutralExplosiveComp neutralExplosive{};
    NeutralUnitComp neutralUnit{};
    QorAudioObjComp audioObj{};
};

class SpikeFloorArchetype : public QorDescribedArchetype<SpikeFloorArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    QorColliderComp collider{};
    QorVisualEffectComp visualEffect{};
    InteractiveComp interaction{};
    SpikeFloorComp spikeFloor{};
    NeutralUnitComp neutralUnit{};
    QorAudioObjComp audioObj{};
};

// The nine templates, for the definition tools.
void QorRegisterGameArchetypes(QorDefTypeRegistry& registry);

}  // namespace qor

// Template fields carry no role but those of the neutral explosive and the spike
// floor, which carry the designer's.
QOR_DEF(qor::BulletArchetype, "BulletArchetype", qor::BulletArchetypeBase);
QOR_DEF(qor::BreakableObjectArchetype, "BreakableObjectArchetype", qor::QorArchetype,
        QOR_FIELD(transform, qor::mark::hidden), QOR_FIELD(animationPlayer, qor::mark::hidden),
        QOR_FIELD(collider, qor::mark::hidden), QOR_FIELD(breakableObject, qor::mark::hidden),
        QOR_FIELD(audioObj, qor::mark::hidden));
QOR_DEF(qor::TraceMissile, "TraceMissile", qor::BulletArchetype, QOR_FIELD(traceMissile, qor::mark::hidden),
        QOR_FIELD(animationPlayer, qor::mark::hidden));
QOR_DEF(qor::TornadoArchetype, "TornadoArchetype", qor::QorArchetype, QOR_FIELD(transform, qor::mark::hidden),
        QOR_FIELD(visualEffect, qor::mark::hidden), QOR_FIELD(tornado, qor::mark::hidden),
        QOR_FIELD(neutralUnit, qor::mark::hidden), QOR_FIELD(audioObj, qor::mark::hidden));
QOR_DEF(qor::TornadoAreaArchetype, "TornadoAreaArchetype", qor::QorArchetype, QOR_FIELD(transform, qor::mark::hidden),
        QOR_FIELD(interaction, qor::mark::hidden), QOR_FIELD(tornadoArea, qor::mark::hidden));
QOR_DEF(qor::LineIndicatorArchetype, "LineIndicatorArchetype", qor::QorRenderMeshArchetype,
        QOR_FIELD(indicatorComp, qor::mark::hidden));
QOR_DEF(qor::ZavuvArchetype, "ZavuvArchetype", qor::QorArchetype, QOR_FIELD(transform, qor::mark::hidden),
        QOR_FIELD(zavuv, qor::mark::hidden), QOR_FIELD(zavuvSpiritStrength, qor::mark::hidden),
        QOR_FIELD(zavuvAutoShield, qor::mark::hidden), QOR_FIELD(zavuvBreakfall, qor::mark::hidden),
        QOR_FIELD(hudComp, qor::mark::hidden));
QOR_DEF(qor::ZavuvSpawnArchetype, "ZavuvSpawnArchetype", qor::QorArchetype, QOR_FIELD(transform, qor::mark::hidden),
        QOR_FIELD(spawn, qor::mark::hidden));
QOR_DEF(qor::NeutralExplosiveArchetype, "NeutralExplosiveArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(collider), QOR_FIELD(visualEffect), QOR_FIELD(neutralExplosive), QOR_FIELD(neutralUnit),
        QOR_FIELD(audioObj));
QOR_DEF(qor::SpikeFloorArchetype, "SpikeFloorArchetype", qor::QorArchetype, QOR_FIELD(transform), QOR_FIELD(collider),
        QOR_FIELD(visualEffect), QOR_FIELD(interaction), QOR_FIELD(spikeFloor), QOR_FIELD(neutralUnit),
        QOR_FIELD(audioObj));
