/*
 * Lays out TyphoonHT's abilities without typhoon.h, on the shared catalogue blocks alone, with
 * hits and sections of its own. A block that belongs to one ability is declared at namespace scope
 * under a long name, given a short alias inside the chunk, and registered by chunk and alias
 * through QOR_DEF_NESTED. The melee ability goes from chunk to settings to sub-move, while the
 * ultimate holds its one sub-move directly and gives it a list of sections. Two macros ahead of
 * the registrations carry the menu and the hit-sound entry.
 */
#pragma once
// The abilities of TyphoonHT: the indiscriminate melee, the breakout and bully
// passives, the hand cannon, the exploding daggers and the ultimate melee with
// its health recovery.
#include <cstdint>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

// Reference targets, named only.
class ZavuvShieldArchetype;

// The type of the first, third and fourth moves. The buff is held per move, so those three can
// each name a different one.
struct MeleeAbilityChunk_IndiscriminateMelee_TyphoonHT_SubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    QorChunkRef<BuffChunk> attachBuffChunk;
};
// Built on the timed-hit members, not the damage-section members of Typhoon's sections, so
// QOR_TIMED_HIT_FIELDS is the list that matches it.
struct MeleeAbilityChunk_IndiscriminateMelee_TyphoonHT_DamageSection {
    QOR_TIMED_HIT_MEMBERS
    QorAudioEvent hitAudio;
};
// Declares no attachBuffChunk of its own, unlike the single-hit sub-move above.
struct MeleeAbilityChunk_IndiscriminateMelee_TyphoonHT_MultisectionSubMove : MeleeAbilitySubMove {
    QOR_MULTISECTION_SUB_MOVE_MEMBERS(MeleeAbilityChunk_IndiscriminateMelee_TyphoonHT_DamageSection)
};
// The second move is the odd one out: it has sections where the others have one set of hit values.
// Code that goes through the four moves has to treat it apart.
struct MeleeAbilityChunk_IndiscriminateMelee_TyphoonHT_SubMoveSettings : MeleeSubMoveSettings {
    MeleeAbilityChunk_IndiscriminateMelee_TyphoonHT_SubMove firstMove;
    MeleeAbilityChunk_IndiscriminateMelee_TyphoonHT_MultisectionSubMove secondMove;
    MeleeAbilityChunk_IndiscriminateMelee_TyphoonHT_SubMove thirdMove;
    // Spelled forth here and in the registration, so both have to change together.
    MeleeAbilityChunk_IndiscriminateMelee_TyphoonHT_SubMove forthMove;
};
// The base takes the settings type as a template argument, so that type can't be nested in this
// class and has to be declared before it. The aliases only give short names to the types above.
struct MeleeAbilityChunk_IndiscriminateMelee_TyphoonHT
    : MeleeAbilityChunk<MeleeAbilityChunk_IndiscriminateMelee_TyphoonHT_SubMoveSettings> {
    using SubMove = MeleeAbilityChunk_IndiscriminateMelee_TyphoonHT_SubMove;
    using DamageSection = MeleeAbilityChunk_IndiscriminateMelee_TyphoonHT_DamageSection;
    using MultisectionSubMove = MeleeAbilityChunk_IndiscriminateMelee_TyphoonHT_MultisectionSubMove;
    using SubMoveSettings = MeleeAbilityChunk_IndiscriminateMelee_TyphoonHT_SubMoveSettings;
    QorString tag;
    // One set of rates serves the four moves. The maximum is a separate value, and nothing in the
    // struct keeps it in step with hitCountDamageRate, so the data has to.
    FixReplaceableValue defenceDamageRate;
    FixReplaceableValue hitCountDamageRate;
    FixReplaceableValue maxHitCountDamageRate;
};

// Declares nothing but a tag over PassiveBuffAbilityChunk. The bully passive derives from the
// plain PassiveAbilityChunk instead and names its two buffs itself.
struct PassiveAbilityChunk_Breakout_TyphoonHT : PassiveBuffAbilityChunk {
    QorString tag;
};

struct PassiveAbilityChunk_Bully_TyphoonHT : PassiveAbilityChunk {
    QorString tag;
    QorChunkRef<BuffChunk> increaseAttackBuffChunk;
    QorChunkRef<BuffChunk> bullyBuffChunk;
};

struct ShootingAbilityChunk_HandCannon_TyphoonHT_BuffSettings {
    // An expression held as text, so the default is the string "0" and not a number. Naming a buff
    // leaves the rate at 0 until it is set too.
    QorString attachRate = std::string("0");
    QorChunkRef<BuffChunk> buffChunk;
};
struct ShootingAbilityChunk_HandCannon_TyphoonHT : ShootingAbilitySampleBulletChunk {
    using BuffSettings = ShootingAbilityChunk_HandCannon_TyphoonHT_BuffSettings;
    QorString tag;
    // Held by value and not as a list, so the hand cannon has one buff with one rate.
    ShootingAbilityChunk_HandCannon_TyphoonHT_BuffSettings attachBuffSettings;
};

// Each entry brings its own bullet settings, so the daggers of one list may differ in bullet as
// well as in offset and direction.
struct SwitchInAbilityChunk_ExplosiveDagger_TyphoonHT_ShootDaggerSettings {
    FVector3 offset;
    FVector3 direction;
    SampleBulletSetting bulletSettings;
};
// Derives from ActiveAbilityChunk and not from MeleeAbilityChunk, so there is no settings layer:
// the command and the times sit on the chunk itself.
struct SwitchInAbilityChunk_ExplosiveDagger_TyphoonHT : ActiveAbilityChunk {
    using ShootDaggerSettings = SwitchInAbilityChunk_ExplosiveDagger_TyphoonHT_ShootDaggerSettings;
    QorString tag;
    QorString command = std::string();
    // There are two times but one list of daggers, and an entry doesn't say which time it goes
    // with. Nothing in the struct makes the second time the later one.
    fix shootDaggerTime;
    fix secondShootDaggerTime;
    std::vector<SwitchInAbilityChunk_ExplosiveDagger_TyphoonHT_ShootDaggerSettings> shootDaggers;
    QorChunkRef<BuffChunk> timerBombBuffChunk;
    QorArchetypeRef<QorVisualEffectArchetype> daggerEffect;
    FVector3 daggerEffectOffset;
    // Starts from 100 and not from zero, so data that leaves it alone still has an adjustment.
    fix stunAdjustment = fix(100);
    bool lockFlip = false;
};

// Has the same three members as the dagger's settings but is a type apart: a change to one doesn't
// reach the other, and one can't be assigned to the other.
struct UltimateAbilityChunk_UltraIndiscriminateMelee_TyphoonHT_ShootSettings {
    FVector3 offset;
    FVector3 direction;
    SampleBulletSetting bulletSettings;
};
struct UltimateAbilityChunk_UltraIndiscriminateMelee_TyphoonHT_Section {
    fix sectionTime;
    // The flag doesn't change what a section stores: area damage and shoot settings are both
    // present whichever way it is set. It starts as false, so filling shootSettings doesn't by
    // itself make this a shooting section.
    bool isShootingSection = false;
    AoeDamageSettings aoeDamageSettings;
    HitVisualEffectSettings hitVisualEffectSettings;
    QorAudioEvent hitAudio;
    std::vector<UltimateAbilityChunk_UltraIndiscriminateMelee_TyphoonHT_ShootSettings> shootSettings;
};
// A plain block, not a melee sub-move.
struct UltimateAbilityChunk_UltraIndiscriminateMelee_TyphoonHT_SubMove {
    // A value of its own, not a sum of the section times, so changing a section's time leaves it
    // as it was.
    fix subMoveDuration;
    QorString command;
    MeleeCatchSettings catchSettings;
    MeleeRootMotionSettings rootMotionSettings;
    // The data sets how many sections there are and in what order, unlike the four named moves of
    // the melee ability.
    std::vector<UltimateAbilityChunk_UltraIndiscriminateMelee_TyphoonHT_Section> sections;
    // Buffs belong to the sub-move as a whole; a section has no buff field.
    std::vector<QorChunkRef<BuffChunk>> buffs;
};
// Has a time of its own, apart from the sections, so moving a section in time doesn't move the
// recovery.
struct UltimateAbilityChunk_UltraIndiscriminateMelee_TyphoonHT_RecoverHealthPointSettings {
    fix time;
    fix recoverRatio;
    QorArchetypeRef<QorVisualEffectArchetype> visualEffect;
};
// Declared, though no field holds it.
struct UltimateAbilityChunk_UltraIndiscriminateMelee_TyphoonHT_GainShieldSettings {
    std::int32_t sectionIndex = 1;
    fix healthPointToShieldRatio;
    fix reduceRatio;
    fix reduceInterval;
    QorArchetypeRef<ZavuvShieldArchetype> shieldArchetype;
};
struct UltimateAbilityChunk_UltraIndiscriminateMelee_TyphoonHT : UltimateAbilityChunk {
    using ShootSettings = UltimateAbilityChunk_UltraIndiscriminateMelee_TyphoonHT_ShootSettings;
    using Section = UltimateAbilityChunk_UltraIndiscriminateMelee_TyphoonHT_Section;
    using SubMove = UltimateAbilityChunk_UltraIndiscriminateMelee_TyphoonHT_SubMove;
    using RecoverHealthPointSettings =
        UltimateAbilityChunk_UltraIndiscriminateMelee_TyphoonHT_RecoverHealthPointSettings;
    using GainShieldSettings = UltimateAbilityChunk_UltraIndiscriminateMelee_TyphoonHT_GainShieldSettings;
    QorString tag;
    // Both members are declared through the aliases, so the using lines have to stay above them.
    SubMove subMove;
    RecoverHealthPointSettings recoverHealthPointSettings;
};

}  // namespace qor

// Every marked registration below takes its menu from here, so a change moves them together.
#define QOR_TYPHOON_HT_MENU QOR_CATALOGUE_MENU("TyphoonHT")
// Needs the member to be called hitAudio and always adds the optional mark. A type whose sound
// must not be optional has to write out its own entry.
#define QOR_TYPHOON_HT_HIT_AUDIO QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional)

QOR_DEF_NESTED(qor::MeleeAbilityChunk_IndiscriminateMelee_TyphoonHT, SubMove, qor::MeleeAbilitySubMove,
               QOR_HIT_SUB_MOVE_FIELDS, QOR_TYPHOON_HT_HIT_AUDIO, QOR_FIELD(attachBuffChunk));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_IndiscriminateMelee_TyphoonHT, DamageSection, void, QOR_TIMED_HIT_FIELDS,
               QOR_TYPHOON_HT_HIT_AUDIO);
// The section type isn't named here; it was given to the members macro in the struct.
QOR_DEF_NESTED(qor::MeleeAbilityChunk_IndiscriminateMelee_TyphoonHT, MultisectionSubMove, qor::MeleeAbilitySubMove,
               QOR_MULTISECTION_SUB_MOVE_FIELDS);
QOR_DEF_NESTED(qor::MeleeAbilityChunk_IndiscriminateMelee_TyphoonHT, SubMoveSettings, qor::MeleeSubMoveSettings,
               QOR_FIELD(firstMove), QOR_FIELD(secondMove), QOR_FIELD(thirdMove), QOR_FIELD(forthMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_IndiscriminateMelee_TyphoonHT, "MeleeAbilityChunk_IndiscriminateMelee_TyphoonHT",
               qor::MeleeAbilityChunk<qor::MeleeAbilityChunk_IndiscriminateMelee_TyphoonHT_SubMoveSettings>,
               QOR_TYPHOON_HT_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(defenceDamageRate), QOR_FIELD(hitCountDamageRate),
               QOR_FIELD(maxHitCountDamageRate));
// With no field of its own besides the tag, it leaves the rest to PassiveBuffAbilityChunk.
QOR_DEF_MARKED(qor::PassiveAbilityChunk_Breakout_TyphoonHT, "PassiveAbilityChunk_Breakout_TyphoonHT",
               qor::PassiveBuffAbilityChunk, QOR_TYPHOON_HT_MENU, QOR_CATALOGUE_TAG);
QOR_DEF_MARKED(qor::PassiveAbilityChunk_Bully_TyphoonHT, "PassiveAbilityChunk_Bully_TyphoonHT",
               qor::PassiveAbilityChunk, QOR_TYPHOON_HT_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(increaseAttackBuffChunk),
               QOR_FIELD(bullyBuffChunk));
// The expression mark goes with attachRate being text; buffChunk is a plain reference and carries
// no mark.
QOR_DEF_NESTED(qor::ShootingAbilityChunk_HandCannon_TyphoonHT, BuffSettings, void,
               QOR_FIELD(attachRate, qor::mark::expression), QOR_FIELD(buffChunk));
// Lists only what the hand cannon adds; the bullet side belongs to
// ShootingAbilitySampleBulletChunk.
QOR_DEF_MARKED(qor::ShootingAbilityChunk_HandCannon_TyphoonHT, "ShootingAbilityChunk_HandCannon_TyphoonHT",
               qor::ShootingAbilitySampleBulletChunk, QOR_TYPHOON_HT_MENU, QOR_CATALOGUE_TAG,
               QOR_FIELD(attachBuffSettings));
QOR_DEF_NESTED(qor::SwitchInAbilityChunk_ExplosiveDagger_TyphoonHT, ShootDaggerSettings, void, QOR_FIELD(offset),
               QOR_FIELD(direction), QOR_FIELD(bulletSettings));
// Apart from the tag, command is the one field here that is given a mark.
QOR_DEF_MARKED(qor::SwitchInAbilityChunk_ExplosiveDagger_TyphoonHT, "SwitchInAbilityChunk_ExplosiveDagger_TyphoonHT",
               qor::ActiveAbilityChunk, QOR_TYPHOON_HT_MENU, QOR_CATALOGUE_TAG,
               QOR_FIELD(command, qor::mark::designerArtist), QOR_FIELD(shootDaggerTime),
               QOR_FIELD(secondShootDaggerTime), QOR_FIELD(shootDaggers), QOR_FIELD(timerBombBuffChunk),
               QOR_FIELD(daggerEffect), QOR_FIELD(daggerEffectOffset), QOR_FIELD(stunAdjustment), QOR_FIELD(lockFlip));
QOR_DEF_NESTED(qor::UltimateAbilityChunk_UltraIndiscriminateMelee_TyphoonHT, ShootSettings, void, QOR_FIELD(offset),
               QOR_FIELD(direction), QOR_FIELD(bulletSettings));
QOR_DEF_NESTED(qor::UltimateAbilityChunk_UltraIndiscriminateMelee_TyphoonHT, Section, void, QOR_FIELD(sectionTime),
               QOR_FIELD(isShootingSection), QOR_FIELD(aoeDamageSettings),
               QOR_FIELD(hitVisualEffectSettings, qor::mark::designerArtist), QOR_TYPHOON_HT_HIT_AUDIO,
               QOR_FIELD(shootSettings));
// The mark named all stands at two levels: on rootMotionSettings here and on the whole subMove in
// the chunk's registration. command keeps designerArtist within it.
QOR_DEF_NESTED(qor::UltimateAbilityChunk_UltraIndiscriminateMelee_TyphoonHT, SubMove, void, QOR_FIELD(subMoveDuration),
               QOR_FIELD(command, qor::mark::designerArtist), QOR_FIELD(catchSettings),
               QOR_FIELD(rootMotionSettings, qor::mark::all), QOR_FIELD(sections), QOR_FIELD(buffs));
QOR_DEF_NESTED(qor::UltimateAbilityChunk_UltraIndiscriminateMelee_TyphoonHT, RecoverHealthPointSettings, void,
               QOR_FIELD(time), QOR_FIELD(recoverRatio), QOR_FIELD(visualEffect, qor::mark::designerArtist));
QOR_DEF_NESTED(qor::UltimateAbilityChunk_UltraIndiscriminateMelee_TyphoonHT, GainShieldSettings, void,
               QOR_FIELD(sectionIndex), QOR_FIELD(healthPointToShieldRatio), QOR_FIELD(reduceRatio),
               QOR_FIELD(reduceInterval), QOR_FIELD(shieldArchetype));
// Registered with the short field names, while their types are the nested ones defined above
// through the aliases.
QOR_DEF_MARKED(qor::UltimateAbilityChunk_UltraIndiscriminateMelee_TyphoonHT,
               "UltimateAbilityChunk_UltraIndiscriminateMelee_TyphoonHT", qor::UltimateAbilityChunk,
               QOR_TYPHOON_HT_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(subMove, qor::mark::all),
               QOR_FIELD(recoverHealthPointSettings));
