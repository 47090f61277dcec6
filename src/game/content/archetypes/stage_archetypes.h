/*
 * Lays out the stage templates as small families over a few bases. The largest family grows from
 * InteractiveObjectArchetype, whose transform, collider and interaction pass down to doors,
 * triggers and occupation points; the mesh and skeleton facilities of the bay grow from
 * ZavuvBayInstrumentArchetype in the same way, and others start from an engine template or
 * straight from the root. The QOR_DEF lines after the namespace repeat each class's own comps
 * together with its base. Class and line have to change together, since the line is what describes
 * the template by name.
 */
#pragma once
// The templates of a stage's objects: interactive objects, doors and triggers,
// level targets, map and spawn points, the mecha bay's scene objects and the
// alliance map's blocks.
// Each template's comps are its fields, base first, in the order of its line
// at the end; none is given a value in code.
#include "game/content/archetypes/archetype_comps.h"

namespace qor {

// Offered under its own menu, apart from the game's templates.
inline constexpr QorCustomArchetypeAttribute kVolumesArchetype{{"Volumes", {}}};

// A block of the alliance map.
class AlliancePlayMapBlockArchetype
    : public QorDescribedArchetype<AlliancePlayMapBlockArchetype, QorRenderMeshArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    // The collider is added here, after whatever QorRenderMeshArchetype brings; the appendage
    // template below adds it in the same place.
    QorColliderComp collider{};
    AlliancePlayMapBlockComp mapBlock{};
};

// An attachment on top of an alliance map block.
class AlliancePlayMapAppendageArchetype
    : public QorDescribedArchetype<AlliancePlayMapAppendageArchetype, QorRenderMeshArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorColliderComp collider{};
    AlliancePlayMapAppendageComp appendage{};
};

// An animated attachment on top of an alliance map block.
class AllianceArmBuildingAnimationArchetype
    : public QorDescribedArchetype<AllianceArmBuildingAnimationArchetype, QorAnimationPlayerArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    // The same comp as in AlliancePlayMapAppendageArchetype, but on an animation player base in
    // place of a mesh one. This class adds no collider of its own, so the two appendage templates
    // cannot be assumed to have the same comps.
    AlliancePlayMapAppendageComp appendage{};
    AlliancePlayArmBuildingComp armBuilding{};
};

class BlockingVolumeArchetype : public QorDescribedArchetype<BlockingVolumeArchetype> {
public:
    // The one template in this header that uses kVolumesArchetype, so it is offered under Volumes
    // and not with the game's templates.
    static constexpr QorCustomArchetypeAttribute customArchetype = kVolumesArchetype;
    QorTransformComp transform{};
    QorColliderComp collider{};
    EnvironmentComp environment{};
};

// A point object of the bounty mode.
class BountyPointObject : public QorDescribedArchetype<BountyPointObject> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    QorColliderComp collider{};
    BountyPointComp bountyPoint{};
};

// A portrait of the challenge mode.
class ChallengeHeadshotArchetype
    : public QorDescribedArchetype<ChallengeHeadshotArchetype, QorAnimationPlayerArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    ChallengeHeadshotComp headshot{};
    TwHeadshotModifyComp headshotModify{};
};

// A line of the challenge mode.
class ChallengeLineArchetype : public QorDescribedArchetype<ChallengeLineArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    // Only a transform and a mesh: no comp marks this object as a challenge line, so it can be
    // told apart by its template and not by the types of its comps.
    QorRenderMeshComp mesh{};
};

// A pick point of the challenge mode interface.
class ChallengePointArchetype : public QorDescribedArchetype<ChallengePointArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    QorColliderComp collider{};
    // The field is called render here and mesh in ChallengeLineArchetype, though both are a
    // QorRenderMeshComp, so access by member name does not carry over from one to the other.
    QorRenderMeshComp render{};
    ChallengePointComp challengePoint{};
};

// Interactive without being an InteractiveObjectArchetype: it holds InteractiveComp itself, adds
// no collider, and puts the building comp ahead of the interaction.
class DevelopmentBuildingArchetype : public QorDescribedArchetype<DevelopmentBuildingArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    DevelopmentBuildingComp building{};
    InteractiveComp interaction{};
    QorAudioObjComp audioObj{};
};

// Not offered in the create menu.
class InteractiveObjectArchetype : public QorDescribedArchetype<InteractiveObjectArchetype> {
public:
    // These three comps come first in every template derived from this one, ahead of what the
    // derived class adds, so a field added here shows up in doors, triggers, occupation points and
    // the rest of that family.
    QorTransformComp transform{};
    QorColliderComp collider{};
    InteractiveComp interaction{};
};

// Not offered in the create menu.
class DoorArchetype : public QorDescribedArchetype<DoorArchetype, InteractiveObjectArchetype> {
public:
    DoorComp door{};
    QorAudioObjComp audioObject{};
};

// Not offered in the create menu.
class GiantDoorArchetype : public QorDescribedArchetype<GiantDoorArchetype> {
public:
    // Declares the transform, collider and interaction again because it starts from the root, not
    // from DoorArchetype. Changes to the ordinary door or to the interactive base therefore do not
    // reach it, and a test for DoorArchetype by inheritance does not match it.
    QorTransformComp transform{};
    QorColliderComp collider{};
    InteractiveComp interaction{};
    // Stands where an ordinary door has DoorComp; this template holds no DoorComp.
    GiantDoorComp giantDoor{};
    QorAudioObjComp audioObject{};
    CameraTargetComp cameraTarget{};
};

// Third level of the chain: transform, collider and interaction from the interactive base, door
// and audioObject from DoorArchetype, then switchingDoor. Both of those bases are kept out of the
// create menu, and the customArchetype declared here is what sets this class apart from them.
class SwitchingDoorArchetype : public QorDescribedArchetype<SwitchingDoorArchetype, DoorArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    SwitchingDoorComp switchingDoor{};
};

// Starts from the root with three comps and no collider, so code that walks the interactive
// templates cannot expect a collider on each. TargetPointArchetype and LevelTokenArchetype are
// built the same way.
class ElectricArcArchetype : public QorDescribedArchetype<ElectricArcArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    InteractiveComp interaction{};
    ElectricArcComp electricArc{};
};

// In spite of the name, no InteractiveComp is added here and InteractiveObjectArchetype is not the
// base; this is a visual effect with a collider and an EnvironmentComp, the pair that
// BlockingVolumeArchetype also holds.
class InteractiveObjectVisualEffectArchetype
    : public QorDescribedArchetype<InteractiveObjectVisualEffectArchetype, QorVisualEffectArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorColliderComp collider{};
    EnvironmentComp environment{};
};

// Adds its point comp and an audio object to the interactive base, which makes five comps in all;
// TargetPointArchetype, close in name, has neither the collider nor the audio object.
class OccupationPointArchetype : public QorDescribedArchetype<OccupationPointArchetype, InteractiveObjectArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    OccupationPointComp occupationPoint{};
    QorAudioObjComp audioObject{};
};

class TargetPointArchetype : public QorDescribedArchetype<TargetPointArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    InteractiveComp interaction{};
    TargetPointComp targetPoint{};
};

class ZavuvInteractiveObjectArchetype
    : public QorDescribedArchetype<ZavuvInteractiveObjectArchetype, InteractiveObjectArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    InteractiveZavuvTriggerComp trigger{};
};

// Six comps in order: transform, collider, interaction, trigger, charge, audioObj. The charge comp
// is added beside the inherited trigger and does not replace it, so both are on the same object.
class ChargeZavuvInteractiveObjectArchetype
    : public QorDescribedArchetype<ChargeZavuvInteractiveObjectArchetype, ZavuvInteractiveObjectArchetype> {
public:
    // Hides the member of the same name in ZavuvInteractiveObjectArchetype. Both hold
    // kVexaArchetype, and without this line plain member lookup would still find the inherited
    // one, so removing it does not by itself take the name away.
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    ChargeInteractiveTriggerComp charge{};
    QorAudioObjComp audioObj{};
};

class MobDeleteInteractiveObjectArchetype
    : public QorDescribedArchetype<MobDeleteInteractiveObjectArchetype, InteractiveObjectArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    MobDeleteInteractiveTriggerComp deleter{};
};

// The class is spelled Defence, while the comp and the field are spelled Defense; the QOR_DEF line
// keeps both spellings, so a text search needs both.
class TowerDefenceEndTriggerArchetype
    : public QorDescribedArchetype<TowerDefenceEndTriggerArchetype, InteractiveObjectArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    TowerDefenseEndTriggerComp towerDefenseEndTriggerComp{};
};

class TriggerArchetype : public QorDescribedArchetype<TriggerArchetype, InteractiveObjectArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    // Same field name as in ZavuvInteractiveObjectArchetype but another type,
    // InteractiveTriggerComp against InteractiveZavuvTriggerComp; the two templates are siblings
    // under the interactive base.
    InteractiveTriggerComp trigger{};
};

// Not offered in the create menu.
class LevelTargetArchetype : public QorDescribedArchetype<LevelTargetArchetype> {
public:
    QorTransformComp transform{};
    QorSpriteComp sprite{};
    LevelTargetComp levelTarget{};
};

class LevelTokenArchetype : public QorDescribedArchetype<LevelTokenArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    InteractiveComp interaction{};
    LevelTokenComp levelToken{};
};

class MapMarkPointArchetype : public QorDescribedArchetype<MapMarkPointArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    MapMarkPointComp markPoint{};
};

// Yields transform, markPoint and cameraTarget. It counts as a mark point by inheritance, so code
// that accepts MapMarkPointArchetype as a base accepts this one as well.
class MapCameraFocusMarkPointArchetype
    : public QorDescribedArchetype<MapCameraFocusMarkPointArchetype, MapMarkPointArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    CameraTargetComp cameraTarget{};
};

// Navigation paths and navigation points are separate templates with no common base below the
// root, and no field at this level ties one to the other.
class MapNavigationPathArchetype : public QorDescribedArchetype<MapNavigationPathArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    MapNavigationPathComp path{};
};

class MapNavigationPointArchetype : public QorDescribedArchetype<MapNavigationPointArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    MapNavigationPointComp point{};
};

class MapPathPointArchetype : public QorDescribedArchetype<MapPathPointArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    MapPathPointComp point{};
};

// Holds only a transform and its own spawn comp; it does not use the MobSpawnLocationComp of the
// mob spawn templates below.
class EnemyPlayerZavuvSpawnArchetype : public QorDescribedArchetype<EnemyPlayerZavuvSpawnArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    EnemyPlayerZavuvSpawnComp spawn{};
};

// The global settings of the mecha bay.
class ZavuvBayArchetype : public QorDescribedArchetype<ZavuvBayArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    ZavuvBayComp zavuvBay{};
};

// The camera bounds of the mecha bay.
class ZavuvBayCameraBoundsArchetype : public QorDescribedArchetype<ZavuvBayCameraBoundsArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    // A comp type of its own, not the BoxCameraBoundsComp of the display templates, though the
    // field is called cameraBounds in both.
    ZavuvBayCameraBoundsComp cameraBounds{};
};

// Not offered in the create menu.
class ZavuvBayInstrumentArchetype : public QorDescribedArchetype<ZavuvBayInstrumentArchetype> {
public:
    // The mesh and skeleton facilities inherit these three comps, so code working with a facility
    // can use the transform, collider and instrument without knowing how it is shown.
    QorTransformComp transform{};
    QorColliderComp collider{};
    ZavuvBayInstrumentComp instrument{};
};

// A mecha bay facility shown as a mesh.
class ZavuvBaySimpleInstrumentArchetype
    : public QorDescribedArchetype<ZavuvBaySimpleInstrumentArchetype, ZavuvBayInstrumentArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorRenderMeshComp mesh{};
};

// A mecha bay facility shown as a skeleton.
class ZavuvBaySkeletonInstrumentArchetype
    : public QorDescribedArchetype<ZavuvBaySkeletonInstrumentArchetype, ZavuvBayInstrumentArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorSkeletonComp skeleton{};
    QorPlayerComp player{};
};

// A mecha shown in the mecha bay.
class ZavuvBayZavuvArchetype : public QorDescribedArchetype<ZavuvBayZavuvArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    QorColliderComp collider{};
    QorSkeletonComp skeleton{};
    QorPlayerComp player{};
    ZavuvBayZavuvComp zavuv{};
};

// A pilot shown in the mecha bay.
class ZavuvBayPilotArchetype : public QorDescribedArchetype<ZavuvBayPilotArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    QorColliderComp collider{};
    QorSkeletonComp skeleton{};
    // A graph where the bay mecha and the skeleton facility hold a player beside their skeletons,
    // so there is no QorPlayerComp among the comps of a pilot.
    QorGraphComp graph{};
    ZavuvBayPilotComp pilot{};
};

// A room (nest) of the mecha bay.
class ZavuvBayRoomArchetype : public QorDescribedArchetype<ZavuvBayRoomArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    // Spelled transfrom in the class and in its QOR_DEF line alike. The two have to match, and
    // code that reaches this comp by member name has to use the same spelling.
    QorTransformComp transfrom{};
    QorColliderComp collider{};
    ZavuvBayRoomComp room{};
};

class EnemyMotherShipPointArchetype : public QorDescribedArchetype<EnemyMotherShipPointArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    EnemyMotherShipPointComp point{};
};

// Shares MobSpawnLocationComp with MobSpawnRangeArchetype and differs only in the last comp, a
// point here and a range there. As neither derives from the other, a change to the shared part has
// to be made twice.
class MobSpawnPointArchetype : public QorDescribedArchetype<MobSpawnPointArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    MobSpawnLocationComp mobSpawnLocation{};
    MobSpawnPointComp point{};
};

class MobSpawnRangeArchetype : public QorDescribedArchetype<MobSpawnRangeArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kVexaArchetype;
    QorTransformComp transform{};
    MobSpawnLocationComp mobSpawnLocation{};
    MobSpawnRangeComp range{};
};

}  // namespace qor

// The base argument stands for the inherited part, so only comps declared in the class itself are
// listed, and those of QorRenderMeshArchetype are not repeated.
QOR_DEF(qor::AlliancePlayMapBlockArchetype, "AlliancePlayMapBlockArchetype", qor::QorRenderMeshArchetype,
        QOR_FIELD(collider), QOR_FIELD(mapBlock));
QOR_DEF(qor::AlliancePlayMapAppendageArchetype, "AlliancePlayMapAppendageArchetype", qor::QorRenderMeshArchetype,
        QOR_FIELD(collider), QOR_FIELD(appendage));
QOR_DEF(qor::AllianceArmBuildingAnimationArchetype, "AllianceArmBuildingAnimationArchetype",
        qor::QorAnimationPlayerArchetype, QOR_FIELD(appendage), QOR_FIELD(armBuilding));
QOR_DEF(qor::BlockingVolumeArchetype, "BlockingVolumeArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(collider), QOR_FIELD(environment));
QOR_DEF(qor::BountyPointObject, "BountyPointObject", qor::QorArchetype, QOR_FIELD(transform), QOR_FIELD(collider),
        QOR_FIELD(bountyPoint));
QOR_DEF(qor::ChallengeHeadshotArchetype, "ChallengeHeadshotArchetype", qor::QorAnimationPlayerArchetype,
        QOR_FIELD(headshot), QOR_FIELD(headshotModify));
QOR_DEF(qor::ChallengeLineArchetype, "ChallengeLineArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(mesh));
QOR_DEF(qor::ChallengePointArchetype, "ChallengePointArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(collider), QOR_FIELD(render), QOR_FIELD(challengePoint));
QOR_DEF(qor::DevelopmentBuildingArchetype, "DevelopmentBuildingArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(building), QOR_FIELD(interaction), QOR_FIELD(audioObj));
QOR_DEF(qor::InteractiveObjectArchetype, "InteractiveObjectArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(collider), QOR_FIELD(interaction));
// With InteractiveObjectArchetype as the base, the transform, collider and interaction are not
// listed here; the GiantDoorArchetype line below lists them itself, since its base is the root.
QOR_DEF(qor::DoorArchetype, "DoorArchetype", qor::InteractiveObjectArchetype, QOR_FIELD(door), QOR_FIELD(audioObject));
QOR_DEF(qor::GiantDoorArchetype, "GiantDoorArchetype", qor::QorArchetype, QOR_FIELD(transform), QOR_FIELD(collider),
        QOR_FIELD(interaction), QOR_FIELD(giantDoor), QOR_FIELD(audioObject), QOR_FIELD(cameraTarget));
QOR_DEF(qor::SwitchingDoorArchetype, "SwitchingDoorArchetype", qor::DoorArchetype, QOR_FIELD(switchingDoor));
// Each field here carries qor::mark::all, as in the TargetPointArchetype line; the other lines of
// this header give no mark. The mark is given field by field, so a comp added to either template
// does not pick it up from its neighbours.
QOR_DEF(qor::ElectricArcArchetype, "ElectricArcArchetype", qor::QorArchetype, QOR_FIELD(transform, qor::mark::all),
        QOR_FIELD(interaction, qor::mark::all), QOR_FIELD(electricArc, qor::mark::all));
QOR_DEF(qor::InteractiveObjectVisualEffectArchetype, "InteractiveObjectVisualEffectArchetype",
        qor::QorVisualEffectArchetype, QOR_FIELD(collider), QOR_FIELD(environment));
QOR_DEF(qor::OccupationPointArchetype, "OccupationPointArchetype", qor::InteractiveObjectArchetype,
        QOR_FIELD(occupationPoint), QOR_FIELD(audioObject));
QOR_DEF(qor::TargetPointArchetype, "TargetPointArchetype", qor::QorArchetype, QOR_FIELD(transform, qor::mark::all),
        QOR_FIELD(interaction, qor::mark::all), QOR_FIELD(targetPoint, qor::mark::all));
QOR_DEF(qor::ZavuvInteractiveObjectArchetype, "ZavuvInteractiveObjectArchetype", qor::InteractiveObjectArchetype,
        QOR_FIELD(trigger));
// The base is the middle template of the chain; naming InteractiveObjectArchetype instead would
// leave trigger out of the description.
QOR_DEF(qor::ChargeZavuvInteractiveObjectArchetype, "ChargeZavuvInteractiveObjectArchetype",
        qor::ZavuvInteractiveObjectArchetype, QOR_FIELD(charge), QOR_FIELD(audioObj));
QOR_DEF(qor::MobDeleteInteractiveObjectArchetype, "MobDeleteInteractiveObjectArchetype",
        qor::InteractiveObjectArchetype, QOR_FIELD(deleter));
QOR_DEF(qor::TowerDefenceEndTriggerArchetype, "TowerDefenceEndTriggerArchetype", qor::InteractiveObjectArchetype,
        QOR_FIELD(towerDefenseEndTriggerComp));
QOR_DEF(qor::TriggerArchetype, "TriggerArchetype", qor::InteractiveObjectArchetype, QOR_FIELD(trigger));
QOR_DEF(qor::LevelTargetArchetype, "LevelTargetArchetype", qor::QorArchetype, QOR_FIELD(transform), QOR_FIELD(sprite),
        QOR_FIELD(levelTarget));
QOR_DEF(qor::LevelTokenArchetype, "LevelTokenArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(interaction), QOR_FIELD(levelToken));
QOR_DEF(qor::MapMarkPointArchetype, "MapMarkPointArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(markPoint));
QOR_DEF(qor::MapCameraFocusMarkPointArchetype, "MapCameraFocusMarkPointArchetype", qor::MapMarkPointArchetype,
        QOR_FIELD(cameraTarget));
QOR_DEF(qor::MapNavigationPathArchetype, "MapNavigationPathArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(path));
QOR_DEF(qor::MapNavigationPointArchetype, "MapNavigationPointArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(point));
QOR_DEF(qor::MapPathPointArchetype, "MapPathPointArchetype", qor::QorArchetype, QOR_FIELD(transform), QOR_FIELD(point));
QOR_DEF(qor::EnemyPlayerZavuvSpawnArchetype, "EnemyPlayerZavuvSpawnArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(spawn));
QOR_DEF(qor::ZavuvBayArchetype, "ZavuvBayArchetype", qor::QorArchetype, QOR_FIELD(transform), QOR_FIELD(zavuvBay));
QOR_DEF(qor::ZavuvBayCameraBoundsArchetype, "ZavuvBayCameraBoundsArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(cameraBounds));
QOR_DEF(qor::ZavuvBayInstrumentArchetype, "ZavuvBayInstrumentArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(collider), QOR_FIELD(instrument));
QOR_DEF(qor::ZavuvBaySimpleInstrumentArchetype, "ZavuvBaySimpleInstrumentArchetype", qor::ZavuvBayInstrumentArchetype,
        QOR_FIELD(mesh));
QOR_DEF(qor::ZavuvBaySkeletonInstrumentArchetype, "ZavuvBaySkeletonInstrumentArchetype",
        qor::ZavuvBayInstrumentArchetype, QOR_FIELD(skeleton), QOR_FIELD(player));
QOR_DEF(qor::ZavuvBayZavuvArchetype, "ZavuvBayZavuvArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(collider), QOR_FIELD(skeleton), QOR_FIELD(player), QOR_FIELD(zavuv));
QOR_DEF(qor::ZavuvBayPilotArchetype, "ZavuvBayPilotArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(collider), QOR_FIELD(skeleton), QOR_FIELD(graph), QOR_FIELD(pilot));
QOR_DEF(qor::ZavuvBayRoomArchetype, "ZavuvBayRoomArchetype", qor::QorArchetype, QOR_FIELD(transfrom),
        QOR_FIELD(collider), QOR_FIELD(room));
QOR_DEF(qor::EnemyMotherShipPointArchetype, "EnemyMotherShipPointArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(point));
// Matches the line below up to the last comp, which is called point here and range there.
QOR_DEF(qor::MobSpawnPointArchetype, "MobSpawnPointArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(mobSpawnLocation), QOR_FIELD(point));
QOR_DEF(qor::MobSpawnRangeArchetype, "MobSpawnRangeArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(mobSpawnLocation), QOR_FIELD(range));
