#pragma once
// Draw records: draws, their card groups, rates and displayed probabilities.
#include <cstdint>
#include <string>
#include <vector>

#include "game/content/data/droppables.h"

namespace qor {

// Reference targets, named only.
struct CardGroupRecord;
struct RarityChunk;

// A rate adjustment of a draw.
struct FixRate {
    std::int32_t numLimit = 1;
    std::int32_t addRate = 20;
};
// A weighted card of a card group.
struct LotteryCard {
    QorChunkRef<DroppableChunk> id;
    std::int32_t weight = 0;
    // No card to draw: the reference is empty, "Null" or "-1".
    bool isNull() const { return id.isNull(); }
};
// A weighted card group of a draw.
struct CardGroup {
    QorSingletonRecordRef<CardGroupRecord> cardGroup;
    std::int32_t weight = 0;
};
// Fixed card-group rates of a draw.
struct CardGroupFixRateRecord : QorSingletonRecord {
    QorString notes = std::string("备注:");
    std::int32_t cardGroupID = 1;
    FixRate fixRate;
};
// Card groups of draws.
struct CardGroupRecord : QorSingletonRecord {
    QorString notes = std::string();
    std::vector<LotteryCard> cards = std::vector<LotteryCard>(1);
    // A card that can be drawn, or a placeholder of weight 0 without a card.
    static bool CheckCardValid(const LotteryCard* card);
    void Check() override;
};
// Outputs that accompany a drawn character.
struct CharacterAccompanyingOutputRecord : QorSingletonRecord {
    QorChunkRef<RarityChunk> rarity;
    QorChunkRef<DroppableChunk> firstOutput;
    std::int32_t firstOutputCount = 0;
    QorChunkRef<DroppableChunk> output;
    std::int32_t outputCount = 0;
};
// Draws.
struct LotteryRecord : QorSingletonRecord {
    QorString notes = std::string("备注:");
    QorChunkRef<DroppableChunk> costId;
    std::int32_t costNum = 1;
    std::int32_t diamondCostNumPerTicket = 1;
    std::vector<CardGroup> cardGroups = std::vector<CardGroup>(1);
};
// Displayed draw probabilities.
struct CardDisplayProbalityRecord : QorInstancedRecord {
    QorString notes = std::string("备注:");
    QorChunkRef<DroppableChunk> cardId;
    fix probality;
};
// Fixed card rates of a draw.
struct CardFixRateRecord : QorInstancedRecord {
    QorString notes = std::string("备注:");
    QorChunkRef<DroppableChunk> cardId;
    FixRate fixRate;
};

}  // namespace qor

QOR_DEF(qor::FixRate, "FixRate", void, QOR_FIELD(numLimit), QOR_FIELD(addRate));
QOR_DEF(qor::LotteryCard, "LotteryCard", void, QOR_FIELD(id), QOR_FIELD(weight));
QOR_DEF(qor::CardGroup, "CardGroup", void, QOR_FIELD(cardGroup), QOR_FIELD(weight));
QOR_DEF_MARKED(qor::CardGroupFixRateRecord, "CardGroupFixRateRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Record("Vexa", "Lottery", "Vexa/Lottery/CardGroupFixRateRecord"),
               QOR_FIELD(notes, qor::mark::noJson), QOR_FIELD(cardGroupID), QOR_FIELD(fixRate));
QOR_DEF_MARKED(qor::CardGroupRecord, "CardGroupRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Lottery", "Vexa/Lottery/CardGroupRecord"),
               QOR_FIELD(notes, qor::mark::optional, qor::mark::noJson), QOR_FIELD(cards, qor::mark::optional));
QOR_DEF_MARKED(qor::CharacterAccompanyingOutputRecord, "CharacterAccompanyingOutputRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Record("Vexa", "Lottery", "Vexa/Lottery"), QOR_FIELD(rarity), QOR_FIELD(firstOutput),
               QOR_FIELD(firstOutputCount), QOR_FIELD(output), QOR_FIELD(outputCount));
QOR_DEF_MARKED(qor::LotteryRecord, "LotteryRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Lottery", "Vexa/Lottery/LotteryRecord"),
               QOR_FIELD(notes, qor::mark::displayField, qor::mark::noJson), QOR_FIELD(costId), QOR_FIELD(costNum),
               QOR_FIELD(diamondCostNumPerTicket), QOR_FIELD(cardGroups));
QOR_DEF_MARKED(qor::CardDisplayProbalityRecord, "CardDisplayProbalityRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Lottery/CardDisplayProbality",
                                                    "Vexa/Lottery/CardDisplayProbalityRecord"),
               QOR_FIELD(notes, qor::mark::noJson), QOR_FIELD(cardId), QOR_FIELD(probality));
QOR_DEF_MARKED(qor::CardFixRateRecord, "CardFixRateRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Lottery/CardFix", "Vexa/Lottery/CardFixRateRecord"),
               QOR_FIELD(notes, qor::mark::noJson), QOR_FIELD(cardId), QOR_FIELD(fixRate));
