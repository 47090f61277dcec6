/*
 * Supplies the out-of-line Check bodies of two settings blocks and hands both camera slide chunks
 * to the definition registry. A further chunk type among the shared payloads needs its own
 * Register line here, next to these two.
 */
#include "game/abilities/data/ability_settings.h"

#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"
#include "game/abilities/data/ability_def_types.h"
#include "game/abilities/data/melee_sub_moves.h"

namespace qor {

void AoeDamageSettings::Check() { throw NotImplementedError(); }

// Both rules run; the second is reported under comboKeyFrameTime, compared with itself.
void MeleeTimelineSettings::Check() {
    CheckableExtensions::CheckValueNoLessThan("finishComboTime", finishComboTime, startComboTime);
    CheckableExtensions::CheckValueNoLessThan("comboKeyFrameTime", finishComboTime, comboKeyFrameTime);
}

void QorRegisterAbilityPayloadDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<CameraSlideChunk>();
    registry.Register<CameraSlideSettingsChunk>();
}

}  // namespace qor
