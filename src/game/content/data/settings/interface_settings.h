/*
 * Collects what the windows show and how they move. The window blocks are value records gathered
 * in GuiGlobalSettingsChunk, so they are loaded as one unit, while the smaller chunks can be
 * created separately. Colours, timings and ranges mostly have built-in values, whereas
 * localisation keys have no built-in text. After the namespace come macro entries that name the
 * fields a second time for the definition system and attach role marks for artists and audio. A
 * field added to a struct has to be added to its entry as well.
 */
#pragma once
// The interface settings that the window scripts read instead of holding their
// own texts, colours, timings and camera tunings: the global settings chunk
// with one block per window, and the small chunks of click effects, guides,
// window state groups, special windows, dialogue colours, module unlocks,
// battle layout presets and guide folders. Every shown text is a localisation key.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ecs/archetype.h"
#include "ecs/archetype_builtins.h"
#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/defs/qor_audio_event.h"
#include "foundation/localization/localization_tables.h"
#include "foundation/math/fcolor.h"
#include "foundation/math/fix.h"
#include "foundation/math/fvector2.h"
#include "foundation/math/fvector3.h"
#include "game/content/data/content_types.h"
#include "platform/engine/base/animation_curve.h"

namespace qor {

// Declared only, since the registration function takes a reference; the source file includes the
// definition.
class QorDefTypeRegistry;
// Reference targets, named only.
struct BaseLevelChunk;
// Incomplete types are enough for the references below. ZavuvFormChunk and the buff and ability
// tag records are used without a declaration here because they come in through the includes.
struct CharacterChunk;
struct ItemChunk;
struct StorylineLevelChunk;

// The global settings' blocks that hold only localisation keys.

struct CommonTipSettings {
    // One declaration with several names makes separate fields of the same type. Each of them
    // still needs its own QOR_FIELD line in the entry further down.
    QorLocalizationKeyRef lackDiamond, lackItem, jumpToRechargeShopTip, allOverLimitTip, ugcTip;
};
// Texts for what may be missing when a level is started: one key per shortage, so the window can
// say which one applies.
struct LevelStartWindowSettings {
    QorLocalizationKeyRef lackZavuvTip, lackPilotTip, lackStaminaTip, lackMotherShip;
};
struct ConfirmCancelMessageBoxWindowSettings {
    QorLocalizationKeyRef confirmTip, cancelTip;
};
// Covers two actions: logging in and creating an account. The repeated-password, weak-password and
// name-taken texts belong to the second, and each action has its own success and failure key.
struct LoginAndSigninSettings {
    QorLocalizationKeyRef missingUsernameTip, missingPasswordTip, missingRepeatedPasswordTip,
        wrongUsernameOrPasswordTip, weakPasswordTip, inconsistentRepeatedPasswordTip, usernameAlreadyExistsTip,
        signinSuccessTip, signinFailedTip, loginSuccessTip, loginFailedTip, usernameIllegalLengthTip,
        passwordIllegalLengthTip, enterGameFailedTip, userBannedTip, maintenanceTip;
};
struct PilotSelectWindowSettings {
    QorLocalizationKeyRef pilotInArenaTip;
};
// lackPilotTip and lackZavuvTip also exist in LevelStartWindowSettings. The blocks hold their own
// keys, so rewording one window leaves the other as it was.
struct ArenaWindowSettings {
    QorLocalizationKeyRef zavuvLockTip, invalidDefenceTeamTip, invalidAttackTeamTip, lackPilotTip, lackZavuvTip,
        challengeItemNotEnoughTip;
};
struct ZavuvPartSystemWindowSettings {
    QorLocalizationKeyRef lockTip;
};
// Three named stages and not a list, so a fourth stage means a new member and a new entry line.
struct RoguelikeSettings {
    QorLocalizationKeyRef stage1, stage2, stage3;
};
struct PilotDisplayControlSettings {
    QorLocalizationKeyRef maxLevelTip;
};
// The type begins with a small letter and has the same name as the member that holds it in the
// global chunk. That is why the member is declared with ::qor:: in front: unqualified, the name
// would change its meaning inside the class, which C++ does not allow.
struct zavuvPartSystemUnlockSettings {
    QorLocalizationKeyRef partSystemUnlockTip, chipSlotUnlockTip;
};
// One display name per zavuv type, as fixed fields. A reader has to map a type to its field
// itself, and a further type needs a new member.
struct ZavuvTypeDisplayNameSettings {
    QorLocalizationKeyRef assault, cqc, heavy, sniper, special;
};
struct ChipDetailDescriptionSettings {
    QorLocalizationKeyRef specialTypeDecription;
};
// The three editable texts have different sets of errors. The player's name has keys for length,
// emptiness, masked words, special characters and an unchanged name; the corps name has length and
// emptiness; the signature has length and masked words.
struct PersonalInformationSettings {
    QorLocalizationKeyRef zavuvLockTip, pilotLockTip, copyTip, savePhotoSuccess, savePhotoFail,
        changeNameHasSpecialChar, changeNameCostNotEnough, changeCorpsNameTextLengthError,
        changeCorpsNameTextEmptyError, changeNameTextLengthError, changeNameTextEmptyError, changeNameHasMaskWord,
        changeNameSameError, changeSignTextLengthError, changeSignHasMaskWord, changeNameBuyItem;
};
struct CharacterStorySettings {
    QorLocalizationKeyRef characterStoryLevelUnlockTip;
};
struct ActivityChapterSettings {
    QorLocalizationKeyRef activityClosedTip, lackRemainTimeTip;
};
// One key per outcome of redeeming a code, so an empty input, a used code, an expired code and an
// unknown code can be told apart.
struct RedeemCodeSettings {
    QorLocalizationKeyRef cdKeyEmptyTip, cdKeySuccessTip, cdKeyIsUsedTip, cdKeyAlreadyEndedTip, cdKeyNotExistTip;
};
// centerShowName also appears in AttendanceSettings and SevenDayTargetWindowSettings; these are
// three separate keys.
struct SevenDaysSignSettings {
    QorLocalizationKeyRef activityOverdueTip, centerShowName;
};
// Buying, saving and changing an instrument each have their own messages. The instrument messages
// cover success only, while buying also has one for too little money or material.
struct ZavuvBaySettings {
    QorLocalizationKeyRef pilotPositionLockedTip, decorationRevertTip, savedSuccessTip, haveUnsavedChangesTip,
        buySuccessTip, buyNotEnoughTip, changeInstrumentSuccessTip, removeInstrumentSuccessTip, gatheringCooldownTip;
};
struct GaidenSettings {
    QorLocalizationKeyRef openTimeTip;
};
struct ItemCombineSettings {
    QorLocalizationKeyRef itemCombineSuccess, itemCombineFailure;
};
struct AttendanceSettings {
    QorLocalizationKeyRef centerShowName;
};
// Texts only. The levels that open a module are kept in GameModuleUnlockSettingChunk, so changing
// a condition there may call for a new wording here.
struct UnlockSettings {
    QorLocalizationKeyRef emailUnlock, zavuvUpgradeUnlock, skillUpgradeUnlock, chipUnlock, gaidenUnlock;
};
struct PlayerInfoSettings {
    QorLocalizationKeyRef principalStateDefaultSign, objectiveStateDefaultSign;
};
struct TowerStageMessageSettings {
    QorLocalizationKeyRef towerLevelRefreshSign;
};
struct NavigationMessageSettings {
    QorLocalizationKeyRef notOpened;
};
// Seven fields beginning with Sunday and not an array. A numeric weekday has to be mapped to its
// field by the reader, which also settles which day counts as the first.
struct WeekdaySettings {
    QorLocalizationKeyRef sunday, monday, tuesday, wednesday, thursday, friday, saturday;
};
struct MaterialNeoChipSettings {
    QorLocalizationKeyRef notSelectedModel, neoChipInfoError, modelError, modelInfoError, setModelError, confirmReset;
};
// The two upgrade windows need the same six keys, so this macro declares them for both. It ends in
// its own semicolon, which is why the structs use it without one.
#define QOR_UPGRADE_WINDOW_MEMBERS                                                                                  \
    QorLocalizationKeyRef levelUpSuccessTip, levelUpFailTip, breakSuccessTip, breakFailTip, levelUpLackResourceTip, \
        breakLackResourceTip;
// The counterpart of the member macro: a key added there has to be added here too. It has no
// trailing comma, because it is passed as the last argument of an entry.
#define QOR_UPGRADE_WINDOW_FIELDS                                                                                 \
    QOR_FIELD(levelUpSuccessTip), QOR_FIELD(levelUpFailTip), QOR_FIELD(breakSuccessTip), QOR_FIELD(breakFailTip), \
        QOR_FIELD(levelUpLackResourceTip), QOR_FIELD(breakLackResourceTip)
// Same members as PilotUpgradeWindowSettings but a distinct type, so the zavuv and pilot wordings
// can differ and cannot be mixed up by assignment.
struct ZavuvUpgradeWindowSettings {
    QOR_UPGRADE_WINDOW_MEMBERS
};
struct PilotUpgradeWindowSettings {
    QOR_UPGRADE_WINDOW_MEMBERS
};

// The blocks with colours, timings, sounds and references.

struct MotherShipSettings {
    // Upgrading and breaking follow one pattern of three texts: not enough material, success and
    // failure.
    QorLocalizationKeyRef constructNotEnoughText, constructNoLeavingsLineText, speedUpConstructionConfirmText,
        cancelConstructionConfirmText, speedUpConstructionNotEnoughTip, setDefaultSuccessTip, setDefaultFailureTip,
        upgradeNotEnoughTip, upgradeSuccessTip, upgradeFailureTip, breakNotEnoughTip, breakSuccessTip, breakFailureTip,
        startConstructingTip, speedUpCompletedTip;
    // Sounds exist for success and for missing material. The two failure texts above have no sound
    // beside them.
    QorAudioEvent constructedAudio, constructedTipAudio, upgradeSuccessAudio, upgradeNotEnoughAudio, breakSuccessAudio,
        breakNotEnoughAudio;
};
// Half strength in red, green and blue with full alpha. It is the default for the disabled or
// unfinished state in four records below, so changing it moves all of those defaults at once. As
// an inline constant it may be defined in a header that many sources include.
inline constexpr FColor QorGreyText{fix(0.5), fix(0.5), fix(0.5), fix::One};
// Three states of a text: usable, disabled, and short of something, the last in red so that a
// missing amount stands out.
struct TextColorSettings {
    FColor normal = FColor::white;
    FColor disable = QorGreyText;
    FColor insufficient = FColor::red;
};
// White marks a cleared mission and grey one that is still open, so the grey is the ordinary
// starting state here and not a disabled one.
struct ChapterMissionTextColorSettings {
    FColor clearStatus = FColor::white;
    FColor defaultStatus = QorGreyText;
};
struct TipSettings {
    // At the defaults the sixth tip follows the first after 5 x 0.2 = 1, well within a lifetime of
    // 3, so all six can be visible together. With an interval of 1 the sixth would come after 5,
    // when the first has gone.
    fix lifeTime = fix(3);
    // The f suffix is part of the value: 0.2 has no exact binary form, so the float and the double
    // differ slightly and may give a different fix. A number such as 0.5 is exact in both.
    fix showInterval = fix(0.2f);
    std::int32_t maxTipNumber = 6;
    // Quest tips have their own lifetime. It equals lifeTime by default, but changing one does not
    // change the other.
    fix questLifeTime = fix(3);
};
struct MainWindowSettings {
    // A pair of bounds and not a point: x is the lower end and y the upper, here 15 to 20. The
    // same use of FVector2 recurs in the range fields below.
    FVector2 pilotIdleSwitchVoiceRange = FVector2(fix(15), fix(20));
    fix pilotDialogueCloseDelay = fix(5);
};
struct CombatWindowSettings {
    FColor dodgeEnegrySufficientColor = FColor::green;
    FColor dodgeEnegryInsufficientColor = FColor::red;
    // Three colours for three bands of health, high, medium and low. The record holds no
    // thresholds, so the places where the colour changes are decided by the reader.
    FColor teamMemberHealthHighColor = FColor::green;
    FColor teamMemberHealthMediumColor = FColor::blue;
    FColor teamMemberHealthLowColor = FColor::red;
    // The final countdown lies inside the last one: 3 is reached after 10. Keep the first number
    // larger than the second, or the two phases and their sounds would come in the wrong order.
    fix timerLastCountDown = fix(10);
    fix timerFinalCountDown = fix(3);
    QorAudioEvent timerLastCountDownAudio;
    QorAudioEvent timerFinalCountDownAudio;
    // Enemy and mother ship bars have separate speeds with equal defaults, so one can be slowed
    // without the other.
    fix enemyHealthBarDamageSpeed = fix(0.5);
    fix motherShipHealthBarDamageSpeed = fix(0.5);
    fix playerHudAbilityStayTime = fix(0.5);
    // The buff and debuff tags have the same type, so exchanging them by mistake still compiles.
    // The ability tag uses another record type and cannot be confused with them.
    QorSingletonRecordSoftRef<BuffTagRecord> buffTag;
    QorSingletonRecordSoftRef<BuffTagRecord> debuffTag;
    QorSingletonRecordSoftRef<AbilityTagRecord> hideInHudAbilityTag;
};
struct PlayerHUDColorSettings {
    // The default and full colours are both white, so reaching full makes no visible difference
    // until the data gives one of them another colour.
    FColor spiritDefaultColor = FColor::white;
    FColor spiritFullColor = FColor::white;
    FColor spiritDisableColor = QorGreyText;
    FColor dodgeDefaultColor = FColor::white;
};
struct CityDevelopmentSettings_PanoramaCameraConfig {
    // Bounds for the screen ratio this entry serves, such as 1.3 to 1.8. Entries are kept in a
    // plain list, so their ranges may overlap or leave gaps, and the order can then matter.
    FVector2 screenRatioRange;
    QorString id;
    fix uiCameraFov;
};
// The orbiting camera of the city scene; its angles are single-precision radians.
struct CityDevelopmentSettings {
    using PanoramaCameraConfig = CityDevelopmentSettings_PanoramaCameraConfig;
    std::vector<PanoramaCameraConfig> panoramaCameraConfigs;
    // x is twice y, 0.02 against 0.01, so an equal drag has double the effect along the first
    // axis.
    FVector2 dragMoveSpeed = FVector2(fix(0.02f), fix(0.01f));
    // From 0 to a quarter turn, as 1.5707964 is half of pi. The camera can thus go from one limit
    // to a right angle with it, but not beyond.
    FVector2 thetaRange = FVector2(fix(0), fix(1.5707964f));
    // From minus pi to pi, one full circle. The two ends name the same direction, so a reader has
    // to wrap round there and not stop as at a limit.
    FVector2 phiRange = FVector2(fix(-3.1415927f), fix(3.1415927f));
    FVector3 focusCenter;
    // ChapterMapSettings has a field of the same name with a default of 35. The values are not on
    // the same scale, so do not copy one to the other.
    fix swipeDecelerate = fix(0.8);
    // The range is 0.75 wide, which is 75 times the zoomSpeed of 0.01. Widening it without raising
    // the speed makes a full zoom take longer.
    FVector2 zoomRange = FVector2(fix(0.75), fix(1.5));
    fix zoomSpeed = fix(0.01);
    // No curve is built in; its keys come from the data, so the shape of the focus movement cannot
    // be read from this header.
    engine::AnimationCurve focusCurve;
    // Given per full turn, for both angles: at 1 for 2 pi, a quarter turn at even speed takes
    // 0.25. maxFocusTime below is the ceiling, also 1 by default.
    fix phiRotateTime2PI = fix(1);
    fix thetaRotateTime2PI = fix(1);
    fix radiusMoveTime = fix(1);
    fix maxFocusTime = fix(1);
    // Two reasons for refusing an action in the city scene: an animation is still running, or
    // leaving is not possible at the moment.
    QorLocalizationKeyRef tipDuringAnimationPlaying;
    QorLocalizationKeyRef tipCannotExit;
};
struct CityDevelopmentWindowSettings {
    fix speed = fix(1);
    // Bounds symmetric about 0. This window record is separate from CityDevelopmentSettings, whose
    // angles are in radians, so its numbers should not be carried over.
    FVector2 verticalRange = FVector2(fix(-45), fix(45));
    QorLocalizationKeyRef lockTip;
    QorLocalizationKeyRef speedupConfirmTip;
};
// needFrontScienceTip and needFrontScienceIndividualTip are two keys for a missing predecessor, so
// both have to be updated when that wording changes.
struct ScienceWindowSettings {
    QorLocalizationKeyRef needFrontScienceTip, needMoreZavuvTip, needBuildingLevelTip, needFrontScienceIndividualTip,
        confirmSpeedupTip, lackDiamondTip, cancelDevelopConfirmTip, isDevelopingTip, lackZavuvTip;
    // Two materials as two fields, not a list: a third would need a new member and entry line.
    // They are soft references, unlike the plain item reference in TopPanelSettings.
    QorChunkSoftRef<ItemChunk> materialChunk;
    QorChunkSoftRef<ItemChunk> materialTwoChunk;
    QorLocalizationKeyRef logisticsLockTip, zavuvLockTip, militaryLockTip, questRequirementTip;
};
struct DevelopmentWindowSettings {
    QorLocalizationKeyRef speedupConfirmTip;
    QorLocalizationKeyRef schemeLockTip;
    QorLocalizationKeyRef lackSpeedupItemTip;
    // Five phases numbered from 0 to 4, all white at first, so they look alike until the data
    // tells them apart. A phase number beyond 4 has no colour here.
    FColor catalyzePhase0 = FColor::white;
    FColor catalyzePhase1 = FColor::white;
    FColor catalyzePhase2 = FColor::white;
    FColor catalyzePhase3 = FColor::white;
    FColor catalyzePhase4 = FColor::white;
    // A short slide of 0.15; this is the one timing in a record that otherwise holds texts and
    // colours.
    fix slideDuration = fix(0.15);
};
struct ChapterMapSettings {
    QorLocalizationKeyRef lockTip;
    // Shares of the whole path, leaving 0.05 free at either end. On a path of length 200 this
    // keeps the position between 10 and 190.
    FVector2 pathNormalizedRange = FVector2(fix(0.05), fix(0.95));
    fix dragMoveSpeed = fix(1);
    fix swipeScaledSpeed = fix(0.005);
    fix swipeDecelerate = fix(35);
    // Shapes the speed of the automatic camera move. It has no built-in keys, unlike the numeric
    // tunings around it.
    engine::AnimationCurve cameraAutoMoveSpeedCurve;
    // Distance and time belong together: 3 in 0.3 is an average speed of 10. Raising the distance
    // alone makes the push faster, not longer.
    fix cameraFocusPushDistance = fix(3);
    fix cameraFocusPushTime = fix(0.3);
    // Upper and lower bounds for the focus time, 1 and 0.3. A near target then still takes 0.3 and
    // a far one no more than 1; the minimum has to stay below the maximum.
    fix cameraMaxFocusTime = fix(1);
    fix cameraMinFocusTime = fix(0.3);
    // Leaving the focus takes 0.2, shorter than the minimum for entering it.
    fix cameraUnfocusTime = fix(0.2);
    // The cursor shrinks from scale 3 to 1.2 in this time. With even motion it stands at 2.1
    // halfway, after 0.25.
    fix cursorFocusTime = fix(0.5);
    fix cursorFocusStartScale = fix(3);
    fix cursorFocusStopScale = fix(1.2);
};
struct ChipUpgradeWindowSettings {
    QorLocalizationKeyRef maxLevelTip, outOfMoneyTip, maxNewExpTip, pleaseSelectOneMaterial;
    // The pair shows whether a chip effect is active: white when it is, the shared grey when not.
    FColor effectEnableTextColor = FColor::white;
    FColor effectDisableTextColor = QorGreyText;
};
// The countdown has two texts, one with days and one without, so the reader has to choose by the
// time left. allOverLimitTip also exists in CommonTipSettings, as a separate key.
struct ShopWindowSettings {
    QorLocalizationKeyRef confirmAutoRefresh, confirmRefreshTip, buySuccessTip, buyFailTip, countdownTimeWithDays,
        countdownTimeWithoutDays, lackOfRemainBuyRefreshTime, itemLackOfStock, outOfMoney, outOfDiamond,
        pilotTokenExchangeNotEnoughTip, allOverLimitTip, shopLevelLock;
};
struct SevenDayTargetWindowSettings {
    QorLocalizationKeyRef lockTip;
    QorLocalizationKeyRef centerShowName;
    QorLocalizationKeyRef eventShowName;
    // The character and its animation are set apart: the animation is plain text, so nothing in
    // the types shows whether that character has an animation of this name. Change the two
    // together.
    QorChunkSoftRef<CharacterChunk> awardDisplayChunk;
    QorString awardDisplayAnimationName = std::string();
    QorLocalizationKeyRef awardDisplayTitle;
    QorLocalizationKeyRef info;
};
struct TopPanelSettings {
    // A plain reference, where most chunk references in this header are soft ones.
    QorChunkRef<ItemChunk> deviceModuleItem;
};
struct SystemWindowSettings {
    QorLocalizationKeyRef reconnectFailedTip;
    QorLocalizationKeyRef reconnectNeedLoginTip;
    // Neither time has a built-in value. The first has to be the smaller one: if the timeout came
    // earlier, a request would end before its waiting display had begun.
    fix networkRequestStartWaitingTime;
    fix networkRequestTimeoutTime;
};
// Its colours and time have no initialisers, unlike those of most blocks here, so the data has to
// supply them.
struct SweepWindowSettings {
    FColor defaultNumberColor;
    FColor lightNumberColor;
    QorLocalizationKeyRef staminaNotEnough;
    QorLocalizationKeyRef teamNotEnough;
    fix resultAppearTime;
};
struct PilotBreakSettings {
    // Three pictures as three fields, so a break stage has to be mapped to its field by the
    // reader; there is no list to index.
    QorAssetSoftRef<QorSpriteAsset> breakImage1;
    QorAssetSoftRef<QorSpriteAsset> breakImage2;
    QorAssetSoftRef<QorSpriteAsset> breakImage3;
    FColor disableColor = FColor::black;
    FColor enableColor = FColor::white;
    QorLocalizationKeyRef pilotPotentialLevelMaxTip;
    QorLocalizationKeyRef pilotBreakItemNotEnoughTip;
};
struct ZavuvEnergySystemWindowSettings {
    QorLocalizationKeyRef lackItemTip;
    // A grey of its own at 0.3, darker than the shared 0.5. Changing QorGreyText does not affect
    // this window.
    FColor disableTextColor = FColor(fix(0.3f), fix(0.3f), fix(0.3f), fix::One);
    FColor normalTextColor = FColor::white;
};
// Separate icons for the two kinds of story entry, so a list can show the kind without opening the
// entry.
struct StoryEncyclopediaSettings {
    QorLocalizationKeyRef lockTip;
    QorAssetSoftRef<QorSpriteAsset> avgIcon;
    QorAssetSoftRef<QorSpriteAsset> videoIcon;
};
struct RankListSettings {
    // Read as seconds, 300 is five minutes.
    fix refreshTime = fix(300);
    // A list without a fixed length, so a reader that picks an icon by rank has to check that the
    // position exists.
    std::vector<QorAssetSoftRef<QorSpriteAsset>> icons;
    QorLocalizationKeyRef nobodyCompleteTip;
    QorLocalizationKeyRef notCompleteTip;
    QorLocalizationKeyRef claimedTip;
};
// The five grades of a pilot's spirit value, each an icon and a colour.
struct SpiritIconSettings {
    // Ten flat fields that make five pairs, each picture followed by its colour. The colours have
    // no built-in value, and a further grade needs both members and both entry lines.
    QorAssetSoftRef<QorSpriteAsset> ordinary;
    FColor ordinaryColor;
    QorAssetSoftRef<QorSpriteAsset> correct;
    FColor correctColor;
    QorAssetSoftRef<QorSpriteAsset> good;
    FColor goodColor;
    QorAssetSoftRef<QorSpriteAsset> great;
    FColor greatColor;
    QorAssetSoftRef<QorSpriteAsset> fierce;
    FColor fierceColor;
};
struct TeamConfigurationSettings {
    QorAudioEvent switchEndAudio;
};
// The address the notice window fetches: data for the scripts, never opened here.
struct NoticeWindowSettings {
    QorString configUrl = std::string();
};

// The type names of two fields (dragToSwipeThrehold, btnLongPressTrrigerTime)
// and of zavuvPartSystemUnlockSettings' block are stored as spelt.
struct GuiGlobalSettingsChunk : QorChunk {
    // Zero means that the tip appears without delay.
    fix windowQuitTipShowDelay = fix(0);
    // Two components, so the horizontal and vertical thresholds can differ. There is no built-in
    // value.
    FVector2 dragToSwipeThrehold;
    // The blocks are held by value. They exist as soon as the chunk does, with the defaults of
    // their own structs, so a reader needs no presence test before using one.
    CommonTipSettings commonTipSettings;
    TextColorSettings textColorSettings;
    ChapterMissionTextColorSettings chapterMissionTextColorSettings;
    TipSettings tipSettings;
    MainWindowSettings mainWindowSettings;
    CombatWindowSettings combatWindowSettings;
    // The member name leaves out the "Color" of its type. Data and scripts go by member names, so
    // search for this spelling and not for the type.
    PlayerHUDColorSettings playerHUDSettings;
    ZavuvUpgradeWindowSettings zavuvUpgradeWindowSettings;
    PilotUpgradeWindowSettings pilotUpgradeWindowSettings;
    LevelStartWindowSettings levelStartWindowSettings;
    CityDevelopmentSettings cityDevelopmentSettings;
    CityDevelopmentWindowSettings cityDevelopmentWindowSettings;
    ScienceWindowSettings scienceWindowSettings;
    ConfirmCancelMessageBoxWindowSettings confirmCancelMessageBoxWindowSettings;
    DevelopmentWindowSettings developmentWindowSettings;
    LoginAndSigninSettings loginAndSigninSettings;
    ChapterMapSettings chapterMapSettings;
    ChipUpgradeWindowSettings chipUpgradeWindowSettings;
    ShopWindowSettings shopWindowSettings;
    PilotSelectWindowSettings pilotSelectWindowSettings;
    ArenaWindowSettings arenaWindowSettings;
    SevenDayTargetWindowSettings sevenDayTargetWindowSettings;
    ZavuvPartSystemWindowSettings zavuvPartSystemWindowSettings;
    RoguelikeSettings roguelikeSettings;
    PilotDisplayControlSettings pilotDisplayControlSettings;
    ::qor::zavuvPartSystemUnlockSettings zavuvPartSystemUnlockSettings;
    TopPanelSettings topPanelSettings;
    SystemWindowSettings systemWindowSettings;
    ZavuvTypeDisplayNameSettings zavuvTypeDisplayNameSettings;
    ChipDetailDescriptionSettings chipDetailDescriptionSettings;
    // Again shorter than its type, SweepWindowSettings; the member name is what the entry lists.
    SweepWindowSettings sweepSettings;
    PersonalInformationSettings personalInformationSettings;
    PilotBreakSettings pilotBreakSettings;
    CharacterStorySettings characterStorySettings;
    ZavuvEnergySystemWindowSettings zavuvEnergySystemWindowSettings;
    ActivityChapterSettings activityChapterSettings;
    StoryEncyclopediaSettings storyEncyclopediaSettings;
    RankListSettings rankListSettings;
    RedeemCodeSettings redeemCodeSettings;
    MotherShipSettings motherShipSettings;
    SpiritIconSettings spiritIconSettings;
    SevenDaysSignSettings sevenDaysSignSettings;
    ZavuvBaySettings zavuvBaySettings;
    TeamConfigurationSettings teamConfigurationSettings;
    GaidenSettings gaidenSettings;
    ItemCombineSettings itemCombineSettings;
    AttendanceSettings attendanceSettings;
    UnlockSettings unlockSettings;
    // A single key placed directly in the chunk, with no block around it.
    QorLocalizationKeyRef prologueTip;
    PlayerInfoSettings playerInfoSettings;
    TowerStageMessageSettings towerStageMessageSettings;
    NavigationMessageSettings navigationMessageSettings;
    // A shared curve outside the blocks, with no built-in keys.
    engine::AnimationCurve upgradeControlStepCurve;
    NoticeWindowSettings noticeWindowSettings;
    WeekdaySettings weekdaySettings;
    MaterialNeoChipSettings materialNeoChipSettings;
    // The first time decides when a press counts as long, the second how often the value then
    // rises. With 0.5 and 0.1, a press held for 1 would give about five increases. Neither has a
    // built-in value.
    fix btnLongPressTrrigerTime;
    fix btnLongPressIncreaseInterval;
};

// The smaller interface chunks.

struct GameTextSettingsChunk : QorChunk {
    // Built from an empty string, so the key starts empty and the text appears only once the data
    // names one.
    QorLocalizationKeyRef exitConfirm = QorLocalizationKeyRef{std::string()};
};
// No module is numbered 10019 or 10020.
enum class GameModuleType : std::int32_t {
    // Zero is kept for "no module", and real modules start at 10001, so a value that was never set
    // cannot pass for a module.
    None = 0,
    ZavuvTrait = 10001,
    Material = 10002,
    Arena = 10003,
    Expedition = 10004,
    Roguelike = 10005,
    Tower = 10006,
    CharacterStory = 10007,
    CityDevelopment = 10008,
    Bounty = 10009,
    RankList = 10010,
    MotherShipStage = 10011,
    Gaiden = 10012,
    Navigate = 10013,
    ZavuvUpgrade = 10014,
    ChipUnlock = 10015,
    PilotUnlock = 10016,
    SkillUnlock = 10017,
    StageUpgradeUnlock = 10018,
    // Numbering resumes here after a gap. The explicit number matters: without it Notify would
    // become 10019 and the unnumbered ones after it would shift, so stored values would name other
    // modules.
    Notify = 10021,
    UserInfo = 10022,
    Abyss = 10023,
    FirstDrawUnlock = 10024,
    // Far from ZavuvUpgrade, 10014, although the two are alike. The numbers do not group related
    // modules, so tests should compare single values and not ranges.
    PilotUpgrade = 10025,
    FreePlay = 10026
};
// Two conditions, a numeric level and a storyline level, with the text for this module. The level
// starts at 0, which a player of level 0 or higher already meets.
struct GameModuleUnlockInfo {
    std::int32_t unlockLevel = 0;
    QorChunkRef<StorylineLevelChunk> unlockLevelChunk;
    QorLocalizationKeyRef text;
};
struct GameModuleUnlockSettingChunk : QorChunk {
    // Two general texts, one per kind of condition, beside the specific text that each map entry
    // carries.
    QorLocalizationKeyRef levelLockTip;
    QorLocalizationKeyRef stageLockTip;
    // A module may have no entry, so look it up with find. Using operator[] on a missing module
    // would insert one with level 0 and change the settings while reading them.
    std::map<GameModuleType, GameModuleUnlockInfo> unlockMap;
};
// Listed under a game of its own name; a preset list must not be empty,
// whatever the default index says.
struct CustomCombatUISettings : QorChunk {
    std::int32_t defaultLayoutIndex = 1;
    // One text per preset. The order is part of the data, because defaultLayoutIndex addresses a
    // preset by position.
    std::vector<std::string> layoutPresets;
    // Reads layoutPresets alone; its body is the single size rule in the source file.
    void Check() override;
};
struct UIClickEffectSettingsChunk : QorChunk {
    // With 0 the slide effect stops as soon as the slide does, while a click effect lives for 1.
    fix stopSlideEffectLag = fix(0);
    fix clickEffectLifeTime = fix(1);
};
// A pair of effect templates that no field of this build holds yet.
struct UIClickEffectContainer {
    // Both are references to templates: the record names the effects and does not own any that are
    // spawned from them.
    QorArchetypeRef<QorVisualEffectArchetype> clickEffect;
    QorArchetypeRef<QorVisualEffectArchetype> slideEffect;
};
struct TalkSettingsChunk : QorChunk {
    // Keyed by text. The map compares strings byte by byte, so "Red" and "red" are two entries,
    // and a lookup has to use the exact spelling.
    std::map<std::string, FColor> colorSettings;
    QorAssetSoftRef<QorMaterialAsset> defaultMaterial;
    QorAssetSoftRef<QorMaterialAsset> scanLineJitter;
};
struct SpecialWindowSettings : QorChunk {
    // The key is a soft reference, so lookups depend on how such references are ordered, and two
    // that compare equal share one entry. The member is itself called map; the next line still
    // works because it writes std::map in full.
    std::map<QorChunkSoftRef<ZavuvFormChunk>, std::string> map;
    // Text to sprite, looked up by exact spelling. A skill without an entry has no picture, so the
    // reader needs a fallback.
    std::map<std::string, QorAssetSoftRef<QorSpriteAsset>> skillToImage;
};
struct SpecialVadiWindowSettings : QorChunk {
    QorAudioEvent chargeEvent;
    // Has no built-in value, unlike clickEffectLifeTime, so the data has to set it.
    fix chargeEffectLifeTime;
};
// Wraps a list of names in a record, so the chunk can hold a list of lists and the inner list has
// a field name in the data.
struct WindowStateReplaceSettingsChunk_StateGroup {
    std::vector<std::string> stateNames;
};
struct WindowStateReplaceSettingsChunk : QorChunk {
    using StateGroup = WindowStateReplaceSettingsChunk_StateGroup;
    // Groups are independent of each other: a state name may occur in several, and nothing here
    // compares them.
    std::vector<StateGroup> stateGroups;
};

// Guides.

struct WeakGuideInfo {
    // The window state and the target button are both found by text, so renaming either in a
    // window breaks the hint without a compile error.
    QorString stateName = std::string();
    // Whole seconds; the default of 0 means no waiting before the hint.
    std::int32_t waitSeconds = 0;
    QorString targetButtonSearchId = std::string();
    // Refers to BaseLevelChunk, where the other level references in this header name
    // StorylineLevelChunk.
    QorChunkRef<BaseLevelChunk> endLevel;
    // The two scales are independent, and 1 leaves the size as it is. Setting x to 2 alone makes
    // the marker twice as wide and no taller.
    fix xScale = fix(1);
    fix yScale = fix(1);
};
struct WeakGuideSettingsChunk : QorChunk {
    // The hints keep the order of the data, which decides between two entries for the same window
    // state if the reader takes the first match.
    std::vector<WeakGuideInfo> infos;
};
// The level folder has no default: the checker reports it until it is set.
struct GuideChunkPathSettingsChunk : QorChunk {
    // Relative folders with no slash at the end, so a reader has to add one: "Chunks/Guide/Talks"
    // and a name "a" give "Chunks/Guide/Talks/a".
    QorString messagePath = std::string("Chunks/Guide/Messages");
    QorString talkPath = std::string("Chunks/Guide/Talks");
    QorString teamPath = std::string("Chunks/Guide/Teams");
    // These two lie directly under Chunks and not in the Guide folder, so moving that folder
    // leaves them where they are.
    QorString avgPath = std::string("Chunks/Avg");
    QorString videoPath = std::string("Chunks/Videos");
    QorString levelPath = std::string();
};
struct GuideScriptSettingsChunk : QorChunk {
    // Two separate lists of script names. Nothing makes the prologue scripts a part of the total
    // list, so a script needed in both has to be written twice.
    std::vector<std::string> totalScripts;
    std::vector<std::string> prologueScripts;
};

// The interface settings types that can be created, in the order above.
void QorRegisterInterfaceSettingsDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

// The quoted name repeats the type name without its namespace, and void says there is no described
// base. A block has no menu path, since it is edited inside the chunk that holds it.
QOR_DEF(qor::CommonTipSettings, "CommonTipSettings", void, QOR_FIELD(lackDiamond), QOR_FIELD(lackItem),
        QOR_FIELD(jumpToRechargeShopTip), QOR_FIELD(allOverLimitTip), QOR_FIELD(ugcTip));
QOR_DEF(qor::LevelStartWindowSettings, "LevelStartWindowSettings", void, QOR_FIELD(lackZavuvTip),
        QOR_FIELD(lackPilotTip), QOR_FIELD(lackStaminaTip), QOR_FIELD(lackMotherShip));
QOR_DEF(qor::ConfirmCancelMessageBoxWindowSettings, "ConfirmCancelMessageBoxWindowSettings", void,
        QOR_FIELD(confirmTip), QOR_FIELD(cancelTip));
QOR_DEF(qor::LoginAndSigninSettings, "LoginAndSigninSettings", void, QOR_FIELD(missingUsernameTip),
        QOR_FIELD(missingPasswordTip), QOR_FIELD(missingRepeatedPasswordTip), QOR_FIELD(wrongUsernameOrPasswordTip),
        QOR_FIELD(weakPasswordTip), QOR_FIELD(inconsistentRepeatedPasswordTip), QOR_FIELD(usernameAlreadyExistsTip),
        QOR_FIELD(signinSuccessTip), QOR_FIELD(signinFailedTip), QOR_FIELD(loginSuccessTip), QOR_FIELD(loginFailedTip),
        QOR_FIELD(usernameIllegalLengthTip), QOR_FIELD(passwordIllegalLengthTip), QOR_FIELD(enterGameFailedTip),
        QOR_FIELD(userBannedTip), QOR_FIELD(maintenanceTip));
QOR_DEF(qor::PilotSelectWindowSettings, "PilotSelectWindowSettings", void, QOR_FIELD(pilotInArenaTip));
QOR_DEF(qor::ArenaWindowSettings, "ArenaWindowSettings", void, QOR_FIELD(zavuvLockTip),
        QOR_FIELD(invalidDefenceTeamTip), QOR_FIELD(invalidAttackTeamTip), QOR_FIELD(lackPilotTip),
        QOR_FIELD(lackZavuvTip), QOR_FIELD(challengeItemNotEnoughTip));
QOR_DEF(qor::ZavuvPartSystemWindowSettings, "ZavuvPartSystemWindowSettings", void, QOR_FIELD(lockTip));
QOR_DEF(qor::RoguelikeSettings, "RoguelikeSettings", void, QOR_FIELD(stage1), QOR_FIELD(stage2), QOR_FIELD(stage3));
QOR_DEF(qor::PilotDisplayControlSettings, "PilotDisplayControlSettings", void, QOR_FIELD(maxLevelTip));
// Type and quoted name keep the small first letter; both have to match the struct.
QOR_DEF(qor::zavuvPartSystemUnlockSettings, "zavuvPartSystemUnlockSettings", void, QOR_FIELD(partSystemUnlockTip),
        QOR_FIELD(chipSlotUnlockTip));
QOR_DEF(qor::ZavuvTypeDisplayNameSettings, "ZavuvTypeDisplayNameSettings", void, QOR_FIELD(assault), QOR_FIELD(cqc),
        QOR_FIELD(heavy), QOR_FIELD(sniper), QOR_FIELD(special));
QOR_DEF(qor::ChipDetailDescriptionSettings, "ChipDetailDescriptionSettings", void, QOR_FIELD(specialTypeDecription));
QOR_DEF(qor::PersonalInformationSettings, "PersonalInformationSettings", void, QOR_FIELD(zavuvLockTip),
        QOR_FIELD(pilotLockTip), QOR_FIELD(copyTip), QOR_FIELD(savePhotoSuccess), QOR_FIELD(savePhotoFail),
        QOR_FIELD(changeNameHasSpecialChar), QOR_FIELD(changeNameCostNotEnough),
        QOR_FIELD(changeCorpsNameTextLengthError), QOR_FIELD(changeCorpsNameTextEmptyError),
        QOR_FIELD(changeNameTextLengthError), QOR_FIELD(changeNameTextEmptyError), QOR_FIELD(changeNameHasMaskWord),
        QOR_FIELD(changeNameSameError), QOR_FIELD(changeSignTextLengthError), QOR_FIELD(changeSignHasMaskWord),
        QOR_FIELD(changeNameBuyItem));
QOR_DEF(qor::CharacterStorySettings, "CharacterStorySettings", void, QOR_FIELD(characterStoryLevelUnlockTip));
QOR_DEF(qor::ActivityChapterSettings, "ActivityChapterSettings", void, QOR_FIELD(activityClosedTip),
        QOR_FIELD(lackRemainTimeTip));
QOR_DEF(qor::RedeemCodeSettings, "RedeemCodeSettings", void, QOR_FIELD(cdKeyEmptyTip), QOR_FIELD(cdKeySuccessTip),
        QOR_FIELD(cdKeyIsUsedTip), QOR_FIELD(cdKeyAlreadyEndedTip), QOR_FIELD(cdKeyNotExistTip));
QOR_DEF(qor::SevenDaysSignSettings, "SevenDaysSignSettings", void, QOR_FIELD(activityOverdueTip),
        QOR_FIELD(centerShowName));
QOR_DEF(qor::ZavuvBaySettings, "ZavuvBaySettings", void, QOR_FIELD(pilotPositionLockedTip),
        QOR_FIELD(decorationRevertTip), QOR_FIELD(savedSuccessTip), QOR_FIELD(haveUnsavedChangesTip),
        QOR_FIELD(buySuccessTip), QOR_FIELD(buyNotEnoughTip), QOR_FIELD(changeInstrumentSuccessTip),
        QOR_FIELD(removeInstrumentSuccessTip), QOR_FIELD(gatheringCooldownTip));
QOR_DEF(qor::GaidenSettings, "GaidenSettings", void, QOR_FIELD(openTimeTip));
QOR_DEF(qor::ItemCombineSettings, "ItemCombineSettings", void, QOR_FIELD(itemCombineSuccess),
        QOR_FIELD(itemCombineFailure));
QOR_DEF(qor::AttendanceSettings, "AttendanceSettings", void, QOR_FIELD(centerShowName));
QOR_DEF(qor::UnlockSettings, "UnlockSettings", void, QOR_FIELD(emailUnlock), QOR_FIELD(zavuvUpgradeUnlock),
        QOR_FIELD(skillUpgradeUnlock), QOR_FIELD(chipUnlock), QOR_FIELD(gaidenUnlock));
QOR_DEF(qor::PlayerInfoSettings, "PlayerInfoSettings", void, QOR_FIELD(principalStateDefaultSign),
        QOR_FIELD(objectiveStateDefaultSign));
QOR_DEF(qor::TowerStageMessageSettings, "TowerStageMessageSettings", void, QOR_FIELD(towerLevelRefreshSign));
QOR_DEF(qor::NavigationMessageSettings, "NavigationMessageSettings", void, QOR_FIELD(notOpened));
QOR_DEF(qor::WeekdaySettings, "WeekdaySettings", void, QOR_FIELD(sunday), QOR_FIELD(monday), QOR_FIELD(tuesday),
        QOR_FIELD(wednesday), QOR_FIELD(thursday), QOR_FIELD(friday), QOR_FIELD(saturday));
QOR_DEF(qor::MaterialNeoChipSettings, "MaterialNeoChipSettings", void, QOR_FIELD(notSelectedModel),
        QOR_FIELD(neoChipInfoError), QOR_FIELD(modelError), QOR_FIELD(modelInfoError), QOR_FIELD(setModelError),
        QOR_FIELD(confirmReset));
// Both entries expand the same field macro, so the two descriptions cannot drift apart. The macros
// are undefined just after, which limits them to these two pairs.
QOR_DEF(qor::ZavuvUpgradeWindowSettings, "ZavuvUpgradeWindowSettings", void, QOR_UPGRADE_WINDOW_FIELDS);
QOR_DEF(qor::PilotUpgradeWindowSettings, "PilotUpgradeWindowSettings", void, QOR_UPGRADE_WINDOW_FIELDS);
#undef QOR_UPGRADE_WINDOW_MEMBERS
#undef QOR_UPGRADE_WINDOW_FIELDS

// Shorthands that attach a role to a field; plain QOR_FIELD attaches none. They are defined where
// the mixed blocks begin, because the text-only blocks above need none, and undefined at the end
// so that they do not reach including files.
#define QOR_ARTIST(member) QOR_FIELD(member, qor::mark::designerArtist)
#define QOR_AUDIO(member) QOR_FIELD(member, qor::mark::designerAudio)
#define QOR_EVERY_ROLE(member) QOR_FIELD(member, qor::mark::all)
// The start of a chain of type marks for the usual menu place. Entries append .Preload() where
// they need it; a type with another path has to write its marks out.
#define QOR_INTERFACE_MENU qor::QorTypeMarks().Menu("Vexa", "Vexa/Settings")

// Only the six sounds carry the audio role; the texts are left unmarked.
QOR_DEF(qor::MotherShipSettings, "MotherShipSettings", void, QOR_FIELD(constructNotEnoughText),
        QOR_FIELD(constructNoLeavingsLineText), QOR_FIELD(speedUpConstructionConfirmText),
        QOR_FIELD(cancelConstructionConfirmText), QOR_FIELD(speedUpConstructionNotEnoughTip),
        QOR_FIELD(setDefaultSuccessTip), QOR_FIELD(setDefaultFailureTip), QOR_FIELD(upgradeNotEnoughTip),
        QOR_FIELD(upgradeSuccessTip), QOR_FIELD(upgradeFailureTip), QOR_FIELD(breakNotEnoughTip),
        QOR_FIELD(breakSuccessTip), QOR_FIELD(breakFailureTip), QOR_FIELD(startConstructingTip),
        QOR_FIELD(speedUpCompletedTip), QOR_AUDIO(constructedAudio), QOR_AUDIO(constructedTipAudio),
        QOR_AUDIO(upgradeSuccessAudio), QOR_AUDIO(upgradeNotEnoughAudio), QOR_AUDIO(breakSuccessAudio),
        QOR_AUDIO(breakNotEnoughAudio));
// No artist marks on these colours: the mark is placed once, on the textColorSettings member of
// the global chunk. The mission colours in the next entry are handled the same way.
QOR_DEF(qor::TextColorSettings, "TextColorSettings", void, QOR_FIELD(normal), QOR_FIELD(disable),
        QOR_FIELD(insufficient));
QOR_DEF(qor::ChapterMissionTextColorSettings, "ChapterMissionTextColorSettings", void, QOR_FIELD(clearStatus),
        QOR_FIELD(defaultStatus));
QOR_DEF(qor::TipSettings, "TipSettings", void, QOR_FIELD(lifeTime), QOR_FIELD(showInterval), QOR_FIELD(maxTipNumber),
        QOR_FIELD(questLifeTime));
QOR_DEF(qor::MainWindowSettings, "MainWindowSettings", void, QOR_FIELD(pilotIdleSwitchVoiceRange),
        QOR_FIELD(pilotDialogueCloseDelay));
// The two countdown sounds are listed with plain QOR_FIELD here, so they have no audio role,
// unlike the sounds of MotherShipSettings.
QOR_DEF(qor::CombatWindowSettings, "CombatWindowSettings", void, QOR_FIELD(dodgeEnegrySufficientColor),
        QOR_FIELD(dodgeEnegryInsufficientColor), QOR_FIELD(teamMemberHealthHighColor),
        QOR_FIELD(teamMemberHealthMediumColor), QOR_FIELD(teamMemberHealthLowColor), QOR_FIELD(timerLastCountDown),
        QOR_FIELD(timerFinalCountDown), QOR_FIELD(timerLastCountDownAudio), QOR_FIELD(timerFinalCountDownAudio),
        QOR_FIELD(enemyHealthBarDamageSpeed), QOR_FIELD(motherShipHealthBarDamageSpeed),
        QOR_FIELD(playerHudAbilityStayTime), QOR_FIELD(buffTag), QOR_FIELD(debuffTag), QOR_FIELD(hideInHudAbilityTag));
QOR_DEF(qor::PlayerHUDColorSettings, "PlayerHUDColorSettings", void, QOR_FIELD(spiritDefaultColor),
        QOR_FIELD(spiritFullColor), QOR_FIELD(spiritDisableColor), QOR_FIELD(dodgeDefaultColor));
// Described before its owner, which holds a vector of it. The nested form finds the type through
// the alias in the owner.
QOR_DEF_NESTED(qor::CityDevelopmentSettings, PanoramaCameraConfig, void, QOR_FIELD(screenRatioRange), QOR_FIELD(id),
               QOR_FIELD(uiCameraFov));
// The movement values go to artists; the list of camera configurations and the two texts do not.
// The member that holds this block in the global chunk is marked for artists too.
QOR_DEF(qor::CityDevelopmentSettings, "CityDevelopmentSettings", void, QOR_FIELD(panoramaCameraConfigs),
        QOR_ARTIST(dragMoveSpeed), QOR_ARTIST(thetaRange), QOR_ARTIST(phiRange), QOR_ARTIST(focusCenter),
        QOR_ARTIST(swipeDecelerate), QOR_ARTIST(zoomRange), QOR_ARTIST(zoomSpeed), QOR_ARTIST(focusCurve),
        QOR_ARTIST(phiRotateTime2PI), QOR_ARTIST(thetaRotateTime2PI), QOR_ARTIST(radiusMoveTime),
        QOR_ARTIST(maxFocusTime), QOR_FIELD(tipDuringAnimationPlaying), QOR_FIELD(tipCannotExit));
QOR_DEF(qor::CityDevelopmentWindowSettings, "CityDevelopmentWindowSettings", void, QOR_FIELD(speed),
        QOR_FIELD(verticalRange), QOR_FIELD(lockTip), QOR_FIELD(speedupConfirmTip));
QOR_DEF(qor::ScienceWindowSettings, "ScienceWindowSettings", void, QOR_FIELD(needFrontScienceTip),
        QOR_FIELD(needMoreZavuvTip), QOR_FIELD(needBuildingLevelTip), QOR_FIELD(needFrontScienceIndividualTip),
        QOR_FIELD(confirmSpeedupTip), QOR_FIELD(lackDiamondTip), QOR_FIELD(cancelDevelopConfirmTip),
        QOR_FIELD(isDevelopingTip), QOR_FIELD(lackZavuvTip), QOR_FIELD(materialChunk), QOR_FIELD(materialTwoChunk),
        QOR_FIELD(logisticsLockTip), QOR_FIELD(zavuvLockTip), QOR_FIELD(militaryLockTip),
        QOR_FIELD(questRequirementTip));
QOR_DEF(qor::DevelopmentWindowSettings, "DevelopmentWindowSettings", void, QOR_FIELD(speedupConfirmTip),
        QOR_FIELD(schemeLockTip), QOR_FIELD(lackSpeedupItemTip), QOR_FIELD(catalyzePhase0), QOR_FIELD(catalyzePhase1),
        QOR_FIELD(catalyzePhase2), QOR_FIELD(catalyzePhase3), QOR_FIELD(catalyzePhase4), QOR_FIELD(slideDuration));
// Everything except lockTip is a matter of motion and so carries the artist role.
QOR_DEF(qor::ChapterMapSettings, "ChapterMapSettings", void, QOR_FIELD(lockTip), QOR_ARTIST(pathNormalizedRange),
        QOR_ARTIST(dragMoveSpeed), QOR_ARTIST(swipeScaledSpeed), QOR_ARTIST(swipeDecelerate),
        QOR_ARTIST(cameraAutoMoveSpeedCurve), QOR_ARTIST(cameraFocusPushDistance), QOR_ARTIST(cameraFocusPushTime),
        QOR_ARTIST(cameraMaxFocusTime), QOR_ARTIST(cameraMinFocusTime), QOR_ARTIST(cameraUnfocusTime),
        QOR_ARTIST(cursorFocusTime), QOR_ARTIST(cursorFocusStartScale), QOR_ARTIST(cursorFocusStopScale));
// The texts stay unmarked, and the two effect colours go to artists one by one, since the block as
// a whole has no role.
QOR_DEF(qor::ChipUpgradeWindowSettings, "ChipUpgradeWindowSettings", void, QOR_FIELD(maxLevelTip),
        QOR_FIELD(outOfMoneyTip), QOR_FIELD(maxNewExpTip), QOR_FIELD(pleaseSelectOneMaterial),
        QOR_ARTIST(effectEnableTextColor), QOR_ARTIST(effectDisableTextColor));
QOR_DEF(qor::ShopWindowSettings, "ShopWindowSettings", void, QOR_FIELD(confirmAutoRefresh),
        QOR_FIELD(confirmRefreshTip), QOR_FIELD(buySuccessTip), QOR_FIELD(buyFailTip), QOR_FIELD(countdownTimeWithDays),
        QOR_FIELD(countdownTimeWithoutDays), QOR_FIELD(lackOfRemainBuyRefreshTime), QOR_FIELD(itemLackOfStock),
        QOR_FIELD(outOfMoney), QOR_FIELD(outOfDiamond), QOR_FIELD(pilotTokenExchangeNotEnoughTip),
        QOR_FIELD(allOverLimitTip), QOR_FIELD(shopLevelLock));
QOR_DEF(qor::SevenDayTargetWindowSettings, "SevenDayTargetWindowSettings", void, QOR_FIELD(lockTip),
        QOR_FIELD(centerShowName), QOR_FIELD(eventShowName), QOR_FIELD(awardDisplayChunk),
        QOR_FIELD(awardDisplayAnimationName), QOR_FIELD(awardDisplayTitle), QOR_FIELD(info));
QOR_DEF(qor::TopPanelSettings, "TopPanelSettings", void, QOR_FIELD(deviceModuleItem));
QOR_DEF(qor::SystemWindowSettings, "SystemWindowSettings", void, QOR_FIELD(reconnectFailedTip),
        QOR_FIELD(reconnectNeedLoginTip), QOR_FIELD(networkRequestStartWaitingTime),
        QOR_FIELD(networkRequestTimeoutTime));
// Open to every role at both levels: on the five fields here and on the sweepSettings member of
// the global chunk.
QOR_DEF(qor::SweepWindowSettings, "SweepWindowSettings", void, QOR_EVERY_ROLE(defaultNumberColor),
        QOR_EVERY_ROLE(lightNumberColor), QOR_EVERY_ROLE(staminaNotEnough), QOR_EVERY_ROLE(teamNotEnough),
        QOR_EVERY_ROLE(resultAppearTime));
QOR_DEF(qor::PilotBreakSettings, "PilotBreakSettings", void, QOR_FIELD(breakImage1), QOR_FIELD(breakImage2),
        QOR_FIELD(breakImage3), QOR_FIELD(disableColor), QOR_FIELD(enableColor), QOR_FIELD(pilotPotentialLevelMaxTip),
        QOR_FIELD(pilotBreakItemNotEnoughTip));
QOR_DEF(qor::ZavuvEnergySystemWindowSettings, "ZavuvEnergySystemWindowSettings", void, QOR_FIELD(lackItemTip),
        QOR_FIELD(disableTextColor), QOR_FIELD(normalTextColor));
QOR_DEF(qor::StoryEncyclopediaSettings, "StoryEncyclopediaSettings", void, QOR_FIELD(lockTip), QOR_FIELD(avgIcon),
        QOR_FIELD(videoIcon));
QOR_DEF(qor::RankListSettings, "RankListSettings", void, QOR_FIELD(refreshTime), QOR_FIELD(icons),
        QOR_FIELD(nobodyCompleteTip), QOR_FIELD(notCompleteTip), QOR_FIELD(claimedTip));
QOR_DEF(qor::SpiritIconSettings, "SpiritIconSettings", void, QOR_FIELD(ordinary), QOR_FIELD(ordinaryColor),
        QOR_FIELD(correct), QOR_FIELD(correctColor), QOR_FIELD(good), QOR_FIELD(goodColor), QOR_FIELD(great),
        QOR_FIELD(greatColor), QOR_FIELD(fierce), QOR_FIELD(fierceColor));
QOR_DEF(qor::TeamConfigurationSettings, "TeamConfigurationSettings", void, QOR_AUDIO(switchEndAudio));
QOR_DEF(qor::NoticeWindowSettings, "NoticeWindowSettings", void, QOR_FIELD(configUrl));

// One line per member, in the order of the struct. Four blocks are given to artists as a whole:
// the two text colour records, the city camera and the chapter map. A block missing from this list
// would exist in the struct but stay unknown to the definition system.
QOR_DEF_MARKED(
    qor::GuiGlobalSettingsChunk, "GuiGlobalSettingsChunk", qor::QorChunk, QOR_INTERFACE_MENU.Preload(),
    QOR_FIELD(windowQuitTipShowDelay), QOR_FIELD(dragToSwipeThrehold), QOR_FIELD(commonTipSettings),
    QOR_ARTIST(textColorSettings), QOR_ARTIST(chapterMissionTextColorSettings), QOR_FIELD(tipSettings),
    QOR_FIELD(mainWindowSettings), QOR_FIELD(combatWindowSettings), QOR_FIELD(playerHUDSettings),
    QOR_FIELD(zavuvUpgradeWindowSettings), QOR_FIELD(pilotUpgradeWindowSettings), QOR_FIELD(levelStartWindowSettings),
    QOR_ARTIST(cityDevelopmentSettings), QOR_FIELD(cityDevelopmentWindowSettings), QOR_FIELD(scienceWindowSettings),
    QOR_FIELD(confirmCancelMessageBoxWindowSettings), QOR_FIELD(developmentWindowSettings),
    QOR_FIELD(loginAndSigninSettings), QOR_ARTIST(chapterMapSettings), QOR_FIELD(chipUpgradeWindowSettings),
    QOR_FIELD(shopWindowSettings), QOR_FIELD(pilotSelectWindowSettings), QOR_FIELD(arenaWindowSettings),
    QOR_FIELD(sevenDayTargetWindowSettings), QOR_FIELD(zavuvPartSystemWindowSettings), QOR_FIELD(roguelikeSettings),
    QOR_FIELD(pilotDisplayControlSettings), QOR_FIELD(zavuvPartSystemUnlockSettings), QOR_FIELD(topPanelSettings),
    QOR_FIELD(systemWindowSettings), QOR_FIELD(zavuvTypeDisplayNameSettings), QOR_FIELD(chipDetailDescriptionSettings),
    QOR_EVERY_ROLE(sweepSettings), QOR_FIELD(personalInformationSettings), QOR_FIELD(pilotBreakSettings),
    QOR_FIELD(characterStorySettings), QOR_FIELD(zavuvEnergySystemWindowSettings), QOR_FIELD(activityChapterSettings),
    QOR_FIELD(storyEncyclopediaSettings), QOR_FIELD(rankListSettings), QOR_FIELD(redeemCodeSettings),
    QOR_FIELD(motherShipSettings), QOR_FIELD(spiritIconSettings), QOR_FIELD(sevenDaysSignSettings),
    QOR_FIELD(zavuvBaySettings), QOR_FIELD(teamConfigurationSettings), QOR_FIELD(gaidenSettings),
    QOR_FIELD(itemCombineSettings), QOR_FIELD(attendanceSettings), QOR_FIELD(unlockSettings), QOR_FIELD(prologueTip),
    QOR_FIELD(playerInfoSettings), QOR_FIELD(towerStageMessageSettings), QOR_FIELD(navigationMessageSettings),
    QOR_FIELD(upgradeControlStepCurve), QOR_FIELD(noticeWindowSettings), QOR_FIELD(weekdaySettings),
    QOR_FIELD(materialNeoChipSettings), QOR_FIELD(btnLongPressTrrigerTime), QOR_FIELD(btnLongPressIncreaseInterval));

// Uses the menu marks without .Preload(), like the module unlock and click effect chunks below.
QOR_DEF_MARKED(qor::GameTextSettingsChunk, "GameTextSettingsChunk", qor::QorChunk, QOR_INTERFACE_MENU,
               QOR_FIELD(exitConfirm));
// Names only, 25 in all: None, the eighteen from 10001 to 10018 and the six from 10021 to 10026.
// The numbers come from the enum, so the gap need not be repeated here.
QOR_DEF_ENUM(qor::GameModuleType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(ZavuvTrait), QOR_ENUM_VALUE(Material),
             QOR_ENUM_VALUE(Arena), QOR_ENUM_VALUE(Expedition), QOR_ENUM_VALUE(Roguelike), QOR_ENUM_VALUE(Tower),
             QOR_ENUM_VALUE(CharacterStory), QOR_ENUM_VALUE(CityDevelopment), QOR_ENUM_VALUE(Bounty),
             QOR_ENUM_VALUE(RankList), QOR_ENUM_VALUE(MotherShipStage), QOR_ENUM_VALUE(Gaiden),
             QOR_ENUM_VALUE(Navigate), QOR_ENUM_VALUE(ZavuvUpgrade), QOR_ENUM_VALUE(ChipUnlock),
             QOR_ENUM_VALUE(PilotUnlock), QOR_ENUM_VALUE(SkillUnlock), QOR_ENUM_VALUE(StageUpgradeUnlock),
             QOR_ENUM_VALUE(Notify), QOR_ENUM_VALUE(UserInfo), QOR_ENUM_VALUE(Abyss), QOR_ENUM_VALUE(FirstDrawUnlock),
             QOR_ENUM_VALUE(PilotUpgrade), QOR_ENUM_VALUE(FreePlay));
QOR_DEF(qor::GameModuleUnlockInfo, "GameModuleUnlockInfo", void, QOR_FIELD(unlockLevel), QOR_FIELD(unlockLevelChunk),
        QOR_FIELD(text));
QOR_DEF_MARKED(qor::GameModuleUnlockSettingChunk, "GameModuleUnlockSettingChunk", qor::QorChunk, QOR_INTERFACE_MENU,
               QOR_FIELD(levelLockTip), QOR_FIELD(stageLockTip), QOR_FIELD(unlockMap));
// Written out in full because QOR_INTERFACE_MENU fixes "Vexa" as the first argument, and this type
// puts its own name there.
QOR_DEF_MARKED(qor::CustomCombatUISettings, "CustomCombatUISettings", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("CustomCombatUISettings", "Vexa/Settings"),
               QOR_FIELD(defaultLayoutIndex), QOR_FIELD(layoutPresets));
// Both timings concern the look of an effect, so the whole chunk is in the artists' hands.
QOR_DEF_MARKED(qor::UIClickEffectSettingsChunk, "UIClickEffectSettingsChunk", qor::QorChunk, QOR_INTERFACE_MENU,
               QOR_ARTIST(stopSlideEffectLag), QOR_ARTIST(clickEffectLifeTime));
// Described like the other records although it is not a chunk, so it gets no menu place and no
// registration call.
QOR_DEF(qor::UIClickEffectContainer, "UIClickEffectContainer", void, QOR_ARTIST(clickEffect), QOR_ARTIST(slideEffect));
QOR_DEF_MARKED(qor::TalkSettingsChunk, "TalkSettingsChunk", qor::QorChunk, QOR_INTERFACE_MENU.Preload(),
               QOR_FIELD(colorSettings), QOR_FIELD(defaultMaterial), QOR_FIELD(scanLineJitter));
QOR_DEF_MARKED(qor::SpecialWindowSettings, "SpecialWindowSettings", qor::QorChunk, QOR_INTERFACE_MENU, QOR_FIELD(map),
               QOR_FIELD(skillToImage));
// Has a menu path of its own, "Vexa/SpecialWindow", so the shared macro does not fit.
QOR_DEF_MARKED(qor::SpecialVadiWindowSettings, "SpecialVadiWindowSettings", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/SpecialWindow"), QOR_FIELD(chargeEvent),
               QOR_FIELD(chargeEffectLifeTime));
QOR_DEF_NESTED(qor::WindowStateReplaceSettingsChunk, StateGroup, void, QOR_FIELD(stateNames));
// Preloaded, and its group record is described on the line above, ahead of the vector that holds
// it.
QOR_DEF_MARKED(qor::WindowStateReplaceSettingsChunk, "WindowStateReplaceSettingsChunk", qor::QorChunk,
               QOR_INTERFACE_MENU.Preload(), QOR_FIELD(stateGroups));

QOR_DEF(qor::WeakGuideInfo, "WeakGuideInfo", void, QOR_FIELD(stateName), QOR_FIELD(waitSeconds),
        QOR_FIELD(targetButtonSearchId), QOR_FIELD(endLevel), QOR_FIELD(xScale), QOR_FIELD(yScale));
QOR_DEF_MARKED(qor::WeakGuideSettingsChunk, "WeakGuideSettingsChunk", qor::QorChunk, QOR_INTERFACE_MENU.Preload(),
               QOR_FIELD(infos));
// The level folder has no optional mark, which fits with its being reported while it is empty; the
// other five start with a folder.
QOR_DEF_MARKED(qor::GuideChunkPathSettingsChunk, "GuideChunkPathSettingsChunk", qor::QorChunk,
               QOR_INTERFACE_MENU.Preload(), QOR_FIELD(messagePath), QOR_FIELD(talkPath), QOR_FIELD(teamPath),
               QOR_FIELD(avgPath), QOR_FIELD(videoPath), QOR_FIELD(levelPath));
// Both lists are described alike, so the entry does not show which scripts belong to the prologue;
// only the field name does.
QOR_DEF_MARKED(qor::GuideScriptSettingsChunk, "GuideScriptSettingsChunk", qor::QorChunk, QOR_INTERFACE_MENU.Preload(),
               QOR_FIELD(totalScripts), QOR_FIELD(prologueScripts));

#undef QOR_ARTIST
#undef QOR_AUDIO
#undef QOR_EVERY_ROLE
#undef QOR_INTERFACE_MENU
