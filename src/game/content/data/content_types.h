#pragma once
// The content definitions that the game's components name. Reference targets are
// only declared: a reference holds a GUID and never needs its target's type.
// The camera slide settings, the buff root and the mecha forms come with the
// ability data.
#include <cstdint>

#include "foundation/defs/def_describe.h"
#include "game/abilities/data/ability_settings.h"
#include "game/abilities/data/zavuv_forms.h"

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
struct UIClickEffectSettingsChunk;
class ZavuvChunk;

enum class MobType : std::int32_t {
    TrashFish = 0,
    Normal = 1,
    Elite = 2,
    SmallBoss = 3,
    MediumBoss = 4,
    LargeBoss = 5,
    HighDefenceElite = 6,
    None = 7
};
// Named by the camera comps and the shake presets alike.
enum class CameraShakeType : std::int32_t { Fast = 0, Continuous = 1 };
enum class DevelopmentBuildingType : std::int32_t {
    None = 0,
    CommandCenter = 1,
    ZavuvBay = 2,
    Purify = 3,
    Refinery = 4,
    Energy = 5,
    Shop = 6,
    Information = 7,
    Development = 8,
    ScienceTree = 9,
    Guild = 10,
    MotherShip = 11,
    AnimeNose = 12,
    AnimeSubject = 13,
    AnimeReduruvBattery = 14
};

}  // namespace qor

QOR_DEF_ENUM(qor::MobType, QOR_ENUM_VALUE(TrashFish), QOR_ENUM_VALUE(Normal), QOR_ENUM_VALUE(Elite),
             QOR_ENUM_VALUE(SmallBoss), QOR_ENUM_VALUE(MediumBoss), QOR_ENUM_VALUE(LargeBoss),
             QOR_ENUM_VALUE(HighDefenceElite), QOR_ENUM_VALUE(None));
QOR_DEF_ENUM(qor::CameraShakeType, QOR_ENUM_VALUE(Fast), QOR_ENUM_VALUE(Continuous));
QOR_DEF_ENUM(qor::DevelopmentBuildingType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(CommandCenter),
             QOR_ENUM_VALUE(ZavuvBay), QOR_ENUM_VALUE(Purify), QOR_ENUM_VALUE(Refinery), QOR_ENUM_VALUE(Energy),
             QOR_ENUM_VALUE(Shop), QOR_ENUM_VALUE(Information), QOR_ENUM_VALUE(Development),
             QOR_ENUM_VALUE(ScienceTree), QOR_ENUM_VALUE(Guild), QOR_ENUM_VALUE(MotherShip), QOR_ENUM_VALUE(AnimeNose),
             QOR_ENUM_VALUE(AnimeSubject), QOR_ENUM_VALUE(AnimeReduruvBattery));
