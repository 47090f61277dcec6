/*
 * Hands the bay's concrete chunk types to the def type registry, one Register call each;
 * ZavuvBayPilotChunk, the shared base of the two pilot kinds, is not registered itself.
 */
#include "game/content/data/economy/zavuv_bay.h"

#include "data/defs/def_type_registry.h"

namespace qor {

void QorRegisterZavuvBayDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<ZavuvBayGameplaySettingsChunk>();
    registry.Register<ZavuvBayGlobalSettingsChunk>();
    registry.Register<ZavuvBayQuestSettingsChunk>();
    registry.Register<ZavuvBayZavuvChunk>();
    registry.Register<ZavuvBayRealPilotChunk>();
    registry.Register<ZavuvBayNPCPilotChunk>();
    registry.Register<ZavuvBayRoomPresetChunk>();
}

}  // namespace qor
