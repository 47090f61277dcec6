#pragma once
// The alliance (the game's guild) and its daily play, with the base that every
// level definition derives from.
#include <cstdint>

#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/localization/localization_tables.h"

namespace qor {

// The base of every level; it has no create menu of its own.
struct BaseLevelChunk : QorChunk {
    std::int32_t outputPilotExp = 0;
    QorAssetSoftRef<QorSpriteAsset> titleBackground;
    bool useDefaultLayout = false;
    QorLocalizationKeyRef index;
    bool noFade = false;
};

class QorDefTypeRegistry;
void QorRegisterAllianceDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

QOR_DEF_MARKED(qor::BaseLevelChunk, "BaseLevelChunk", qor::QorChunk, qor::QorTypeMarks().Preload(),
               QOR_FIELD(outputPilotExp, qor::mark::hidden), QOR_FIELD(titleBackground, qor::mark::optional),
               QOR_FIELD(useDefaultLayout, qor::mark::noJson), QOR_FIELD(index, qor::mark::optional, qor::mark::noJson),
               QOR_FIELD(noFade, qor::mark::noJson));
