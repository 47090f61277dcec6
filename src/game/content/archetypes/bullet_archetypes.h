/*
 * Declares bullet and effect templates as classes whose members are component values, then
 * describes each class to the reflection layer with a QOR_DEF line after the namespace closes.
 * Most kinds build on BulletArchetype and add only what sets them apart, while the excavator
 * shapes, the beam, the shock wave and two bullet kinds start from the plain archetype and list
 * all their components themselves. A template's base is stated twice, in the class and in its
 * QOR_DEF line, and its fields are likewise declared and then listed, so both places must change
 * together.
 */
#pragma once
// The bullet templates: the bullet base's kinds, the excavator's areas, lines and
// points, the laser beam and the shock wave.
// Each template's comps are its fields, base first, in the order of its line
// at the end; none is given a value in code.
#include "game/content/archetypes/archetype_comps.h"

namespace qor {

// The class passes itself to QorDescribedArchetype, which lets the base work with the concrete
// type. With no second argument the template starts from the plain archetype, so the transform has
// to be declared here.
class ExcavatorBulletAreaArchetype : public QorDescribedArchetype<ExcavatorBulletAreaArchetype> {
public:
    // Static, so it belongs to the class and not to an instance; it is left out of the QOR_DEF
    // field list and is not one of the template's comps.
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    ExcavatorBulletAreaComp area{};
};

class ExcavatorBulletLineArchetype : public QorDescribedArchetype<ExcavatorBulletLineArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    ExcavatorBulletLineComp line{};
};

class ExcavatorBulletPointArchetype : public QorDescribedArchetype<ExcavatorBulletPointArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    // The line and area templates use excavator comps of their own, but this one uses
    // BulletPointComp.
    BulletPointComp point{};
};

// The second template argument makes BulletArchetype the parent. The comp order is therefore the
// parent's comps, then animationPlayer, then straightFlyingBullet.
class AnimationStraightFlyingBulletArchtype
    : public QorDescribedArchetype<AnimationStraightFlyingBulletArchtype, BulletArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorAnimationPlayerComp animationPlayer{};
    StraightFlyingBulletComp straightFlyingBullet{};
};

class BeaconGrenadeArchetype : public QorDescribedArchetype<BeaconGrenadeArchetype, BulletArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    BeaconGrenadeComp beaconGrenade{};
};

class BlockableBulletArchetype : public QorDescribedArchetype<BlockableBulletArchetype, BulletArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    BlockableBulletComp blockableBullet{};
};

class BounceBulletArchetype : public QorDescribedArchetype<BounceBulletArchetype, BulletArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    BounceBulletComp bounceBullet{};
};

class ChargeParticleBulletArchetype : public QorDescribedArchetype<ChargeParticleBulletArchetype, BulletArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorAnimationPlayerComp animationPlayer{};
    ChargeParticleBulletComp chargeParticleBullet{};
};

// Shares the field name penetratingExplosiveBullet with PenetratingExplosiveBulletArchetype, but
// the comp type differs. Code that looks the field up by name must not assume one type for both.
class DelayPenetratingExplosiveBulletArchetype
    : public QorDescribedArchetype<DelayPenetratingExplosiveBulletArchetype, BulletArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    DelayPenetratingExplosiveBulletComp penetratingExplosiveBullet{};
};

class FalculaArchetype : public QorDescribedArchetype<FalculaArchetype, BulletArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    FalculaComp falcula{};
};

class GravitationMachineMineArchetype : public QorDescribedArchetype<GravitationMachineMineArchetype, BulletArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    // Besides being a comp like the others, this one has its own check, which the template's Check
    // reaches, so a change to its fields may call for a change there.
    GravitationMachineMineComp mine{};

    // The bullet template's check, then the mine's under "mine".
    void Check() override;
};

// Has no comp type of its own: it is a blockable bullet with an animation player added. A change
// to BlockableBulletComp therefore affects this template and BlockableBulletArchetype alike.
class VadiElectricNetArchetype : public QorDescribedArchetype<VadiElectricNetArchetype, BulletArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorAnimationPlayerComp animationPlayer{};
    BlockableBulletComp blockableBullet{};
};

class LazerBeamArchetype : public QorDescribedArchetype<LazerBeamArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    QorAnimationPlayerComp animationPlayer{};
    QorAudioObjComp audioObj{};
    LazerBeamComp lazerBeam{};
};

// Holds a BulletComp but does not derive from BulletArchetype, so a comp added to that base will
// not appear here, and code that casts to BulletArchetype will not match this template.
class NightSlaveBulletArchetype : public QorDescribedArchetype<NightSlaveBulletArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    QorRigidbodyComp rigidbody{};
    QorColliderComp collider{};
    // An ordinary animation player under another field name; the other templates here call theirs
    // animationPlayer, so a lookup by that name misses this one.
    QorAnimationPlayerComp visualEffect{};
    BulletComp bullet{};
    QorAudioObjComp audioObj{};
    NightSlaveBulletComp nightSlave{};
    TraceMissileComp traceMissile{};
};

class PenetratingExplosiveBulletArchetype
    : public QorDescribedArchetype<PenetratingExplosiveBulletArchetype, BulletArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    PenetratingExplosiveBulletComp penetratingExplosiveBullet{};
};

// Combines the simulated projectile comp with the beacon grenade comp. It does not use
// BounceBulletComp, so changes to that comp do not reach this template.
class ProjectileBounceBulletArchetype : public QorDescribedArchetype<ProjectileBounceBulletArchetype, BulletArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    SimulatedProjectileBulletComp projectileBullet{};
    // The same comp type that BeaconGrenadeArchetype holds as beaconGrenade, stored here under a
    // different name.
    BeaconGrenadeComp beaconBullet{};
};

class SimulatedProjectileBulletArchetype
    : public QorDescribedArchetype<SimulatedProjectileBulletArchetype, BulletArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    SimulatedProjectileBulletComp projectileBullet{};
};

// Not offered in the create menu.
class BulletObjectAtchetype : public QorDescribedArchetype<BulletObjectAtchetype> {
public:
    // This template declares no customArchetype member, unlike the others here. It also starts
    // from the plain archetype, so these three comps are all it adds.
    QorTransformComp transform{};
    QorRigidbodyComp rigidbody{};
    BulletComp bullet{};
};

class ExplosiveBulletArchetype : public QorDescribedArchetype<ExplosiveBulletArchetype, BulletArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    ExplosiveBulletComp explosiveBullet{};
    // Comes after the bullet's own comp, whereas the other templates with both put the player
    // first. The QOR_DEF line keeps this same order, so reordering one means reordering the other.
    QorAnimationPlayerComp animationPlayer{};
};

class StraightFlyingBulletArchtype : public QorDescribedArchetype<StraightFlyingBulletArchtype, BulletArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    StraightFlyingBulletComp straightFlyingBullet{};
};

class ShockWaveArchetype : public QorDescribedArchetype<ShockWaveArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    ShockWaveComp shockWave{};
    QorAudioObjComp audioObj{};
};

}  // namespace qor

// These lines stand outside the namespace, so the types are written with their full qor:: names.
// The third argument is the parent: QorArchetype for a template that names no second base
// argument, BulletArchetype for one that does.
QOR_DEF(qor::ExcavatorBulletAreaArchetype, "ExcavatorBulletAreaArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(area));
QOR_DEF(qor::ExcavatorBulletLineArchetype, "ExcavatorBulletLineArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(line));
QOR_DEF(qor::ExcavatorBulletPointArchetype, "ExcavatorBulletPointArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(point));
// Only the fields this class adds are listed, as the parent argument accounts for the inherited
// ones. The string repeats the class name exactly as spelled, so renaming the class means deciding
// whether the described name changes too.
QOR_DEF(qor::AnimationStraightFlyingBulletArchtype, "AnimationStraightFlyingBulletArchtype", qor::BulletArchetype,
        QOR_FIELD(animationPlayer), QOR_FIELD(straightFlyingBullet));
QOR_DEF(qor::BeaconGrenadeArchetype, "BeaconGrenadeArchetype", qor::BulletArchetype, QOR_FIELD(beaconGrenade));
QOR_DEF(qor::BlockableBulletArchetype, "BlockableBulletArchetype", qor::BulletArchetype, QOR_FIELD(blockableBullet));
QOR_DEF(qor::BounceBulletArchetype, "BounceBulletArchetype", qor::BulletArchetype, QOR_FIELD(bounceBullet));
QOR_DEF(qor::ChargeParticleBulletArchetype, "ChargeParticleBulletArchetype", qor::BulletArchetype,
        QOR_FIELD(animationPlayer), QOR_FIELD(chargeParticleBullet));
QOR_DEF(qor::DelayPenetratingExplosiveBulletArchetype, "DelayPenetratingExplosiveBulletArchetype", qor::BulletArchetype,
        QOR_FIELD(penetratingExplosiveBullet));
QOR_DEF(qor::FalculaArchetype, "FalculaArchetype", qor::BulletArchetype, QOR_FIELD(falcula));
QOR_DEF(qor::GravitationMachineMineArchetype, "GravitationMachineMineArchetype", qor::BulletArchetype, QOR_FIELD(mine));
QOR_DEF(qor::VadiElectricNetArchetype, "VadiElectricNetArchetype", qor::BulletArchetype, QOR_FIELD(animationPlayer),
        QOR_FIELD(blockableBullet));
QOR_DEF(qor::LazerBeamArchetype, "LazerBeamArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(animationPlayer), QOR_FIELD(audioObj), QOR_FIELD(lazerBeam));
// All eight comps are listed because nothing comes from BulletArchetype, and they follow the order
// of the class members.
QOR_DEF(qor::NightSlaveBulletArchetype, "NightSlaveBulletArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(rigidbody), QOR_FIELD(collider), QOR_FIELD(visualEffect), QOR_FIELD(bullet), QOR_FIELD(audioObj),
        QOR_FIELD(nightSlave), QOR_FIELD(traceMissile));
QOR_DEF(qor::PenetratingExplosiveBulletArchetype, "PenetratingExplosiveBulletArchetype", qor::BulletArchetype,
        QOR_FIELD(penetratingExplosiveBullet));
QOR_DEF(qor::ProjectileBounceBulletArchetype, "ProjectileBounceBulletArchetype", qor::BulletArchetype,
        QOR_FIELD(projectileBullet), QOR_FIELD(beaconBullet));
QOR_DEF(qor::SimulatedProjectileBulletArchetype, "SimulatedProjectileBulletArchetype", qor::BulletArchetype,
        QOR_FIELD(projectileBullet));
QOR_DEF(qor::BulletObjectAtchetype, "BulletObjectAtchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(rigidbody), QOR_FIELD(bullet));
QOR_DEF(qor::ExplosiveBulletArchetype, "ExplosiveBulletArchetype", qor::BulletArchetype, QOR_FIELD(explosiveBullet),
        QOR_FIELD(animationPlayer));
QOR_DEF(qor::StraightFlyingBulletArchtype, "StraightFlyingBulletArchtype", qor::BulletArchetype,
        QOR_FIELD(straightFlyingBullet));
// The only definition here that passes qor::mark::all with its fields, and it does so for all
// three. A field added to this template needs the same choice made for it, as leaving the mark out
// gives it the plain form used by the other templates.
QOR_DEF(qor::ShockWaveArchetype, "ShockWaveArchetype", qor::QorArchetype, QOR_FIELD(transform, qor::mark::all),
        QOR_FIELD(shockWave, qor::mark::all), QOR_FIELD(audioObj, qor::mark::all));
