/*
 * Supplies two range rules and the one function that announces the client settings chunks to the
 * definition registry. The records those chunks hold are not announced on their own.
 */
#include "game/content/data/settings/client_settings.h"

#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"

namespace qor {

void MainBannerSetting::Check() { CheckableExtensions::CheckValueNoLessThan("originId", originId, 0); }

// The banners' own rule is not called from here: a negative banner id passes.
void NeoMainWindowSettingsChunk::Check() {
    // Zero is the floor for both, so a timer or cooldown of exactly 0 passes.
    CheckableExtensions::CheckValueNoLessThan("bannerSwitchTimer", bannerSwitchTimer, fix(0));
    CheckableExtensions::CheckValueNoLessThan("pilotInteractiveCooldown", pilotInteractiveCooldown, fix(0));
}

// One call per QorChunk struct of the header, in header order; a chunk left out here cannot be
// created.
void QorRegisterClientSettingsDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<NetworkSettingsChunk>();
    registry.Register<ServerSettingsChunk>();
    registry.Register<NewUserNameChunk>();
    registry.Register<NewUserSettingsChunk>();
    registry.Register<UserPreferencesSettingsChunk>();
    registry.Register<NeoMainWindowSettingsChunk>();
    registry.Register<HelpChunk>();
    registry.Register<NavigationTextSettingsChunk>();
    registry.Register<AvailableBuildingsDisplayChunk>();
    registry.Register<NeoTeamConfigurationSettingsChunk>();
    registry.Register<GlobalSoundLibraryChunk>();
    registry.Register<ChatSettingsChunk>();
    registry.Register<ExpeditionSettingsChunk>();
    registry.Register<PrologueSettingsChunk>();
}

}  // namespace qor
