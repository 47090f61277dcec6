/*
 * Holds the data of two record types, a voice line that pairs a sound with its text and a skin
 * theme, and describes their fields to the def system in the two entries at the end.
 */
#pragma once
// The records of the "Skin" folder: pilot voice lines and skin themes.
#include <cstdint>

#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/defs/qor_audio_event.h"
#include "foundation/localization/localization_tables.h"
#include "game/content/data/records/record_shared.h"

namespace qor {

struct PilotSkinVoiceRecord : QorInstancedRecord {
    QorAudioEvent sound;
    QorLocalizedString text;
};

struct SkinThemeRecord : QorInstancedRecord {
    QorLocalizationKeyRef name;
    std::int32_t issue = 0;
    QorAssetSoftRef<QorSpriteAsset> image;
};

}  // namespace qor

// A record's fields are written twice, in the struct and here, so a member added above needs its
// own QOR_FIELD entry.
QOR_DEF_MARKED(qor::PilotSkinVoiceRecord, "PilotSkinVoiceRecord", qor::QorInstancedRecord,
               qor::QorVexaRecordMarks("Skin", "Vexa/PilotSkinVoiceRecord").Preload(),
               QOR_FIELD(sound, qor::mark::designerAudio),
               QOR_FIELD(text, qor::mark::designerAudio, qor::mark::displayField));
QOR_DEF_MARKED(qor::SkinThemeRecord, "SkinThemeRecord", qor::QorInstancedRecord,
               qor::QorVexaRecordMarks("Skin", "Vexa/SkinThemeRecord").Preload(), QOR_FIELD(name), QOR_FIELD(issue),
               QOR_FIELD(image));
