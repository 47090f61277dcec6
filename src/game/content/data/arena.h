#pragma once
// The arena (ranked fights against other players' defence teams), the mecha
// attributes, the illustrated dialogues and the bounty mode.
#include <vector>

#include "game/abilities/data/ability_settings.h"

namespace qor {

// The buffs an arena battle gives both sides: for the whole battle, and from given times on.
struct ArenaBuffSettings {
    PlayerAndEnemyBuffSettings unlimitedTimeBuffSettings;
    std::vector<PlayerAndEnemyBuffSettings_AttachByTime> limitedTimeBuffSettings;
};

class QorDefTypeRegistry;
void QorRegisterArenaDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

QOR_DEF(qor::ArenaBuffSettings, "ArenaBuffSettings", void, QOR_FIELD(unlimitedTimeBuffSettings),
        QOR_FIELD(limitedTimeBuffSettings));
