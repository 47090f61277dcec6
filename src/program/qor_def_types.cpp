/*
 * Fills a single definition type registry by passing it through the registration function of each
 * layer and game area in turn. Framework, animation, graph, hotfix and sound types go first, then
 * archetypes mixed with abilities and buffs, then the game's data tables, and finally demo and
 * node types. Nothing is kept here between calls: the registry belongs to the caller and is the
 * only thing the steps share. A definition type group missing from this sequence is not registered
 * by it.
 */
#include "program/qor_def_types.h"

#include "animation/model/qor_animation_chunks.h"
#include "commands/qor_builtin_archetypes.h"
#include "data/defs/def_framework_types.h"
#include "data/defs/def_type_registry.h"
#include "data/graphs/graph_def_types.h"
#include "devtools/demos/demo_types.h"
#include "game/abilities/data/ability_def_types.h"
#include "game/content/archetypes/content_archetypes.h"
#include "game/content/data/ability_subsystem_def_types.h"
#include "game/content/data/alliance.h"
#include "game/content/data/arena.h"
#include "game/content/data/characters.h"
#include "game/content/data/combat_rules.h"
#include "game/content/data/droppables.h"
#include "game/content/data/economy/shops.h"
#include "game/content/data/economy/skins.h"
#include "game/content/data/economy/trait_graph.h"
#include "game/content/data/economy/zavuv_bay.h"
#include "game/content/data/economy_records/economy_records.h"
#include "game/content/data/levels.h"
#include "game/content/data/meta/abyss_activities.h"
#include "game/content/data/meta/meta_settings.h"
#include "game/content/data/mob_spawns.h"
#include "game/content/data/mode_records/mode_records.h"
#include "game/content/data/pilots.h"
#include "game/content/data/records/combat_character_records.h"
#include "game/content/data/roguelike_buffs.h"
#include "game/content/data/roguelike_run.h"
#include "game/content/data/settings/client_settings.h"
#include "game/content/data/settings/interface_settings.h"
#include "game/content/data/storylines.h"
#include "game/content/data/tutorials.h"
#include "game/content/data/zavuv_buffs.h"
#include "game/content/nodes/game_node_types.h"
#include "game/gui/utilities/test_cube_archetype.h"
#include "presentation/game/comps/game_archetypes.h"
#include "services/hotfix/qor_hotfix.h"
#include "services/sound/qor_audio_event_relation_chunk.h"

namespace qor {

// The registry is neither cleared nor checked first, so the calls add to whatever the caller has
// put in it. There is no undo: if one call throws, the registrations made before it remain.
void QorRegisterAllDefTypes(QorDefTypeRegistry& registry) {
    QorRegisterFrameworkDefTypes(registry);
    QorRegisterAnimationDefTypes(registry);
    QorRegisterGraphDefTypes(registry);
    QorRegisterHotfixDefTypes(registry);
    QorRegisterSoundDefTypes(registry);
    // Archetypes come from four calls that are not all adjacent: the built-in and game ones here,
    // the content ones after the buffs, and the interface test ones after the roguelike buffs.
    QorRegisterBuiltinArchetypes(registry);
    QorRegisterGameArchetypes(registry);
    QorRegisterAbilitySubsystemDefTypes(registry);
    QorRegisterBuffDefTypes(registry);
    QorRegisterContentArchetypes(registry);
    // Buff types are likewise split over three calls, the general ones having been registered
    // above the content archetypes.
    QorRegisterZavuvBuffDefTypes(registry);
    QorRegisterRoguelikeBuffDefTypes(registry);
    QorRegisterInterfaceTestArchetypes(registry);
    QorRegisterDroppableDefTypes(registry);
    QorRegisterCharacterDefTypes(registry);
    QorRegisterPilotDefTypes(registry);
    QorRegisterCombatRuleDefTypes(registry);
    QorRegisterCombatCharacterRecordDefTypes(registry);
    QorRegisterAllianceDefTypes(registry);
    QorRegisterArenaDefTypes(registry);
    // The meta game: abyss, achievements, activities and the other settings.
    QorRegisterAbyssActivityDefTypes(registry);
    QorRegisterMetaSettingDefTypes(registry);
    QorRegisterLevelDefTypes(registry);
    QorRegisterMobSpawnDefTypes(registry);
    QorRegisterRoguelikeRunDefTypes(registry);
    QorRegisterStorylineDefTypes(registry);
    QorRegisterTutorialDefTypes(registry);
    // Client and interface settings have their own calls, apart from the meta settings above.
    QorRegisterClientSettingsDefTypes(registry);
    QorRegisterInterfaceSettingsDefTypes(registry);
    // The record tables of the economy, the game modes and the bases.
    QorRegisterEconomyRecordDefTypes(registry);
    QorRegisterModeRecordDefTypes(registry);
    QorRegisterShopDefTypes(registry);
    QorRegisterZavuvBayDefTypes(registry);
    QorRegisterSkinDefTypes(registry);
    QorRegisterTraitGraphDefTypes(registry);
    // The demo scenes' templates, listed under their own game names.
    QorRegisterDemoDefTypes(registry);
    // The game's node types are registered separately from the graph types near the top, so a
    // change to graph definitions may concern both calls.
    QorRegisterGameNodeDefTypes(registry);
}

}  // namespace qor
