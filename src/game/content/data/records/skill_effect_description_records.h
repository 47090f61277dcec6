/*
 * Holds skill texts and the numbers shown with them in two instanced record types, both arranged
 * by level. One carries the icon, name and description, the other a list of named values. The two
 * have no member that refers to the other; only the level appears in both.
 */
#pragma once
// The records of the "SkillEffectDescription" folder: skill effect descriptions
// and the numbers they show.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/math/fix.h"
#include "game/content/data/records/record_shared.h"

namespace qor {

// A named number shown in a skill description.
struct DisplayDataParameter {
    // The name tells the values in a list apart. A vector does not stop duplicates, so keep names
    // unique within a record.
    QorString name = std::string();
    fix value;
};

struct SkillEffectDescriptionDataRecord : QorInstancedRecord {
    std::int32_t level = 0;
    // Starts with one unnamed parameter ready to fill in, so a fresh record has size 1.
    std::vector<DisplayDataParameter> parameters = std::vector<DisplayDataParameter>(1);
};

struct SkillEffectDescriptionRecord : QorInstancedRecord {
    std::int32_t level = 0;
    // Held as a QorAsset, where the other records of this folder tree use QorAssetSoftRef for
    // sprites.
    QorAsset<QorSpriteAsset> icon;
    QorString displayName = std::string();
    QorString description = std::string();
};

}  // namespace qor

QOR_DEF(qor::DisplayDataParameter, "DisplayDataParameter", void, QOR_FIELD(name), QOR_FIELD(value));
// Both records share the folder and the menu path, so only the type name tells them apart.
QOR_DEF_MARKED(qor::SkillEffectDescriptionDataRecord, "SkillEffectDescriptionDataRecord", qor::QorInstancedRecord,
               qor::QorVexaRecordMarks("SkillEffectDescription", "Vexa/SkillEffectDescriptionRecord"), QOR_FIELD(level),
               QOR_FIELD(parameters));
QOR_DEF_MARKED(qor::SkillEffectDescriptionRecord, "SkillEffectDescriptionRecord", qor::QorInstancedRecord,
               qor::QorVexaRecordMarks("SkillEffectDescription", "Vexa/SkillEffectDescriptionRecord"), QOR_FIELD(level),
               QOR_FIELD(icon), QOR_FIELD(displayName), QOR_FIELD(description));
