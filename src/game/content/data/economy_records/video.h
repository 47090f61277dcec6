/*
 * Describes two kinds of instanced record for videos: talk lines with their timing, speaker,
 * images and audio, and plain texts that carry a number. Both sit in the Video group, each under a
 * path of its own. Levels refer to pages of the second kind through textDisplayRecord in
 * level_common.h.
 */
#pragma once
// The subtitles and texts of videos.
#include <cstdint>
#include <string>

#include "game/content/data/droppables.h"

namespace qor {

// Subtitles of videos.
struct VideoTalkRecord : QorInstancedRecord {
    fix startTime;
    fix length;
    QorString speech = std::string();
    // Left to QorString's own default, while the other strings here start from an empty
    // std::string.
    QorString character;
    QorString sound = std::string();
    QorString performance = std::string();
    QorAssetSoftRef<QorSpriteAsset> characterImage;
    QorAssetSoftRef<QorSpriteAsset> backGroundImage;
    QorLocalizationKeyRef characterName;
    QorString content = std::string();
};
// Texts shown in videos.
struct VideoTextDisplayRecord : QorInstancedRecord {
    // Starts at -1, so a text that was given no number differs from one numbered 0.
    std::int32_t ID = -1;
    QorString content = std::string();
};

}  // namespace qor

// speech, character, sound and performance are marked optional; the two images, characterName and
// content are not.
QOR_DEF_MARKED(qor::VideoTalkRecord, "VideoTalkRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Video", "Vexa/VideoTalkRecord"), QOR_FIELD(startTime),
               QOR_FIELD(length), QOR_FIELD(speech, qor::mark::designerAudio, qor::mark::optional),
               QOR_FIELD(character, qor::mark::optional),
               QOR_FIELD(sound, qor::mark::designerAudio, qor::mark::optional),
               QOR_FIELD(performance, qor::mark::optional), QOR_FIELD(characterImage), QOR_FIELD(backGroundImage),
               QOR_FIELD(characterName), QOR_FIELD(content));
QOR_DEF_MARKED(qor::VideoTextDisplayRecord, "VideoTextDisplayRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Video", "Vexa/VideoTextDisplayRecord"), QOR_FIELD(ID),
               QOR_FIELD(content));
