/*
 * Declares the data chunks that configure a roguelike run and, below the namespace, the
 * descriptions that expose their fields by name. Chunks point at one another through references:
 * map and node libraries list their entries, a node lists weighted battle levels, and a temporary
 * item points at a buff and a rarity. Structs used inside a chunk sit at namespace scope and are
 * aliased into it, so the nested descriptions can name them through their owner. The types hold
 * plain values with defaults and no logic, so ranges and agreement between fields are not enforced
 * here.
 */
#pragma once
// The roguelike run: its generated map of nodes, the boon items offered
// between battles, the temporary team and the run's settings. The battle
// nodes themselves are roguelike battle levels.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/localization/localization_tables.h"
#include "foundation/math/fix.h"
#include "game/abilities/data/ability_chunks.h"
#include "game/abilities/data/zavuv_battle_types.h"

namespace qor {

// Reference targets, named only.
class RoguelikeMobStrengthRecord;
// These types stay incomplete here, so code that reads members of a referenced chunk must include
// that chunk's own header.
struct DummyPilotSettingsChunk;
struct DummyZavuvSettingsChunk;
struct LevelFeatureChunk;
struct RoguelikeBattleLevelChunk;
struct RoguelikeBuffBaseChunk;

// Map generation.

struct RoguelikeMapChunk_Node {
    // A node carries both a single level and a list of levels, and no field of the struct says
    // which one applies.
    std::int32_t x = 0;
    QorChunkSoftRef<RoguelikeBattleLevelChunk> level;
    std::vector<QorChunkSoftRef<RoguelikeBattleLevelChunk>> levelList;
};
// The two node kinds differ only in name; their level lists start absent.
struct RoguelikeMapChunk_ConnectNode {
    std::int32_t min = 0;
    std::int32_t max = 0;
    // Absent and empty are different states here, unlike levelList above, which is at least an
    // empty vector. Test the optional before dereferencing it, since reading an absent one is
    // undefined behaviour.
    std::optional<std::vector<QorChunkSoftRef<RoguelikeBattleLevelChunk>>> levels;
};
struct RoguelikeMapChunk_BattleNode {
    std::int32_t min = 0;
    std::int32_t max = 0;
    std::optional<std::vector<QorChunkSoftRef<RoguelikeBattleLevelChunk>>> levels;
};
struct RoguelikeMapChunk : QorChunk {
    using Node = RoguelikeMapChunk_Node;
    using ConnectNode = RoguelikeMapChunk_ConnectNode;
    using BattleNode = RoguelikeMapChunk_BattleNode;
    std::int32_t mapLength = 0;
    std::vector<Node> fixedNodes;
    // This pair belongs to the map as a whole and is separate from the min and max inside each
    // ConnectNode. Nothing here keeps the lower bound below the upper one.
    std::int32_t minConnect = 0;
    std::int32_t maxConnect = 0;
    std::vector<ConnectNode> connectNodes;
    std::vector<BattleNode> battleNodes;
    // These entries refer to record lines rather than to chunks, hence the different reference
    // type.
    std::vector<QorInstancedRecordLineRef<RoguelikeMobStrengthRecord>> mobStrength;
    QorAssetSoftRef<QorSpriteAsset> nameImage;
};
struct RoguelikeMapLibraryChunk : QorChunk {
    std::vector<QorChunkRef<RoguelikeMapChunk>> mapLibrary;
};
// The numbers do not match RoguelikeBattleLevelChunk_Type, though Normal, Elite and Boss appear in
// both. Value 2 is Summon here but Boss there, and Boss here is 7, so convert by name and never by
// casting the integer.
enum class RoguelikeLevelType : std::int32_t {
    None = 0,
    Start = 1,
    Summon = 2,
    Remake = 3,
    Revive = 4,
    Normal = 5,
    Elite = 6,
    Boss = 7
};
// One weighted battle choice.
struct RoguelikeNodeChunk_RoguelikeBattleLevelSettings {
    std::int32_t weight = 0;
    QorChunkRef<RoguelikeBattleLevelChunk> battleLevel;
};
struct RoguelikeNodeChunk_MaintainNodeSettings {
    // The only number here without an initializer of its own; its starting value comes from the
    // default constructor of fix.
    fix healVolumePercentage;
    std::int32_t revivingZavuvNum = 0;
};
struct RoguelikeNodeChunk : QorChunk {
    using RoguelikeBattleLevelSettings = RoguelikeNodeChunk_RoguelikeBattleLevelSettings;
    using MaintainNodeSettings = RoguelikeNodeChunk_MaintainNodeSettings;
    // A freshly constructed node is None, which is distinct from Start, so an unset kind can be
    // told apart from a chosen one.
    RoguelikeLevelType roguelikeLevelType = RoguelikeLevelType::None;
    // The three lists share one element type and differ only by field name. Each is described
    // separately below, so another list would need its own entry there too.
    std::vector<RoguelikeBattleLevelSettings> roguelikeBattleLevelSettings1;
    std::vector<RoguelikeBattleLevelSettings> roguelikeBattleLevelSettings2;
    std::vector<RoguelikeBattleLevelSettings> roguelikeBattleLevelSettings3;
    // Held by value, so a node of any kind has these settings, even when its kind makes no use of
    // them.
    MaintainNodeSettings maintainNodeSettings;
    QorAssetSoftRef<QorSpriteAsset> nodeIcon;
    QorLocalizationKeyRef nodeName;
    QorAssetSoftRef<QorSpriteAsset> nodeTypeIcon;
};
struct RoguelikeNodeLibraryChunk : QorChunk {
    std::vector<QorChunkRef<RoguelikeNodeChunk>> nodeLibrary;
};

// Boon items.

struct RoguelikeItemChunk : QorChunk {
    QorLocalizationKeyRef name;
    QorLocalizationKeyRef description;
    QorAssetSoftRef<QorSpriteAsset> icon;
    QorChunkSoftRef<LevelFeatureChunk> levelFeature;
    std::vector<QorString> saveKeys;
    bool expend = false;
    // Plain integers, not chunk references, so the type does not guarantee that a value matches an
    // existing item.
    std::vector<std::int32_t> expendItems;
    std::int32_t expendWeight = 0;
};
// A boon genre.
struct RoguelikeItemCategoryChunk : QorChunk {
    QorLocalizationKeyRef name;
    QorLocalizationKeyRef description;
    QorAssetSoftRef<QorSpriteAsset> icon;
    QorAssetSoftRef<QorSpriteAsset> background;
    std::int32_t bonusWeight = 0;
    // Starts false, so a category must turn this on explicitly.
    bool selectable = false;
};
struct RoguelikeItemCategoryLibraryChunk : QorChunk {
    std::vector<QorChunkRef<RoguelikeItemCategoryChunk>> categories;
};
// Compare with RoguelikeItemQuality below: SSR is 2 here and 0 there, while SR is 1 in both. A raw
// cast would therefore look right for SR and swap R with SSR; map by name, or use 2 minus the
// value.
enum class RoguelikeItemRarityChunk_Rarity : std::int32_t { R = 0, SR = 1, SSR = 2 };
// The item weights of a battle level are keyed in the reverse order of the rarity.
enum class RoguelikeItemQuality : std::int32_t { SSR = 0, SR = 1, R = 2 };
struct RoguelikeItemRarityChunk : QorChunk {
    using Rarity = RoguelikeItemRarityChunk_Rarity;
    Rarity rarity = Rarity::R;
    std::int32_t weight = 0;
    QorAssetSoftRef<QorSpriteAsset> background;
};
enum class SkillType : std::int32_t { Normal = 0, Test = 1, Heavy = 2, Assault = 3, Cqc = 4, Sniper = 5 };
// A run item that grants a buff.
struct RoguelikeTempItemChunk : QorChunk {
    QorChunkSoftRef<RoguelikeBuffBaseChunk> itemBuff;
    QorChunkRef<RoguelikeItemRarityChunk> itemRarity;
    // Stored apart from the rarity inside the chunk that itemRarity refers to, so changing one
    // leaves the other as it was.
    RoguelikeItemRarityChunk::Rarity rarityValue = RoguelikeItemRarityChunk::Rarity::R;
    std::int32_t groupId = 0;
    std::int32_t weight = 0;
    // Normal is also the default, so an item that never set this looks the same as one that chose
    // Normal.
    SkillType skillType = SkillType::Normal;
};
// Item rarities per node kind.
struct RoguelikeRarityLibrary : QorChunk {
    // The lists hold references, so a rarity chunk named in two of them brings the same weight and
    // background to both.
    std::vector<QorChunkRef<RoguelikeItemRarityChunk>> normalBattleItemRarities;
    std::vector<QorChunkRef<RoguelikeItemRarityChunk>> eliteBattleItemRarities;
    std::vector<QorChunkRef<RoguelikeItemRarityChunk>> bossBattleItemRarities;
    std::vector<QorChunkRef<RoguelikeItemRarityChunk>> remakeBattleItemRarities;
};

// Player and settings.

// A temporary mecha offered with a weight.
struct RoguelikePlayerChunk_TempZavuvSettings {
    QorChunkRef<DummyZavuvSettingsChunk> tempZavuv;
    std::int32_t weight = 0;
};
struct RoguelikePlayerChunk : QorChunk {
    using TempZavuvSettings = RoguelikePlayerChunk_TempZavuvSettings;
    std::vector<TempZavuvSettings> tempZavuvChunkList;
};
// One preset pilot per battle type.
struct RoguelikeTempPilotLibraryChunk : QorChunk {
    // Keys are unique, which gives at most one pilot per battle type. Look a type up with find,
    // because operator[] would insert a default reference for a missing key.
    std::map<ZavuvBattleType, QorChunkRef<DummyPilotSettingsChunk>> pilotLibrary;
};
// The ability slots of a mecha.
using ZavuvAbilityType = AbilityType;
struct RoguelikeSettingsChunk_AbilityLevel {
    // The levels form a vector of pairs, not a map, so the container accepts two entries for the
    // same slot.
    ZavuvAbilityType abilityType = ZavuvAbilityType::ActiveAbilityA;
    std::int32_t level = 0;
};
// The run's texts and the fixed levels of its characters.
struct RoguelikeSettingsChunk : QorChunk {
    using AbilityLevel = RoguelikeSettingsChunk_AbilityLevel;
    QorLocalizationKeyRef levelStartTip;
    QorLocalizationKeyRef endMessageBox;
    QorLocalizationKeyRef quitMessageBox;
    QorLocalizationKeyRef quitConfirmText;
    QorLocalizationKeyRef quitCancelText;
    QorLocalizationKeyRef resetMessageBox;
    QorLocalizationKeyRef noSupportTip;
    QorLocalizationKeyRef noBuffChosenTip;
    std::int32_t zavuvLevel = 0;
    std::int32_t zavuvBreak = 0;
    std::int32_t pilotLevel = 0;
    std::int32_t pilotBreak = 0;
    std::vector<AbilityLevel> abilityLevels;
    // One level covers the pilot's abilities, whereas the mecha has a level per slot in
    // abilityLevels.
    std::int32_t pilotAbilityLevel = 0;
    // One field per rarity, so a new rarity value would need another field here and in the
    // description below.
    QorAssetSoftRef<QorSpriteAsset> ssrBg;
    QorAssetSoftRef<QorSpriteAsset> srBg;
    QorAssetSoftRef<QorSpriteAsset> rBg;
};

// A forward declaration is enough for a reference parameter and spares includers the registry
// header.
class QorDefTypeRegistry;
void QorRegisterRoguelikeRunDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

// Enumerators are listed by hand in these descriptions, so a value added to an enum must be added
// to its list as well.
QOR_DEF_ENUM(qor::RoguelikeLevelType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Start), QOR_ENUM_VALUE(Summon),
             QOR_ENUM_VALUE(Remake), QOR_ENUM_VALUE(Revive), QOR_ENUM_VALUE(Normal), QOR_ENUM_VALUE(Elite),
             QOR_ENUM_VALUE(Boss));
QOR_DEF_ENUM(qor::RoguelikeItemRarityChunk_Rarity, QOR_ENUM_VALUE(R), QOR_ENUM_VALUE(SR), QOR_ENUM_VALUE(SSR));
QOR_DEF_ENUM(qor::RoguelikeItemQuality, QOR_ENUM_VALUE(SSR), QOR_ENUM_VALUE(SR), QOR_ENUM_VALUE(R));
QOR_DEF_ENUM(qor::SkillType, QOR_ENUM_VALUE(Normal), QOR_ENUM_VALUE(Test), QOR_ENUM_VALUE(Heavy),
             QOR_ENUM_VALUE(Assault), QOR_ENUM_VALUE(Cqc), QOR_ENUM_VALUE(Sniper));

// Builds the menu mark shared by the chunks below. It expands to an expression, so a use can chain
// further calls such as Preload, and it is undefined at the end to keep the name out of including
// files.
#define QOR_ROGUELIKE_RUN_MENU qor::QorTypeMarks().Menu("Vexa", "Vexa/Roguelike")
// Nested structs pass void where chunks pass their base, QorChunk, and are described ahead of the
// chunk that holds them.
QOR_DEF_NESTED(qor::RoguelikeMapChunk, Node, void, QOR_FIELD(x), QOR_FIELD(level), QOR_FIELD(levelList));
QOR_DEF_NESTED(qor::RoguelikeMapChunk, ConnectNode, void, QOR_FIELD(min), QOR_FIELD(max), QOR_FIELD(levels));
QOR_DEF_NESTED(qor::RoguelikeMapChunk, BattleNode, void, QOR_FIELD(min), QOR_FIELD(max), QOR_FIELD(levels));
QOR_DEF_MARKED(qor::RoguelikeMapChunk, "RoguelikeMapChunk", qor::QorChunk, QOR_ROGUELIKE_RUN_MENU, QOR_FIELD(mapLength),
               QOR_FIELD(fixedNodes), QOR_FIELD(minConnect), QOR_FIELD(maxConnect), QOR_FIELD(connectNodes),
               QOR_FIELD(battleNodes), QOR_FIELD(mobStrength), QOR_FIELD(nameImage));
QOR_DEF_MARKED(qor::RoguelikeMapLibraryChunk, "RoguelikeMapLibraryChunk", qor::QorChunk, QOR_ROGUELIKE_RUN_MENU,
               QOR_FIELD(mapLibrary));
QOR_DEF_NESTED(qor::RoguelikeNodeChunk, RoguelikeBattleLevelSettings, void, QOR_FIELD(weight), QOR_FIELD(battleLevel));
QOR_DEF_NESTED(qor::RoguelikeNodeChunk, MaintainNodeSettings, void, QOR_FIELD(healVolumePercentage),
               QOR_FIELD(revivingZavuvNum));
// Only nodeTypeIcon carries the optional mark; nodeIcon and nodeName do not. All three are marked
// noJson, while the kind, battle lists and maintenance settings are not.
QOR_DEF_MARKED(qor::RoguelikeNodeChunk, "RoguelikeNodeChunk", qor::QorChunk, QOR_ROGUELIKE_RUN_MENU,
               QOR_FIELD(roguelikeLevelType), QOR_FIELD(roguelikeBattleLevelSettings1),
               QOR_FIELD(roguelikeBattleLevelSettings2), QOR_FIELD(roguelikeBattleLevelSettings3),
               QOR_FIELD(maintainNodeSettings), QOR_FIELD(nodeIcon, qor::mark::noJson),
               QOR_FIELD(nodeName, qor::mark::noJson), QOR_FIELD(nodeTypeIcon, qor::mark::optional, qor::mark::noJson));
QOR_DEF_MARKED(qor::RoguelikeNodeLibraryChunk, "RoguelikeNodeLibraryChunk", qor::QorChunk, QOR_ROGUELIKE_RUN_MENU,
               QOR_FIELD(nodeLibrary));
// Preload is added for this chunk, the item category and the category library, and for no other
// type in this header.
QOR_DEF_MARKED(qor::RoguelikeItemChunk, "RoguelikeItemChunk", qor::QorChunk, QOR_ROGUELIKE_RUN_MENU.Preload(),
               QOR_FIELD(name, qor::mark::noJson), QOR_FIELD(description, qor::mark::noJson),
               QOR_FIELD(icon, qor::mark::noJson), QOR_FIELD(levelFeature, qor::mark::noJson), QOR_FIELD(saveKeys),
               QOR_FIELD(expend), QOR_FIELD(expendItems), QOR_FIELD(expendWeight));
QOR_DEF_MARKED(qor::RoguelikeItemCategoryChunk, "RoguelikeItemCategoryChunk", qor::QorChunk,
               QOR_ROGUELIKE_RUN_MENU.Preload(), QOR_FIELD(name, qor::mark::noJson),
               QOR_FIELD(description, qor::mark::noJson), QOR_FIELD(icon, qor::mark::noJson),
               QOR_FIELD(background, qor::mark::noJson), QOR_FIELD(bonusWeight), QOR_FIELD(selectable));
QOR_DEF_MARKED(qor::RoguelikeItemCategoryLibraryChunk, "RoguelikeItemCategoryLibraryChunk", qor::QorChunk,
               QOR_ROGUELIKE_RUN_MENU.Preload(), QOR_FIELD(categories));
QOR_DEF_MARKED(qor::RoguelikeTempItemChunk, "RoguelikeTempItemChunk", qor::QorChunk, QOR_ROGUELIKE_RUN_MENU,
               QOR_FIELD(itemBuff), QOR_FIELD(itemRarity), QOR_FIELD(rarityValue), QOR_FIELD(groupId),
               QOR_FIELD(weight), QOR_FIELD(skillType));
QOR_DEF_MARKED(qor::RoguelikeItemRarityChunk, "RoguelikeItemRarityChunk", qor::QorChunk, QOR_ROGUELIKE_RUN_MENU,
               QOR_FIELD(rarity), QOR_FIELD(weight), QOR_FIELD(background, qor::mark::noJson));
QOR_DEF_MARKED(qor::RoguelikeRarityLibrary, "RoguelikeRarityLibrary", qor::QorChunk, QOR_ROGUELIKE_RUN_MENU,
               QOR_FIELD(normalBattleItemRarities), QOR_FIELD(eliteBattleItemRarities),
               QOR_FIELD(bossBattleItemRarities), QOR_FIELD(remakeBattleItemRarities));
QOR_DEF_NESTED(qor::RoguelikePlayerChunk, TempZavuvSettings, void, QOR_FIELD(tempZavuv), QOR_FIELD(weight));
QOR_DEF_MARKED(qor::RoguelikePlayerChunk, "RoguelikePlayerChunk", qor::QorChunk, QOR_ROGUELIKE_RUN_MENU,
               QOR_FIELD(tempZavuvChunkList));
QOR_DEF_MARKED(qor::RoguelikeTempPilotLibraryChunk, "RoguelikeTempPilotLibraryChunk", qor::QorChunk,
               QOR_ROGUELIKE_RUN_MENU, QOR_FIELD(pilotLibrary));
QOR_DEF_NESTED(qor::RoguelikeSettingsChunk, AbilityLevel, void, QOR_FIELD(abilityType), QOR_FIELD(level));
// Texts and images carry no noJson mark here, unlike those of the node, item and category chunks.
QOR_DEF_MARKED(qor::RoguelikeSettingsChunk, "RoguelikeSettingsChunk", qor::QorChunk, QOR_ROGUELIKE_RUN_MENU,
               QOR_FIELD(levelStartTip), QOR_FIELD(endMessageBox), QOR_FIELD(quitMessageBox),
               QOR_FIELD(quitConfirmText), QOR_FIELD(quitCancelText), QOR_FIELD(resetMessageBox),
               QOR_FIELD(noSupportTip), QOR_FIELD(noBuffChosenTip), QOR_FIELD(zavuvLevel), QOR_FIELD(zavuvBreak),
               QOR_FIELD(pilotLevel), QOR_FIELD(pilotBreak), QOR_FIELD(abilityLevels), QOR_FIELD(pilotAbilityLevel),
               QOR_FIELD(ssrBg), QOR_FIELD(srBg), QOR_FIELD(rBg));
#undef QOR_ROGUELIKE_RUN_MENU
