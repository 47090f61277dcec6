#pragma once
// The content definitions that the game's components name. Reference targets are
// only declared: a reference holds a GUID and never needs its target's type.
// The camera slide settings and the buff root come with the ability data.
#include <cstdint>

#include "foundation/defs/def_describe.h"
#include "game/abilities/data/ability_settings.h"

namespace qor {

// Templates.
class BulletArchetype;
class CameraArchetype;
class CircleEarlyWarningArchetype;
class EarlyWarningArchetype;
class ExcavatorBulletPointArchetype;
class LineWarningArchetype;
class MotherShipPushAreaArchetype;
// Singleton records.
class AbilityTagRecord;
class ControlEffectRecord;
class MobTypeRecord;
class MobZavuvTypeRecord;
class ZavuvRareDegreeRecord;
class ZavuvTacticTypeRecord;
// Chunks.
class ArcLightShieldGraphChunk;
class UIClickEffectSettingsChunk;
class VadiDroneGraphChunk;
class ZavuvChunk;
class ZavuvFormChunk;
class ZavuvParalyzeOverloadSettings;

}  // namespace qor
