#pragma once
// What every catalogue header of the mechas Alpha to CrimsonFlame needs: the
// kind bases, sub-moves, payloads, the pulled-forward blocks, and the menu and
// tag lines their describe lines share.
#include "game/abilities/data/ability_chunks.h"
#include "game/abilities/data/catalogue/catalogue_blocks.h"
#include "game/abilities/data/catalogue/parry_settings.h"
#include "game/abilities/data/catalogue/thunderbolt_smbs/typhoon.h"
#include "game/abilities/data/zavuv_stagger_gauge_settings.h"

namespace qor {

// Entity templates and buffs the catalogue names, declared only.
class GravitationDeviceArchetype;
class GravitationMachineMineArchetype;
class ImpactForceArchetype;
class ElectromagneticForceArchetype;
class ZavuvShieldArchetype;
class ArcLightShieldArchetype;
class ShockWaveArchetype;
class CircleEarlyWarningArchetype;
struct AlphaPassiveShieldBuffChunk;

}  // namespace qor

// A channelled shooting move of stages, each with effects that follow a bone:
// Atar and CrimsonFlame declare their own, alike.
#define QOR_CHANNEL_SHOOTING_SUB_MOVE_MEMBERS(Stage) \
    ::qor::fix channelTime;                          \
    ::qor::QorString channelEndCommand;              \
    ::qor::MeleeMuzzleSettings muzzleSettings;       \
    std::vector<Stage> channelStages;
#define QOR_CHANNEL_SHOOTING_SUB_MOVE_FIELDS \
    QOR_FIELD(channelTime), QOR_FIELD(channelEndCommand), QOR_FIELD(muzzleSettings), QOR_FIELD(channelStages)
#define QOR_FOLLOW_BONE_EFFECT_MEMBERS                              \
    ::qor::QorArchetypeRef<::qor::QorVisualEffectArchetype> effect; \
    ::qor::QorString socketName = std::string();
#define QOR_FOLLOW_BONE_EFFECT_FIELDS \
    QOR_FIELD(effect, qor::mark::designerArtist), QOR_FIELD(socketName, qor::mark::designerArtist)
