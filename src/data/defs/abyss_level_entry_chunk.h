#pragma once
// The one game chunk kept with the framework: an entry of an abyss level.
#include "data/defs/def_checker.h"
#include "foundation/defs/def_refs.h"
#include "foundation/localization/localization_tables.h"

namespace qor {

struct AbyssLevelEntryChunk : QorChunk {
    QorAssetSoftRef<QorSpriteAsset> entryIcon;
    QorLocalizationKeyRef name;
    QorLocalizationKeyRef description;
    // No rule of its own yet.
    void Check() override { throw NotImplementedError(); }
};

}  // namespace qor

QOR_DEF_MARKED(qor::AbyssLevelEntryChunk, "AbyssLevelEntryChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Abyss", "深渊关卡词条"),
               QOR_FIELD(entryIcon, qor::mark::noJson), QOR_FIELD(name, qor::mark::noJson),
               QOR_FIELD(description, qor::mark::noJson));
