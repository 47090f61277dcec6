/*
 * Gives doors, arcs, triggers, buildings and hazards their field layouts and, through the QOR_DEF
 * lines below the namespace, a named list of those fields. The structs declare no methods; the
 * definitions code builds one of each listed component, resets it and writes out its fields by
 * number, name, kind and value. A new field therefore needs both a member and a QOR_FIELD entry,
 * and its place in the QOR_DEF list sets its number. Settings blocks nested inside a component
 * have QOR_DEF lines of their own, which lets them go out as tables of fields.
 */
#pragma once
// The level objects, triggers and hazards. Script components: their values live in the
// scripts; each describe line gives the schema the scripts are sent (field order,
// roles, Reset defaults). A field without a Reset mark keeps its value across Reset.
#include "presentation/game/comps/game_comp_records.h"

namespace qor {

// The four animation names are reset, but the durations, the opened flag and the two sounds are
// kept, so a door that was open before Reset still has opened set afterwards.
struct DoorComp : QorScriptComp {
    QorString openedAnimation;
    QorString closedAnimation;
    QorString openAnimation;
    QorString closeAnimation;
    // The durations run close then open, the reverse of openAnimation and closeAnimation above.
    // The describe line keeps this order, so closeDuration is field 5 and openDuration is field 6.
    fix closeDuration;
    fix openDuration;
    bool opened;
    QorAudioEvent openAudio;
    QorAudioEvent closeAudio;
};

struct GiantDoorComp : QorScriptComp {
    // Sent as a field of kind list with a nil value. Neither the number of stages nor the element
    // type is part of the schema.
    std::vector<QorString> stageAnimations;
    QorString destroyAnimation;
    QorAudioEvent destroyEvent;
};

struct ElectricArcComp : QorScriptComp {
    // Used only as the element of animationStates. The definitions code does not look inside
    // lists, so these two fields are not written into the packed schema even though the type is
    // described.
    struct AnimationState {
        QorString animationName;
        fix duration;
    };

    struct MarchInStateSettings {
        // A shared pointer to a vector counts as a container in the definitions code, so this goes
        // out as an empty list field whether or not the pointer is set.
        std::shared_ptr<std::vector<ElectricArcComp::AnimationState>> animationStates;
    };

    struct MotionStateSettings {
        // One leg of the movement, a distance with the time it takes. Like AnimationState it is
        // reached only through a list, so its fields stay out of the packed schema.
        struct Motion {
            fix moveDistance;
            fix moveDuration;
        };

        // One animation name serves the whole motions list, unlike the march-in settings, where
        // every state carries its own name and duration.
        QorString animationName;
        std::shared_ptr<std::vector<ElectricArcComp::MotionStateSettings::Motion>> motions;
    };

    struct MarchOutStateSettings {
        fix duration;
        QorString animationName;
    };

    fix visualOffset;
    // Width, height and visualOffset are reset to fix::One rather than left alone, so the schema
    // offers a hurtbox of one by one and not an empty one.
    fix hurtboxWidth;
    fix hurtboxHeight;
    QorArchetypeRef<QorAnimationPlayerArchetype> visualArchetype;
    QorArchetypeRef<QorAnimationPlayerArchetype> electricArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> hitEffectArchetype;
    QorAudioEvent hitSound;
    QorAudioEvent startElectricEvent;
    QorAudioEvent stopElectricEvent;
    ElectricArcComp::MarchInStateSettings marchInStateSettings;
    ElectricArcComp::MotionStateSettings motionStateSettings;
    // Has no reset mark, while the march-in and motion settings beside it carry resetNested. Reset
    // therefore leaves the march-out duration and animation name as they were.
    ElectricArcComp::MarchOutStateSettings marchOutStateSettings;
    QorString idleAnimationName;
};

struct InteractiveComp : QorScriptComp {
    QorString key;
    // Not reset. In the schema it is false, because the component is value-initialised before its
    // Reset runs and nothing sets it afterwards.
    bool enable;
    QorArchetypeRef<QorVisualEffectArchetype> visualEffectArchetype;
};

struct OccupationPointComp : QorScriptComp {
    // Only this flag and occupationZavuvType are reset, to false and PlayerZavuv. The five times,
    // seven animation names and three sounds survive, so a reset point is inactive but keeps its
    // set-up.
    bool active;
    fix residenceTime;
    fix openTime;
    fix completeTime;
    fix activeTime;
    fix inactiveTime;
    QorString activeIdleAnimation;
    QorString inactiveIdleAnimation;
    QorString activeAnimation;
    QorString inactiveAnimation;
    QorString openAnimation;
    QorString completeAnimation;
    QorString occupyAnimation;
    QorAudioEvent interactiveStartAudio;
    QorAudioEvent completeAudio;
    QorAudioEvent interactiveEndAudio;
    OccupationZavuvType occupationZavuvType;
};

// No field here has a reset mark, so Reset leaves both amounts and the sound in place. Whoever
// reuses an instance has to write new amounts over the old ones.
struct ChargeInteractiveTriggerComp : QorScriptComp {
    fix value;
    fix memberValue;
    QorAudioEvent spawnAudio;
};

struct InteractiveZavuvTriggerComp : QorScriptComp {
    // Reset to PlayerZavuv. An enum goes out as kind int, so the scripts receive the enumerator's
    // number and not its name; renumbering the enum changes the schema.
    ZavuvType zavuvType;
    bool oneShot;
    QorString openAnimation;
    QorString idleAnimation;
    QorString closeAnimation;
    fix openDuration;
    fix closeDuration;
    // Reset renews targetClusters but leaves this flag, so after a Reset it can still be true
    // beside a renewed list. Set the two together.
    bool cluster;
    std::vector<QorString> targetClusters;
    bool triggerScenario;
};

// Both fields keep their values across Reset, so neither the layer nor oneShot can be relied on to
// return to a default when an instance is reused.
struct InteractiveTriggerComp : QorScriptComp {
    QorPhysicsLayer layer;
    bool oneShot;
};

// Carries no reset marks, so the size, wait time, effects and sound all outlast a Reset.
struct TowerDefenseEndTriggerComp : QorScriptComp {
    FVector3 visualSize;
    fix waitTime;
    QorArchetypeRef<QorVisualEffectArchetype> visualArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> recycleArchetype;
    QorAudioEvent recycleAudio;
};

struct LevelTargetComp : QorScriptComp {
    // Reset to fix::One, so a target that is never given a radius still has a reach of one.
    fix radius;
};

struct LevelTokenComp : QorScriptComp {
    // The two offsets are kept by Reset while the two idle animation names below are not.
    FVector3 uiOffset;
    FVector3 lookAtOffset;
    QorString activeIdleAnimation;
    QorString inactiveIdleAnimation;
};

struct ChallengeHeadshotComp : QorScriptComp {
    // The hidden mark on this field is a role, not a reset mark, so Reset keeps the reference.
    QorArchetypeRef<QorVisualEffectArchetype> headshot;
};

struct ChallengePointComp : QorScriptComp {
    // Floors start from 1 here. Value-initialising alone would give 0, but the definitions code
    // resets each component before storing it, so the number the scripts are sent is 1.
    std::int32_t floorNumber;
};

// Reset touches only type and cameraId. The index, both flags and all the archetypes, animation
// names and sounds are kept, so a reused building still carries its earlier look unless those are
// set again.
struct DevelopmentBuildingComp : QorScriptComp {
    DevelopmentBuildingType type;
    QorString cameraId;
    std::int32_t index;
    bool upgradeMode;
    bool hideModelBeforeUnlock;
    QorArchetypeRef<QorAnimationPlayerArchetype> animationArchetype;
    QorArchetypeRef<QorAnimationPlayerArchetype> constructAnimationArchetype;
    QorArchetypeRef<QorAnimationPlayerArchetype> createTipAnimationArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> appearEffectArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> disappearEffectArchetype;
    QorString constructBeginAnimationName;
    QorString constructLoopAnimationName;
    QorString constructEndAnimationName;
    // The on, off and fly names and the six names after offAnimationName that join them cover
    // every change between the three states in both directions: on to off, off to on, fly to off,
    // fly to on, on to fly and off to fly. A fourth state would need six more transition names to
    // keep that complete.
    QorString onAnimationName;
    QorString offAnimationName;
    QorString onToOffAnimationName;
    QorString offToOnAnimationName;
    QorString flyAnimationName;
    QorString flyToOffAnimationName;
    QorString flyToOnAnimationName;
    QorString onToFlyAnimationName;
    QorString offToFlyAnimationName;
    QorAudioEvent constructBeginSound;
    QorAudioEvent constructEndSound;
    QorAudioEvent receiveSound;
    // The running, fly-to-deploy and deploy-to-fly sounds each have a separate stop event next to
    // them. The construct and receive sounds have none.
    QorAudioEvent runningSound;
    QorAudioEvent stopRunningSound;
    QorAudioEvent flyToDeploySound;
    QorAudioEvent stopFlyToDeploySound;
    QorAudioEvent deployToFlySound;
    QorAudioEvent stopDeployToFlySound;
};

struct BreakableObjectComp : QorScriptComp {
    // Reset to the name Die, whereas the destroyAnimation of GiantDoorComp and of
    // NeutralExplosiveComp has no reset value and is kept.
    QorString destroyAnimation;
    QorAudioEvent destroyEvent;
};

struct NeutralExplosiveComp : QorScriptComp {
    QorString matterFamily;
    // All three trigger flags are reset to false. A reset explosive has no trigger selected until
    // at least one flag is set again, even though its effects, times and sounds are still filled
    // in.
    bool triggerOnAllyZavuvEnter;
    bool triggerOnEnemyZavuvEnter;
    bool triggerOnHit;
    QorArchetypeRef<EarlyWarningArchetype> earlyWarning;
    FVector3 earlyWarningOffset;
    QorString warningAnimation;
    fix warningAnimationTime;
    QorArchetypeRef<QorVisualEffectArchetype> warningEffect;
    QorString destroyAnimation;
    fix destroyDelay;
    // Renewed by Reset, while the hit effect, hit sound and buff that follow it are kept. Damage
    // settings must be filled again after a Reset even if the rest of the hit data is still good.
    AoeDamageSettings aoeDamageSettings;
    QorArchetypeRef<QorVisualEffectArchetype> hitEffect;
    QorAudioEvent hitEvent;
    QorChunkSoftRef<BuffChunk> buff;
    QorArchetypeRef<QorVisualEffectArchetype> destroyEffect;
    QorAudioEvent destroyEvent;
};

struct SpikeFloorComp : QorScriptComp {
    // The four trigger flags are separate switches, so several can be set at once. Reset clears
    // them all along with destroyAfterTrigger, but keeps interval, which means turning
    // triggerOnTime back on brings the earlier interval with it.
    bool triggerOnTime;
    fix interval;
    bool triggerOnEvent;
    bool triggerOnEnemyEnter;
    bool triggerOnAllyEnter;
    bool destroyAfterTrigger;
    // Reset to zero together with warningDuration. The start, loop and end animation durations are
    // not, so after a Reset the times can come from two different set-ups unless all five are
    // written.
    fix damageTime;
    QorArchetypeRef<QorVisualEffectArchetype> warningEffect;
    fix warningDuration;
    QorString startAnimation;
    fix startAnimationDuration;
    QorString loopAnimation;
    fix loopAnimationDuration;
    QorString endAnimation;
    fix endAnimationDuration;
    AoeDamageSettings aoeDamageSettings;
    QorArchetypeRef<QorVisualEffectArchetype> hitEffect;
    QorAudioEvent hitEvent;
    QorChunkSoftRef<BuffChunk> buff;
    QorAudioEvent startEvent;
    QorAudioEvent endEvent;
};

struct TornadoComp : QorScriptComp {
    // Both affect flags are reset to true, the opposite of the trigger flags on the spike floor
    // and the explosive. Value-initialising gives false, so the true in the schema comes from the
    // Reset step alone.
    bool affectAlly;
    bool affectEnemy;
    // Reset to zero, so a tornado has no speed until one is set, while damageInterval keeps its
    // earlier value.
    fix speed;
    fix damageInterval;
    AoeDamageSettings aoeDamageSettings;
    QorArchetypeRef<QorVisualEffectArchetype> hitEffect;
    QorAudioEvent hitEvent;
    QorAudioEvent startEvent;
    QorAudioEvent endEvent;
};

struct TornadoAreaComp : QorScriptComp {
    // One flag for each edge of an area, all false at first, so a newly made object selects no
    // side. The same type serves the start and the end of a tornado's way.
    struct TornadoAreaSideSettings {
        bool top{};
        bool bottom{};
        bool left{};
        bool right{};
    };

    QorArchetypeRef<TornadoArchetype> tornadoArchetype;
    fix spawnHeight;
    FixRange spawnInterval;
    FVector3 spawnAreaSize;
    FVector3 waypointAreaOffset;
    FVector3 waypointAreaSize;
    // Both side settings are held by pointer, and the definitions code sends a set pointer and a
    // null one differently. A set pointer gives kind table with top, bottom, left and right as
    // fields 1 to 4; a null one gives kind dictionary with nil. The resetNew mark is what puts an
    // object here before packing.
    std::shared_ptr<TornadoAreaComp::TornadoAreaSideSettings> spawnSides;
    std::shared_ptr<TornadoAreaComp::TornadoAreaSideSettings> endSides;
    FColor spawnAreaColor;
    FColor spawnAreaOutlineColor;
    // Spelled with a capital P, unlike waypointAreaOffset and waypointAreaSize above. Field names
    // are sent as text, so a script has to use each spelling as it stands.
    FColor wayPointAreaColor;
    FColor wayPointAreaOutlineColor;
};

}  // namespace qor

QOR_DEF(qor::DoorComp, "DoorComp", void, QOR_FIELD(openedAnimation, qor::mark::Reset{""}),
        QOR_FIELD(closedAnimation, qor::mark::Reset{""}), QOR_FIELD(openAnimation, qor::mark::Reset{""}),
        QOR_FIELD(closeAnimation, qor::mark::Reset{""}), QOR_FIELD(closeDuration), QOR_FIELD(openDuration),
        QOR_FIELD(opened), QOR_FIELD(openAudio), QOR_FIELD(closeAudio));
QOR_DEF(qor::GiantDoorComp, "GiantDoorComp", void, QOR_FIELD(stageAnimations, qor::mark::resetFresh),
        QOR_FIELD(destroyAnimation), QOR_FIELD(destroyEvent));
// Without this line the type would not count as described, and the march-out settings would go out
// as an empty dictionary instead of a table holding duration and animationName.
QOR_DEF(qor::ElectricArcComp::MarchOutStateSettings, "ElectricArcComp.MarchOutStateSettings", void, QOR_FIELD(duration),
        QOR_FIELD(animationName, qor::mark::designerArtist));
QOR_DEF(qor::ElectricArcComp::MotionStateSettings::Motion, "ElectricArcComp.MotionStateSettings.Motion", void,
        QOR_FIELD(moveDistance), QOR_FIELD(moveDuration));
QOR_DEF(qor::ElectricArcComp::MotionStateSettings, "ElectricArcComp.MotionStateSettings", void,
        QOR_FIELD(animationName, qor::mark::designerArtist), QOR_FIELD(motions, qor::mark::resetNewIfNone));
QOR_DEF(qor::ElectricArcComp::MarchInStateSettings, "ElectricArcComp.MarchInStateSettings", void,
        QOR_FIELD(animationStates, qor::mark::resetNewIfNone));
QOR_DEF(qor::ElectricArcComp::AnimationState, "ElectricArcComp.AnimationState", void,
        QOR_FIELD(animationName, qor::mark::designerArtist, qor::mark::Reset{""}), QOR_FIELD(duration));
QOR_DEF(qor::ElectricArcComp, "ElectricArcComp", void, QOR_FIELD(visualOffset, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(hurtboxWidth, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(hurtboxHeight, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(visualArchetype, qor::mark::designerArtist), QOR_FIELD(electricArchetype, qor::mark::designerArtist),
        QOR_FIELD(hitEffectArchetype), QOR_FIELD(hitSound, qor::mark::audio),
        QOR_FIELD(startElectricEvent, qor::mark::audio), QOR_FIELD(stopElectricEvent, qor::mark::audio),
        QOR_FIELD(marchInStateSettings, qor::mark::designerArtist, qor::mark::resetNested),
        QOR_FIELD(motionStateSettings, qor::mark::designerArtist, qor::mark::resetNested),
        QOR_FIELD(marchOutStateSettings, qor::mark::designerArtist),
        QOR_FIELD(idleAnimationName, qor::mark::designerArtist));
QOR_DEF(qor::InteractiveComp, "InteractiveComp", void, QOR_FIELD(key, qor::mark::Reset{""}), QOR_FIELD(enable),
        QOR_FIELD(visualEffectArchetype));
QOR_DEF(qor::OccupationPointComp, "OccupationPointComp", void, QOR_FIELD(active, qor::mark::Reset{false}),
        QOR_FIELD(residenceTime), QOR_FIELD(openTime), QOR_FIELD(completeTime), QOR_FIELD(activeTime),
        QOR_FIELD(inactiveTime), QOR_FIELD(activeIdleAnimation), QOR_FIELD(inactiveIdleAnimation),
        QOR_FIELD(activeAnimation), QOR_FIELD(inactiveAnimation), QOR_FIELD(openAnimation),
        QOR_FIELD(completeAnimation), QOR_FIELD(occupyAnimation), QOR_FIELD(interactiveStartAudio),
        QOR_FIELD(completeAudio), QOR_FIELD(interactiveEndAudio),
        QOR_FIELD(occupationZavuvType, qor::mark::Reset{qor::OccupationZavuvType::PlayerZavuv}));
QOR_DEF(qor::ChargeInteractiveTriggerComp, "ChargeInteractiveTriggerComp", void, QOR_FIELD(value),
        QOR_FIELD(memberValue), QOR_FIELD(spawnAudio));
QOR_DEF(qor::InteractiveZavuvTriggerComp, "InteractiveZavuvTriggerComp", void,
        QOR_FIELD(zavuvType, qor::mark::Reset{qor::ZavuvType::PlayerZavuv}), QOR_FIELD(oneShot),
        QOR_FIELD(openAnimation), QOR_FIELD(idleAnimation), QOR_FIELD(closeAnimation), QOR_FIELD(openDuration),
        QOR_FIELD(closeDuration), QOR_FIELD(cluster), QOR_FIELD(targetClusters, qor::mark::resetFresh),
        QOR_FIELD(triggerScenario));
QOR_DEF(qor::InteractiveTriggerComp, "InteractiveTriggerComp", void, QOR_FIELD(layer), QOR_FIELD(oneShot));
QOR_DEF(qor::TowerDefenseEndTriggerComp, "TowerDefenseEndTriggerComp", void, QOR_FIELD(visualSize), QOR_FIELD(waitTime),
        QOR_FIELD(visualArchetype), QOR_FIELD(recycleArchetype), QOR_FIELD(recycleAudio));
QOR_DEF(qor::LevelTargetComp, "LevelTargetComp", void, QOR_FIELD(radius, qor::mark::Reset{qor::fix::One}));
QOR_DEF(qor::LevelTokenComp, "LevelTokenComp", void, QOR_FIELD(uiOffset, qor::mark::designerArtist),
        QOR_FIELD(lookAtOffset, qor::mark::designerArtist),
        QOR_FIELD(activeIdleAnimation, qor::mark::designerArtist, qor::mark::Reset{""}),
        QOR_FIELD(inactiveIdleAnimation, qor::mark::designerArtist, qor::mark::Reset{""}));
QOR_DEF(qor::ChallengeHeadshotComp, "ChallengeHeadshotComp", void, QOR_FIELD(headshot, qor::mark::hidden));
QOR_DEF(qor::ChallengePointComp, "ChallengePointComp", void, QOR_FIELD(floorNumber, qor::mark::Reset{1}));
QOR_DEF(qor::DevelopmentBuildingComp, "DevelopmentBuildingComp", void,
        QOR_FIELD(type, qor::mark::Reset{qor::DevelopmentBuildingType::None}),
        QOR_FIELD(cameraId, qor::mark::Reset{""}), QOR_FIELD(index), QOR_FIELD(upgradeMode),
        QOR_FIELD(hideModelBeforeUnlock), QOR_FIELD(animationArchetype), QOR_FIELD(constructAnimationArchetype),
        QOR_FIELD(createTipAnimationArchetype), QOR_FIELD(appearEffectArchetype), QOR_FIELD(disappearEffectArchetype),
        QOR_FIELD(constructBeginAnimationName), QOR_FIELD(constructLoopAnimationName),
        QOR_FIELD(constructEndAnimationName), QOR_FIELD(onAnimationName), QOR_FIELD(offAnimationName),
        QOR_FIELD(onToOffAnimationName), QOR_FIELD(offToOnAnimationName), QOR_FIELD(flyAnimationName),
        QOR_FIELD(flyToOffAnimationName), QOR_FIELD(flyToOnAnimationName), QOR_FIELD(onToFlyAnimationName),
        QOR_FIELD(offToFlyAnimationName), QOR_FIELD(constructBeginSound), QOR_FIELD(constructEndSound),
        QOR_FIELD(receiveSound), QOR_FIELD(runningSound), QOR_FIELD(stopRunningSound), QOR_FIELD(flyToDeploySound),
        QOR_FIELD(stopFlyToDeploySound), QOR_FIELD(deployToFlySound), QOR_FIELD(stopDeployToFlySound));
QOR_DEF(qor::BreakableObjectComp, "BreakableObjectComp", void, QOR_FIELD(destroyAnimation, qor::mark::Reset{"Die"}),
        QOR_FIELD(destroyEvent));
QOR_DEF(qor::NeutralExplosiveComp, "NeutralExplosiveComp", void, QOR_FIELD(matterFamily, qor::mark::all),
        QOR_FIELD(triggerOnAllyZavuvEnter, qor::mark::Reset{false}),
        QOR_FIELD(triggerOnEnemyZavuvEnter, qor::mark::Reset{false}), QOR_FIELD(triggerOnHit, qor::mark::Reset{false}),
        QOR_FIELD(earlyWarning), QOR_FIELD(earlyWarningOffset, qor::mark::Reset{qor::FVector3::zero}),
        QOR_FIELD(warningAnimation), QOR_FIELD(warningAnimationTime), QOR_FIELD(warningEffect),
        QOR_FIELD(destroyAnimation), QOR_FIELD(destroyDelay), QOR_FIELD(aoeDamageSettings, qor::mark::resetFresh),
        QOR_FIELD(hitEffect), QOR_FIELD(hitEvent), QOR_FIELD(buff), QOR_FIELD(destroyEffect), QOR_FIELD(destroyEvent));
QOR_DEF(qor::SpikeFloorComp, "SpikeFloorComp", void, QOR_FIELD(triggerOnTime, qor::mark::Reset{false}),
        QOR_FIELD(interval), QOR_FIELD(triggerOnEvent, qor::mark::Reset{false}),
        QOR_FIELD(triggerOnEnemyEnter, qor::mark::Reset{false}), QOR_FIELD(triggerOnAllyEnter, qor::mark::Reset{false}),
        QOR_FIELD(destroyAfterTrigger, qor::mark::Reset{false}),
        QOR_FIELD(damageTime, qor::mark::Reset{qor::fix::Zero}), QOR_FIELD(warningEffect),
        QOR_FIELD(warningDuration, qor::mark::Reset{qor::fix::Zero}), QOR_FIELD(startAnimation),
        QOR_FIELD(startAnimationDuration), QOR_FIELD(loopAnimation), QOR_FIELD(loopAnimationDuration),
        QOR_FIELD(endAnimation), QOR_FIELD(endAnimationDuration), QOR_FIELD(aoeDamageSettings, qor::mark::resetFresh),
        QOR_FIELD(hitEffect), QOR_FIELD(hitEvent), QOR_FIELD(buff), QOR_FIELD(startEvent), QOR_FIELD(endEvent));
QOR_DEF(qor::TornadoComp, "TornadoComp", void, QOR_FIELD(affectAlly, qor::mark::Reset{true}),
        QOR_FIELD(affectEnemy, qor::mark::Reset{true}), QOR_FIELD(speed, qor::mark::Reset{qor::fix::Zero}),
        QOR_FIELD(damageInterval), QOR_FIELD(aoeDamageSettings, qor::mark::resetFresh), QOR_FIELD(hitEffect),
        QOR_FIELD(hitEvent), QOR_FIELD(startEvent), QOR_FIELD(endEvent));
QOR_DEF(qor::TornadoAreaComp::TornadoAreaSideSettings, "TornadoAreaComp.TornadoAreaSideSettings", void, QOR_FIELD(top),
        QOR_FIELD(bottom), QOR_FIELD(left), QOR_FIELD(right));
QOR_DEF(qor::TornadoAreaComp, "TornadoAreaComp", void, QOR_FIELD(tornadoArchetype),
        QOR_FIELD(spawnHeight, qor::mark::Reset{qor::fix::Zero}), QOR_FIELD(spawnInterval, qor::mark::resetFresh),
        QOR_FIELD(spawnAreaSize, qor::mark::Reset{qor::FVector3::one}),
        QOR_FIELD(waypointAreaOffset, qor::mark::Reset{qor::FVector3::zero}),
        QOR_FIELD(waypointAreaSize, qor::mark::Reset{qor::FVector3::one}), QOR_FIELD(spawnSides, qor::mark::resetNew),
        QOR_FIELD(endSides, qor::mark::resetNew), QOR_FIELD(spawnAreaColor, qor::mark::Reset{qor::FColor::blue}),
        QOR_FIELD(spawnAreaOutlineColor, qor::mark::Reset{qor::FColor::white}),
        QOR_FIELD(wayPointAreaColor, qor::mark::Reset{qor::FColor::green}),
        QOR_FIELD(wayPointAreaOutlineColor, qor::mark::Reset{qor::FColor::white}));
