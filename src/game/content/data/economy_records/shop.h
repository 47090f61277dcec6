/*
 * Declares the shops, their articles and their prices, and describes them to the def system.
 * Player shops and themed shops take the same pool fields from one macro, and both point to a
 * refresh price record through shopRefreshPriceRecord. The small structs used by those fields
 * stand at namespace scope, so that both shop types can hold them. Because the registrations list
 * the macro's fields separately for each shop type, a field added to the macro needs an entry in
 * both.
 */
#pragma once
// Shop records: the player shops, themed shops, their articles and refresh prices.
#include <cstdint>
#include <vector>

#include "game/content/data/droppables.h"

namespace qor {

// Reference targets, named only.
struct ShopRefreshPriceRecord;
struct ShopItemConfigChunk;
struct ShopLevelControlChunk;

// The values run from 0 to 13 and then jump to 100 and 999, so they cannot serve as a dense array
// index, and StoreMax is not a count. Value 0 is SupplyStore, which makes that the pool type of a
// shop whose goodsPoolType was never set.
enum class ShopRecord_GoodsPoolType : std::int32_t {
    SupplyStore = 0,
    PilotExchangeStore = 1,
    ZavuvExchangeStore = 2,
    BasicStore = 3,
    ArenaPointStore = 4,
    MazePointStore = 5,
    CertificateStore = 6,
    SeniorCertificateStore = 7,
    EventStore = 8,
    SkinStore = 9,
    AllianceStore = 10,
    ZavuvBayStore = 11,
    FriendShipStore = 12,
    ActivityStore = 13,
    Store0 = 100,
    StoreMax = 999
};
// Uses a soft reference for its currency chunk, unlike ShopRecord_ShopCurrencyTypes, so the two
// structs are not interchangeable although their first fields look alike.
struct ShopRecord_RefreshItem {
    CurrencyType currencyType{};
    QorChunkSoftRef<ResourceDroppableChunk> currencyChunk;
    std::int32_t totalPurchaseTimes = 0;
};
// The pool macro builds its default entry with designated initializers. This struct must therefore
// stay an aggregate, without constructors of its own, and keep currencyType declared before
// currencyChunk, or both shop types stop compiling.
struct ShopRecord_ShopCurrencyTypes {
    CurrencyType currencyType{};
    QorChunkRef<ResourceDroppableChunk> currencyChunk;
};
// One entry of levelGoods. The goods are held in a single string, not in a list.
struct ShopRecord_RefreshGoods {
    std::int32_t refreshTimeForFree = 0;
    QorString items;
};
// Master list of shop articles.
struct ShopItemMasterRecord : QorSingletonRecord {
    std::int32_t itemId = 0;
    QorChunkSoftRef<ShopItemConfigChunk> itemConfigChunk;
};
// Shop level control.
struct ShopLevelControlRecord : QorInstancedRecord {
    std::int32_t itemId = 0;
    QorChunkRef<ShopLevelControlChunk> controlChunk;
};
// The pool of a shop, which the player shops and the themed shops both hold
// (their fields differ only in marks): reset daily at hour 5, paid in cash.
#define QOR_SHOP_POOL_MEMBERS                                              \
    ::qor::ShopRecord_GoodsPoolType goodsPoolType{};                       \
    std::int32_t poolAutoResetDays = 1;                                    \
    std::vector<std::int32_t> poolAutoResetHour = {5};                     \
    bool canLevelup = false;                                               \
    std::vector<::qor::ShopRecord_RefreshGoods> levelGoods;                \
    ::qor::ShopRecord_RefreshItem refreshItem;                             \
    std::vector<::qor::ShopRecord_ShopCurrencyTypes> currencyTypes = {     \
        {.currencyType = ::qor::CurrencyType::Cash, .currencyChunk = {}}}; \
    bool canManuallyRefresh = false;                                       \
    ::qor::QorSingletonRecordRef<::qor::ShopRefreshPriceRecord> shopRefreshPriceRecord;
// Player shops.
struct ShopRecord : QorSingletonRecord {
    using GoodsPoolType = ShopRecord_GoodsPoolType;
    using RefreshItem = ShopRecord_RefreshItem;
    using ShopCurrencyTypes = ShopRecord_ShopCurrencyTypes;
    using RefreshGoods = ShopRecord_RefreshGoods;
    // Expands to complete member declarations, the last with its own semicolon, so none follows
    // here. The aliases above are for naming the types through ShopRecord; the macro itself uses
    // fully qualified names.
    QOR_SHOP_POOL_MEMBERS
    bool isTheme = false;
    QorLocalizationKeyRef shopName;
};
// Shop articles.
struct ShopItemsRecord : QorInstancedRecord {
    std::int32_t id = 0;
    QorString note;
    // Starts at 1, so an article that gives no weight does not end up with weight 0. The purchase
    // number, supply limit and discount below likewise start at 1, -1 and 100, and code reading
    // them has to expect these values from unfilled rows.
    std::int32_t weight = 1;
    std::int32_t groupId = 0;
    QorChunkRef<DroppableChunk> item;
    QorLocalizationKeyRef name;
    std::int32_t singlePurchaseNum = 1;
    std::int32_t maxSupplyNum = -1;
    std::int32_t disCount = 100;
    // References to what is paid are kept here and the amounts in prices, as two separate lists.
    std::vector<QorChunkRef<ResourceDroppableChunk>> costs;
    std::vector<std::int32_t> prices;
    bool isUnique = false;
};
// Shop refresh prices.
struct ShopRefreshPriceRecord : QorSingletonRecord {
    // One element with the value 5, not five elements: braces on a vector of integers list its
    // contents. The default reset hour in the pool macro works the same way.
    std::vector<std::int32_t> refreshPrice = {5};
};
// Themed shops.
struct ShopThemeRecord : QorInstancedRecord {
    // The same fields, order and defaults as in ShopRecord, but without isTheme, shopName or the
    // type aliases.
    QOR_SHOP_POOL_MEMBERS
};

}  // namespace qor

QOR_DEF_ENUM(qor::ShopRecord_GoodsPoolType, QOR_ENUM_VALUE(SupplyStore), QOR_ENUM_VALUE(PilotExchangeStore),
             QOR_ENUM_VALUE(ZavuvExchangeStore), QOR_ENUM_VALUE(BasicStore), QOR_ENUM_VALUE(ArenaPointStore),
             QOR_ENUM_VALUE(MazePointStore), QOR_ENUM_VALUE(CertificateStore), QOR_ENUM_VALUE(SeniorCertificateStore),
             QOR_ENUM_VALUE(EventStore), QOR_ENUM_VALUE(SkinStore), QOR_ENUM_VALUE(AllianceStore),
             QOR_ENUM_VALUE(ZavuvBayStore), QOR_ENUM_VALUE(FriendShipStore), QOR_ENUM_VALUE(ActivityStore),
             QOR_ENUM_VALUE(Store0), QOR_ENUM_VALUE(StoreMax));
// Registers the struct through its alias in ShopRecord, so the alias must keep this name; the same
// holds for the next two.
QOR_DEF_NESTED(qor::ShopRecord, RefreshItem, void, QOR_FIELD(currencyType), QOR_FIELD(currencyChunk),
               QOR_FIELD(totalPurchaseTimes));
QOR_DEF_NESTED(qor::ShopRecord, ShopCurrencyTypes, void, QOR_FIELD(currencyType), QOR_FIELD(currencyChunk));
QOR_DEF_NESTED(qor::ShopRecord, RefreshGoods, void, QOR_FIELD(refreshTimeForFree), QOR_FIELD(items));
QOR_DEF_MARKED(qor::ShopItemMasterRecord, "ShopItemMasterRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Shop", "Vexa/NeoShopRecord"), QOR_FIELD(itemId),
               QOR_FIELD(itemConfigChunk));
QOR_DEF_MARKED(qor::ShopLevelControlRecord, "ShopLevelControlRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Record("Vexa", "Shop", "Vexa/NeoShopRecord"), QOR_FIELD(itemId),
               QOR_FIELD(controlChunk));
// levelGoods and currencyTypes are optional for player shops; the themed shops register both
// without that mark.
QOR_DEF_MARKED(qor::ShopRecord, "ShopRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Shop", "Vexa/ShopRecord"), QOR_FIELD(goodsPoolType),
               QOR_FIELD(poolAutoResetDays), QOR_FIELD(poolAutoResetHour), QOR_FIELD(canLevelup),
               QOR_FIELD(levelGoods, qor::mark::optional), QOR_FIELD(refreshItem),
               QOR_FIELD(currencyTypes, qor::mark::optional, qor::mark::noJson), QOR_FIELD(canManuallyRefresh),
               QOR_FIELD(shopRefreshPriceRecord), QOR_FIELD(isTheme), QOR_FIELD(shopName, qor::mark::noJson));
QOR_DEF_MARKED(qor::ShopItemsRecord, "ShopItemsRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Shop", "Vexa/ShopItemRecord"), QOR_FIELD(id),
               QOR_FIELD(note), QOR_FIELD(weight), QOR_FIELD(groupId), QOR_FIELD(item),
               QOR_FIELD(name, qor::mark::noJson), QOR_FIELD(singlePurchaseNum), QOR_FIELD(maxSupplyNum),
               QOR_FIELD(disCount), QOR_FIELD(costs), QOR_FIELD(prices), QOR_FIELD(isUnique));
QOR_DEF_MARKED(qor::ShopRefreshPriceRecord, "ShopRefreshPriceRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Shop", "Vexa/ShopRefreshPriceRecord"),
               QOR_FIELD(refreshPrice));
// Keeps noJson on currencyTypes, as the player shops do, so that mark has to be changed in both
// places if the shops are to stay alike.
QOR_DEF_MARKED(qor::ShopThemeRecord, "ShopThemeRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Shop", "Vexa/ShopThemeRecord"), QOR_FIELD(goodsPoolType),
               QOR_FIELD(poolAutoResetDays), QOR_FIELD(poolAutoResetHour), QOR_FIELD(canLevelup), QOR_FIELD(levelGoods),
               QOR_FIELD(refreshItem), QOR_FIELD(currencyTypes, qor::mark::noJson), QOR_FIELD(canManuallyRefresh),
               QOR_FIELD(shopRefreshPriceRecord));
