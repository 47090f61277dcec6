#pragma once
// Pairs of start and stop sound events by name; only the scripts read it.
#include <string>
#include <vector>

#include "data/defs/def_type_registry.h"
#include "foundation/defs/def_base.h"
#include "foundation/defs/qor_audio_event.h"

namespace qor {

struct AudioEventRelation {
    std::string name;
    QorAudioEvent startEvent;
    QorAudioEvent stopEvent;
};

struct QorAudioEventRelationChunk : QorChunk {
    std::vector<AudioEventRelation> relations;
    void Check() override {}
};

// The sound service's definition types, for the definition tools.
void QorRegisterSoundDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

QOR_DEF(qor::AudioEventRelation, "AudioEventRelation", void, QOR_FIELD(name, qor::mark::designer),
        QOR_FIELD(startEvent, qor::mark::designer), QOR_FIELD(stopEvent, qor::mark::designer));
QOR_DEF_MARKED(qor::QorAudioEventRelationChunk, "QorAudioEventRelationChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Audio", "AudioEventRelation"),
               QOR_FIELD(relations, qor::mark::designer));
