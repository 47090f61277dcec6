#pragma once
// The mecha bay. Script components: their values live in the
// scripts; each describe line gives the schema the scripts are sent (field order,
// roles, Reset defaults). A field without a Reset mark keeps its value across Reset.
#include "presentation/game/comps/game_comp_records.h"

namespace qor {

struct ZavuvBayCameraBoundsComp : QorScriptComp {
    std::int32_t id;
    FVector2 size;
};

struct ZavuvBayComp : QorScriptComp {
    std::vector<ZavuvBayPasswayGroup> passwayGroups;
};

struct ZavuvBayInstrumentComp : QorScriptComp {
    ZavuvBayInstrumentDisplayType displayType;
};

struct ZavuvBayRoomComp : QorScriptComp {
    QorString roomId;
    QorString passwayId;
    QorString focusCameraId;
    QorString decorationCameraId;
    FVector3 zavuvPosition;
    std::vector<ZavuvBayRoomInstrumentGroup> groups;
    std::vector<FVector3> workPositions;
    std::vector<FVector3> visitorBirthPositions;
    std::vector<ZavuvBayRoomObservationArea> observationAreas;
};

}  // namespace qor

QOR_DEF(qor::ZavuvBayCameraBoundsComp, "ZavuvBayCameraBoundsComp", void, QOR_FIELD(id), QOR_FIELD(size));
QOR_DEF(qor::ZavuvBayComp, "ZavuvBayComp", void, QOR_FIELD(passwayGroups, qor::mark::resetFresh));
QOR_DEF(qor::ZavuvBayInstrumentComp, "ZavuvBayInstrumentComp", void, QOR_FIELD(displayType));
QOR_DEF(qor::ZavuvBayRoomComp, "ZavuvBayRoomComp", void, QOR_FIELD(roomId, qor::mark::Reset{""}),
        QOR_FIELD(passwayId, qor::mark::Reset{""}), QOR_FIELD(focusCameraId), QOR_FIELD(decorationCameraId),
        QOR_FIELD(zavuvPosition), QOR_FIELD(groups, qor::mark::resetFresh),
        QOR_FIELD(workPositions, qor::mark::resetFresh), QOR_FIELD(visitorBirthPositions, qor::mark::resetFresh),
        QOR_FIELD(observationAreas, qor::mark::resetFresh));
