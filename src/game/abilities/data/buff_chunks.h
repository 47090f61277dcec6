/*
 * Describes buffs as plain data: a struct for each kind, then an entry that gives the definition
 * system its name, its base and its fields. The buff kinds inherit BuffChunk's settings and its
 * Check, while ModifierChunk starts a second tree under QorChunk that reaches buffs only by
 * reference. A new field has to go both into the struct and into that struct's entry, since
 * neither is derived from the other.
 */
#pragma once
// The buff definitions: the root, its kind bases and the mob modifiers.
#include <vector>

#include "foundation/defs/def_refs.h"
#include "game/abilities/data/ability_settings.h"

namespace qor {

struct BuffInfoRecord;
struct BuffDataRecord;

// The root of every buff; every buff names at least one info and data line.
struct BuffChunk : QorChunk {
    // The single info and data references are marked optional. Check looks only at the two lists
    // below, so setting these alone does not satisfy it.
    QorInstancedRecordLineRef<BuffInfoRecord> info;
    QorInstancedRecordLineRef<BuffDataRecord> data;
    std::vector<QorInstancedRecordLineRef<BuffInfoRecord>> infoLines;
    std::vector<QorInstancedRecordLineRef<BuffDataRecord>> dataLines;
    QorString tag = std::string();
    std::int32_t tipType = -1;
    bool detachByChangingStage = false;
    bool detachByChangingForm = true;
    bool detachByChangingZavuv = true;
    bool display = true;
    BuffTag buffTag;
    BuffTag immuneBuffTags;
    BuffCombatTextSettings combatTextSettings;
    BuffVisualEffectSettings visualEffectSettings;
    void Check() override;
};
struct OverTimeBuffChunk : BuffChunk {
    fix interval = fix(-1);
    bool immediately = false;
};
struct EnergyAbilityBuffChunk : BuffChunk {};
struct ModifierBuffChunk : BuffChunk {
    // Hides BuffChunk's tag instead of setting it, so the object carries both: through a BuffChunk
    // reference the base's tag is read, not this one.
    QorString tag = std::string("ModifyAttributeZavuvBuff");
    QorString formula = std::string();
};
struct AuraBuffChunk : BuffChunk {
    QorString tag;
    FVector3 size;
    FVector3 offset;
    AoeDamageShape shape;
};

// Mob modifiers: what a spawn attaches to its mobs. The root's rule is not implemented.
struct ModifierChunk : QorChunk {
    QorString tag;
    void Check() override;
};
struct AttachBuffModifierChunk : ModifierChunk {
    // Hides ModifierChunk's tag in the same way.
    QorString tag;
    std::vector<QorChunkSoftRef<BuffChunk>> buffs;
};

}  // namespace qor

QOR_DEF(qor::BuffChunk, "BuffChunk", qor::QorChunk, QOR_FIELD(info, qor::mark::optional),
        QOR_FIELD(data, qor::mark::optional), QOR_FIELD(infoLines), QOR_FIELD(dataLines),
        QOR_FIELD(tag, qor::mark::tag, qor::mark::optional), QOR_FIELD(tipType), QOR_FIELD(detachByChangingStage),
        QOR_FIELD(detachByChangingForm), QOR_FIELD(detachByChangingZavuv), QOR_FIELD(display), QOR_FIELD(buffTag),
        QOR_FIELD(immuneBuffTags), QOR_FIELD(combatTextSettings), QOR_FIELD(visualEffectSettings));
QOR_DEF(qor::OverTimeBuffChunk, "OverTimeBuffChunk", qor::BuffChunk, QOR_FIELD(interval), QOR_FIELD(immediately));
QOR_DEF(qor::EnergyAbilityBuffChunk, "EnergyAbilityBuffChunk", qor::BuffChunk);
// The tag registered here is the one ModifierBuffChunk declares, separate from the one in
// BuffChunk's entry.
QOR_DEF_MARKED(qor::ModifierBuffChunk, "ModifierBuffChunk", qor::BuffChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/Buff"), QOR_FIELD(tag, qor::mark::tag), QOR_FIELD(formula));
QOR_DEF_MARKED(qor::AuraBuffChunk, "AuraBuffChunk", qor::BuffChunk, qor::QorTypeMarks().Menu("Vexa", "Vexa/Buff"),
               QOR_FIELD(tag, qor::mark::tag), QOR_FIELD(size), QOR_FIELD(offset), QOR_FIELD(shape));
QOR_DEF_MARKED(qor::ModifierChunk, "ModifierChunk", qor::QorChunk, qor::QorTypeMarks().Preload(),
               QOR_FIELD(tag, qor::mark::tag));
QOR_DEF_MARKED(qor::AttachBuffModifierChunk, "AttachBuffModifierChunk", qor::ModifierChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Modifier", "attach buffs to the object"),
               QOR_FIELD(tag, qor::mark::tag), QOR_FIELD(buffs));
