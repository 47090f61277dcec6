/*
 * Declares component bundles as classes whose members are the comps, then describes each class to
 * the definition system. Every template has two halves that must agree: the class body, which sets
 * the C++ base and the members, and a QOR_DEF line after the namespace, which repeats the class,
 * its name, its base and its field list. A template that passes a second argument to
 * QorDescribedArchetype builds on that archetype; one that passes only itself has
 * qor::QorArchetype as the base in its line. There are no methods here, so changing what a
 * summoned thing is made of means changing members, and both halves change together.
 */
#pragma once
// The templates of what abilities summon: shields, wingmen, drones, mines and
// bombs, force fields, supply boxes, and the mother ship with its push area.
// Each template's comps are its fields, base first, in the order of its line
// at the end; none is given a value in code.
#include "game/content/archetypes/archetype_comps.h"

namespace qor {

// The class passes itself as the first template argument, so the base template knows the derived
// type at compile time. With no second argument there is no richer archetype underneath, and the
// six comps are all listed in this class, the transform among them.
class ArmorServiceKitArchetype : public QorDescribedArchetype<ArmorServiceKitArchetype> {
public:
    // A static constexpr member is one value for the class, not part of an instance, and it does
    // not appear in the QOR_DEF line, so it is not a comp. ShepherdShieldArchetype, the template
    // kept out of the create menu, is the one class here that does not declare it.
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    QorColliderComp collider{};
    QorVisualEffectComp visualEffect{};
    QorAudioObjComp audioObj{};
    SummonCreatureComp summonCreature{};
    ArmorServiceKitComp serviceKit{};
};

// Builds on QorAnimationPlayerArchetype, so what that archetype holds comes before shield and
// audioObj. It declares no SummonCreatureComp, unlike the shields ArcLightShieldArchetype and
// ShepherdShieldArchetype, and CuirassierShieldArchetype below takes over the same choice.
class ZavuvShieldArchetype : public QorDescribedArchetype<ZavuvShieldArchetype, QorAnimationPlayerArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    ZavuvShieldComp shield{};
    QorAudioObjComp audioObj{};
};

// Second step of a chain: the comps of QorAnimationPlayerArchetype come first, then shield and
// audioObj from ZavuvShieldArchetype, then chargeShield. A comp added to ZavuvShieldArchetype
// therefore lands in this template too, ahead of chargeShield.
class CuirassierShieldArchetype : public QorDescribedArchetype<CuirassierShieldArchetype, ZavuvShieldArchetype> {
public:
    // Declared again although the base class has a member of the same name: this one hides the
    // inherited one. Both hold kVexaArchetype, so a derived template states its own menu entry in
    // the same way as its base.
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    CuirassierShieldComp chargeShield{};
};

// Carries a skeleton and a graph instead of an animation player, the same pair that
// VadiDroneArchtype uses. It has no rigidbody, although it has a collider.
class ArcLightShieldArchetype : public QorDescribedArchetype<ArcLightShieldArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    QorColliderComp collider{};
    ArcLightShieldComp arcLightShield{};
    SummonCreatureComp summonCreature{};
    QorSkeletonComp skeleton{};
    QorGraphComp graph{};
    QorAudioObjComp audio{};
    // This comp and the next one occur together in two templates, here and in
    // ShepherdShieldArchetype, and stand last in both. The member names differ between the two
    // classes, so code that reads them by name cannot be shared.
    BulletInteractObjectComp bulletInteractObjectComp{};
    FalculaAttachableObjectComp falculaAttachableObjectComp{};
};

// The first of five wingmen with one layout: transform, rigidbody, collider, player, wingman,
// audioObj, summonCreature. They share no wingman base class, so a comp meant for every wingman
// has to be added to five classes and five QOR_DEF lines.
class AimShotWingmanArchetype : public QorDescribedArchetype<AimShotWingmanArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    QorRigidbodyComp rigidbody{};
    QorColliderComp collider{};
    QorAnimationPlayerComp player{};
    // The one member whose type changes from wingman to wingman. The name stays wingman in all
    // five, so templated code can reach it by the same name whatever the type is.
    AimShotWingmanComp wingman{};
    QorAudioObjComp audioObj{};
    SummonCreatureComp summonCreature{};
};

// A separate type from LazerFountainWingmanArchetype below, not derived from it: the two have
// equal layouts but different wingman comps, and a change to one does not reach the other.
class ProLazerFountainWingmanArchetype : public QorDescribedArchetype<ProLazerFountainWingmanArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    QorRigidbodyComp rigidbody{};
    QorColliderComp collider{};
    QorAnimationPlayerComp player{};
    ProLazerFountainWingmanComp wingman{};
    QorAudioObjComp audioObj{};
    SummonCreatureComp summonCreature{};
};

class ScatterShotWingmanArchetype : public QorDescribedArchetype<ScatterShotWingmanArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    QorRigidbodyComp rigidbody{};
    QorColliderComp collider{};
    QorAnimationPlayerComp player{};
    ScatterShotWingmanComp wingman{};
    QorAudioObjComp audioObj{};
    SummonCreatureComp summonCreature{};
};

class LazerFountainWingmanArchetype : public QorDescribedArchetype<LazerFountainWingmanArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    QorRigidbodyComp rigidbody{};
    QorColliderComp collider{};
    QorAnimationPlayerComp player{};
    LazerFountainWingmanComp wingman{};
    QorAudioObjComp audioObj{};
    SummonCreatureComp summonCreature{};
};

class SpinningLazerWingmanArchetype : public QorDescribedArchetype<SpinningLazerWingmanArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    QorRigidbodyComp rigidbody{};
    QorColliderComp collider{};
    QorAnimationPlayerComp player{};
    SpinningLazerWingmanComp wingman{};
    QorAudioObjComp audioObj{};
    SummonCreatureComp summonCreature{};
};

// The transform is not listed here, since the template builds on QorAnimationPlayerArchetype and
// adds only what that base is to be extended with. Its collider stands before its rigidbody, the
// reverse of the wingmen, and the QOR_DEF line keeps that order.
class DecoyMissileSmokeArchetype
    : public QorDescribedArchetype<DecoyMissileSmokeArchetype, QorAnimationPlayerArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorColliderComp collider{};
    QorRigidbodyComp rigidbody{};
    DecoyMissileSmokeComp smoke{};
    QorAudioObjComp audioObj{};
    SummonCreatureComp summonCreature{};
};

// Lists its transform and player as own members instead of building on QorAnimationPlayerArchetype
// as ElectromagneticInterferenceArchetype does. The specific comp, electromagneticForce, comes
// last here, after the audio and summon comps.
class ElectromagneticForceArchetype : public QorDescribedArchetype<ElectromagneticForceArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    QorAnimationPlayerComp player{};
    QorColliderComp collider{};
    QorRigidbodyComp rigidbody{};
    QorAudioObjComp audioObj{};
    SummonCreatureComp summonCreature{};
    ElectromagneticForceComp electromagneticForce{};
};

// Adds no collider or rigidbody and no comp type named after itself: what it brings beyond the
// animation player base is the EffectAnimationInfoComp, which no other template here uses, with
// the summon and audio comps.
class ElectromagneticInterferenceArchetype
    : public QorDescribedArchetype<ElectromagneticInterferenceArchetype, QorAnimationPlayerArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    EffectAnimationInfoComp animationInfo{};
    SummonCreatureComp summonCreature{};
    QorAudioObjComp audioObj{};
};

class EPClaymoreArchetype : public QorDescribedArchetype<EPClaymoreArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    QorAnimationPlayerComp player{};
    QorAudioObjComp audioObj{};
    SummonCreatureComp summonCreature{};
    // The member name begins with a small e followed by a capital P, and the QOR_DEF line uses
    // exactly this spelling, so both places have to change together. The template itself declares
    // no collider.
    EPClaymoreComp ePClaymoreComp{};
};

// Also serves as the base of ExplosiveSmokeArchetype, so each comp added, removed or reordered
// here changes that template as well.
class TimeBombArchetype : public QorDescribedArchetype<TimeBombArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    QorVisualEffectComp visualEffect{};
    QorColliderComp collider{};
    TimeBombComp timeBomb{};
    QorAudioObjComp audioObj{};
    SummonCreatureComp summonCreature{};
};

// Has eight comps: the six of TimeBombArchetype (transform, visualEffect, collider, timeBomb,
// audioObj, summonCreature), then animationPlayer and explosionSmoke. It thus holds both a visual
// effect and an animation player, and it still carries the TimeBombComp of its base.
class ExplosiveSmokeArchetype : public QorDescribedArchetype<ExplosiveSmokeArchetype, TimeBombArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorAnimationPlayerComp animationPlayer{};
    ExplosiveSmokeComp explosionSmoke{};
};

// One of the smallest templates: it declares neither a collider nor a SummonCreatureComp, so code
// that finds things through either of those comps will not meet it by way of this class.
class GravitationDeviceArchetype : public QorDescribedArchetype<GravitationDeviceArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    GravitationDeviceComp gravitationDevice{};
    QorAudioObjComp audioObj{};
};

// The class name is spelled without the e that the other templates have before type, and the name
// string follows the class. SpiritStrengthSpecialUAVArchetype refers to the same spelling, so a
// rename touches the class, its line and that derived template.
class VadiDroneArchtype : public QorDescribedArchetype<VadiDroneArchtype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    VadiDroneComp vadiDrone{};
    SummonCreatureComp summonCreature{};
    QorSkeletonComp skeleton{};
    QorGraphComp graph{};
    QorAudioObjComp audio{};
};

// Seven comps in all: the six of VadiDroneArchtype, vadiDrone included, followed by chase.
// Anything that works on a VadiDroneArchtype through the base class also accepts this template.
class SpiritStrengthSpecialUAVArchetype
    : public QorDescribedArchetype<SpiritStrengthSpecialUAVArchetype, VadiDroneArchtype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    ChaseTargetComp chase{};
};

class ImpactForceArchetype : public QorDescribedArchetype<ImpactForceArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    QorAnimationPlayerComp animationPlayer{};
    QorRigidbodyComp rigidbody{};
    QorColliderComp collider{};
    // The only EnvironmentComp among these templates. It stands between the collider and the
    // template's own impactForce comp, and the QOR_DEF line repeats that place.
    EnvironmentComp environment{};
    ImpactForceComp impactForce{};
    QorAudioObjComp audioObj{};
    SummonCreatureComp summonCreature{};
};

class InfluentialFieldArchetype : public QorDescribedArchetype<InfluentialFieldArchetype, QorAnimationPlayerArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorColliderComp collider{};
    InfluentialFieldComp field{};
    QorAudioObjComp audioObj{};
    SummonCreatureComp summonCreature{};
};

// Like DecoyMissileSmokeArchetype it adds a rigidbody and a collider to the animation player base,
// but in the opposite order. The order is part of the description, so the two lists are not
// interchangeable.
class OrbitalNightSlaveArchetype
    : public QorDescribedArchetype<OrbitalNightSlaveArchetype, QorAnimationPlayerArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorRigidbodyComp rigidbody{};
    QorColliderComp collider{};
    OrbitalNightSlaveComp orbitalNightSlave{};
    QorAudioObjComp audioObj{};
    SummonCreatureComp summonCreature{};
};

class RoundHammerIISupplyBoxArchetype : public QorDescribedArchetype<RoundHammerIISupplyBoxArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    // Named player, yet its type is QorVisualEffectComp, where the player members of the other
    // templates are QorAnimationPlayerComp. Code that looks for the member by name must not assume
    // an animation player here.
    QorVisualEffectComp player{};
    QorColliderComp collider{};
    RoundHammerIISupplyBoxComp supplyBox{};
    QorAudioObjComp audioObj{};
    SummonCreatureComp summonCreature{};
};

// Not offered in the create menu.
class ShepherdShieldArchetype : public QorDescribedArchetype<ShepherdShieldArchetype> {
public:
    QorTransformComp transform{};
    QorColliderComp collider{};
    QorRigidbodyComp rigidbody{};
    QorVisualEffectComp visualEffect{};
    QorAudioObjComp audioObj{};
    SummonCreatureComp summonCreature{};
    // Stands before the two comps for bullets and falcula attachment, so the shield's own comp is
    // neither first nor last.
    ShepherdShieldComp shepherdShield{};
    BulletInteractObjectComp bulletInteractObject{};
    FalculaAttachableObjectComp falculaAttachableObject{};
};

// Extends the ZavuvArchetype with two comps and nothing else, so everything the mother ship shares
// with a Zavuv comes from that base. The push area is a separate template,
// MotherShipPushAreaArchetype, and is not a member here.
class MotherShipArchetype : public QorDescribedArchetype<MotherShipArchetype, ZavuvArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    MotherShipPushAreaCreatorComp pushAreaCreator{};
    MotherShipJetEffectComp jetEffect{};
};

// Stands alone on QorArchetype and does not derive from the mother ship. It declares no audio and
// no SummonCreatureComp, only what places, bounds and animates the area, and the area comp itself.
class MotherShipPushAreaArchetype : public QorDescribedArchetype<MotherShipPushAreaArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    QorColliderComp collider{};
    QorAnimationPlayerComp player{};
    MotherShipPushAreaComp area{};
};

}  // namespace qor

// These lines stand outside the namespace, which is why each type is written with qor:: in front.
// The third argument has to match the base of the class, and QOR_FIELD takes the member's
// identifier. A member added to a class but not to its line would exist in C++ and yet be left out
// of the described comps.
QOR_DEF(qor::ArmorServiceKitArchetype, "ArmorServiceKitArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(collider), QOR_FIELD(visualEffect), QOR_FIELD(audioObj), QOR_FIELD(summonCreature),
        QOR_FIELD(serviceKit));
// Only the template's own members are listed. Those of the base are reached through the third
// argument, so repeating them here would describe them twice.
QOR_DEF(qor::ZavuvShieldArchetype, "ZavuvShieldArchetype", qor::QorAnimationPlayerArchetype, QOR_FIELD(shield),
        QOR_FIELD(audioObj));
QOR_DEF(qor::CuirassierShieldArchetype, "CuirassierShieldArchetype", qor::ZavuvShieldArchetype,
        QOR_FIELD(chargeShield));
QOR_DEF(qor::ArcLightShieldArchetype, "ArcLightShieldArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(collider), QOR_FIELD(arcLightShield), QOR_FIELD(summonCreature), QOR_FIELD(skeleton),
        QOR_FIELD(graph), QOR_FIELD(audio), QOR_FIELD(bulletInteractObjectComp),
        QOR_FIELD(falculaAttachableObjectComp));
QOR_DEF(qor::AimShotWingmanArchetype, "AimShotWingmanArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(rigidbody), QOR_FIELD(collider), QOR_FIELD(player), QOR_FIELD(wingman), QOR_FIELD(audioObj),
        QOR_FIELD(summonCreature));
QOR_DEF(qor::ProLazerFountainWingmanArchetype, "ProLazerFountainWingmanArchetype", qor::QorArchetype,
        QOR_FIELD(transform), QOR_FIELD(rigidbody), QOR_FIELD(collider), QOR_FIELD(player), QOR_FIELD(wingman),
        QOR_FIELD(audioObj), QOR_FIELD(summonCreature));
QOR_DEF(qor::ScatterShotWingmanArchetype, "ScatterShotWingmanArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(rigidbody), QOR_FIELD(collider), QOR_FIELD(player), QOR_FIELD(wingman), QOR_FIELD(audioObj),
        QOR_FIELD(summonCreature));
QOR_DEF(qor::LazerFountainWingmanArchetype, "LazerFountainWingmanArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(rigidbody), QOR_FIELD(collider), QOR_FIELD(player), QOR_FIELD(wingman), QOR_FIELD(audioObj),
        QOR_FIELD(summonCreature));
QOR_DEF(qor::SpinningLazerWingmanArchetype, "SpinningLazerWingmanArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(rigidbody), QOR_FIELD(collider), QOR_FIELD(player), QOR_FIELD(wingman), QOR_FIELD(audioObj),
        QOR_FIELD(summonCreature));
QOR_DEF(qor::DecoyMissileSmokeArchetype, "DecoyMissileSmokeArchetype", qor::QorAnimationPlayerArchetype,
        QOR_FIELD(collider), QOR_FIELD(rigidbody), QOR_FIELD(smoke), QOR_FIELD(audioObj), QOR_FIELD(summonCreature));
QOR_DEF(qor::ElectromagneticForceArchetype, "ElectromagneticForceArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(player), QOR_FIELD(collider), QOR_FIELD(rigidbody), QOR_FIELD(audioObj), QOR_FIELD(summonCreature),
        QOR_FIELD(electromagneticForce));
QOR_DEF(qor::ElectromagneticInterferenceArchetype, "ElectromagneticInterferenceArchetype",
        qor::QorAnimationPlayerArchetype, QOR_FIELD(animationInfo), QOR_FIELD(summonCreature), QOR_FIELD(audioObj));
QOR_DEF(qor::EPClaymoreArchetype, "EPClaymoreArchetype", qor::QorArchetype, QOR_FIELD(transform), QOR_FIELD(player),
        QOR_FIELD(audioObj), QOR_FIELD(summonCreature), QOR_FIELD(ePClaymoreComp));
QOR_DEF(qor::TimeBombArchetype, "TimeBombArchetype", qor::QorArchetype, QOR_FIELD(transform), QOR_FIELD(visualEffect),
        QOR_FIELD(collider), QOR_FIELD(timeBomb), QOR_FIELD(audioObj), QOR_FIELD(summonCreature));
// The base is named as TimeBombArchetype, not QorArchetype, which is what brings in the six bomb
// comps ahead of the two listed here.
QOR_DEF(qor::ExplosiveSmokeArchetype, "ExplosiveSmokeArchetype", qor::TimeBombArchetype, QOR_FIELD(animationPlayer),
        QOR_FIELD(explosionSmoke));
QOR_DEF(qor::GravitationDeviceArchetype, "GravitationDeviceArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(gravitationDevice), QOR_FIELD(audioObj));
QOR_DEF(qor::VadiDroneArchtype, "VadiDroneArchtype", qor::QorArchetype, QOR_FIELD(transform), QOR_FIELD(vadiDrone),
        QOR_FIELD(summonCreature), QOR_FIELD(skeleton), QOR_FIELD(graph), QOR_FIELD(audio));
QOR_DEF(qor::SpiritStrengthSpecialUAVArchetype, "SpiritStrengthSpecialUAVArchetype", qor::VadiDroneArchtype,
        QOR_FIELD(chase));
QOR_DEF(qor::ImpactForceArchetype, "ImpactForceArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(animationPlayer), QOR_FIELD(rigidbody), QOR_FIELD(collider), QOR_FIELD(environment),
        QOR_FIELD(impactForce), QOR_FIELD(audioObj), QOR_FIELD(summonCreature));
QOR_DEF(qor::InfluentialFieldArchetype, "InfluentialFieldArchetype", qor::QorAnimationPlayerArchetype,
        QOR_FIELD(collider), QOR_FIELD(field), QOR_FIELD(audioObj), QOR_FIELD(summonCreature));
QOR_DEF(qor::OrbitalNightSlaveArchetype, "OrbitalNightSlaveArchetype", qor::QorAnimationPlayerArchetype,
        QOR_FIELD(rigidbody), QOR_FIELD(collider), QOR_FIELD(orbitalNightSlave), QOR_FIELD(audioObj),
        QOR_FIELD(summonCreature));
QOR_DEF(qor::RoundHammerIISupplyBoxArchetype, "RoundHammerIISupplyBoxArchetype", qor::QorArchetype,
        QOR_FIELD(transform), QOR_FIELD(player), QOR_FIELD(collider), QOR_FIELD(supplyBox), QOR_FIELD(audioObj),
        QOR_FIELD(summonCreature));
QOR_DEF(qor::ShepherdShieldArchetype, "ShepherdShieldArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(collider), QOR_FIELD(rigidbody), QOR_FIELD(visualEffect), QOR_FIELD(audioObj),
        QOR_FIELD(summonCreature), QOR_FIELD(shepherdShield), QOR_FIELD(bulletInteractObject),
        QOR_FIELD(falculaAttachableObject));
QOR_DEF(qor::MotherShipArchetype, "MotherShipArchetype", qor::ZavuvArchetype, QOR_FIELD(pushAreaCreator),
        QOR_FIELD(jetEffect));
QOR_DEF(qor::MotherShipPushAreaArchetype, "MotherShipPushAreaArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(collider), QOR_FIELD(player), QOR_FIELD(area));
