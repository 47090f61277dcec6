/*
 * Defines three linked tables for selling packs. A shop article points at a pack through bundleId,
 * and the pack's type says what sort of content its contentId names. These links are plain numbers
 * and strings, so the compiler cannot catch a missing target. Shop articles hold the terms of
 * sale, such as price, dates and limits, which lets several articles offer the same pack on
 * different terms.
 */
#pragma once
// Gift pack records: the packs, the articles of the gift-pack shop and the
// monthly cards.
#include <cstdint>
#include <string>

#include "game/content/data/droppables.h"

namespace qor {

// Reference targets, named only.
struct SkinChunk;

// Starts at 1, so zero is not a valid content type; BundleRecord sets DropBag explicitly for that
// reason of validity.
enum class BundleContentType : std::int32_t { DropBag = 1, MonthlyCard = 2, SeasonPass = 3 };
// Declared outside the record so that the enum description at the end can name it at namespace
// level. The RefreshType alias inside the record gives the short, scoped name.
enum class BundleShopItemRecord_RefreshType : std::int32_t { Normal = 0, Daily = 1, Weekly = 2 };
// Gift packs.
struct BundleRecord : QorInstancedRecord {
    std::int32_t id = 0;
    QorString note = std::string();
    BundleContentType type = BundleContentType::DropBag;
    QorAssetSoftRef<QorSpriteAsset> icon;
    QorAssetSoftRef<QorSpriteAsset> pushImage;
    QorLocalizationKeyRef title;
    QorLocalizationKeyRef description;
    std::int32_t level = 0;
    // A string that has to be read together with type, since ids of different kinds of content
    // share this one field.
    QorString contentId = std::string();
    QorChunkSoftRef<SkinChunk> skin;
    QorLocalizationKeyRef originDesc;
    bool notBuy = false;
};
// Articles of the gift-pack shop.
struct BundleShopItemRecord : QorInstancedRecord {
    using RefreshType = BundleShopItemRecord_RefreshType;
    std::int32_t id = 0;
    // Meant to match the id of a BundleRecord and not this row's own id; both are plain integers,
    // so mixing them up compiles.
    std::int32_t bundleId = 0;
    QorString note = std::string();
    // Shelf times are kept as text and must be parsed before they can be compared with a clock.
    // Both are empty by default.
    QorString onShelfTime = std::string();
    QorString offShelfTime = std::string();
    std::int32_t purchaseTimes = 0;
    bool disappearAfterPurchaseAll = false;
    // Empty braces give zero, which is Normal here, so an article refreshes daily or weekly only
    // when its row says so.
    BundleShopItemRecord_RefreshType refreshType{};
    // The spelling of a member also serves as its stored key, since QOR_FIELD is given no other
    // name. Renaming this field or the similar ones below would change the key that data must use.
    std::int32_t discont = 0;
    bool hasFirstPurchaseDoubleReward = false;
    bool hasHotSaleMark = false;
    // Two separate task ids: one for putting the article on the shelf and one for pushing it to
    // the player. Setting one does not set the other.
    std::int32_t onShelfConditionTaskId = 0;
    std::int32_t pushConditionTaskId = 0;
    std::int32_t pushCanPurchaseTimeInSeconds = 0;
    QorString paymentId = std::string();
    // A fix, so it can hold a fractional price, unlike the diamond and item prices below, which
    // are whole numbers.
    fix paymentPrice;
    QorString onDisontTime = std::string();
    QorString offDisontTime = std::string();
    // Paid diamonds, free diamonds and a cost item each have their own price and discount pair, so
    // a change to one way of paying leaves the other two untouched.
    std::int32_t paidDiamondPrice = 0;
    std::int32_t paidDiamondDiscont = 0;
    std::int32_t freeDiamondPrice = 0;
    std::int32_t freeDiamondDiscont = 0;
    QorChunkSoftRef<ItemChunk> costItem;
    std::int32_t costItemPrice = 0;
    std::int32_t costItemDiscont = 0;
    // The level for buying and the level for showing are kept apart, so an article can be visible
    // before it can be bought: with 10 to show and 20 to buy, a level 15 player falls between the
    // two.
    std::int32_t buyLevelRequirement = 0;
    std::int32_t showLevelRequirement = 0;
    std::int32_t unlockItemId = 0;
    fix extraDropRatio;
    // Presentation of the pushed offer only. These colours and the background are marked noJson
    // below, while the terms of sale above are not.
    FColor pushNameColor;
    FColor pushDescriptionColor;
    FColor pushPriceColor;
    FColor pushBuyButtonColor;
    FColor pushBuyButtonTextColor;
    FColor pushDiscontColor;
    QorAssetSoftRef<QorSpriteAsset> pushDiscontBackground;
};
// Monthly cards.
struct MonthlyCardRecord : QorInstancedRecord {
    std::int32_t id = 0;
    QorString note = std::string();
    // Two bags, so what is given at once on purchase can differ from the extra one.
    QorString instantlyDroppedBagId = std::string();
    QorString extraDroppedBagId = std::string();
    // The days and their limit are separate numbers, and this record overrides Check, unlike the
    // two records above.
    std::int32_t rewardDays = 0;
    std::int32_t rewardDaysLimit = 0;
    void Check() override;
};

}  // namespace qor

QOR_DEF_ENUM(qor::BundleContentType, QOR_ENUM_VALUE(DropBag), QOR_ENUM_VALUE(MonthlyCard), QOR_ENUM_VALUE(SeasonPass));
QOR_DEF_ENUM(qor::BundleShopItemRecord_RefreshType, QOR_ENUM_VALUE(Normal), QOR_ENUM_VALUE(Daily),
             QOR_ENUM_VALUE(Weekly));
// Icon and push image are both optional and noJson, so a pack may have neither picture.
QOR_DEF_MARKED(qor::BundleRecord, "BundleRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Bundle", "Vexa/Bundle/BundleRecord"), QOR_FIELD(id),
               QOR_FIELD(note, qor::mark::noJson), QOR_FIELD(type),
               QOR_FIELD(icon, qor::mark::optional, qor::mark::noJson),
               QOR_FIELD(pushImage, qor::mark::optional, qor::mark::noJson), QOR_FIELD(title, qor::mark::noJson),
               QOR_FIELD(description, qor::mark::noJson), QOR_FIELD(level), QOR_FIELD(contentId),
               QOR_FIELD(skin, qor::mark::noJson), QOR_FIELD(originDesc, qor::mark::noJson),
               QOR_FIELD(notBuy, qor::mark::noJson));
// The note is marked displayField here, which the notes of the other two records are not.
QOR_DEF_MARKED(qor::BundleShopItemRecord, "BundleShopItemRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Bundle", "Vexa/Bundle/BundleShopItemRecord"),
               QOR_FIELD(id), QOR_FIELD(bundleId), QOR_FIELD(note, qor::mark::displayField, qor::mark::noJson),
               QOR_FIELD(onShelfTime), QOR_FIELD(offShelfTime), QOR_FIELD(purchaseTimes),
               QOR_FIELD(disappearAfterPurchaseAll), QOR_FIELD(refreshType), QOR_FIELD(discont),
               QOR_FIELD(hasFirstPurchaseDoubleReward), QOR_FIELD(hasHotSaleMark), QOR_FIELD(onShelfConditionTaskId),
               QOR_FIELD(pushConditionTaskId), QOR_FIELD(pushCanPurchaseTimeInSeconds), QOR_FIELD(paymentId),
               QOR_FIELD(paymentPrice), QOR_FIELD(onDisontTime), QOR_FIELD(offDisontTime), QOR_FIELD(paidDiamondPrice),
               QOR_FIELD(paidDiamondDiscont), QOR_FIELD(freeDiamondPrice), QOR_FIELD(freeDiamondDiscont),
               QOR_FIELD(costItem), QOR_FIELD(costItemPrice), QOR_FIELD(costItemDiscont),
               QOR_FIELD(buyLevelRequirement), QOR_FIELD(showLevelRequirement), QOR_FIELD(unlockItemId),
               QOR_FIELD(extraDropRatio), QOR_FIELD(pushNameColor, qor::mark::noJson),
               QOR_FIELD(pushDescriptionColor, qor::mark::noJson), QOR_FIELD(pushPriceColor, qor::mark::noJson),
               QOR_FIELD(pushBuyButtonColor, qor::mark::noJson), QOR_FIELD(pushBuyButtonTextColor, qor::mark::noJson),
               QOR_FIELD(pushDiscontColor, qor::mark::noJson),
               QOR_FIELD(pushDiscontBackground, qor::mark::optional, qor::mark::noJson));
QOR_DEF_MARKED(qor::MonthlyCardRecord, "MonthlyCardRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Bundle", "Vexa/Bundle/MonthlyCardRecord"), QOR_FIELD(id),
               QOR_FIELD(note, qor::mark::noJson), QOR_FIELD(instantlyDroppedBagId), QOR_FIELD(extraDroppedBagId),
               QOR_FIELD(rewardDays), QOR_FIELD(rewardDaysLimit));
