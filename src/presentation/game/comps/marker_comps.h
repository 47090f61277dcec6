/*
 * Declares component types with no data of their own and gives each a describe line with a name
 * and no fields. They stand in GameScriptCompTypes like the other components, so the definitions
 * code builds and packs an entry for each of them: its name and a fields table of size zero. The
 * name is all that tells one such entry from another.
 */
#pragma once
// Marker components: their presence on an entity is the information. Reset changes nothing.
#include "presentation/game/comps/game_comp_records.h"

namespace qor {

// Each marker has to be a struct of its own even though the bodies are alike. Entries are looked
// up by C++ type, so two markers made as aliases of one struct could not be told apart.
struct AlliancePlayArmBuildingComp : QorScriptComp {};
struct AlliancePlayMapAppendageComp : QorScriptComp {};
struct AlliancePlayMapBlockComp : QorScriptComp {};
struct ChallengeLineComp : QorScriptComp {};
struct EnemyMotherShipPointComp : QorScriptComp {};
struct EnemyPlayerZavuvSpawnComp : QorScriptComp {};
struct MainCameraComp : QorScriptComp {};
struct MapMarkPointComp : QorScriptComp {};
struct MapNavigationPointComp : QorScriptComp {};
struct ZavuvBayZavuvComp : QorScriptComp {};
struct ZavuvBayPilotComp : QorScriptComp {};
struct ZavuvSpawnComp : QorScriptComp {};
struct ZavuvStunComp : QorScriptComp {};
struct MobDeleteInteractiveTriggerComp : QorScriptComp {};
struct MobSpawnLocationComp : QorScriptComp {};
struct MotherShipPushTriggerComp : QorScriptComp {};
struct NeutralUnitComp : QorScriptComp {};
struct PlayerControlComp : QorScriptComp {};
struct SwitchingDoorComp : QorScriptComp {};
struct TargetPointComp : QorScriptComp {};
struct TwoLeggedZavuvFormComp : QorScriptComp {};

}  // namespace qor

// The text is the name written to the scripts. A marker that gains a member also needs a QOR_FIELD
// here, or the member stays out of the schema.
QOR_DEF(qor::AlliancePlayArmBuildingComp, "AlliancePlayArmBuildingComp", void);
QOR_DEF(qor::AlliancePlayMapAppendageComp, "AlliancePlayMapAppendageComp", void);
QOR_DEF(qor::AlliancePlayMapBlockComp, "AlliancePlayMapBlockComp", void);
QOR_DEF(qor::ChallengeLineComp, "ChallengeLineComp", void);
QOR_DEF(qor::EnemyMotherShipPointComp, "EnemyMotherShipPointComp", void);
QOR_DEF(qor::EnemyPlayerZavuvSpawnComp, "EnemyPlayerZavuvSpawnComp", void);
QOR_DEF(qor::MainCameraComp, "MainCameraComp", void);
QOR_DEF(qor::MapMarkPointComp, "MapMarkPointComp", void);
QOR_DEF(qor::MapNavigationPointComp, "MapNavigationPointComp", void);
QOR_DEF(qor::ZavuvBayZavuvComp, "ZavuvBayZavuvComp", void);
QOR_DEF(qor::ZavuvBayPilotComp, "ZavuvBayPilotComp", void);
QOR_DEF(qor::ZavuvSpawnComp, "ZavuvSpawnComp", void);
QOR_DEF(qor::ZavuvStunComp, "ZavuvStunComp", void);
QOR_DEF(qor::MobDeleteInteractiveTriggerComp, "MobDeleteInteractiveTriggerComp", void);
QOR_DEF(qor::MobSpawnLocationComp, "MobSpawnLocationComp", void);
QOR_DEF(qor::MotherShipPushTriggerComp, "MotherShipPushTriggerComp", void);
QOR_DEF(qor::NeutralUnitComp, "NeutralUnitComp", void);
QOR_DEF(qor::PlayerControlComp, "PlayerControlComp", void);
QOR_DEF(qor::SwitchingDoorComp, "SwitchingDoorComp", void);
QOR_DEF(qor::TargetPointComp, "TargetPointComp", void);
QOR_DEF(qor::TwoLeggedZavuvFormComp, "TwoLeggedZavuvFormComp", void);
