/*
 * Declares the general tables as plain rows, then describes their columns to the def system. Mecha
 * and pilot progress is split in two: level rows give the cost of a level, and break rows give the
 * level limit and a further set of attributes. The level rows of both sides are built from one
 * pair of macros, and the attribute columns come from shared macros too, so one edit there changes
 * several tables. Items, currencies and mechas are only referred to, which is why their names are
 * enough here.
 */
#pragma once
// The records that sit directly in the records folder: tips, global settings,
// the result window, chips, and mecha and pilot levels and break-throughs.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/localization/localization_tables.h"
#include "foundation/math/fix.h"
#include "game/content/data/attribute_columns.h"
#include "game/content/data/economy/trait_graph.h"
#include "game/content/data/records/record_shared.h"

namespace qor {

// Reference targets, named only.
struct BuffTagRecord;
struct ChipQualityChunk;
struct ChipTypeChunk;
struct CurrencyChunk;
struct ItemChunk;
struct ItemQualityChunk;
struct ZavuvChunk;

struct AnyTipsRecord : QorInstancedRecord {
    std::int32_t id = 0;
    QorString description = std::string();
    QorLocalizationKeyRef key;
};

// A setting has three value columns, integer, number and value, and the row does not say which one
// is in use. The reader has to know this from the setting and read the right column.
struct GlobalSettingsRecord : QorSingletonRecord {
    std::int32_t code = 0;
    QorString tip = std::string();
    QorString key = std::string();
    std::int32_t integer = 0;
    fix number;
    QorString value = std::string();
};

struct ResultWindowRecord : QorSingletonRecord {
    QorLocalizationKeyRef desc;
    QorLocalizationKeyRef tip;
    QorLocalizationKeyRef improve;
};

struct ChipConsumableItemRecord : QorSingletonRecord {
    // The experience belongs to this row, not to the item, so an item without a row has no amount
    // stated here.
    QorChunkRef<ItemChunk> itemChunk;
    std::int32_t suppliedExperience = 0;
};

struct ChipTemplateRecord : QorSingletonRecord {
    QorChunkRef<ChipQualityChunk> quality;
    QorChunkRef<ChipTypeChunk> type;
    QorString name = std::string();
    QorString description = std::string();
    QorAssetSoftRef<QorSpriteAsset> icon;
};

struct ChipUpgradeRecord : QorSingletonRecord {
    fix chipUpgradeMoneyMultiplier;
};

struct ComboSystemRecord : QorInstancedRecord {
    std::int32_t hit = 0;
    fix rageBoost;
};

struct ControlEffectRecord : QorSingletonRecord {
    QorString name;
    // These point to rows of BuffTagRecord, so a control effect names existing tags and does not
    // repeat their text.
    std::vector<QorSingletonRecordRef<BuffTagRecord>> tags;
};

// The price is one kind of item and its count. A second material would need new columns, both here
// and in the macro list.
struct ZavuvBreakLevelRecord : QorSingletonRecord {
    std::int32_t breakLevel = 0;
    QorChunkRef<ItemChunk> breakMaterialItem;
    std::int32_t breakMaterial = 0;
    std::int32_t levelLimit = 0;
    // Expands to several members and ends its own declarations, so no semicolon follows.
    // QOR_ATTRIBUTE_FIELDS_A is its partner in the field list.
    QOR_ATTRIBUTE_COLUMNS_A
    fix zavuvBreakCombatNum;
};

// The level records of mechas and pilots share their columns.
#define QOR_LEVEL_RECORD_MEMBERS                    \
    std::int32_t level = 0;                         \
    std::int32_t exp = 0;                           \
    QorChunkRef<CurrencyChunk> levelUpExpCurrency;  \
    std::int32_t levelUpExp = 0;                    \
    QorChunkRef<CurrencyChunk> levelUpCashCurrency; \
    std::int32_t levelUpCash = 0;                   \
    std::int32_t requiredRingLevel = 0;             \
    QOR_ATTRIBUTE_COLUMNS_C
// Mirrors QOR_LEVEL_RECORD_MEMBERS column for column, so a new column goes into both macros and
// then appears in mecha and pilot levels alike. The last entry has no comma after it, because the
// macro closes the argument list where it is used.
#define QOR_LEVEL_RECORD_FIELDS                                                                                  \
    QOR_FIELD(level), QOR_FIELD(exp), QOR_FIELD(levelUpExpCurrency, qor::mark::noJson), QOR_FIELD(levelUpExp),   \
        QOR_FIELD(levelUpCashCurrency, qor::mark::noJson), QOR_FIELD(levelUpCash), QOR_FIELD(requiredRingLevel), \
        QOR_ATTRIBUTE_FIELDS_C

struct ZavuvGroupAttributeRecord : QorSingletonRecord {
    QorLocalizationKeyRef displayName = QorLocalizationKeyRef(std::string());
    // The count in parentheses makes three default elements, not an empty list. A new record
    // already has size 3, so assign by index: push_back would add a fourth, and size says nothing
    // about how many places are filled.
    std::vector<QorChunkSoftRef<ZavuvChunk>> mechas = std::vector<QorChunkSoftRef<ZavuvChunk>>(3);
    std::vector<ZavuvAttributeBonus> attributes = std::vector<ZavuvAttributeBonus>(3);
};

// A type of its own although its columns equal those of PilotLevelRecord, so the two tables are
// registered and filled separately.
struct ZavuvLevelRecord : QorSingletonRecord {
    QOR_LEVEL_RECORD_MEMBERS
};

struct ZavuvResolveRecord : QorSingletonRecord {
    // All columns are text, so this record puts no limit on their form; the reader has to
    // interpret them.
    QorString rarity;
    QorString assault = std::string();
    QorString cqc = std::string();
    QorString heavy = std::string();
    QorString sniper = std::string();
    QorString special = std::string();
};

// Two independent halves, one for pilot tokens and one for mecha tokens, each with a quality, an
// item and a number. A number left alone stays 0.
struct TokenToCertificationRecord : QorSingletonRecord {
    QorChunkSoftRef<ItemQualityChunk> pilotTokenQuality;
    QorChunkRef<ItemChunk> pilotCertification;
    std::int32_t pilotCertificationNum = 0;
    QorChunkSoftRef<ItemQualityChunk> zavuvTokenQuality;
    QorChunkRef<ItemChunk> zavuvCertification;
    std::int32_t zavuvCertificationNum = 0;
};

// Unlike the mecha row, this one has no material columns; a pilot's requirements are reached
// through breakRequirement in PilotChunk.
struct PilotBreakLevelRecord : QorSingletonRecord {
    std::int32_t breakLevel = 0;
    std::int32_t levelLimit = 0;
    QorAssetSoftRef<QorSpriteAsset> icon;
    QorAssetSoftRef<QorSpriteAsset> smallIcon;
    std::int32_t passiveSkillLevel = 0;
    // The same set of columns as in ZavuvBreakLevelRecord, so a change to set A reaches both break
    // tables.
    QOR_ATTRIBUTE_COLUMNS_A
    fix pilotBreakCombatNum;
};

struct PilotLevelRecord : QorSingletonRecord {
    QOR_LEVEL_RECORD_MEMBERS
};

}  // namespace qor

QOR_DEF_MARKED(qor::AnyTipsRecord, "AnyTipsRecord", qor::QorInstancedRecord,
               qor::QorVexaRecordMarks("", "Vexa").Preload(), QOR_FIELD(id), QOR_FIELD(description), QOR_FIELD(key));
// All columns carry mark::all, which no other record in this header uses.
QOR_DEF_MARKED(qor::GlobalSettingsRecord, "GlobalSettingsRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("", "Vexa"), QOR_FIELD(code, qor::mark::all), QOR_FIELD(tip, qor::mark::all),
               QOR_FIELD(key, qor::mark::all), QOR_FIELD(integer, qor::mark::all), QOR_FIELD(number, qor::mark::all),
               QOR_FIELD(value, qor::mark::all));
QOR_DEF_MARKED(qor::ResultWindowRecord, "ResultWindowRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("", "Vexa/ResultWindow").Preload(), QOR_FIELD(desc), QOR_FIELD(tip),
               QOR_FIELD(improve));
QOR_DEF_MARKED(qor::ChipConsumableItemRecord, "ChipConsumableItemRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("", "Vexa/ChipConsumableItemRecord").Preload(), QOR_FIELD(itemChunk),
               QOR_FIELD(suppliedExperience));
QOR_DEF_MARKED(qor::ChipTemplateRecord, "ChipTemplateRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("", "Vexa/ChipTemplateRecord").Preload(), QOR_FIELD(quality), QOR_FIELD(type),
               QOR_FIELD(name, qor::mark::displayField), QOR_FIELD(description), QOR_FIELD(icon));
QOR_DEF_MARKED(qor::ChipUpgradeRecord, "ChipUpgradeRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("", "Vexa/ChipUpgradeRecord"), QOR_FIELD(chipUpgradeMoneyMultiplier));
QOR_DEF_MARKED(qor::ComboSystemRecord, "ComboSystemRecord", qor::QorInstancedRecord,
               qor::QorVexaRecordMarks("", "Vexa/ComboSystem"), QOR_FIELD(hit), QOR_FIELD(rageBoost));
QOR_DEF_MARKED(qor::ControlEffectRecord, "ControlEffectRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("", "Vexa/ControlEffectRecord"), QOR_FIELD(name, qor::mark::displayField),
               QOR_FIELD(tags));
// The attribute list stands where the columns stand in the struct, between levelLimit and the
// combat number.
QOR_DEF_MARKED(qor::ZavuvBreakLevelRecord, "ZavuvBreakLevelRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("", "Vexa/ZavuvBreakLevel").Preload(), QOR_FIELD(breakLevel),
               QOR_FIELD(breakMaterialItem), QOR_FIELD(breakMaterial), QOR_FIELD(levelLimit), QOR_ATTRIBUTE_FIELDS_A,
               QOR_FIELD(zavuvBreakCombatNum));
// The initial size of three is not part of this description; it comes from the initializers in the
// struct.
QOR_DEF_MARKED(qor::ZavuvGroupAttributeRecord, "ZavuvGroupAttributeRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("", "Vexa/ZavuvGroupAttributeRecord").Preload(), QOR_FIELD(displayName),
               QOR_FIELD(mechas), QOR_FIELD(attributes));
QOR_DEF_MARKED(qor::ZavuvLevelRecord, "ZavuvLevelRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("", "Vexa/ZavuvLevel").Preload(), QOR_LEVEL_RECORD_FIELDS);
QOR_DEF_MARKED(qor::ZavuvResolveRecord, "ZavuvResolveRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("", "Vexa/ZavuvResolveRecord"), QOR_FIELD(rarity), QOR_FIELD(assault),
               QOR_FIELD(cqc), QOR_FIELD(heavy), QOR_FIELD(sniper), QOR_FIELD(special));
QOR_DEF_MARKED(qor::TokenToCertificationRecord, "TokenToCertificationRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("", "Vexa").Preload(), QOR_FIELD(pilotTokenQuality),
               QOR_FIELD(pilotCertification), QOR_FIELD(pilotCertificationNum), QOR_FIELD(zavuvTokenQuality),
               QOR_FIELD(zavuvCertification), QOR_FIELD(zavuvCertificationNum));
QOR_DEF_MARKED(qor::PilotBreakLevelRecord, "PilotBreakLevelRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("", "Vexa/PilotBreakLevel").Preload(), QOR_FIELD(breakLevel),
               QOR_FIELD(levelLimit), QOR_FIELD(icon), QOR_FIELD(smallIcon), QOR_FIELD(passiveSkillLevel),
               QOR_ATTRIBUTE_FIELDS_A, QOR_FIELD(pilotBreakCombatNum));
// Expands to the same field list as ZavuvLevelRecord; only the type, its name and the menu path
// differ.
QOR_DEF_MARKED(qor::PilotLevelRecord, "PilotLevelRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("", "Vexa/PilotLevel").Preload(), QOR_LEVEL_RECORD_FIELDS);
