/*
 * Hands the concrete droppable definitions, with their libraries and settings, to the definition
 * type registry in one call.
 */
#include "game/content/data/droppables.h"

#include "data/defs/def_type_registry.h"

namespace qor {

// The shared bases DroppableChunk, ResourceDroppableChunk, ItemChunk and UseableItemChunk are not
// registered, and neither are the value structs held inside other chunks, such as ChipLevelConfig.
// The list is written by hand, so a new concrete chunk in the header needs a line here as well as
// its QOR_DEF entry.
void QorRegisterDroppableDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<ItemDisplayCategoryChunk>();
    registry.Register<ItemDisplayTypeChunk>();
    registry.Register<ItemDisplayTypeLibraryChunk>();
    registry.Register<ItemQualityChunk>();
    registry.Register<ItemQualityLibraryChunk>();
    registry.Register<ConsumableItemChunk>();
    registry.Register<BlueprintItemChunk>();
    registry.Register<ChipItemChunk>();
    registry.Register<ZavuvTokenItemChunk>();
    registry.Register<PilotTokenItemChunk>();
    registry.Register<MonthlyCardItemChunk>();
    registry.Register<SeasonPassItemChunk>();
    registry.Register<PilotGiftItemChunk>();
    registry.Register<PortraitItemChunk>();
    registry.Register<PortraitFrameItemChunk>();
    registry.Register<BusinessCardItemChunk>();
    registry.Register<InstrumentItemChunk>();
    registry.Register<ZavuvPieceItemChunk>();
    registry.Register<PilotPieceItemChunk>();
    registry.Register<TreasureChunk>();
    registry.Register<OptionalTreasureChunk>();
    registry.Register<PortraitItemLibraryChunk>();
    registry.Register<PortraitFrameItemLibraryChunk>();
    registry.Register<BusinessCardItemLibraryChunk>();
    registry.Register<CurrencyChunk>();
    registry.Register<CurrencyLibraryChunk>();
    registry.Register<ChipQualityChunk>();
    registry.Register<ChipQualityLibraryChunk>();
    registry.Register<ChipTypeChunk>();
    registry.Register<ChipTypeLibraryChunk>();
    registry.Register<ChipUpgradeSettingsChunk>();
    registry.Register<NeoChipChunk>();
    registry.Register<NeoChipSettingsChunk>();
    registry.Register<NeoChipSlotsChunk>();
    registry.Register<DesynthesisChunk>();
}

}  // namespace qor
