/*
 * Defines one row for each spoken line of an illustrated dialogue. A row names its
 * AvgDialogueChunk, which is how separate rows belong to one scene, and carries the speaker, text,
 * sounds and staging for that moment. The stage has left, centre and right places, each a
 * character with an effect string beside it, plus a global character and effect.
 */
#pragma once
// The lines of the illustrated dialogues.
#include <cstdint>
#include <string>

#include "game/content/data/droppables.h"

namespace qor {

// Reference targets, named only.
struct AvgBackgroundChunk;
struct AvgCharacterChunk;
struct AvgDialogueChunk;

// Lines of illustrated dialogues.
struct AvgDialogueRecord : QorInstancedRecord {
    QorString characterName = std::string();
    // The row holds its text twice, as this plain string and as lineText, a localized string; both
    // are described below.
    QorString line = std::string();
    QorChunkSoftRef<AvgDialogueChunk> dialogue;
    QorAudioEvent voice;
    QorChunkSoftRef<AvgCharacterChunk> leftCharacter;
    QorString leftEffect = std::string();
    QorChunkSoftRef<AvgCharacterChunk> centerCharacter;
    QorString centerEffect = std::string();
    QorChunkSoftRef<AvgCharacterChunk> rightCharacter;
    QorString rightEffect = std::string();
    QorChunkSoftRef<AvgBackgroundChunk> background;
    QorString globalEffect = std::string();
    QorChunkSoftRef<AvgCharacterChunk> globalCharacter;
    // Separate from voice and audio, so one line can name music, speech and another sound
    // together.
    QorAudioEvent bgm;
    QorAudioEvent audio;
    QorLocalizedString lineText;
};

}  // namespace qor

QOR_DEF_MARKED(qor::AvgDialogueRecord, "AvgDialogueRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Avg", "Vexa/AvgDialogueRecord"), QOR_FIELD(characterName),
               QOR_FIELD(line), QOR_FIELD(dialogue), QOR_FIELD(voice), QOR_FIELD(leftCharacter), QOR_FIELD(leftEffect),
               QOR_FIELD(centerCharacter), QOR_FIELD(centerEffect), QOR_FIELD(rightCharacter), QOR_FIELD(rightEffect),
               QOR_FIELD(background), QOR_FIELD(globalEffect), QOR_FIELD(globalCharacter), QOR_FIELD(bgm),
               QOR_FIELD(audio), QOR_FIELD(lineText));
