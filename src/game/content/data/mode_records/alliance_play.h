/*
 * Holds two plain data records and their field descriptions; there are no methods, so the
 * behaviour lies with whoever reads the records. The QOR_DEF_MARKED blocks after the namespace
 * name the members a second time and attach marks to them, so a member added, renamed or removed
 * in a struct has to be changed there too. Both records use QorInstancedRecord as their base.
 */
#pragma once
// The buildings and maps of the legion play map.
#include <cstdint>
#include <string>
#include <vector>

#include "game/content/data/droppables.h"

namespace qor {

// Buildings of the legion play map.
struct AllianceArmBuildingRecord : QorInstancedRecord {
    QorString tip = std::string();
    std::int32_t buildId = 0;
    QorLocalizationKeyRef name;
    QorAssetSoftRef<QorSpriteAsset> icon;
    QorLocalizationKeyRef description;
    std::int32_t rarity = 0;
    std::int32_t range = 0;
    // Amounts and item references sit in two separate lists, so a change to the entries of one
    // calls for a look at costItems as well.
    std::vector<std::int32_t> costNumbers;
    std::vector<QorChunkSoftRef<DroppableChunk>> costItems;
    std::int32_t cooldown = 0;
    std::int32_t maxNumber = 0;
    std::int32_t lockId = 0;
    std::int32_t lockLevel = 0;
    std::int32_t lockNumber = 0;
    QorString modelKey;
    QorString edgeKey = std::string();
    std::int32_t effectId = 0;
    QorLocalizationKeyRef effectDescription;
    // A fresh record already has one element here, while effectItems starts with none: their sizes
    // are 1 and 0.
    std::vector<QorString> effects = {std::string()};
    std::vector<QorChunkSoftRef<QorChunk>> effectItems;
};
// Legion play maps.
struct AlliancePlayMapRecord : QorInstancedRecord {
    std::vector<QorString> col;
};

}  // namespace qor

// Texts, the icon and the model and edge keys are marked noJson; ids, limits and costs are not.
QOR_DEF_MARKED(qor::AllianceArmBuildingRecord, "AllianceArmBuildingRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Record("Vexa", "AlliancePlay", "Vexa/AlliancePlay"),
               QOR_FIELD(tip, qor::mark::noJson), QOR_FIELD(buildId), QOR_FIELD(name, qor::mark::noJson),
               QOR_FIELD(icon, qor::mark::noJson), QOR_FIELD(description, qor::mark::noJson), QOR_FIELD(rarity),
               QOR_FIELD(range), QOR_FIELD(costNumbers), QOR_FIELD(costItems), QOR_FIELD(cooldown),
               QOR_FIELD(maxNumber), QOR_FIELD(lockId), QOR_FIELD(lockLevel), QOR_FIELD(lockNumber),
               QOR_FIELD(modelKey, qor::mark::noJson), QOR_FIELD(edgeKey, qor::mark::noJson), QOR_FIELD(effectId),
               QOR_FIELD(effectDescription, qor::mark::noJson), QOR_FIELD(effects, qor::mark::optional),
               QOR_FIELD(effectItems, qor::mark::optional));
QOR_DEF_MARKED(qor::AlliancePlayMapRecord, "AlliancePlayMapRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Record("Vexa", "AlliancePlay/Map", "Vexa/AlliancePlay/Map"),
               QOR_FIELD(col, qor::mark::all));
