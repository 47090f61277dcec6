/*
 * Lays out skin data as nested value types, then lists their fields again in macros after the
 * namespace, where each field gets its marks. The mecha and pilot skins both extend SkinChunk,
 * adding a reference to their owner and a resource block, while the skin item stands outside that
 * branch and points back at a SkinChunk. Of the checks declared here, only the mecha resource's
 * has rules. A new field therefore goes into its struct and its macro list, and a mandatory mecha
 * reference into that check too.
 */
#pragma once
// Skins: items that change how a mecha or a pilot looks and sounds. Each skin
// carries a resource block gathering every asset of that look, and a pilot's
// skin its whole set of voice lines by situation; a skin item grants a skin.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/content/data/pilots.h"

namespace qor {

// Reference targets, named only.
class SkinThemeRecord;

// Text keys and feature flags common to both kinds of skin. The empty check accepts whatever is
// filled in, so an unset key is not reported from here.
struct SkinInformation : IQorCheckable {
    QorLocalizationKeyRef creatorName;
    QorLocalizationKeyRef cvName;  // the voice actor
    QorLocalizationKeyRef description;
    bool hasVoice = false;
    bool hasBackground = false;
    bool isDynamic = false;
    void Check() override {}
};
// The numbers are explicit, so reordering the names does not change stored values. A new entry
// must also be added to the enum definition near the end of the header.
enum class SkinAcquirementType : std::int32_t { None = 0, Shop = 1, Develop = 2, Activity = 3 };
struct SkinAcquirement : IQorCheckable {
    // Starts as None and is marked optional in the definition below, so an entry that leaves it
    // out has a defined value.
    SkinAcquirementType type = SkinAcquirementType::None;
    QorLocalizationKeyRef tipDescription;  // how to obtain it
    void Check() override {}
};
// A skin's check is the item check: no rule of its own.
struct SkinChunk : ItemChunk {
    // The skin itself and the item that grants it both default to the Skin kind, so this value
    // alone does not tell a SkinChunk from a SkinItemChunk.
    DroppableType droppableType = DroppableType::Skin;
    QorInstancedRecordLineRef<SkinThemeRecord> theme;
    bool isHidden = false;
    SkinInformation information;
    SkinAcquirement acquirement;
};

// Every asset of a mecha's look. Its rule runs where it is a field of a block;
// as a skin chunk's own field it is walked field by field instead.
struct ZavuvSkinResource : IQorCheckable {
    QorArchetypeSoftRef<ZavuvArchetype> archetype;
    // The large model of the menus.
    QorAssetSoftRef<QorSkeletonDataAsset> displaySkeleton;
    // The animation names start empty and are marked optional in the definition, so readers must
    // cope with an empty name. The scales start at 1 and carry no such mark.
    QorString displayAnimationName = std::string();
    fix displaySkeletonScale = fix(1);
    // The small walking model and its animation graph.
    QorAssetSoftRef<QorSkeletonDataAsset> sdSkeleton;
    // Required by the check together with sdSkeleton. The pilot resource has a small skeleton too,
    // but no graph and no walk name.
    QorAssetSoftRef<QorAnimationGraphAsset> sdGraph;
    QorString sdAnimationName = std::string();
    QorString sdWalkName = std::string();
    fix sdSkeletonScale = fix(1);
    QorAssetSoftRef<QorSpriteAsset> avatarImage;
    QorAssetSoftRef<QorSpriteAsset> cardImage;
    QorAssetSoftRef<QorSpriteAsset> displayImage;
    QorAssetSoftRef<QorSpriteAsset> portraitImage;
    QorAssetSoftRef<QorSpriteAsset> rectImage;
    QorAssetSoftRef<QorSpriteAsset> supportDisplayImage;
    QorAssetSoftRef<QorSpriteAsset> supportButtonImage;
    QorAssetSoftRef<QorSpriteAsset> resultImage;
    QorAssetSoftRef<QorSpriteAsset> encyclopediaImage;
    QorAssetSoftRef<QorSpriteAsset> neoMiniCardImage;
    QorAssetSoftRef<QorSpriteAsset> neoSmallCardImage;
    QorAssetSoftRef<QorSpriteAsset> neoBigCardImage;
    QorAssetSoftRef<QorSpriteAsset> neoSmallHeadImage;
    QorAssetSoftRef<QorSpriteAsset> neoNarrowAvatarImage;
    QorAssetSoftRef<QorSpriteAsset> neoGridImage;
    QorAssetSoftRef<QorSpriteAsset> neoGridMaskImage;
    QorAssetSoftRef<QorSpriteAsset> neoVirtualShadowImage;
    QorAssetSoftRef<QorSpriteAsset> neoRoundedAvatarImage;
    QorAssetSoftRef<QorSpriteAsset> neoTipImage;
    QorAssetSoftRef<QorSpriteAsset> neoSDImage;
    QorAssetSoftRef<QorSpriteAsset> neoBattleSDImage;
    // Refers to a video chunk rather than to an asset directly, yet the check requires it just
    // like the images.
    QorChunkSoftRef<VideoChunk> ultimateAbilityVideo;
    QorAssetSoftRef<QorSpriteAsset> lotteryZavuvBackground;
    QorAudioEvent showAudio;
    // 25 references in order; not the texts, the scales, encyclopediaImage,
    // neoBattleSDImage or showAudio.
    void Check() override;
};
// The mecha reference sits beside the resource, not inside it, so ZavuvSkinResource::Check never
// looks at it. That also lets the resource block be used as a field elsewhere without naming a
// mecha.
struct ZavuvSkinChunk : SkinChunk {
    QorChunkSoftRef<ZavuvChunk> zavuv;
    ZavuvSkinResource resource;
};

// A pilot's voice lines by situation; a line is a line of a pilot voice page.
using PilotVoiceLine = QorInstancedRecordLineRef<PilotSkinVoiceRecord>;
// The event is identified by a plain string, so nothing in the type stops two entries from using
// the same name or leaving it empty.
struct PilotVoiceCollection_PersonaVoice {
    QorString eventName = std::string();
    std::vector<PilotVoiceLine> voiceList;
};
// Lines for one persona event, when flying the given mecha.
struct PilotVoiceCollection_SpecialPersonaVoice {
    QorChunkSoftRef<ZavuvChunk> zavuv;
    // Wraps a whole persona entry, so the event name and the lines sit one level deeper than in
    // the plain list: voice.eventName and voice.voiceList.
    PilotVoiceCollection_PersonaVoice voice;
};
// One shape shared by four lists of the collection: ultimate, support, switch and shooting lines
// tied to a mecha. A change here affects all four.
struct PilotVoiceCollection_SpecialAbilityVoice {
    QorChunkSoftRef<ZavuvChunk> zavuv;
    std::vector<PilotVoiceLine> voiceList;
};
// Lines for a switch with the given partner pilot.
struct PilotVoiceCollection_SpecialPilotVoice {
    QorChunkSoftRef<PilotChunk> pilot;
    std::vector<PilotVoiceLine> voiceList;
};
// The entry structs stand at namespace scope and the aliases give them their nested names, which
// the nested definitions below use; renaming an alias means renaming it there. A plain
// PilotVoiceLine member holds one line, while a vector may hold none, so code that picks from a
// vector must handle the empty case first.
struct PilotVoiceCollection {
    using PersonaVoice = PilotVoiceCollection_PersonaVoice;
    using SpecialPersonaVoice = PilotVoiceCollection_SpecialPersonaVoice;
    using SpecialAbilityVoice = PilotVoiceCollection_SpecialAbilityVoice;
    using SpecialPilotVoice = PilotVoiceCollection_SpecialPilotVoice;
    QorInstancedRecordLineRef<AudioCharacterVoiceRecord> voiceLoader;  // loads the pilot's voice bank
    PilotVoiceLine dayTimeGreeting;
    PilotVoiceLine nightTimeGreeting;
    PilotVoiceLine acePilotConfirm;
    PilotVoiceLine enterZavuv;
    PilotVoiceLine show;
    PilotVoiceLine potentialBreak;
    PilotVoiceLine sendExpedition;
    PilotVoiceLine battleWon;
    PilotVoiceLine battleLose;
    PilotVoiceLine battleStart;
    PilotVoiceLine exclusivePilotBattleStart;
    // The two ultimate lists start null.
    std::optional<std::vector<PilotVoiceLine>> spiritAbilitys;
    // For this list and the one above, null and empty are different states: has_value() is false
    // at first, but true with size 0 once an empty list is stored. Test before dereferencing,
    // since reading through an empty optional is undefined. The vectors below start empty and need
    // only a size test.
    std::optional<std::vector<PilotVoiceLine>> ultimateAbilitys;
    // Its entries name a mecha even though the member name lacks the word special;
    // ultimateAbilitys above is the list without one.
    std::vector<SpecialAbilityVoice> pilotUltimateAbility;
    std::vector<PilotVoiceLine> pilotSupportAbility;
    // Support, switch and shooting lines each come as a plain list and a special list whose
    // entries name a mecha. A vector does not keep those mechas unique, so two entries may name
    // the same one and a lookup has to allow for it.
    std::vector<SpecialAbilityVoice> specialSupportAbilityVoice;
    std::vector<PilotVoiceLine> switchAbility;
    std::vector<SpecialAbilityVoice> specialSwitchAbilityVoice;
    std::vector<PilotVoiceLine> passiveSwitchAbility;
    std::vector<SpecialPilotVoice> interactSwitchAbilityVoice;
    std::vector<PilotVoiceLine> onHurt1;
    std::vector<PilotVoiceLine> onHurt2;
    std::vector<PilotVoiceLine> onHurt3;
    std::vector<PilotVoiceLine> dodge;
    PilotVoiceLine defensiveMechanic;
    std::vector<PilotVoiceLine> destroyed;
    PilotVoiceLine completeWave;
    PilotVoiceLine killKeyMob;
    PilotVoiceLine setDestination;
    PilotVoiceLine ultimateOneShot;
    PilotVoiceLine sendCommonGift;
    PilotVoiceLine sendLikeGift;
    // Being a map, this holds at most one line per mecha, unlike the special lists, and its key
    // type must have an ordering for std::map to work.
    std::map<QorChunkSoftRef<ZavuvChunk>, PilotVoiceLine> specialKillList;
    std::vector<PilotVoiceLine> clickVoices;
    PilotVoiceLine specialClickVoice;
    std::vector<PilotVoiceLine> idleVoices;
    PilotVoiceLine sendGiftToPlayerVoice;
    PilotVoiceLine interactVoice;
    std::vector<PilotVoiceLine> lowHealthVoice;
    std::vector<PilotVoiceLine> shootingAbilityVoice;
    std::vector<SpecialAbilityVoice> specialShootingAbilityVoice;
    std::vector<PersonaVoice> personaVoice;
    std::vector<SpecialPersonaVoice> specialPersonaVoice;
    std::vector<PilotVoiceLine> autoShiledVoice;
    PilotVoiceLine teamConfigWindow;
};
// Has no check of its own, in contrast to ZavuvSkinResource, so readers cannot count on a
// reference here being set. Several images share names with the mecha block, but the two sets
// differ: skinCardImage and neoCutinImage, for example, exist only for pilots.
struct PilotSkinResource {
    QorAssetSoftRef<QorSkeletonDataAsset> displaySkeleton;
    QorString displayAnimationName = std::string();
    fix displaySkeletonScale = fix(1);
    QorAssetSoftRef<QorSkeletonDataAsset> sdSkeleton;
    QorString sdAnimationName = std::string();
    fix sdSkeletonScale = fix(1);
    QorAssetSoftRef<QorSpriteAsset> avatarImage;
    QorAssetSoftRef<QorSpriteAsset> cardImage;
    QorAssetSoftRef<QorSpriteAsset> displayImage;
    QorAssetSoftRef<QorSpriteAsset> rectImage;
    QorAssetSoftRef<QorSpriteAsset> portraitImage;
    QorAssetSoftRef<QorSpriteAsset> skinCardImage;
    QorAssetSoftRef<QorSpriteAsset> resultImage;
    QorAssetSoftRef<QorSpriteAsset> encyclopediaImage;
    QorAssetSoftRef<QorSpriteAsset> neoVirtualShadowImage;
    QorAssetSoftRef<QorSpriteAsset> neoHalfBodyImage;
    QorAssetSoftRef<QorSpriteAsset> neoSmallHalfBodyImage;
    QorAssetSoftRef<QorSpriteAsset> neoSmallHeadImage;
    QorAssetSoftRef<QorSpriteAsset> neoBigCardImage;
    QorAssetSoftRef<QorSpriteAsset> neoSmallCardImage;
    QorAssetSoftRef<QorSpriteAsset> neoTipImage;
    QorAssetSoftRef<QorSpriteAsset> neoCutinImage;
    QorAssetSoftRef<QorSpriteAsset> battleSwitchImage;
    QorAssetSoftRef<QorSpriteAsset> battleSpiritImage;
    QorChunkSoftRef<VideoChunk> spiritAbilityVideo;
    QorAudioEvent spiritAbilityAudio;  // the spirit ability's voice
    // Separate from information.hasVoice, which every skin inherits. Nothing here ties the two
    // together, so information.hasVoice may be true while resource.hasVoice is false.
    bool hasVoice = false;             // the spirit ability has a voice line
    PilotVoiceCollection voiceCollection;
};
// The same shape as ZavuvSkinChunk, with a pilot as owner. The voice lines are reached through
// resource.voiceCollection.
struct PilotSkinChunk : SkinChunk {
    QorChunkSoftRef<PilotChunk> pilot;
    PilotSkinResource resource;
};
// The item that grants a skin.
struct SkinItemChunk : ItemChunk {
    DroppableType droppableType = DroppableType::Skin;
    // Typed on the shared base, so one item type serves mecha skins and pilot skins alike.
    QorChunkRef<SkinChunk> skinChunk;
};

// A forward declaration is enough because the function takes the registry by reference; the source
// file includes the full type before calling it.
class QorDefTypeRegistry;
void QorRegisterSkinDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

// These macros expand outside the namespace, hence the qor:: prefix on every name. The menu marks
// are shared by the two leaf skins and the skin item, so a changed path moves all three.
#define QOR_SKIN_MENU qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Skin")
// Shared by SkinChunk and SkinItemChunk, which each declare their own droppableType; the two
// fields thus keep the same marks.
#define QOR_SKIN_KIND QOR_FIELD(droppableType, qor::mark::hidden, qor::mark::optional, qor::mark::noJson)
// Puts the audio mark on every field of the voice types, including the mecha and pilot references
// and the event name, not just on the lines.
#define QOR_VOICE(member) QOR_FIELD(member, qor::mark::designerAudio)

QOR_DEF_ENUM(qor::SkinAcquirementType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Shop), QOR_ENUM_VALUE(Develop),
             QOR_ENUM_VALUE(Activity));
QOR_DEF(qor::SkinInformation, "SkinInformation", void, QOR_FIELD(creatorName), QOR_FIELD(cvName),
        QOR_FIELD(description), QOR_FIELD(hasVoice), QOR_FIELD(hasBackground), QOR_FIELD(isDynamic));
QOR_DEF(qor::SkinAcquirement, "SkinAcquirement", void, QOR_FIELD(type, qor::mark::optional), QOR_FIELD(tipDescription));
// Preloaded like the leaf skins but given no menu entry. Among its own fields, acquirement is the
// one without the noJson mark.
QOR_DEF_MARKED(qor::SkinChunk, "SkinChunk", qor::ItemChunk, qor::QorTypeMarks().Preload(), QOR_SKIN_KIND,
               QOR_FIELD(theme, qor::mark::noJson), QOR_FIELD(isHidden, qor::mark::noJson),
               QOR_FIELD(information, qor::mark::noJson), QOR_FIELD(acquirement));
// Lists all members, including encyclopediaImage, neoBattleSDImage and showAudio, which the check
// passes over. Being listed here does not make a reference required; that is decided in Check.
QOR_DEF(qor::ZavuvSkinResource, "ZavuvSkinResource", void, QOR_FIELD(archetype), QOR_FIELD(displaySkeleton),
        QOR_FIELD(displayAnimationName, qor::mark::optional), QOR_FIELD(displaySkeletonScale), QOR_FIELD(sdSkeleton),
        QOR_FIELD(sdGraph), QOR_FIELD(sdAnimationName, qor::mark::optional), QOR_FIELD(sdWalkName, qor::mark::optional),
        QOR_FIELD(sdSkeletonScale), QOR_FIELD(avatarImage), QOR_FIELD(cardImage), QOR_FIELD(displayImage),
        QOR_FIELD(portraitImage), QOR_FIELD(rectImage), QOR_FIELD(supportDisplayImage), QOR_FIELD(supportButtonImage),
        QOR_FIELD(resultImage), QOR_FIELD(encyclopediaImage), QOR_FIELD(neoMiniCardImage), QOR_FIELD(neoSmallCardImage),
        QOR_FIELD(neoBigCardImage), QOR_FIELD(neoSmallHeadImage), QOR_FIELD(neoNarrowAvatarImage),
        QOR_FIELD(neoGridImage), QOR_FIELD(neoGridMaskImage), QOR_FIELD(neoVirtualShadowImage),
        QOR_FIELD(neoRoundedAvatarImage), QOR_FIELD(neoTipImage), QOR_FIELD(neoSDImage), QOR_FIELD(neoBattleSDImage),
        QOR_FIELD(ultimateAbilityVideo), QOR_FIELD(lotteryZavuvBackground), QOR_FIELD(showAudio));
// Both added fields carry noJson, so together with the marks on SkinChunk, acquirement is the only
// field without it between ItemChunk and this type. The pilot skin below follows the same pattern.
QOR_DEF_MARKED(qor::ZavuvSkinChunk, "ZavuvSkinChunk", qor::SkinChunk, QOR_SKIN_MENU,
               QOR_FIELD(zavuv, qor::mark::noJson), QOR_FIELD(resource, qor::mark::noJson));
// The nested types are defined before the collection that holds them, and PersonaVoice before
// SpecialPersonaVoice, which contains it. Keep that order from inner to outer when adding another.
QOR_DEF_NESTED(qor::PilotVoiceCollection, PersonaVoice, void, QOR_VOICE(eventName), QOR_VOICE(voiceList));
QOR_DEF_NESTED(qor::PilotVoiceCollection, SpecialPersonaVoice, void, QOR_VOICE(zavuv), QOR_VOICE(voice));
QOR_DEF_NESTED(qor::PilotVoiceCollection, SpecialAbilityVoice, void, QOR_VOICE(zavuv), QOR_VOICE(voiceList));
QOR_DEF_NESTED(qor::PilotVoiceCollection, SpecialPilotVoice, void, QOR_VOICE(pilot), QOR_VOICE(voiceList));
QOR_DEF(qor::PilotVoiceCollection, "PilotVoiceCollection", void, QOR_VOICE(voiceLoader), QOR_VOICE(dayTimeGreeting),
        QOR_VOICE(nightTimeGreeting), QOR_VOICE(acePilotConfirm), QOR_VOICE(enterZavuv), QOR_VOICE(show),
        QOR_VOICE(potentialBreak), QOR_VOICE(sendExpedition), QOR_VOICE(battleWon), QOR_VOICE(battleLose),
        QOR_VOICE(battleStart), QOR_VOICE(exclusivePilotBattleStart), QOR_VOICE(spiritAbilitys),
        QOR_VOICE(ultimateAbilitys), QOR_VOICE(pilotUltimateAbility), QOR_VOICE(pilotSupportAbility),
        QOR_VOICE(specialSupportAbilityVoice), QOR_VOICE(switchAbility), QOR_VOICE(specialSwitchAbilityVoice),
        QOR_VOICE(passiveSwitchAbility), QOR_VOICE(interactSwitchAbilityVoice), QOR_VOICE(onHurt1), QOR_VOICE(onHurt2),
        QOR_VOICE(onHurt3), QOR_VOICE(dodge), QOR_VOICE(defensiveMechanic), QOR_VOICE(destroyed),
        QOR_VOICE(completeWave), QOR_VOICE(killKeyMob), QOR_VOICE(setDestination), QOR_VOICE(ultimateOneShot),
        QOR_VOICE(sendCommonGift), QOR_VOICE(sendLikeGift), QOR_VOICE(specialKillList), QOR_VOICE(clickVoices),
        QOR_VOICE(specialClickVoice), QOR_VOICE(idleVoices), QOR_VOICE(sendGiftToPlayerVoice), QOR_VOICE(interactVoice),
        QOR_VOICE(lowHealthVoice), QOR_VOICE(shootingAbilityVoice), QOR_VOICE(specialShootingAbilityVoice),
        QOR_VOICE(personaVoice), QOR_VOICE(specialPersonaVoice), QOR_VOICE(autoShiledVoice),
        QOR_VOICE(teamConfigWindow));
// Here the animation names are not marked optional, unlike in the mecha resource, although they
// also start empty. The spirit ability's audio is the one hidden field.
QOR_DEF(qor::PilotSkinResource, "PilotSkinResource", void, QOR_FIELD(displaySkeleton), QOR_FIELD(displayAnimationName),
        QOR_FIELD(displaySkeletonScale), QOR_FIELD(sdSkeleton), QOR_FIELD(sdAnimationName), QOR_FIELD(sdSkeletonScale),
        QOR_FIELD(avatarImage), QOR_FIELD(cardImage), QOR_FIELD(displayImage), QOR_FIELD(rectImage),
        QOR_FIELD(portraitImage), QOR_FIELD(skinCardImage), QOR_FIELD(resultImage), QOR_FIELD(encyclopediaImage),
        QOR_FIELD(neoVirtualShadowImage), QOR_FIELD(neoHalfBodyImage), QOR_FIELD(neoSmallHalfBodyImage),
        QOR_FIELD(neoSmallHeadImage), QOR_FIELD(neoBigCardImage), QOR_FIELD(neoSmallCardImage), QOR_FIELD(neoTipImage),
        QOR_FIELD(neoCutinImage), QOR_FIELD(battleSwitchImage), QOR_FIELD(battleSpiritImage),
        QOR_FIELD(spiritAbilityVideo), QOR_FIELD(spiritAbilityAudio, qor::mark::hidden), QOR_FIELD(hasVoice),
        QOR_FIELD(voiceCollection));
QOR_DEF_MARKED(qor::PilotSkinChunk, "PilotSkinChunk", qor::SkinChunk, QOR_SKIN_MENU,
               QOR_FIELD(pilot, qor::mark::noJson), QOR_FIELD(resource, qor::mark::noJson));
// Derives from ItemChunk directly, so none of SkinChunk's fields apply and the kind field has to
// be listed again. The skin reference has no noJson mark.
QOR_DEF_MARKED(qor::SkinItemChunk, "SkinItemChunk", qor::ItemChunk, QOR_SKIN_MENU, QOR_SKIN_KIND, QOR_FIELD(skinChunk));
