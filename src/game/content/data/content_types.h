#pragma once
// The content definitions that the game's components name. Reference targets are
// only declared: a reference holds a GUID and never needs its target's type.
#include <cstdint>

#include "foundation/defs/def_describe.h"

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
class BuffChunk;
class UIClickEffectSettingsChunk;
class VadiDroneGraphChunk;
class ZavuvChunk;
class ZavuvFormChunk;
class ZavuvParalyzeOverloadSettings;

// The camera slide settings; the camera components use its enumerations.
struct CameraSlideSettingsChunk {
    enum class TriggerMode : std::int32_t { OnAbilityStart = 0, OnTimeLine = 1, OnHitTarget = 2 };
    enum class FocusPoint : std::int32_t { PlayerZavuv = 0, Target = 1, PointInBetween = 2 };
};

}  // namespace qor

QOR_DEF_ENUM(qor::CameraSlideSettingsChunk::TriggerMode, QOR_ENUM_VALUE(OnAbilityStart), QOR_ENUM_VALUE(OnTimeLine),
             QOR_ENUM_VALUE(OnHitTarget));
QOR_DEF_ENUM(qor::CameraSlideSettingsChunk::FocusPoint, QOR_ENUM_VALUE(PlayerZavuv), QOR_ENUM_VALUE(Target),
             QOR_ENUM_VALUE(PointInBetween));
