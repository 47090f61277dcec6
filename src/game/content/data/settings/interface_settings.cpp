/*
 * Holds the one validation rule of the interface settings and tells the definition registry which
 * interface chunks exist.
 */
#include "game/content/data/settings/interface_settings.h"

#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"

namespace qor {

// The bound is more than 0, so a single preset is enough to pass.
void CustomCombatUISettings::Check() { CheckableExtensions::CheckMoreThan("layoutPresets", layoutPresets, 0); }

// The window blocks get no call of their own, since they exist only as members of
// GuiGlobalSettingsChunk.
void QorRegisterInterfaceSettingsDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<GuiGlobalSettingsChunk>();
    registry.Register<GameTextSettingsChunk>();
    registry.Register<GameModuleUnlockSettingChunk>();
    registry.Register<CustomCombatUISettings>();
    registry.Register<UIClickEffectSettingsChunk>();
    registry.Register<TalkSettingsChunk>();
    registry.Register<SpecialWindowSettings>();
    registry.Register<SpecialVadiWindowSettings>();
    registry.Register<WindowStateReplaceSettingsChunk>();
    registry.Register<WeakGuideSettingsChunk>();
    registry.Register<GuideChunkPathSettingsChunk>();
    registry.Register<GuideScriptSettingsChunk>();
}

}  // namespace qor
