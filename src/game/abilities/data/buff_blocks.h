/*
 * Declares plain data structs for buff feedback, recovery and weighted buff entries, then
 * registers each with the definition system through the QOR_DEF macros at the bottom. There is no
 * behaviour here: the structs hold values and references, and the registrations list their fields
 * together with marks such as optional, expression or designerAudio. Recovery types are assembled
 * from paired macros, one expanding to members and the other to the matching field list. A change
 * to a member therefore has to be made in both places.
 */
#pragma once
// The blocks every buff carries and that ability payloads share: combat text,
// visual effects, recovery and weighted buff entries.
#include "ecs/archetype_builtins.h"
#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/defs/qor_audio_event.h"
#include "foundation/math/fix.h"

namespace qor {

// A forward declaration is enough because the type is used here only as the template argument of
// QorChunkRef.
struct BuffChunk;

// Every flag starts as true, so a default-constructed block has all five texts switched on and
// data only has to turn off the unwanted ones.
struct BuffCombatTextSettings {
    bool displayOnAttach = true;
    bool displayOnDetach = true;
    bool displayOnDispel = true;
    bool displayOnOverlap = true;
    bool displayOnRefresh = true;
};

// One sound per buff event.
struct BuffAudioSetting {
    QorAudioEvent attachAudio;
    QorAudioEvent detachAudio;
    QorAudioEvent affectAudio;
    QorAudioEvent dispelAudio;
    QorAudioEvent overlapAudio;
    QorAudioEvent refreshAudio;
    QorAudioEvent buffTickAudio;
};
// The start and end sounds of one buff.
struct BuffAudioSettings {
    QorAudioEvent onBuffStartAudio;
    QorAudioEvent onBuffEndAudio;
};

struct BuffVisualEffectSettings {
    QorArchetypeRef<QorVisualEffectArchetype> attachEffectArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> detachEffectArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> affectEffectArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> dispelEffectArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> overlapEffectArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> refreshEffectArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> buffTickhEffectArchetype;
    // Runs parallel to the effect references above: the same seven events, each with a sound
    // instead of an effect.
    BuffAudioSetting audioSetting;
    bool playOnRoot = false;
};

// Health and fury recover alike: the fixed and the expression forms share
// their tails.
#define QOR_RECOVERY_TAIL_MEMBERS                                      \
    bool immediately = false;                                          \
    fix recoveryInterval;                                              \
    fix recoveryTime;                                                  \
    QorArchetypeRef<QorVisualEffectArchetype> recoveryEffectArchetype; \
    QorAudioEvent recoveryAudio;
// Must name the same members as QOR_RECOVERY_TAIL_MEMBERS. Only the effect and the audio are
// marked optional; the immediate flag, interval and time carry no mark.
#define QOR_RECOVERY_TAIL_FIELDS                                                  \
    QOR_FIELD(immediately), QOR_FIELD(recoveryInterval), QOR_FIELD(recoveryTime), \
        QOR_FIELD(recoveryEffectArchetype, qor::mark::optional),                  \
        QOR_FIELD(recoveryAudio, qor::mark::designerAudio, qor::mark::optional)
#define QOR_RECOVERY_MEMBERS \
    fix recoveryRate;        \
    fix recoveryValue;       \
    QOR_RECOVERY_TAIL_MEMBERS
#define QOR_RECOVERY_FIELDS QOR_FIELD(recoveryRate), QOR_FIELD(recoveryValue), QOR_RECOVERY_TAIL_FIELDS
// Rate and value are text here because they hold expressions. They start as "0" rather than as an
// empty string, so an untouched block still contains an expression.
#define QOR_RECOVERY_READ_VALUE_MEMBERS         \
    QorString recoveryRate = std::string("0");  \
    QorString recoveryValue = std::string("0"); \
    QOR_RECOVERY_TAIL_MEMBERS
// The expression mark sets these two fields apart from the fixed form, whose rate and value are
// registered without marks.
#define QOR_RECOVERY_READ_VALUE_FIELDS                                                               \
    QOR_FIELD(recoveryRate, qor::mark::expression), QOR_FIELD(recoveryValue, qor::mark::expression), \
        QOR_RECOVERY_TAIL_FIELDS

struct RecoverySettings {
    QOR_RECOVERY_MEMBERS
};
struct RecoveryReadValueSettings {
    QOR_RECOVERY_READ_VALUE_MEMBERS
};
// Has the same members as RecoverySettings but is a separate C++ type, so health and fury blocks
// can't be swapped by accident and each gets its own registration.
struct FuryRecoverySettings {
    QOR_RECOVERY_MEMBERS
};
struct FuryRecoveryReadValueSettings {
    QOR_RECOVERY_READ_VALUE_MEMBERS
};

// One entry of a weighted buff list.
struct BuffChance {
    QorChunkRef<BuffChunk> buff;
    fix chance;
};

// The underlying type and the numbers are fixed explicitly, and a value-initialised field reads as
// None. A new enumerator also needs an entry in the QOR_DEF_ENUM list below.
enum class BuffContainerType : std::int32_t { None = 0, Zavuv = 1 };

}  // namespace qor

// The registrations stand outside the namespace, which is why each type is written with its qor::
// prefix.
QOR_DEF_ENUM(qor::BuffContainerType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Zavuv));
QOR_DEF(qor::BuffCombatTextSettings, "BuffCombatTextSettings", void, QOR_FIELD(displayOnAttach),
        QOR_FIELD(displayOnDetach), QOR_FIELD(displayOnDispel), QOR_FIELD(displayOnOverlap),
        QOR_FIELD(displayOnRefresh));
// Optional is set once on the whole type, while the single fields carry only the audio mark.
// BuffAudioSettings does the reverse and marks each field optional.
QOR_DEF_MARKED(qor::BuffAudioSetting, "BuffAudioSetting", void, qor::QorTypeMarks().Optional(),
               QOR_FIELD(attachAudio, qor::mark::designerAudio), QOR_FIELD(detachAudio, qor::mark::designerAudio),
               QOR_FIELD(affectAudio, qor::mark::designerAudio), QOR_FIELD(dispelAudio, qor::mark::designerAudio),
               QOR_FIELD(overlapAudio, qor::mark::designerAudio), QOR_FIELD(refreshAudio, qor::mark::designerAudio),
               QOR_FIELD(buffTickAudio, qor::mark::designerAudio));
QOR_DEF(qor::BuffAudioSettings, "BuffAudioSettings", void, QOR_FIELD(onBuffStartAudio, qor::mark::optional),
        QOR_FIELD(onBuffEndAudio, qor::mark::optional));
QOR_DEF_MARKED(qor::BuffVisualEffectSettings, "BuffVisualEffectSettings", void, qor::QorTypeMarks().Optional(),
               QOR_FIELD(attachEffectArchetype), QOR_FIELD(detachEffectArchetype), QOR_FIELD(affectEffectArchetype),
               QOR_FIELD(dispelEffectArchetype), QOR_FIELD(overlapEffectArchetype), QOR_FIELD(refreshEffectArchetype),
               QOR_FIELD(buffTickhEffectArchetype), QOR_FIELD(audioSetting, qor::mark::designerAudio),
               QOR_FIELD(playOnRoot));
// One field list serves both the health and the fury type, since the macro names only members and
// the type comes from the first argument.
QOR_DEF(qor::RecoverySettings, "RecoverySettings", void, QOR_RECOVERY_FIELDS);
QOR_DEF(qor::RecoveryReadValueSettings, "RecoveryReadValueSettings", void, QOR_RECOVERY_READ_VALUE_FIELDS);
QOR_DEF(qor::FuryRecoverySettings, "FuryRecoverySettings", void, QOR_RECOVERY_FIELDS);
QOR_DEF(qor::FuryRecoveryReadValueSettings, "FuryRecoveryReadValueSettings", void, QOR_RECOVERY_READ_VALUE_FIELDS);
QOR_DEF(qor::BuffChance, "BuffChance", void, QOR_FIELD(buff), QOR_FIELD(chance));
