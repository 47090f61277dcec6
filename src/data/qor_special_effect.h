/*
 * Pairs a reference to a visual archetype with an audio event and describes the pair to the
 * reflection system through a QorReflect specialisation. The template parameter lets the visual's
 * archetype type vary while the described fields stay the same.
 */
#pragma once
#include <string_view>
#include <tuple>

#include "data/qor_audio_event.h"
#include "ecs/archetype.h"
#include "ecs/archetype_builtins.h"
#include "ecs/base_components_fields.h"
#include "foundation/defs/def_describe.h"

namespace qor {

template <class TVisualArchetype>
struct QorSpecialEffectT {
    QorArchetypeRef<TVisualArchetype> visual;
    QorAudioEvent sound;
};

using QorSpecialEffect = QorSpecialEffectT<QorVisualEffectArchetype>;

// A partial specialisation, so the attribute holds for every archetype argument and not just for
// the QorSpecialEffect alias.
template <class T>
inline constexpr bool QorDefInlineTypeAttribute<QorSpecialEffectT<T>> = true;

}  // namespace qor

template <class T>
struct qor::QorReflect<qor::QorSpecialEffectT<T>> {
    using Self = qor::QorSpecialEffectT<T>;
    using Base = void;
    // All instantiations share this name; the template argument does not appear in it.
    static constexpr std::string_view name = "qor::QorSpecialEffect";
    static constexpr std::string_view schemaName = "QorSpecialEffect";
    static constexpr ::qor::QorTypeMarks typeMarks = ::qor::QorTypeMarks{};
    // Only the sound is marked optional. A member added to the struct needs its own entry here to
    // be described.
    static constexpr auto fields = std::make_tuple(QOR_FIELD(visual, qor::mark::designerArtist),
                                                   QOR_FIELD(sound, qor::mark::designerAudio, qor::mark::optional));
};
