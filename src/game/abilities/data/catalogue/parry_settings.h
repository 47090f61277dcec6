#pragma once
// The parry window of a melee holder and what a successful parry shows and
// plays; several mechas' holders carry it.
#include "ecs/archetype_builtins.h"
#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_refs.h"
#include "foundation/defs/qor_audio_event.h"
#include "foundation/math/fix.h"

namespace qor {

struct ParrySettings {
    fix parryDuration;
    QorArchetypeRef<QorVisualEffectArchetype> parryVisualEffect;
    QorArchetypeRef<QorVisualEffectArchetype> successVisualEffect;
    QorAudioEvent successAudio;
    QorString successCameraShake;
    fix freezeTime;
};

}  // namespace qor

QOR_DEF(qor::ParrySettings, "ParrySettings", void, QOR_FIELD(parryDuration),
        QOR_FIELD(parryVisualEffect, qor::mark::optional), QOR_FIELD(successVisualEffect), QOR_FIELD(successAudio),
        QOR_FIELD(successCameraShake), QOR_FIELD(freezeTime));
