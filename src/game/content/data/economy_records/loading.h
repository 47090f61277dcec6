/*
 * Declares one loading-screen tip as three localization keys, a sprite reference and an integer
 * id, then describes the same fields to the def system with the Preload mark set.
 */
#pragma once
// The tips of the loading screens.
#include <cstdint>

#include "game/content/data/droppables.h"

namespace qor {

// Loading screen tips.
struct LoadingRecord : QorInstancedRecord {
    std::int32_t id = 0;
    QorLocalizationKeyRef txtTitle;
    QorLocalizationKeyRef txtSecondaryTitle;
    QorLocalizationKeyRef txtDes;
    QorAssetSoftRef<QorSpriteAsset> image;
};

}  // namespace qor

QOR_DEF_MARKED(qor::LoadingRecord, "LoadingRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Loading", "Vexa/Loading"), QOR_FIELD(id),
               QOR_FIELD(txtTitle), QOR_FIELD(txtSecondaryTitle), QOR_FIELD(txtDes), QOR_FIELD(image));
