#pragma once
// The records of the "Audio" folder: the character voice banks.
#include <string>

#include "foundation/defs/def_base.h"
#include "game/content/data/records/record_shared.h"

namespace qor {

struct AudioCharacterVoiceRecord : QorInstancedRecord {
    QorString character = std::string();
    QorString tip = std::string();
};

}  // namespace qor

QOR_DEF_MARKED(qor::AudioCharacterVoiceRecord, "AudioCharacterVoiceRecord", qor::QorInstancedRecord,
               qor::QorVexaRecordMarks("Audio", "Vexa/Audio").Preload(), QOR_FIELD(character), QOR_FIELD(tip));
