/*
 * Registers the start and stop sound event chunk with the definition types.
 */
#include "services/sound/qor_audio_event_relation_chunk.h"

namespace qor {

void QorRegisterSoundDefTypes(QorDefTypeRegistry& registry) { registry.Register<QorAudioEventRelationChunk>(); }

}  // namespace qor
