/*
 * Holds definition data in two halves that must agree. The first half declares the C++ structs
 * with their starting values; the second, after the namespace closes, repeats their fields in
 * QOR_DEF lists that carry marks such as noJson, optional or hidden. Items and currencies share
 * ResourceDroppableChunk, while neo chips derive from DroppableChunk directly, so the type of a
 * reference decides what it can point at. Chunks name each other through reference types, and
 * library chunks gather such references into lists. The concrete chunks reach the registry through
 * QorRegisterDroppableDefTypes.
 */
#pragma once
// Everything a player can receive is a droppable that names its own kind: the
// droppable base, items, currencies, chips, neo chips and desynthesis. The
// base's kind is never stored; each concrete droppable stores its own.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/defs/qor_audio_event.h"
#include "foundation/localization/localization_tables.h"
#include "foundation/math/fcolor.h"
#include "foundation/math/fix.h"
#include "game/content/data/content_types.h"
#include "platform/engine/base/animation_curve.h"

namespace qor {

// Reference targets, named only.
class ChipTemplateRecord;
class ZavuvBayInstrumentArchetype;
struct PilotChunk;
struct ZavuvCategoryChunk;

// The numbers are written out, so the enumerators can be reordered without changing a value. They
// are not ItemType's numbers: Chip is 1 and Blueprint is 6 in both enums, but PilotToken is 8 here
// and 7 there. Casting ItemType::PilotToken to this enum therefore gives Portrait.
enum class DroppableType : std::int32_t {
    CommonItem = 0,
    Chip = 1,
    DroppedBag = 2,
    Zavuv = 3,
    Pilot = 4,
    Currency = 5,
    Blueprint = 6,
    Portrait = 7,
    PilotToken = 8,
    Skin = 9,
    MotherShip = 10,
    PilotGift = 11,
    ZavuvToken = 12,
    NeoChip = 13,
    MonthlyCard = 14,
    SeasonPass = 15,
    PortraitFrame = 16,
    BusinessCard = 17
};

struct DroppableChunk : QorChunk {
    // A derived struct that declares its own droppableType hides this one instead of changing it,
    // so the object holds both. Read as a ChipItemChunk, a new chip item gives Chip; read through
    // a DroppableChunk reference, it gives this field's CommonItem.
    DroppableType droppableType = DroppableType::CommonItem;
};
// Adds no field. It sets items and currencies apart from neo chips, which derive from
// DroppableChunk itself.
struct ResourceDroppableChunk : DroppableChunk {};

// Items.

enum class ItemType : std::int32_t {
    Consumable = 0,
    Chip = 1,
    ZavuvPiece = 2,
    PilotPiece = 3,
    Treasure = 4,
    OptionalTreasure = 5,
    Blueprint = 6,
    PilotToken = 7,
    ZavuvSkin = 8,
    PilotSkin = 9,
    PilotGift = 10,
    MonthlyCard = 11,
    GamePass = 12
};
// Carried by both ItemQualityChunk and ChipQualityChunk. The numbers rise without gaps from Common
// to Legendary, so comparing them follows the listed order.
enum class ItemQualityType : std::int32_t { Common = 0, Uncommon = 1, Rare = 2, Elite = 3, Epic = 4, Legendary = 5 };
enum class BlueprintType : std::int32_t { Zavuv = 0, Pilot = 1, Material = 2 };
enum class PortraitDefaultOwnState : std::int32_t { NotOwn = 0, Own = 1 };
enum class PortraitFrameDefaultOwnState : std::int32_t { NotOwn = 0, Own = 1 };
// Declared for business cards, though their field takes the frame's states.
enum class BusinessCardFrameDefaultOwnState : std::int32_t { NotOwn = 0, Own = 1 };

struct ItemDisplayCategoryChunk : QorChunk {
    QorLocalizationKeyRef name;
    QorAssetSoftRef<QorSpriteAsset> icon;
};
struct ItemDisplayTypeChunk : QorChunk {
    QorLocalizationKeyRef name;
    std::vector<QorChunkRef<ItemDisplayCategoryChunk>> categories;
};
// Holds references only; the types themselves are separate definitions. The vector keeps the order
// it is given and would accept the same type twice.
struct ItemDisplayTypeLibraryChunk : QorChunk {
    std::vector<QorChunkRef<ItemDisplayTypeChunk>> types;
};
struct ItemQualityChunk : QorChunk {
    ItemQualityType qualityType = ItemQualityType::Common;
    QorAssetSoftRef<QorSpriteAsset> itemBackgroundSprite;
    QorAssetSoftRef<QorSpriteAsset> itemBackgroundSpriteForShopWindow;
    QorAssetSoftRef<QorSpriteAsset> itemBackgroundSpriteForBuyWindow;
    QorAssetSoftRef<QorSpriteAsset> itemBackgroundSpriteForSourceWindow;
    FColor neoQualityColor;
    FColor neoQualityGlowColor;
};
struct ItemQualityLibraryChunk : QorChunk {
    std::vector<QorChunkRef<ItemQualityChunk>> qualities;
};

// The item structs below inherit these fields and redeclare none of them; the one member they do
// redeclare is droppableType from DroppableChunk. A new ItemChunk by itself has the kind
// CommonItem.
struct ItemChunk : ResourceDroppableChunk {
    bool hideNumber = false;
    QorAssetSoftRef<QorSpriteAsset> icon;
    QorLocalizationKeyRef displayName;
    QorLocalizationKeyRef description;
    QorChunkRef<ItemDisplayTypeChunk> displayType;
    // An item is tied to categories in two ways: directly through this list, and through
    // displayType, whose chunk has a category list of its own.
    std::vector<QorChunkRef<ItemDisplayCategoryChunk>> displayCategories;
    // None of the derived item structs gives this another default, so a new TreasureChunk also
    // starts as Consumable until its data says Treasure.
    ItemType itemType = ItemType::Consumable;
    QorChunkRef<ItemQualityChunk> quality;
    std::int32_t maxCount = 99;  // the most a player can hold
    std::vector<std::int32_t> originIds;
};
// An item used up into drops.
struct UseableItemChunk : ItemChunk {
    // The four structs derived from this one declare the same value again, so that each has a kind
    // of its own. A new TreasureChunk thus holds three fields of this name: CommonItem in
    // DroppableChunk, DroppedBag here and DroppedBag in TreasureChunk.
    DroppableType droppableType = DroppableType::DroppedBag;
    // A list in spite of the singular name, so one item can name several bags. BlueprintItemChunk
    // has a field of the same name that holds a single string.
    std::vector<QorString> droppedBagId;
};

struct ConsumableItemChunk : ItemChunk {
    // The same value as in the base, yet declared again: the base's field is marked unserialized,
    // so this is the one that can be stored.
    DroppableType droppableType = DroppableType::CommonItem;
};
// Derives from ItemChunk and not from UseableItemChunk, so code that handles bag items through
// UseableItemChunk does not reach blueprints, although they carry a droppedBagId too.
struct BlueprintItemChunk : ItemChunk {
    DroppableType droppableType = DroppableType::Blueprint;
    QorString droppedBagId = std::string();
    std::int32_t speedupItemCount = 0;
    std::int32_t developTime = 0;
    BlueprintType bluePrintType = BlueprintType::Zavuv;
};
struct ChipItemChunk : ItemChunk {
    DroppableType droppableType = DroppableType::Chip;
    QorSingletonRecordRef<ChipTemplateRecord> chipTemplate;
};
struct ZavuvTokenItemChunk : ItemChunk {
    DroppableType droppableType = DroppableType::ZavuvToken;
    QorChunkSoftRef<ZavuvChunk> zavuv;
};
struct PilotTokenItemChunk : ItemChunk {
    DroppableType droppableType = DroppableType::PilotToken;
    // PilotChunk is only declared in this header, so a file that uses the pilot's members must
    // include its definition as well.
    QorChunkSoftRef<PilotChunk> pilot;
};
struct MonthlyCardItemChunk : ItemChunk {
    DroppableType droppableType = DroppableType::MonthlyCard;
    std::int32_t monthlyCardId = 0;
};
struct SeasonPassItemChunk : ItemChunk {
    DroppableType droppableType = DroppableType::SeasonPass;
    // Both passes share the kind SeasonPass; this flag is what tells the luxurious one from the
    // plain one.
    bool isLuxurious = false;
};
struct PilotGiftItemChunk : ItemChunk {
    DroppableType droppableType = DroppableType::PilotGift;
    // Shown while the gift is a liked gift the pilot has not unlocked.
    QorLocalizationKeyRef hideHint;
    std::int32_t favorExp = 0;
};
struct PortraitItemChunk : ItemChunk {
    DroppableType droppableType = DroppableType::Portrait;
    PortraitDefaultOwnState defaultOwnState = PortraitDefaultOwnState::NotOwn;
    QorAssetSoftRef<QorSpriteAsset> hexagonIcon;
};
struct PortraitFrameItemChunk : ItemChunk {
    DroppableType droppableType = DroppableType::PortraitFrame;
    PortraitFrameDefaultOwnState defaultOwnState = PortraitFrameDefaultOwnState::NotOwn;
};
struct BusinessCardItemChunk : ItemChunk {
    DroppableType droppableType = DroppableType::BusinessCard;
    QorLocalizationKeyRef lockDescription;
    // Compare this with PortraitFrameDefaultOwnState::Own. The business card enum has the same
    // numbers but is a distinct scoped type, so mixing the two does not compile.
    PortraitFrameDefaultOwnState defaultOwnState = PortraitFrameDefaultOwnState::NotOwn;
};
// A mecha bay instrument keeps the item's kind.
struct InstrumentItemChunk : ItemChunk {
    // With no droppableType declared in this struct, the only one in the object is the base's
    // CommonItem. That field is unserialized, so an instrument's kind is not part of its stored
    // data.
    QorArchetypeSoftRef<ZavuvBayInstrumentArchetype> archetype;
    std::int32_t score = 0;
    std::int32_t unlockResourceAmount = 0;
};
struct ZavuvPieceItemChunk : UseableItemChunk {
    DroppableType droppableType = DroppableType::DroppedBag;
    // Declared separately in each of the four bag item structs and not in UseableItemChunk, so
    // code that holds only the base type cannot read it.
    std::int32_t requiredCount = 1;
};
struct PilotPieceItemChunk : UseableItemChunk {
    DroppableType droppableType = DroppableType::DroppedBag;
    std::int32_t requiredCount = 1;
};
struct TreasureChunk : UseableItemChunk {
    DroppableType droppableType = DroppableType::DroppedBag;
    std::int32_t requiredCount = 1;
};
struct OptionalTreasureChunk : UseableItemChunk {
    DroppableType droppableType = DroppableType::DroppedBag;
    std::int32_t requiredCount = 1;
};

// The list is typed to portraits, so a portrait frame or a business card does not fit; each of
// those has its own library below.
struct PortraitItemLibraryChunk : QorChunk {
    std::vector<QorChunkRef<PortraitItemChunk>> list;
};
struct PortraitFrameItemLibraryChunk : QorChunk {
    std::vector<QorChunkRef<PortraitFrameItemChunk>> list;
};
struct BusinessCardItemLibraryChunk : QorChunk {
    std::vector<QorChunkRef<BusinessCardItemChunk>> list;
};

// Currency.

// None is 100: a new currency is Cash.
enum class CurrencyType : std::int32_t {
    // The numbers jump from 4 to 10 and from 14 to 100. They cannot serve as dense array indexes,
    // and a loop from Cash up to None would pass through numbers without a name, such as 5.
    Cash = 0,
    FreeDiamond = 1,
    PaidDiamond = 2,
    ZavuvExp = 3,
    UserExp = 4,
    Stamina = 10,
    AllianceStamina = 11,
    SeasonPassExp = 12,
    PilotExp = 13,
    FriendshipCoin = 14,
    None = 100
};
// Not an ItemChunk, so the icon, texts, quality and count are declared anew here, and a reference
// to ItemChunk cannot name a currency.
struct CurrencyChunk : ResourceDroppableChunk {
    DroppableType droppableType = DroppableType::Currency;
    bool hideNumber = false;
    CurrencyType type = CurrencyType::Cash;
    // Starts at 0, whereas ItemChunk::maxCount starts at 99; the two are separate members that
    // happen to share a name.
    std::int32_t maxCount = 0;
    QorAssetSoftRef<QorSpriteAsset> icon;
    QorLocalizationKeyRef displayName;
    QorLocalizationKeyRef description;
    QorChunkRef<ItemQualityChunk> quality;
    std::vector<std::int32_t> originIds;
};
struct CurrencyLibraryChunk : QorChunk {
    std::vector<QorChunkRef<CurrencyChunk>> items;
};

// Chips: a primary attribute, maybe a secondary one and maybe a special bonus
// for a mecha category.

struct ChipAttributeGenerationConfig {
    std::int32_t min = 0;
    std::int32_t max = 0;
    // A curve, unlike the integer weights of the generation list entries below. With min and max
    // both at 0, a new config spans the single value 0.
    engine::AnimationCurve weight;
};
struct ChipSpecialBonusGenerationConfig {
    QorChunkRef<ZavuvCategoryChunk> zavuvCategory;
    std::int32_t weight = 0;
};
struct ChipLevelConfig {
    // Each row states its own level, so the level does not have to be worked out from the row's
    // position in chipLevelConfigs.
    std::int32_t level = 0;
    std::int32_t requiredExperience = 0;
};
struct ChipQualityChunk : QorChunk {
    ItemQualityType qualityType = ItemQualityType::Common;
    QorString displayName = std::string();
    std::int32_t strengthenCount = 0;
    // The size of the bonus. specialBonusGenerateRate and specialBonusGenerationConfigs are about
    // generating one, and the three are set independently: a new quality has size 0, rate 0 and no
    // mecha categories.
    fix specialBonus = fix(0);
    ChipAttributeGenerationConfig primaryAttributeGenerationConfig;
    // The primary attribute has no such rate because a chip always has one. The secondary
    // attribute and the special bonus are optional, so each has a rate, and both rates start at 0.
    fix secondaryAttributeGenerateRate = fix(0);
    ChipAttributeGenerationConfig secondaryAttributeGenerationConfig;
    fix specialBonusGenerateRate = fix(0);
    std::vector<ChipSpecialBonusGenerationConfig> specialBonusGenerationConfigs;
    std::vector<ChipLevelConfig> chipLevelConfigs;
};
struct ChipQualityLibraryChunk : QorChunk {
    std::vector<QorChunkRef<ChipQualityChunk>> items;
};
struct ChipSecondaryTypeGenerationConfig {
    // A plain string and not a reference to a ChipTypeChunk, so the field's type does not tie it
    // to an existing definition.
    QorString secondaryType = std::string();
    std::int32_t weight = 0;
};
struct ChipTypeChunk : QorChunk {
    QorString displayName = std::string();
    QorAssetSoftRef<QorSpriteAsset> icon;
    std::vector<ChipSecondaryTypeGenerationConfig> secondaryTypeGenerationConfigs;
};
struct ChipTypeLibraryChunk : QorChunk {
    std::vector<QorChunkRef<ChipTypeChunk>> items;
};
// Chip strengthening.
struct ChipUpgradeSettingsChunk : QorChunk {
    QorAudioEvent upgradeSuccessAudio;
    QorAudioEvent upgradeFailAudio;
};

// Neo chips.

struct NeoChipChunk : DroppableChunk {
    DroppableType droppableType = DroppableType::NeoChip;
    bool hideNumber = false;
    // Slot, set and rarity are plain numbers, not references. All three start at 0, while a new
    // entry of NeoChipSlotsChunk starts with id 1.
    std::int32_t slot = 0;
    std::int32_t setId = 0;
    std::int32_t rarityId = 0;
    QorLocalizationKeyRef prepositiveName;
    QorLocalizationKeyRef name;
    QorLocalizationKeyRef description;
    QorAssetSoftRef<QorSpriteAsset> icon;
    std::vector<std::int32_t> originIds;
};
struct NeoChipSettingsChunk : QorChunk {
    QorLocalizationKeyRef noEquipTip;
    QorLocalizationKeyRef cannotAddTip;
    QorLocalizationKeyRef noMaterialOrChipTip;
    QorLocalizationKeyRef currencyNotEnoughTip;
    QorLocalizationKeyRef hasReachedMaxLevelTip;
    QorLocalizationKeyRef hasReachedUpperlimit;
    QorLocalizationKeyRef developmentIsLockedTip;
    QorAudioEvent upgradeSuccessAudio;
    QorAudioEvent upgradeFailureAudio;
    // The direction matters: at a proportion of 2, 50 points of experience cost 100 gold, not 25.
    fix proportion;  // gold per point of experience
    QorChunkRef<CurrencyChunk> currency;
    FColor activatedColor;
    FColor unactivatedColor;
    std::int32_t chipBagLimit = 0;
    // Set independently of NeoChipSlotsChunk::slots; nothing in these structs links this count to
    // the length of that list.
    std::int32_t chipSlotCount = 0;
};
// Declared outside its chunk and brought in by the alias Slot. The QOR_DEF_NESTED_MARKED entry
// names it through that alias, so the alias has to stay.
struct NeoChipSlotsChunk_Slot {
    // Every new entry starts with id 1, so entries added without editing share the same id.
    std::int32_t id = 1;
    QorAssetSoftRef<QorSpriteAsset> backgroundImage;
    QorAssetSoftRef<QorSpriteAsset> rarityImage;
};
struct NeoChipSlotsChunk : QorChunk {
    using Slot = NeoChipSlotsChunk_Slot;
    std::vector<Slot> slots;
};

// The decomposition system.
struct DesynthesisChunk : QorChunk {
    // The three references are typed to ItemChunk, so they accept any of the item structs but not
    // a currency or a neo chip.
    QorChunkRef<ItemChunk> deviceModule;
    QorChunkRef<ItemChunk> energyCore;
    QorChunkRef<ItemChunk> zavuvCore;
    QorLocalizationKeyRef confirmDesynthesisText;
    QorLocalizationKeyRef inArenaTip;
    QorLocalizationKeyRef inExpeditionTip;
};

// The function below takes the registry by reference, so this declaration is enough here; the
// source file includes the full definition because it calls Register.
class QorDefTypeRegistry;
void QorRegisterDroppableDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

// Expands to an expression that ends in a call, so further marks can be chained behind it, as
// BlueprintItemChunk does with .Optional().
#define QOR_DROP_MENU(category) qor::QorTypeMarks().Preload().Menu("Vexa", category)
// Describes a concrete struct's own kind as hidden and noJson, plus the marks passed in.
// __VA_OPT__ writes the comma only when there are such marks: QOR_DROP_KIND() gives just the two,
// and QOR_DROP_KIND(qor::mark::optional) gives three. Without it, the empty form would leave a
// trailing comma.
#define QOR_DROP_KIND(...) QOR_FIELD(droppableType, qor::mark::hidden, qor::mark::noJson __VA_OPT__(, ) __VA_ARGS__)
// Unlike QOR_DROP_MENU, this sets no Preload mark, and its category is fixed.
#define QOR_LIBRARY_MENU qor::QorTypeMarks().Menu("Vexa", "Vexa/Item")
// Takes the type and its base without the qor:: prefix, which it adds itself, and turns the bare
// type name into the text name. QOR_ITEM(ChipItemChunk, ItemChunk, ...) describes
// qor::ChipItemChunk as "ChipItemChunk" with the base qor::ItemChunk.
#define QOR_ITEM(Type, Base, ...) \
    QOR_DEF_MARKED(qor::Type, #Type, qor::Base, QOR_DROP_MENU("Vexa/Item") __VA_OPT__(, ) __VA_ARGS__)

// Lists the enumerators by name, so a value added to the enum has to be added here too. The other
// enum lists below work the same way.
QOR_DEF_ENUM(qor::DroppableType, QOR_ENUM_VALUE(CommonItem), QOR_ENUM_VALUE(Chip), QOR_ENUM_VALUE(DroppedBag),
             QOR_ENUM_VALUE(Zavuv), QOR_ENUM_VALUE(Pilot), QOR_ENUM_VALUE(Currency), QOR_ENUM_VALUE(Blueprint),
             QOR_ENUM_VALUE(Portrait), QOR_ENUM_VALUE(PilotToken), QOR_ENUM_VALUE(Skin), QOR_ENUM_VALUE(MotherShip),
             QOR_ENUM_VALUE(PilotGift), QOR_ENUM_VALUE(ZavuvToken), QOR_ENUM_VALUE(NeoChip),
             QOR_ENUM_VALUE(MonthlyCard), QOR_ENUM_VALUE(SeasonPass), QOR_ENUM_VALUE(PortraitFrame),
             QOR_ENUM_VALUE(BusinessCard));
QOR_DEF_ENUM(qor::ItemType, QOR_ENUM_VALUE(Consumable), QOR_ENUM_VALUE(Chip), QOR_ENUM_VALUE(ZavuvPiece),
             QOR_ENUM_VALUE(PilotPiece), QOR_ENUM_VALUE(Treasure), QOR_ENUM_VALUE(OptionalTreasure),
             QOR_ENUM_VALUE(Blueprint), QOR_ENUM_VALUE(PilotToken), QOR_ENUM_VALUE(ZavuvSkin),
             QOR_ENUM_VALUE(PilotSkin), QOR_ENUM_VALUE(PilotGift), QOR_ENUM_VALUE(MonthlyCard),
             QOR_ENUM_VALUE(GamePass));
QOR_DEF_ENUM(qor::ItemQualityType, QOR_ENUM_VALUE(Common), QOR_ENUM_VALUE(Uncommon), QOR_ENUM_VALUE(Rare),
             QOR_ENUM_VALUE(Elite), QOR_ENUM_VALUE(Epic), QOR_ENUM_VALUE(Legendary));
QOR_DEF_ENUM(qor::BlueprintType, QOR_ENUM_VALUE(Zavuv), QOR_ENUM_VALUE(Pilot), QOR_ENUM_VALUE(Material));
QOR_DEF_ENUM(qor::PortraitDefaultOwnState, QOR_ENUM_VALUE(NotOwn), QOR_ENUM_VALUE(Own));
QOR_DEF_ENUM(qor::PortraitFrameDefaultOwnState, QOR_ENUM_VALUE(NotOwn), QOR_ENUM_VALUE(Own));
QOR_DEF_ENUM(qor::BusinessCardFrameDefaultOwnState, QOR_ENUM_VALUE(NotOwn), QOR_ENUM_VALUE(Own));
// Only the names are repeated here; the gaps in the numbering come from the enum itself.
QOR_DEF_ENUM(qor::CurrencyType, QOR_ENUM_VALUE(Cash), QOR_ENUM_VALUE(FreeDiamond), QOR_ENUM_VALUE(PaidDiamond),
             QOR_ENUM_VALUE(ZavuvExp), QOR_ENUM_VALUE(UserExp), QOR_ENUM_VALUE(Stamina),
             QOR_ENUM_VALUE(AllianceStamina), QOR_ENUM_VALUE(SeasonPassExp), QOR_ENUM_VALUE(PilotExp),
             QOR_ENUM_VALUE(FriendshipCoin), QOR_ENUM_VALUE(None));
// unserialized keeps the base's kind out of the stored data, which leaves a concrete struct's own
// droppableType to carry it. It is a separate mark from noJson, and both are set.
QOR_DEF_MARKED(qor::DroppableChunk, "DroppableChunk", qor::QorChunk, qor::QorTypeMarks().Preload(),
               QOR_FIELD(droppableType, qor::mark::noJson, qor::mark::unserialized));
QOR_DEF(qor::ResourceDroppableChunk, "ResourceDroppableChunk", qor::DroppableChunk);
QOR_DEF_MARKED(qor::ItemDisplayCategoryChunk, "ItemDisplayCategoryChunk", qor::QorChunk, QOR_DROP_MENU("Vexa/Item"),
               QOR_FIELD(name, qor::mark::noJson), QOR_FIELD(icon, qor::mark::noJson));
QOR_DEF_MARKED(qor::ItemDisplayTypeChunk, "ItemDisplayTypeChunk", qor::QorChunk, QOR_DROP_MENU("Vexa/Item"),
               QOR_FIELD(name, qor::mark::noJson), QOR_FIELD(categories));
QOR_DEF_MARKED(qor::ItemDisplayTypeLibraryChunk, "ItemDisplayTypeLibraryChunk", qor::QorChunk, QOR_LIBRARY_MENU,
               QOR_FIELD(types));
QOR_DEF_MARKED(qor::ItemQualityChunk, "ItemQualityChunk", qor::QorChunk, QOR_DROP_MENU("Vexa/Item"),
               QOR_FIELD(qualityType), QOR_FIELD(itemBackgroundSprite, qor::mark::noJson),
               QOR_FIELD(itemBackgroundSpriteForShopWindow, qor::mark::noJson),
               QOR_FIELD(itemBackgroundSpriteForBuyWindow, qor::mark::noJson),
               QOR_FIELD(itemBackgroundSpriteForSourceWindow, qor::mark::noJson),
               QOR_FIELD(neoQualityColor, qor::mark::noJson), QOR_FIELD(neoQualityGlowColor, qor::mark::noJson));
QOR_DEF_MARKED(qor::ItemQualityLibraryChunk, "ItemQualityLibraryChunk", qor::QorChunk, QOR_DROP_MENU("Vexa/Item"),
               QOR_FIELD(qualities));
// Presentation fields and originIds are kept out of the json, which leaves the display type and
// categories, item type, quality and maxCount. Derived items describe only the fields they add.
QOR_DEF_MARKED(qor::ItemChunk, "ItemChunk", qor::ResourceDroppableChunk, qor::QorTypeMarks().Preload(),
               QOR_FIELD(hideNumber, qor::mark::noJson), QOR_FIELD(icon, qor::mark::noJson),
               QOR_FIELD(displayName, qor::mark::noJson), QOR_FIELD(description, qor::mark::noJson),
               QOR_FIELD(displayType, qor::mark::optional), QOR_FIELD(displayCategories),
               QOR_FIELD(itemType, qor::mark::optional), QOR_FIELD(quality), QOR_FIELD(maxCount),
               QOR_FIELD(originIds, qor::mark::optional, qor::mark::noJson));
QOR_DEF_MARKED(qor::UseableItemChunk, "UseableItemChunk", qor::ItemChunk, qor::QorTypeMarks().Preload(),
               QOR_DROP_KIND(), QOR_FIELD(droppedBagId));
QOR_ITEM(ConsumableItemChunk, ItemChunk, QOR_DROP_KIND());
// Written out in full because QOR_ITEM has no place for an extra type mark. The type as a whole is
// Optional, and droppedBagId is the one field marked required against that.
QOR_DEF_MARKED(qor::BlueprintItemChunk, "BlueprintItemChunk", qor::ItemChunk, QOR_DROP_MENU("Vexa/Item").Optional(),
               QOR_DROP_KIND(), QOR_FIELD(droppedBagId, qor::mark::required), QOR_FIELD(speedupItemCount),
               QOR_FIELD(developTime), QOR_FIELD(bluePrintType));
QOR_ITEM(ChipItemChunk, ItemChunk, QOR_DROP_KIND(), QOR_FIELD(chipTemplate));
QOR_ITEM(ZavuvTokenItemChunk, ItemChunk, QOR_DROP_KIND(qor::mark::optional), QOR_FIELD(zavuv));
QOR_ITEM(PilotTokenItemChunk, ItemChunk, QOR_DROP_KIND(qor::mark::optional), QOR_FIELD(pilot));
QOR_ITEM(MonthlyCardItemChunk, ItemChunk, QOR_DROP_KIND(), QOR_FIELD(monthlyCardId));
QOR_ITEM(SeasonPassItemChunk, ItemChunk, QOR_DROP_KIND(), QOR_FIELD(isLuxurious));
// Does not use QOR_DROP_KIND, since that would add noJson: for a gift the kind stays in the json.
QOR_ITEM(PilotGiftItemChunk, ItemChunk, QOR_FIELD(droppableType, qor::mark::hidden, qor::mark::optional),
         QOR_FIELD(hideHint, qor::mark::noJson), QOR_FIELD(favorExp));
QOR_ITEM(PortraitItemChunk, ItemChunk, QOR_DROP_KIND(qor::mark::optional),
         QOR_FIELD(defaultOwnState, qor::mark::optional), QOR_FIELD(hexagonIcon, qor::mark::noJson));
// The kind is marked designer here instead of hidden, so QOR_DROP_KIND does not fit. Business
// cards below do the same.
QOR_ITEM(PortraitFrameItemChunk, ItemChunk,
         QOR_FIELD(droppableType, qor::mark::designer, qor::mark::optional, qor::mark::noJson),
         QOR_FIELD(defaultOwnState, qor::mark::optional));
QOR_ITEM(BusinessCardItemChunk, ItemChunk,
         QOR_FIELD(droppableType, qor::mark::designer, qor::mark::optional, qor::mark::noJson),
         QOR_FIELD(lockDescription, qor::mark::noJson), QOR_FIELD(defaultOwnState, qor::mark::optional));
// The list has no droppableType entry because the struct declares none of its own.
QOR_ITEM(InstrumentItemChunk, ItemChunk, QOR_FIELD(archetype, qor::mark::noJson), QOR_FIELD(score),
         QOR_FIELD(unlockResourceAmount));
QOR_ITEM(ZavuvPieceItemChunk, UseableItemChunk, QOR_DROP_KIND(), QOR_FIELD(requiredCount));
QOR_ITEM(PilotPieceItemChunk, UseableItemChunk, QOR_DROP_KIND(), QOR_FIELD(requiredCount));
QOR_ITEM(TreasureChunk, UseableItemChunk, QOR_DROP_KIND(), QOR_FIELD(requiredCount));
QOR_ITEM(OptionalTreasureChunk, UseableItemChunk, QOR_DROP_KIND(), QOR_FIELD(requiredCount));
QOR_DEF_MARKED(qor::PortraitItemLibraryChunk, "PortraitItemLibraryChunk", qor::QorChunk, QOR_LIBRARY_MENU,
               QOR_FIELD(list));
QOR_DEF_MARKED(qor::PortraitFrameItemLibraryChunk, "PortraitFrameItemLibraryChunk", qor::QorChunk, QOR_LIBRARY_MENU,
               QOR_FIELD(list));
QOR_DEF_MARKED(qor::BusinessCardItemLibraryChunk, "BusinessCardItemLibraryChunk", qor::QorChunk, QOR_LIBRARY_MENU,
               QOR_FIELD(list));
// Only type and maxCount are free of noJson. An item differs here, as its quality goes into the
// json.
QOR_DEF_MARKED(qor::CurrencyChunk, "CurrencyChunk", qor::ResourceDroppableChunk, QOR_DROP_MENU("Vexa/Currency"),
               QOR_DROP_KIND(), QOR_FIELD(hideNumber, qor::mark::noJson), QOR_FIELD(type), QOR_FIELD(maxCount),
               QOR_FIELD(icon, qor::mark::noJson), QOR_FIELD(displayName, qor::mark::noJson),
               QOR_FIELD(description, qor::mark::noJson), QOR_FIELD(quality, qor::mark::noJson),
               QOR_FIELD(originIds, qor::mark::noJson));
QOR_DEF_MARKED(qor::CurrencyLibraryChunk, "CurrencyLibraryChunk", qor::QorChunk, QOR_DROP_MENU("Vexa/Currency"),
               QOR_FIELD(items));
// Value structs pass void as their base and are stored inside a chunk. They have no menu and are
// not registered.
QOR_DEF(qor::ChipAttributeGenerationConfig, "ChipAttributeGenerationConfig", void, QOR_FIELD(min), QOR_FIELD(max),
        QOR_FIELD(weight));
QOR_DEF(qor::ChipSpecialBonusGenerationConfig, "ChipSpecialBonusGenerationConfig", void, QOR_FIELD(zavuvCategory),
        QOR_FIELD(weight));
QOR_DEF(qor::ChipLevelConfig, "ChipLevelConfig", void, QOR_FIELD(level), QOR_FIELD(requiredExperience));
QOR_DEF_MARKED(qor::ChipQualityChunk, "ChipQualityChunk", qor::QorChunk, QOR_DROP_MENU("Vexa/Chip"),
               QOR_FIELD(qualityType), QOR_FIELD(displayName), QOR_FIELD(strengthenCount), QOR_FIELD(specialBonus),
               QOR_FIELD(primaryAttributeGenerationConfig), QOR_FIELD(secondaryAttributeGenerateRate),
               QOR_FIELD(secondaryAttributeGenerationConfig), QOR_FIELD(specialBonusGenerateRate),
               QOR_FIELD(specialBonusGenerationConfigs), QOR_FIELD(chipLevelConfigs));
QOR_DEF_MARKED(qor::ChipQualityLibraryChunk, "ChipQualityLibraryChunk", qor::QorChunk, QOR_DROP_MENU("Vexa/Chip"),
               QOR_FIELD(items));
QOR_DEF(qor::ChipSecondaryTypeGenerationConfig, "ChipSecondaryTypeGenerationConfig", void, QOR_FIELD(secondaryType),
        QOR_FIELD(weight));
QOR_DEF_MARKED(qor::ChipTypeChunk, "ChipTypeChunk", qor::QorChunk, QOR_DROP_MENU("Vexa/Chip"), QOR_FIELD(displayName),
               QOR_FIELD(icon), QOR_FIELD(secondaryTypeGenerationConfigs));
QOR_DEF_MARKED(qor::ChipTypeLibraryChunk, "ChipTypeLibraryChunk", qor::QorChunk, QOR_DROP_MENU("Vexa/Chip"),
               QOR_FIELD(items));
QOR_DEF_MARKED(qor::ChipUpgradeSettingsChunk, "ChipUpgradeSettingsChunk", qor::QorChunk, QOR_DROP_MENU("Vexa/Chip"),
               QOR_FIELD(upgradeSuccessAudio), QOR_FIELD(upgradeFailAudio));
// Slot, set and rarity numbers are the fields left for the json; the name, texts, icon and origins
// are marked noJson.
QOR_DEF_MARKED(qor::NeoChipChunk, "NeoChipChunk", qor::DroppableChunk, QOR_DROP_MENU("Vexa/NeoChip"), QOR_DROP_KIND(),
               QOR_FIELD(hideNumber, qor::mark::noJson), QOR_FIELD(slot), QOR_FIELD(setId), QOR_FIELD(rarityId),
               QOR_FIELD(prepositiveName, qor::mark::noJson), QOR_FIELD(name, qor::mark::noJson),
               QOR_FIELD(description, qor::mark::noJson), QOR_FIELD(icon, qor::mark::noJson),
               QOR_FIELD(originIds, qor::mark::noJson));
// Without a noJson mark are proportion, currency, chipBagLimit and chipSlotCount, the numbers and
// the currency behind the rules; tips, sounds and colors are presentation.
QOR_DEF_MARKED(qor::NeoChipSettingsChunk, "NeoChipSettingsChunk", qor::QorChunk, QOR_DROP_MENU("Vexa/NeoChip"),
               QOR_FIELD(noEquipTip, qor::mark::noJson), QOR_FIELD(cannotAddTip, qor::mark::noJson),
               QOR_FIELD(noMaterialOrChipTip, qor::mark::noJson), QOR_FIELD(currencyNotEnoughTip, qor::mark::noJson),
               QOR_FIELD(hasReachedMaxLevelTip, qor::mark::noJson), QOR_FIELD(hasReachedUpperlimit, qor::mark::noJson),
               QOR_FIELD(developmentIsLockedTip, qor::mark::noJson),
               QOR_FIELD(upgradeSuccessAudio, qor::mark::designerAudio, qor::mark::noJson),
               QOR_FIELD(upgradeFailureAudio, qor::mark::designerAudio, qor::mark::optional, qor::mark::noJson),
               QOR_FIELD(proportion), QOR_FIELD(currency), QOR_FIELD(activatedColor, qor::mark::noJson),
               QOR_FIELD(unactivatedColor, qor::mark::noJson), QOR_FIELD(chipBagLimit), QOR_FIELD(chipSlotCount));
QOR_DEF_NESTED_MARKED(qor::NeoChipSlotsChunk, Slot, void, qor::QorTypeMarks().Optional(),
                      QOR_FIELD(id, qor::mark::noJson), QOR_FIELD(backgroundImage, qor::mark::noJson),
                      QOR_FIELD(rarityImage, qor::mark::noJson));
// The whole list is noJson, so none of the fields this chunk adds reach the json.
QOR_DEF_MARKED(qor::NeoChipSlotsChunk, "NeoChipSlotsChunk", qor::QorChunk, QOR_DROP_MENU("Vexa/NeoChip"),
               QOR_FIELD(slots, qor::mark::noJson));
QOR_DEF_MARKED(qor::DesynthesisChunk, "DesynthesisChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/Desynthesis"), QOR_FIELD(deviceModule), QOR_FIELD(energyCore),
               QOR_FIELD(zavuvCore), QOR_FIELD(confirmDesynthesisText), QOR_FIELD(inArenaTip),
               QOR_FIELD(inExpeditionTip));
