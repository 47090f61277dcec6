#pragma once
// The map, spawn, bounty and mother-ship markers. Script components: their values live in the
// scripts; each describe line gives the schema the scripts are sent (field order,
// roles, Reset defaults). A field without a Reset mark keeps its value across Reset.
#include "presentation/game/comps/game_comp_records.h"

namespace qor {

struct MapNavigationPathComp : QorScriptComp {
    std::vector<QorString> points;
};

struct MapPathPointComp : QorScriptComp {
    std::int32_t index;
};

struct MobSpawnPointComp : QorScriptComp {
    std::int32_t number;
};

struct MobSpawnRangeComp : QorScriptComp {
    std::int32_t number;
    FVector3 range;
    FColor outline;
    FColor main;
};

struct MotherShipJetEffectComp : QorScriptComp {
    std::vector<MotherShipJetEffectInformation> idleInfos;
    std::vector<MotherShipJetEffectInformation> moveInfos;
};

struct MotherShipPushAreaComp : QorScriptComp {
    MotherShipPushAreaAnimationInfo enterInfo;
    MotherShipPushAreaAnimationInfo exitInfo;
};

// A point of the bounty map; its Reset keeps the position.
struct BountyPointComp : QorScriptComp {
    FVector2 position;
};

struct MotherShipPushAreaCreatorComp : QorScriptComp {
    FVector3 offset;
    FVector2 size;
    QorArchetypeRef<MotherShipPushAreaArchetype> areaArchetype;
};

}  // namespace qor

QOR_DEF(qor::MapNavigationPathComp, "MapNavigationPathComp", void, QOR_FIELD(points, qor::mark::resetFresh));
QOR_DEF(qor::MapPathPointComp, "MapPathPointComp", void, QOR_FIELD(index));
QOR_DEF(qor::MobSpawnPointComp, "MobSpawnPointComp", void, QOR_FIELD(number));
QOR_DEF(qor::MobSpawnRangeComp, "MobSpawnRangeComp", void, QOR_FIELD(number), QOR_FIELD(range),
        QOR_FIELD(outline, qor::mark::Reset{qor::FColor::white}), QOR_FIELD(main, qor::mark::Reset{qor::FColor::red}));
QOR_DEF(qor::MotherShipJetEffectComp, "MotherShipJetEffectComp", void, QOR_FIELD(idleInfos, qor::mark::resetFresh),
        QOR_FIELD(moveInfos, qor::mark::resetFresh));
QOR_DEF(qor::MotherShipPushAreaComp, "MotherShipPushAreaComp", void, QOR_FIELD(enterInfo), QOR_FIELD(exitInfo));
QOR_DEF(qor::BountyPointComp, "BountyPointComp", void, QOR_FIELD(position, qor::mark::all));
QOR_DEF(qor::MotherShipPushAreaCreatorComp, "MotherShipPushAreaCreatorComp", void, QOR_FIELD(offset), QOR_FIELD(size),
        QOR_FIELD(areaArchetype));
