/*
 * Describes settings in two halves that have to agree: structs with their built-in values, then
 * macro entries that name the same fields again for the definition system. Structs derived from
 * QorChunk are the creatable units; the other records live inside them, by value or in vectors,
 * optionals and maps. Entries run from inner records to the chunks that hold them, and their marks
 * carry roles, optional or required fields and the JSON export. The flat new-account record is the
 * exception: it has no entry.
 */
#pragma once
// The single-instance settings that tune the game outside battle: network
// endpoints per build environment, values shared with the server, a new
// account's start, the player's default preferences, the main window, help,
// navigation, sound, chat, the dispatch mode and the prologue. Data for the
// scripts: no program code reads these fields, and the preference defaults
// never reach the key/value preferences store.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/defs/qor_audio_event.h"
#include "foundation/localization/localization_tables.h"
#include "foundation/math/fcolor.h"
#include "foundation/math/fix.h"
#include "game/content/data/content_types.h"

namespace qor {

// A declaration is enough, since the registration function takes the registry by reference; the
// source file includes the full definition before calling Register.
class QorDefTypeRegistry;
// Reference targets, named only.
class AudioCharacterVoiceRecord;
class PilotSkinVoiceRecord;
// The reference templates accept these as incomplete types. Holding one of them by value would
// need its own header, and would tie this header to the battle and item definitions.
struct BuffChunk;
struct CurrencyChunk;
struct DroppableChunk;
struct DummyZavuvSettingsChunk;
struct ItemChunk;
struct NeoChipChunk;
struct PilotChunk;
struct PortraitItemChunk;
struct ResourceDroppableChunk;
struct StorylineLevelChunk;

// Network and server. No address is built in: a deployment fills each environment.

enum class ServerStatus : std::int32_t { Maintenance = 0, Running = 1 };
// An environment nobody has filled in reads as Maintenance with empty addresses, so a server
// counts as running only once the data says so.
struct NetworkEnvironment {
    ServerStatus serverStatus = ServerStatus::Maintenance;
    // Starts from an explicit empty text. Fields such as HelpSpriteConfig::languageCode have no
    // initialiser and start from QorString's own default instead, so the two forms should not be
    // swapped without checking their readers.
    QorString serverUrl = std::string();
    QorString networkCheckUrl = std::string();
    QorString noticeConfigUrl = std::string();
    QorString payNotifyUrl = std::string();
};
// The flag and the two sources are independent fields: localConfig stays in the record, with its
// Maintenance default, even while useLocalConfig is false.
struct NetworkEnvironmentConfig {
    bool useLocalConfig = false;
    NetworkEnvironment localConfig;
    QorString remoteConfigUrl = std::string();
};
// The two reconnect fields are stored as spelt.
struct NetworkSettingsChunk : QorChunk {
    // Four copies of one record, and nothing in this struct says which applies; the reader picks.
    // A further environment needs a member here and a QOR_FIELD line in the entry below.
    NetworkEnvironmentConfig editor;
    NetworkEnvironmentConfig development;
    NetworkEnvironmentConfig release;
    NetworkEnvironmentConfig shipping;
    // A whole number of seconds, unlike the fix values after it, so a fraction such as 2.5 cannot
    // be stored here.
    std::int32_t networkCheckTimeoutInSeconds = 3;
    // At the defaults the timeout spans thirty intervals (30 / 1). Raising the interval to 5
    // without touching the timeout leaves room for only six.
    fix reonnectTimeoutInSeconds = fix(30);
    fix reonnectIntervalInSeconds = fix(1);
    // Connecting and sending have separate limits of 5 seconds each; changing one does not move
    // the other.
    fix connectTimeoutSeconds = fix(5);
    fix sendTimeoutSeconds = fix(5);
};
// No factor is built in: the four members have no initialisers, so meaningful values come from the
// data.
struct CombatNumFactorSettings {
    fix attackFactor;
    fix defenceFactor;
    fix healthPointFactor;
    fix criticalResistanceFactor;
};
struct ServerSettingsChunk : QorChunk {
    // These three are integers and not bools, so the data can carry values beyond 0 and 1; 0 is
    // what they hold when unset.
    std::int32_t indulge = 0;
    std::int32_t debugmode = 0;
    std::int32_t whitemode = 0;
    fix chipUpgradeMoneyMultiplier;
    fix zavuvResolveCoe;
    // Item and amount together make one price. The amount starts at 0, so setting the item alone
    // still leaves a count of nothing.
    QorChunkRef<DroppableChunk> changeNameCostItem;
    std::int32_t changeNameCostNum = 0;
    std::int32_t pilotBreakLevel = 0;
    CombatNumFactorSettings combatNumFactorSettings;
    // A soft reference, where changeNameCostItem is a plain one. The two wrappers are different
    // types, so code that reads one does not fit the other unchanged.
    QorChunkSoftRef<ResourceDroppableChunk> friendPointItem;
};

// New account.

struct NewUserNameChunk : QorChunk {
    // Literal text and not localisation keys, so these starting names do not follow the player's
    // language. The Chinese literals depend on the source file's encoding being kept when it is
    // saved.
    QorString firstName = std::string("黑塞");
    QorString lastName = std::string("维克");
    QorString nickName = std::string("指挥官");
    QorString corpsName = std::string("回声特遣队");
};
// Has no count, unlike the pilot, currency, item and chip records: two starting zavuvs of the same
// kind take two entries.
struct NewUserSettingsChunk_DefaultZavuv {
    QorChunkSoftRef<DummyZavuvSettingsChunk> zavuv;
};
// The count starts at 0 here and in the currency, item and chip records, so an entry with only its
// reference set carries an amount of nothing.
struct NewUserSettingsChunk_DefaultPilot {
    QorChunkRef<PilotChunk> pilot;
    std::int32_t count = 0;
};
struct NewUserSettingsChunk_DefaultCurrency {
    QorChunkRef<CurrencyChunk> currency;
    std::int32_t count = 0;
};
struct NewUserSettingsChunk_DefaultItem {
    QorChunkRef<ItemChunk> item;
    std::int32_t count = 0;
};
// A team names its zavuv settings directly, with the soft reference type that DefaultZavuv wraps,
// and not by position in defaultMechas. Removing a starting zavuv therefore leaves the teams that
// mention it unchanged, and both lists have to be edited together.
struct NewUserSettingsChunk_DefaultTeam {
    QorString teamName = std::string();
    std::vector<QorChunkSoftRef<DummyZavuvSettingsChunk>> members;
    std::vector<QorChunkSoftRef<DummyZavuvSettingsChunk>> supportMembers;
};
// Refers to a NeoChipChunk and not to an ItemChunk, which is why starting chips need a list apart
// from defaultItems.
struct NewUserSettingsChunk_DefaultNeoChip {
    QorChunkRef<NeoChipChunk> neoChip;
    std::int32_t count = 0;
};
// The flat form of the new-account data: a plain record, never stored.
struct NewUserSettingsChunk_NewUserSettingsConfigData {
    // Names the item by text, where DefaultItem holds a typed reference. A conversion between the
    // two forms has to turn the reference into an id and back.
    struct Item {
        QorString item;
        std::int32_t count = 0;
    };
    QorString id;
    // The zavuv and team lists keep the chunk's own record types; only items and the portrait
    // become text. Pilots, currencies and chips have no place in this form, so going through it
    // drops them.
    std::vector<NewUserSettingsChunk_DefaultZavuv> defaultMechas;
    std::vector<Item> defaultItems;
    std::vector<NewUserSettingsChunk_DefaultTeam> defaultTeams;
    QorString defaultPortrait;
};
// Its records are defined at namespace level under long names and aliased here. The QOR_DEF_NESTED
// entries name them by owner and short name, so renaming an alias means changing its entry as
// well.
struct NewUserSettingsChunk : QorChunk {
    using DefaultZavuv = NewUserSettingsChunk_DefaultZavuv;
    using DefaultPilot = NewUserSettingsChunk_DefaultPilot;
    using DefaultCurrency = NewUserSettingsChunk_DefaultCurrency;
    using DefaultItem = NewUserSettingsChunk_DefaultItem;
    using DefaultTeam = NewUserSettingsChunk_DefaultTeam;
    using DefaultNeoChip = NewUserSettingsChunk_DefaultNeoChip;
    using NewUserSettingsConfigData = NewUserSettingsChunk_NewUserSettingsConfigData;
    // The field says mechas and the element type says zavuv; both mean the same entries. The field
    // name is the one listed in the macro entry.
    std::vector<DefaultZavuv> defaultMechas;
    std::vector<DefaultPilot> defaultPilots;
    std::vector<DefaultCurrency> defaultCurrencies;
    std::vector<DefaultItem> defaultItems;
    std::vector<DefaultTeam> defaultTeams;
    std::vector<DefaultNeoChip> defaultNeoChips;
    // A single portrait, held directly and softly; the flat form above carries it as text.
    QorChunkSoftRef<PortraitItemChunk> defaultPortrait;
};

// Player preferences. The frame rate's values are the rates themselves.

enum class UserPreferencesSettingsChunk_FrameRate : std::int32_t { Thirty = 30, Sixty = 60 };
// The numbers run downwards in quality: High is 0 and Low is 2, so a comparison such as "greater
// means better" gives the wrong order. No field of this header holds the type.
enum class UserPreferencesSettingsChunk_Quality : std::int32_t { High = 0, Medium = 1, Low = 2 };
// Mixes raw text with a localisation key: textCode and path are used as written, name is looked
// up. Since path starts as "Chinese", an entry for another language shares that path until its own
// is written.
struct UserPreferencesSettingsChunk_Language {
    QorString textCode = std::string();
    QorLocalizationKeyRef name;
    QorString path = std::string("Chinese");
};
// One selectable voice: soundKey is raw text, while name is the localised label. Not related to
// the Voice alias of GlobalSoundLibraryChunk, which stands for a record line reference.
struct UserPreferencesSettingsChunk_Voice {
    QorString soundKey;
    QorLocalizationKeyRef name;
};
// Each volume has a partner by name among the chunk's audio parameters, such as musicVolume and
// musicVolumeRTPC. A new channel needs both, plus an entry line for each.
struct UserPreferencesSettingsChunk_VolumePreferences {
    fix musicVolume = fix(100);
    fix sfxVolume = fix(100);
    fix voiceLineVolume = fix(100);
};
// One switch per event, and all five start on, so a new account is notified of everything until a
// switch is turned off. The underscore in a name separates the area from the event.
struct UserPreferencesSettingsChunk_NotificationPreferences {
    bool scienceTree_DevelopmentComplete = true;
    bool cityDevelopment_ResourceFull = true;
    bool cityDevelopment_ConstructionComplete = true;
    bool development_DevelopmentComplete = true;
    bool expedition_Complete = true;
};
struct UserPreferencesSettingsChunk_DefaultUserPreferences {
    // The starting offset; its upper limit is maxScreenOffset in the owning chunk. That chunk
    // overrides no Check, so keeping this value within the limit is up to the data.
    fix screenOffset = fix(0);
    UserPreferencesSettingsChunk_FrameRate frameRate = UserPreferencesSettingsChunk_FrameRate::Sixty;
    bool displayBuffText = true;
    UserPreferencesSettingsChunk_VolumePreferences volumePreferences;
    // Both languages are plain integers starting at 0, not codes such as Language::textCode, and
    // no type ties them to languageList or voiceList.
    std::int32_t voiceLineLanguage = 0;
    std::int32_t textLanguage = 0;
    bool stickFollow = true;
    bool unifySupportButton = true;
    UserPreferencesSettingsChunk_NotificationPreferences notificationPreferences;
};
struct UserPreferencesSettingsChunk : QorChunk {
    using FrameRate = UserPreferencesSettingsChunk_FrameRate;
    using Quality = UserPreferencesSettingsChunk_Quality;
    using Language = UserPreferencesSettingsChunk_Language;
    using Voice = UserPreferencesSettingsChunk_Voice;
    using VolumePreferences = UserPreferencesSettingsChunk_VolumePreferences;
    using NotificationPreferences = UserPreferencesSettingsChunk_NotificationPreferences;
    using DefaultUserPreferences = UserPreferencesSettingsChunk_DefaultUserPreferences;
    fix maxScreenOffset = fix(100);
    fix safeAreaFactor;
    // Two events for trying out a volume. The loader that goes with the voice one is plain text,
    // while the sound library's systemVoiceLoader is a record reference.
    QorAudioEvent testVolumeSfxEvent;
    QorAudioEvent testVolumeVoiceEvent;
    QorString testVolumeVoiceLoader = std::string();
    // Parameters and not events: they take a value, so a volume from VolumePreferences can drive
    // them, where an event is triggered.
    QorAudioParameter musicVolumeRTPC;
    QorAudioParameter sfxVolumeRTPC;
    QorAudioParameter voiceLineVolumeRTPC;
    QorLocalizationKeyRef confirmLogoutText;
    // Vectors, so a language or voice is added in data without a code change. Their order is kept
    // as written, which matters to a reader that addresses entries by position.
    std::vector<Language> languageList;
    std::vector<Voice> voiceList;
    DefaultUserPreferences defaultUserPreferences;
};

// Main window, help and navigation.

enum class BannerSwitchDirection : std::int32_t { Left = 1, Right = 2 };
// Same names and numbers as BannerSwitchDirection but a separate scoped enum, so neither converts
// to the other. Both begin at 1: a zeroed value is neither Left nor Right. No field of this header
// has this type.
enum class Goto : std::int32_t { Left = 1, Right = 2 };
// Two unlock conditions stand side by side, a player level and a storyline level, with one text
// for the locked state. The record does not say whether one or both must be met.
struct MainWindowButtonSetting {
    QorString controlName = std::string();
    fix unlockPlayerLevel;
    QorChunkRef<StorylineLevelChunk> unlockLevel;
    QorLocalizationKeyRef lockInfo;
};
// The checker never calls this rule: banners are list elements (kept so).
struct MainBannerSetting : IQorCheckable {
    QorAssetSoftRef<QorSpriteAsset> bannerImage;
    // The default of 0 is also the lowest id the rule accepts, so an unset id passes and -1 would
    // be reported if the rule were run.
    std::int32_t originId = 0;
    void Check() override;
};
// Derives from QorChunk and overrides its Check, so the rule below belongs to the chunk as a whole
// and not to its list elements.
struct NeoMainWindowSettingsChunk : QorChunk {
    fix bannerSwitchTimer;
    fix pilotInteractiveCooldown;
    std::vector<MainWindowButtonSetting> mainWindowButtonsSetting;
    std::vector<MainBannerSetting> mainWindowBannerSetting;
    // Set explicitly, because a zeroed value would be 0 and the enum has no direction with that
    // number.
    BannerSwitchDirection bannerSwitchDirection = BannerSwitchDirection::Right;
    // A list of sprites, whatever the name suggests; the noJson mark in the entry keeps it out of
    // the JSON export.
    std::vector<QorAssetSoftRef<QorSpriteAsset>> questionnaire;
    // Looks at the two numbers only. The button list, the direction and the sprites are not
    // examined here.
    void Check() override;
};
// One picture for one language. The Check body is empty, so the record satisfies the checker's
// interface without adding a rule.
struct HelpSpriteConfig : IQorCheckable {
    QorString languageCode;
    QorAssetSoftRef<QorSpriteAsset> helpTipImage;
    void Check() override {}
};
struct HelpStepConfig : IQorCheckable {
    QorLocalizationKeyRef stepTitle;
    // The optional separates "no list given" from "a list with nothing in it". Test that it holds
    // a value before iterating, since reading an empty optional is undefined behaviour.
    std::optional<std::vector<HelpSpriteConfig>> helpSpriteConfigs;
    void Check() override {}
};
struct HelpChunk : QorChunk {
    // A second level of the same distinction: the step list may be absent, and so may the sprites
    // of a step that is present.
    std::optional<std::vector<HelpStepConfig>> stepConfigs;
};
struct NavigationTextSettingsChunk : QorChunk {
    // Both keys are built from an empty string, so they begin as empty keys; most other key fields
    // here start from the key type's own default.
    QorLocalizationKeyRef cityDevelopmentUnlockCondition = QorLocalizationKeyRef{std::string()};
    QorLocalizationKeyRef zavuvBayUnlockCondition = QorLocalizationKeyRef{std::string()};
};
// Two independent lists over the same enum. Nothing compares them, so a building type may stand in
// both or in neither.
struct AvailableBuildingsDisplayChunk : QorChunk {
    std::vector<DevelopmentBuildingType> spareBuildings;
    std::vector<DevelopmentBuildingType> availableBuildings;
};
// The eight fields are all marked noJson below, so this chunk adds no field to the JSON export.
struct NeoTeamConfigurationSettingsChunk : QorChunk {
    QorLocalizationKeyRef noZavuvTip;
    QorChunkSoftRef<PilotChunk> emptyPilot;
    QorLocalizationKeyRef secondConfirmTip;
    QorLocalizationKeyRef lockedTeamTip;
    // Three colours for three degrees of difficulty, with no built-in values and no thresholds:
    // the record does not say where one degree ends.
    FColor relaxColor;
    FColor carefulColor;
    FColor dangerousColor;
    fix holdOnTimer;
};

// Sound, chat, dispatch and prologue.

struct GlobalSoundCooldownSettings {
    fix battle;
    fix outsideMode;
};
// Mixes three kinds of value: audio events, numbers and references to voice record lines. Voice
// here is a class-scoped alias for a PilotSkinVoiceRecord line, so it does not clash with the
// Voice of the preferences chunk.
struct GlobalSoundLibraryChunk : QorChunk {
    using Voice = QorInstancedRecordLineRef<PilotSkinVoiceRecord>;
    QorAudioEvent login;
    QorAudioEvent zavuvBreak;
    QorAudioEvent zavuvTraitRingActivate;
    QorAudioEvent zavuvTraitCoreActivate;
    QorAudioEvent zavuvTraitPointActivate;
    QorAudioEvent startConstructBuilding;
    QorAudioEvent startUpgradeBuilding;
    QorAudioEvent buildingConstructComplete;
    QorAudioEvent enterBuildMode;
    QorAudioEvent resourceFull;
    QorAudioEvent startScienceLevelup;
    QorAudioEvent scienceLevelupComplete;
    QorAudioEvent developScheme;
    QorAudioEvent developBuleprint;
    QorAudioEvent developComplete;
    QorAudioEvent chipExtraGroupActivated;
    QorAudioEvent chipFullLevel;
    // Three separate lines for three kinds of draw; lotteryVoice further down is a fourth field
    // and does not replace them.
    Voice lotteryPilot;
    Voice lotteryZavuv;
    Voice lotteryMix;
    GlobalSoundCooldownSettings cooldownSettings;
    QorAudioEvent loginCharacterVoice;
    QorAudioEvent ultimateCommon;
    // These six are numbers and not sounds, yet the entry gives them the designerAudio mark like
    // the events around them.
    fix onHurt2Time;
    fix onHurt3Per;
    fix onHurtTrigger;
    fix dodgeTrigger;
    fix autoShiledTrigger;
    fix personaTrigger;
    // Points into AudioCharacterVoiceRecord, a different record type from the one behind Voice, so
    // the two cannot be assigned to each other.
    QorInstancedRecordLineRef<AudioCharacterVoiceRecord> systemVoiceLoader;
    Voice zavuvBreakVoice;
    Voice zavuvRankVoice;
    Voice lotteryVoice;
    Voice developmentModeVoice;
    Voice developmentUpVoice;
    Voice developmentResearchVoice;
    Voice manufactureVoice;
    // A parameter and the event that resets it belong together: a change of pitch through the
    // first is undone by the second.
    QorAudioParameter exploPitchRtpc;
    QorAudioEvent exploPitchResetEvent;
};
enum class ChatType : std::int32_t { World = 0, Friend = 1, Alliance = 2 };
// A channel entry that leaves chatType alone counts as World, since that is both the initialiser
// and the zero value.
struct ChannelSettings {
    ChatType chatType = ChatType::World;
    QorLocalizationKeyRef channelName;
};
struct ChatSettingsChunk : QorChunk {
    // The limits and intervals are integers starting at 0. None is checked here, so a chat asset
    // left blank carries zero for each.
    std::int32_t informationCountLimit = 0;
    std::int32_t characterLengthLimit = 0;
    std::int32_t chatInterval = 0;
    std::int32_t informationShelfLife = 0;
    // The dividing line of the chunk: the four numbers before it may go to the JSON export, while
    // this field and those after it carry noJson and stay with the client's display.
    std::int32_t showInformationTimeInterval = 0;
    std::optional<std::vector<ChannelSettings>> channelSettings;
    QorAssetSoftRef<QorSpriteAsset> bubbleNormalSprite;
    QorAssetSoftRef<QorSpriteAsset> bubbleNewMessageSprite;
    fix bubbleExistTime;
    QorLocalizationKeyRef bannedTip;
    QorLocalizationKeyRef sendTooOftenTip;
    QorLocalizationKeyRef notFriendTip;
    QorLocalizationKeyRef notInAllianceTip;
    QorLocalizationKeyRef inputWrongTip;
    QorLocalizationKeyRef hourAndMinutesTimeTip;
    QorLocalizationKeyRef monthAndDayTimeTip;
    QorLocalizationKeyRef noMessageTip;
};
enum class ExpeditionSettingsChunk_QuestType : std::int32_t { Pilot = 0, Zavuv = 1 };
// The numbers rise with the grade, so S compares greater than A. The maps below are ordered by
// this value and iterate as C, B, A, S.
enum class ExpeditionSettingsChunk_Rare : std::int32_t { C = 0, B = 1, A = 2, S = 3 };
// Only the counts and costs go to the JSON export.
struct ExpeditionSettingsChunk : QorChunk {
    using QuestType = ExpeditionSettingsChunk_QuestType;
    using Rare = ExpeditionSettingsChunk_Rare;
    // Quest ids as bare numbers and not typed references, so the type system does not tie them to
    // an existing quest.
    std::vector<std::int32_t> defaultQuestId;
    std::int32_t defaultQuestMax = 0;
    std::int32_t sendMax = 0;
    // queueMax is the ceiling and defaultQueue the starting number; the chunk has no Check that
    // compares them, so the data has to keep the second within the first.
    std::int32_t queueMax = 0;
    std::int32_t defaultQueue = 0;
    std::int32_t dailyRefresh = 0;
    // A bare amount without a currency, unlike the price of a name change in ServerSettingsChunk,
    // which names its item.
    std::int32_t refreshCost = 0;
    std::int32_t speedUpCost = 0;
    std::int32_t speedTimeSeconds = 0;
    fix startWindowDuration;
    fix resultWindowDuration;
    // The first two maps may be absent as a whole and need a presence test; the next two always
    // exist but may be empty. In all four a key can be missing, so look it up with find and not
    // with an unconditional at.
    std::optional<std::map<QuestType, QorAssetSoftRef<QorSpriteAsset>>> typeIconMap;
    std::optional<std::map<Rare, QorAssetSoftRef<QorSpriteAsset>>> rareBackgroundMap;
    std::map<Rare, QorAssetSoftRef<QorSpriteAsset>> rareIconBackgroundMap;
    std::map<Rare, QorLocalizationKeyRef> rareIconTextMap;
    QorLocalizationKeyRef messageBoxRefresh;
    QorLocalizationKeyRef messageBoxSpeedUp;
    QorLocalizationKeyRef messageNoCondition;
    QorLocalizationKeyRef messageNoTeam;
    QorLocalizationKeyRef messageNoSend;
    QorLocalizationKeyRef messageNoMember;
    QorLocalizationKeyRef messageNoDiamond;
};
// Lists of events, so one transition may start several sounds or none, and its start and its
// continuation are kept apart.
struct PrologueSettingsChunk_TransitionAudioEvents {
    std::vector<QorAudioEvent> startEvents;
    std::vector<QorAudioEvent> continueEvents;
};
struct PrologueSettingsChunk : QorChunk {
    using TransitionAudioEvents = PrologueSettingsChunk_TransitionAudioEvents;
    // This list and transitionEvents are separate vectors whose lengths nothing compares. A reader
    // that pairs them by position has to allow for one being shorter.
    std::vector<QorChunkRef<StorylineLevelChunk>> levels;
    QorChunkSoftRef<BuffChunk> bossDefenceDownBuff;
    std::vector<TransitionAudioEvents> transitionEvents;
};

// The client settings types that can be created, in the order above.
void QorRegisterClientSettingsDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

// These entries stand outside the namespace, hence the qor:: prefixes. They list enumerators by
// name; one added to an enum above needs its name added here too.
QOR_DEF_ENUM(qor::ServerStatus, QOR_ENUM_VALUE(Maintenance), QOR_ENUM_VALUE(Running));
// Only the names are listed. The numbers 30 and 60 come from the enum, so a position in this list
// is not the value.
QOR_DEF_ENUM(qor::UserPreferencesSettingsChunk_FrameRate, QOR_ENUM_VALUE(Thirty), QOR_ENUM_VALUE(Sixty));
QOR_DEF_ENUM(qor::UserPreferencesSettingsChunk_Quality, QOR_ENUM_VALUE(High), QOR_ENUM_VALUE(Medium),
             QOR_ENUM_VALUE(Low));
QOR_DEF_ENUM(qor::BannerSwitchDirection, QOR_ENUM_VALUE(Left), QOR_ENUM_VALUE(Right));
QOR_DEF_ENUM(qor::Goto, QOR_ENUM_VALUE(Left), QOR_ENUM_VALUE(Right));
QOR_DEF_ENUM(qor::ChatType, QOR_ENUM_VALUE(World), QOR_ENUM_VALUE(Friend), QOR_ENUM_VALUE(Alliance));
QOR_DEF_ENUM(qor::ExpeditionSettingsChunk_QuestType, QOR_ENUM_VALUE(Pilot), QOR_ENUM_VALUE(Zavuv));
QOR_DEF_ENUM(qor::ExpeditionSettingsChunk_Rare, QOR_ENUM_VALUE(C), QOR_ENUM_VALUE(B), QOR_ENUM_VALUE(A),
             QOR_ENUM_VALUE(S));

// Starts a chain of type marks. Because the expression yields the marks object, an entry can
// append .Preload(), .Optional() or .JsonOptIn() after it. It is undefined at the end of the
// header, so the name does not reach files that include it.
#define QOR_CLIENT_MENU(cat) qor::QorTypeMarks().Menu("Vexa", cat)

// The void in the base position says that the record has no described base; chunks put
// qor::QorChunk there. The network records give mark::all to each of their fields, which the other
// groups here do not.
QOR_DEF(qor::NetworkEnvironment, "NetworkEnvironment", void, QOR_FIELD(serverStatus, qor::mark::all),
        QOR_FIELD(serverUrl, qor::mark::all), QOR_FIELD(networkCheckUrl, qor::mark::all),
        QOR_FIELD(noticeConfigUrl, qor::mark::all), QOR_FIELD(payNotifyUrl, qor::mark::all));
QOR_DEF(qor::NetworkEnvironmentConfig, "NetworkEnvironmentConfig", void, QOR_FIELD(useLocalConfig, qor::mark::all),
        QOR_FIELD(localConfig, qor::mark::all), QOR_FIELD(remoteConfigUrl, qor::mark::all));
QOR_DEF_MARKED(qor::NetworkSettingsChunk, "NetworkSettingsChunk", qor::QorChunk,
               QOR_CLIENT_MENU("Vexa/Network").Preload(), QOR_FIELD(editor, qor::mark::all),
               QOR_FIELD(development, qor::mark::all), QOR_FIELD(release, qor::mark::all),
               QOR_FIELD(shipping, qor::mark::all), QOR_FIELD(networkCheckTimeoutInSeconds, qor::mark::all),
               QOR_FIELD(reonnectTimeoutInSeconds, qor::mark::all),
               QOR_FIELD(reonnectIntervalInSeconds, qor::mark::all), QOR_FIELD(connectTimeoutSeconds, qor::mark::all),
               QOR_FIELD(sendTimeoutSeconds, qor::mark::all));
QOR_DEF(qor::CombatNumFactorSettings, "CombatNumFactorSettings", void, QOR_FIELD(attackFactor),
        QOR_FIELD(defenceFactor), QOR_FIELD(healthPointFactor), QOR_FIELD(criticalResistanceFactor));
// Writes its marks out because the macro above fixes "Vexa" as the first menu argument, while this
// type uses its own path for both.
QOR_DEF_MARKED(qor::ServerSettingsChunk, "ServerSettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa/ServerSettings", "Vexa/ServerSettings"), QOR_FIELD(indulge),
               QOR_FIELD(debugmode), QOR_FIELD(whitemode), QOR_FIELD(chipUpgradeMoneyMultiplier),
               QOR_FIELD(zavuvResolveCoe), QOR_FIELD(changeNameCostItem), QOR_FIELD(changeNameCostNum),
               QOR_FIELD(pilotBreakLevel), QOR_FIELD(combatNumFactorSettings), QOR_FIELD(friendPointItem));

QOR_DEF_MARKED(qor::NewUserNameChunk, "NewUserNameChunk", qor::QorChunk, QOR_CLIENT_MENU("Vexa/User"),
               QOR_FIELD(firstName), QOR_FIELD(lastName), QOR_FIELD(nickName), QOR_FIELD(corpsName));
// The nested form takes the owner and the alias and needs no quoted name; the alias must exist in
// the owner for it to resolve.
QOR_DEF_NESTED(qor::NewUserSettingsChunk, DefaultZavuv, void, QOR_FIELD(zavuv));
QOR_DEF_NESTED(qor::NewUserSettingsChunk, DefaultPilot, void, QOR_FIELD(pilot), QOR_FIELD(count));
QOR_DEF_NESTED(qor::NewUserSettingsChunk, DefaultCurrency, void, QOR_FIELD(currency), QOR_FIELD(count));
QOR_DEF_NESTED(qor::NewUserSettingsChunk, DefaultItem, void, QOR_FIELD(item), QOR_FIELD(count));
// teamName starts as empty text, and the optional mark sets it apart from the two member lists,
// which have no mark.
QOR_DEF_NESTED(qor::NewUserSettingsChunk, DefaultTeam, void, QOR_FIELD(teamName, qor::mark::optional),
               QOR_FIELD(members), QOR_FIELD(supportMembers));
QOR_DEF_NESTED(qor::NewUserSettingsChunk, DefaultNeoChip, void, QOR_FIELD(neoChip), QOR_FIELD(count));
QOR_DEF_MARKED(qor::NewUserSettingsChunk, "NewUserSettingsChunk", qor::QorChunk, QOR_CLIENT_MENU("Vexa/User"),
               QOR_FIELD(defaultMechas), QOR_FIELD(defaultPilots), QOR_FIELD(defaultCurrencies),
               QOR_FIELD(defaultItems), QOR_FIELD(defaultTeams), QOR_FIELD(defaultNeoChips),
               QOR_FIELD(defaultPortrait));

QOR_DEF_NESTED(qor::UserPreferencesSettingsChunk, Language, void, QOR_FIELD(textCode), QOR_FIELD(name),
               QOR_FIELD(path));
QOR_DEF_NESTED(qor::UserPreferencesSettingsChunk, Voice, void, QOR_FIELD(soundKey), QOR_FIELD(name));
QOR_DEF_NESTED(qor::UserPreferencesSettingsChunk, VolumePreferences, void, QOR_FIELD(musicVolume), QOR_FIELD(sfxVolume),
               QOR_FIELD(voiceLineVolume));
QOR_DEF_NESTED(qor::UserPreferencesSettingsChunk, NotificationPreferences, void,
               QOR_FIELD(scienceTree_DevelopmentComplete), QOR_FIELD(cityDevelopment_ResourceFull),
               QOR_FIELD(cityDevelopment_ConstructionComplete), QOR_FIELD(development_DevelopmentComplete),
               QOR_FIELD(expedition_Complete));
QOR_DEF_NESTED(qor::UserPreferencesSettingsChunk, DefaultUserPreferences, void, QOR_FIELD(screenOffset),
               QOR_FIELD(frameRate), QOR_FIELD(displayBuffText), QOR_FIELD(volumePreferences),
               QOR_FIELD(voiceLineLanguage), QOR_FIELD(textLanguage), QOR_FIELD(stickFollow),
               QOR_FIELD(unifySupportButton), QOR_FIELD(notificationPreferences));
QOR_DEF_MARKED(qor::UserPreferencesSettingsChunk, "UserPreferencesSettingsChunk", qor::QorChunk,
               QOR_CLIENT_MENU("Vexa/Preferences").Preload(), QOR_FIELD(maxScreenOffset), QOR_FIELD(safeAreaFactor),
               QOR_FIELD(testVolumeSfxEvent), QOR_FIELD(testVolumeVoiceEvent), QOR_FIELD(testVolumeVoiceLoader),
               QOR_FIELD(musicVolumeRTPC), QOR_FIELD(sfxVolumeRTPC), QOR_FIELD(voiceLineVolumeRTPC),
               QOR_FIELD(confirmLogoutText), QOR_FIELD(languageList), QOR_FIELD(voiceList),
               QOR_FIELD(defaultUserPreferences));

// Optional is set on the type as a whole, so the four fields need no marks of their own.
QOR_DEF_MARKED(qor::MainWindowButtonSetting, "MainWindowButtonSetting", void, qor::QorTypeMarks().Optional(),
               QOR_FIELD(controlName), QOR_FIELD(unlockPlayerLevel), QOR_FIELD(unlockLevel), QOR_FIELD(lockInfo));
// The struct derives from IQorCheckable, yet the base given is void: the interface brings a rule
// and no fields to describe.
QOR_DEF(qor::MainBannerSetting, "MainBannerSetting", void, QOR_FIELD(bannerImage), QOR_FIELD(originId));
// The type is optional as a whole, and the required mark takes that back for the banner list
// alone.
QOR_DEF_MARKED(qor::NeoMainWindowSettingsChunk, "NeoMainWindowSettingsChunk", qor::QorChunk,
               QOR_CLIENT_MENU("Vexa/MainWindow").Preload().Optional(), QOR_FIELD(bannerSwitchTimer),
               QOR_FIELD(pilotInteractiveCooldown), QOR_FIELD(mainWindowButtonsSetting),
               QOR_FIELD(mainWindowBannerSetting, qor::mark::required), QOR_FIELD(bannerSwitchDirection),
               QOR_FIELD(questionnaire, qor::mark::noJson));
QOR_DEF(qor::HelpSpriteConfig, "HelpSpriteConfig", void, QOR_FIELD(languageCode), QOR_FIELD(helpTipImage));
QOR_DEF(qor::HelpStepConfig, "HelpStepConfig", void, QOR_FIELD(stepTitle), QOR_FIELD(helpSpriteConfigs));
// One noJson mark on stepConfigs keeps the whole tree of steps and sprites out of JSON, so the two
// entries before this one go without it.
QOR_DEF_MARKED(qor::HelpChunk, "HelpChunk", qor::QorChunk, QOR_CLIENT_MENU("Vexa/Help").Preload(),
               QOR_FIELD(stepConfigs, qor::mark::noJson));
QOR_DEF_MARKED(qor::NavigationTextSettingsChunk, "NavigationTextSettingsChunk", qor::QorChunk,
               QOR_CLIENT_MENU("Vexa/Navigation").Preload(), QOR_FIELD(cityDevelopmentUnlockCondition),
               QOR_FIELD(zavuvBayUnlockCondition));
QOR_DEF_MARKED(qor::AvailableBuildingsDisplayChunk, "AvailableBuildingsDisplayChunk", qor::QorChunk,
               QOR_CLIENT_MENU("Vexa/DevelopmentBuilding").Preload(), QOR_FIELD(spareBuildings),
               QOR_FIELD(availableBuildings));
QOR_DEF_MARKED(qor::NeoTeamConfigurationSettingsChunk, "NeoTeamConfigurationSettingsChunk", qor::QorChunk,
               QOR_CLIENT_MENU("Vexa/NeoTeamConfiguration").Preload(), QOR_FIELD(noZavuvTip, qor::mark::noJson),
               QOR_FIELD(emptyPilot, qor::mark::noJson), QOR_FIELD(secondConfirmTip, qor::mark::noJson),
               QOR_FIELD(lockedTeamTip, qor::mark::noJson), QOR_FIELD(relaxColor, qor::mark::noJson),
               QOR_FIELD(carefulColor, qor::mark::noJson), QOR_FIELD(dangerousColor, qor::mark::noJson),
               QOR_FIELD(holdOnTimer, qor::mark::noJson));

QOR_DEF(qor::GlobalSoundCooldownSettings, "GlobalSoundCooldownSettings", void, QOR_FIELD(battle),
        QOR_FIELD(outsideMode));
// Shortens the long list below, in which cooldownSettings is the one field without the audio mark.
// It is undefined right after its single use.
#define QOR_SOUND(member) QOR_FIELD(member, qor::mark::designerAudio)
QOR_DEF_MARKED(qor::GlobalSoundLibraryChunk, "GlobalSoundLibraryChunk", qor::QorChunk, QOR_CLIENT_MENU("Vexa/Settings"),
               QOR_SOUND(login), QOR_SOUND(zavuvBreak), QOR_SOUND(zavuvTraitRingActivate),
               QOR_SOUND(zavuvTraitCoreActivate), QOR_SOUND(zavuvTraitPointActivate), QOR_SOUND(startConstructBuilding),
               QOR_SOUND(startUpgradeBuilding), QOR_SOUND(buildingConstructComplete), QOR_SOUND(enterBuildMode),
               QOR_SOUND(resourceFull), QOR_SOUND(startScienceLevelup), QOR_SOUND(scienceLevelupComplete),
               QOR_SOUND(developScheme), QOR_SOUND(developBuleprint), QOR_SOUND(developComplete),
               QOR_SOUND(chipExtraGroupActivated), QOR_SOUND(chipFullLevel), QOR_SOUND(lotteryPilot),
               QOR_SOUND(lotteryZavuv), QOR_SOUND(lotteryMix), QOR_FIELD(cooldownSettings),
               QOR_SOUND(loginCharacterVoice), QOR_SOUND(ultimateCommon), QOR_SOUND(onHurt2Time), QOR_SOUND(onHurt3Per),
               QOR_SOUND(onHurtTrigger), QOR_SOUND(dodgeTrigger), QOR_SOUND(autoShiledTrigger),
               QOR_SOUND(personaTrigger), QOR_SOUND(systemVoiceLoader), QOR_SOUND(zavuvBreakVoice),
               QOR_SOUND(zavuvRankVoice), QOR_SOUND(lotteryVoice), QOR_SOUND(developmentModeVoice),
               QOR_SOUND(developmentUpVoice), QOR_SOUND(developmentResearchVoice), QOR_SOUND(manufactureVoice),
               QOR_SOUND(exploPitchRtpc), QOR_SOUND(exploPitchResetEvent));
#undef QOR_SOUND
QOR_DEF(qor::ChannelSettings, "ChannelSettings", void, QOR_FIELD(chatType, qor::mark::noJson),
        QOR_FIELD(channelName, qor::mark::noJson));
// Marks the fields that only the display needs. The four limits at the head of the next entry use
// plain QOR_FIELD and so are not held back from JSON.
#define QOR_CHAT_VIEW(member) QOR_FIELD(member, qor::mark::noJson)
QOR_DEF_MARKED(qor::ChatSettingsChunk, "ChatSettingsChunk", qor::QorChunk, QOR_CLIENT_MENU("Vexa/Chat").Preload(),
               QOR_FIELD(informationCountLimit), QOR_FIELD(characterLengthLimit), QOR_FIELD(chatInterval),
               QOR_FIELD(informationShelfLife), QOR_CHAT_VIEW(showInformationTimeInterval),
               QOR_CHAT_VIEW(channelSettings), QOR_CHAT_VIEW(bubbleNormalSprite), QOR_CHAT_VIEW(bubbleNewMessageSprite),
               QOR_CHAT_VIEW(bubbleExistTime), QOR_CHAT_VIEW(bannedTip), QOR_CHAT_VIEW(sendTooOftenTip),
               QOR_CHAT_VIEW(notFriendTip), QOR_CHAT_VIEW(notInAllianceTip), QOR_CHAT_VIEW(inputWrongTip),
               QOR_CHAT_VIEW(hourAndMinutesTimeTip), QOR_CHAT_VIEW(monthAndDayTimeTip), QOR_CHAT_VIEW(noMessageTip));
#undef QOR_CHAT_VIEW
// JsonOptIn turns the usual rule round: a field is exported only if it carries mark::json. A new
// count or cost therefore stays out of the export until it is marked, while a new text needs
// nothing.
QOR_DEF_MARKED(qor::ExpeditionSettingsChunk, "ExpeditionSettingsChunk", qor::QorChunk,
               QOR_CLIENT_MENU("Vexa/Expedition").Preload().JsonOptIn(), QOR_FIELD(defaultQuestId, qor::mark::json),
               QOR_FIELD(defaultQuestMax, qor::mark::json), QOR_FIELD(sendMax, qor::mark::json),
               QOR_FIELD(queueMax, qor::mark::json), QOR_FIELD(defaultQueue, qor::mark::json),
               QOR_FIELD(dailyRefresh, qor::mark::json), QOR_FIELD(refreshCost, qor::mark::json),
               QOR_FIELD(speedUpCost, qor::mark::json), QOR_FIELD(speedTimeSeconds, qor::mark::json),
               QOR_FIELD(startWindowDuration), QOR_FIELD(resultWindowDuration), QOR_FIELD(typeIconMap),
               QOR_FIELD(rareBackgroundMap), QOR_FIELD(rareIconBackgroundMap), QOR_FIELD(rareIconTextMap),
               QOR_FIELD(messageBoxRefresh), QOR_FIELD(messageBoxSpeedUp), QOR_FIELD(messageNoCondition),
               QOR_FIELD(messageNoTeam), QOR_FIELD(messageNoSend), QOR_FIELD(messageNoMember),
               QOR_FIELD(messageNoDiamond));
QOR_DEF_NESTED(qor::PrologueSettingsChunk, TransitionAudioEvents, void, QOR_FIELD(startEvents),
               QOR_FIELD(continueEvents));
// The transition record is described just before this entry, which holds it in a vector; keep
// inner records ahead of their owners when adding more.
QOR_DEF_MARKED(qor::PrologueSettingsChunk, "PrologueSettingsChunk", qor::QorChunk,
               QOR_CLIENT_MENU("Vexa/Prologue").Preload(), QOR_FIELD(levels), QOR_FIELD(bossDefenceDownBuff),
               QOR_FIELD(transitionEvents));
#undef QOR_CLIENT_MENU
