/*
 * Reports required references a mecha skin lacks, and hands the registry the chunk types of this
 * area. The check and the registration share no state and call nothing of each other; the registry
 * passed in by reference is the one thing changed. Field lists and marks live in the header, so
 * this file holds just the behaviour.
 */
#include "game/content/data/economy/skins.h"

#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"

namespace qor {

void ZavuvSkinResource::Check() {
    // The label is typed by hand next to each member, so a renamed member needs both arguments
    // changed or the report names a field that no longer exists.
    CheckableExtensions::CheckNotNull("archetype", archetype);
    CheckableExtensions::CheckNotNull("displaySkeleton", displaySkeleton);
    CheckableExtensions::CheckNotNull("sdSkeleton", sdSkeleton);
    CheckableExtensions::CheckNotNull("sdGraph", sdGraph);
    CheckableExtensions::CheckNotNull("avatarImage", avatarImage);
    CheckableExtensions::CheckNotNull("cardImage", cardImage);
    CheckableExtensions::CheckNotNull("displayImage", displayImage);
    CheckableExtensions::CheckNotNull("portraitImage", portraitImage);
    CheckableExtensions::CheckNotNull("rectImage", rectImage);
    CheckableExtensions::CheckNotNull("supportDisplayImage", supportDisplayImage);
    CheckableExtensions::CheckNotNull("supportButtonImage", supportButtonImage);
    CheckableExtensions::CheckNotNull("resultImage", resultImage);
    CheckableExtensions::CheckNotNull("neoMiniCardImage", neoMiniCardImage);
    CheckableExtensions::CheckNotNull("neoSmallCardImage", neoSmallCardImage);
    CheckableExtensions::CheckNotNull("neoBigCardImage", neoBigCardImage);
    CheckableExtensions::CheckNotNull("neoSmallHeadImage", neoSmallHeadImage);
    CheckableExtensions::CheckNotNull("neoNarrowAvatarImage", neoNarrowAvatarImage);
    CheckableExtensions::CheckNotNull("neoGridImage", neoGridImage);
    CheckableExtensions::CheckNotNull("neoGridMaskImage", neoGridMaskImage);
    CheckableExtensions::CheckNotNull("neoVirtualShadowImage", neoVirtualShadowImage);
    CheckableExtensions::CheckNotNull("neoRoundedAvatarImage", neoRoundedAvatarImage);
    CheckableExtensions::CheckNotNull("neoTipImage", neoTipImage);
    CheckableExtensions::CheckNotNull("neoSDImage", neoSDImage);
    CheckableExtensions::CheckNotNull("ultimateAbilityVideo", ultimateAbilityVideo);
    CheckableExtensions::CheckNotNull("lotteryZavuvBackground", lotteryZavuvBackground);
}

void QorRegisterSkinDefTypes(QorDefTypeRegistry& registry) {
    // The leaf types are registered and their shared base SkinChunk is not. A further kind of skin
    // needs its own line here as well as a definition in the header.
    registry.Register<ZavuvSkinChunk>();
    registry.Register<PilotSkinChunk>();
    registry.Register<SkinItemChunk>();
}

}  // namespace qor
