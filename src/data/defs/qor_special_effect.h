#pragma once
#include <string_view>
#include <tuple>

#include "ecs/archetype.h"
#include "ecs/archetype_builtins.h"
#include "ecs/base_components_fields.h"
#include "foundation/defs/def_describe.h"
#include "foundation/defs/qor_audio_event.h"

namespace qor {

// Copied with the definition that holds it, having no id of its own, so its two
// references are plain members; a default one refers to nothing.
struct QorSpecialEffect {
    QorArchetypeRef<QorVisualEffectArchetype> visual;
    QorAudioEvent sound;
};

template <>
inline constexpr bool QorDefInlineTypeAttribute<QorSpecialEffect> = true;

}  // namespace qor

QOR_DEF(qor::QorSpecialEffect, "QorSpecialEffect", void, QOR_FIELD(visual, qor::mark::designerArtist),
        QOR_FIELD(sound, qor::mark::designerAudio, qor::mark::optional));
