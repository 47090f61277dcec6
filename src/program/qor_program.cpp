#include "program/qor_program.h"

#include "animation/qor_animation_asset_types.h"
#include "animation/qor_skeleton_systems.h"
#include "commands/qor_animation_commands.h"
#include "commands/qor_lua_comp_converters.h"
#include "commands/qor_script_commands.h"
#include "data/load/qor_load_manager.h"
#include "data/load/qor_map_file.h"
#include "data/load/qor_map_manager.h"
#include "data/load/qor_script_preloader.h"
#include "data/objects/qor_engine_template_kinds.h"
#include "data/objects/qor_unity_pool_manager.h"
#include "devtools/demos/demo_frames.h"
#include "devtools/demos/sample01.h"
#include "devtools/profiler/qor_profiler.h"
#include "devtools/viewer/orvisk_relay.h"
#include "ecs/system_table.h"
#include "foundation/asset_interfaces/asset_library.h"
#include "foundation/localization/localization_manager.h"
#include "game/content/archetypes/empty_behaviours.h"
#include "game/gui/click_effect_window.h"
#include "game/gui/drag_threhold_util.h"
#include "game/gui/game_gui_template_kinds.h"
#include "gui/controls/qor_gui_control_templates.h"
#include "gui/controls/qor_gui_cut_out.h"
#include "gui/controls/qor_gui_pane.h"
#include "gui/controls/web/qor_gui_web_view.h"
#include "gui/core/qor_gui_services.h"
#include "gui/tween/qor_engine_tweens.h"
#include "physics/qor_physics_systems.h"
#include "platform/app_bridge/app_bridge.h"
#include "platform/app_bridge/app_messages.h"
#include "platform/channel_sdk/channel_sdk_stand_in.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/base/application.h"
#include "platform/engine/input/input_system.h"
#include "platform/media/sound_middleware.h"
#include "presentation/game/systems/game_presentation_systems.h"
#include "presentation/game/systems/game_template_kinds.h"
#include "presentation/game/systems/render_feature_systems.h"
#include "presentation/render/render_quality_settings.h"
#include "presentation/systems/qor_animation_player_util.h"
#include "presentation/systems/qor_presentation_systems.h"
#include "presentation/systems/qor_sprite_loader.h"
#include "runtime/input/qor_input_frame.h"
#include "runtime/input/qor_input_manager.h"
#include "runtime/input/qor_pointer_input.h"
#include "runtime/loop/qor_current_game_run.h"
#include "runtime/loop/qor_debug_draw.h"
#include "runtime/loop/qor_driver_services.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/loop/qor_play_mode_services.h"
#include "runtime/script/qor_event_bus.h"
#include "runtime/script/qor_scripted_game.h"
#include "runtime/script/qor_service_results.h"
#include "script/qor_lua_comp_converter_library.h"
#include "script/qor_lua_file_loader.h"
#include "services/analytics/qor_analytics.h"
#include "services/analytics/qor_analytics_commands.h"
#include "services/channel/channel_sdk.h"
#include "services/channel/qor_channel_commands.h"
#include "services/channel/qor_platform.h"
#include "services/gui/qor_fake_pay.h"
#include "services/gui/qor_new_hotfix_manager.h"
#include "services/gui/qor_start_scene_manager.h"
#include "services/gui/qor_ui_video_window.h"
#include "services/gui/zub_update_window.h"
#include "services/hotfix/qor_hotfix.h"
#include "services/media/qor_unity_video_player.h"
#include "services/network/qor_network_commands.h"
#include "services/network/qor_network_services.h"
#include "services/sound/qor_audio_systems.h"
#include "services/sound/qor_sound_service.h"

namespace qor {

namespace {

// The build's systems: the game's first (they run ahead of the framework's in
// every phase), then each framework layer's list, in layer order.
std::unique_ptr<QorSystemTable> BuildSystems() {
    auto table = std::make_unique<QorSystemTable>();
    AddGamePresentationSystems(*table);
    AddRenderFeatureSystems(*table);
    AddPhysicsSystems(*table);
    AddAnimationSystems(*table);
    AddVideoSystems(*table);
    AddPresentationSystems(*table);
    AddSoundSystems(*table);
    AddCommandSystems(*table);
    AddDemoSystems(*table);
    return table;
}

// The catalogue's commands, then the platform services' (network, analytics,
// in-game download, channel platform and payment).
std::unique_ptr<QorScriptCommandList> BuildCommands() {
    auto list = QorMakeScriptCommands();
    for (auto* more : {&QorNetworkCommands, &QorAnalyticsCommands, &QorHotfixCommands, &QorChannelCommands,
                       &GameGuiCommands, &ViewerCommands}) {
        for (QorScriptCommandCreatorEntry& entry : more()) list->Add(std::move(entry));
    }
    return list;
}

// A service line takes its name from its slot. The implementation is one the
// program makes and owns...
template <class I, class Impl>
constexpr QorProgramLine Owned() {
    return {I::kServiceName, [](QorProgram& p) { p.Own<I>(std::make_unique<Impl>()); }};
}
// ...one that `Make` builds, owned alike...
template <class I, auto Make>
constexpr QorProgramLine MadeBy() {
    return {I::kServiceName, [](QorProgram& p) { p.Own<I>(Make()); }};
}
// ...or one of the content's, which the content owns.
template <class I, auto Member>
constexpr QorProgramLine FromContent() {
    return {I::kServiceName, [](QorProgram& p) { p.Use<I>(p.content().*Member); }};
}

// A slot no line installs, and why.
template <class I>
constexpr QorProgramAbsentService Absent(std::string_view why) {
    return {I::kServiceName, why, &QorService<I>::installed};
}

// Not yet provided by any layer, so their absent behaviour holds.
constexpr QorProgramAbsentService kAbsent[] = {
    // Development tools (the console is a run's, when it asks: QorProgramRunOptions).
    // Live synchronisation: a run with its console installs both.
    Absent<IQorFileSettings>("a development tool"),
    Absent<IQorLuaOverrideFiles>("live synchronisation"),
    // The host engine's own.
    Absent<IQorHostMemory>("the host engine's own"),
    Absent<IQorImmediateGui>("the host engine's own"),
    Absent<IQorLocalTime>("the host engine's own"),
};

// A service line installs a slot, which the program's end puts back; every other
// line is a start-up step whose undo stands beside its install.
constexpr QorProgramLine kLines[] = {
    // Process start: the content, then the engine's load-time hooks (host event
    // handlers, input binding composites).
    {"engine::Resources",
     [](QorProgram& p) {
         engine::Resources* previous = engine::Resources::SetCurrent(p.content().resources);
         p.AtEnd([previous] { engine::Resources::SetCurrent(previous); });
     }},
    FromContent<IQorAssetLibrary, &QorProgramContent::assets>(),
    // Sounds go to the headless sound middleware: nothing of a run or a replay leaves the program.
    Owned<IQorSoundEvents, QorSoundService>(),
    // The profiler is always there; its overlay shows only when asked.
    Owned<IQorProfiler, QorProfiler>(),
    // The media kinds the content's object templates name: the sound middleware's
    // initialiser and bank objects, the video player and the video windows.
    {"media::ObjectTemplates",
     [](QorProgram& p) {
         RegisterSoundTemplates();
         RegisterVideoTemplates();
         RegisterVideoWindowTemplates();
         p.AtEnd([] {
             UnregisterVideoWindowTemplates();
             UnregisterVideoTemplates();
             UnregisterSoundTemplates();
             media::SoundMiddleware::instance().Reset();
             engine::Application::Reset();
         });
     }},
    // The render quality presets the scripts choose from.
    {"RenderQualitySettings",
     [](QorProgram& p) {
         RenderQualitySettings::Load();
         p.AtEnd([] { RenderQualitySettings::instance = nullptr; });
     }},
    // Runs initialise localisation; its tables go with the program's content.
    {"QorLocalizationManager", [](QorProgram& p) { p.AtEnd([] { QorLocalizationManager::Uninitialize(); }); }},
    {"QorEventHelper",
     [](QorProgram& p) {
         QorEventHelper::Initialize();
         p.AtEnd([] { QorEventHelper::Shutdown(); });
     }},
    // The input system is the host's and outlives the program: the composite leaves
    // it with the program, unless it was there before.
    {QorPointerInputComposite::kName,
     [](QorProgram& p) {
         engine::InputSystem* system = engine::InputSystem::current();
         if (system == nullptr || system->HasBindingComposite(QorPointerInputComposite::kName)) return;
         QorPointerInputComposite::Register(*system);
         p.AtEnd([system] {
             if (engine::InputSystem::current() == system) {
                 system->UnregisterBindingComposite(QorPointerInputComposite::kName);
             }
         });
     }},
    // The driver: debug drawing's render pass, which the feature takes back when it
    // goes; the launcher's scripted runs.
    {"QorDebugDrawFeature",
     [](QorProgram& p) {
         auto feature = std::make_shared<QorDebugDrawFeature>();
         feature->Create();
         feature->AddRenderPasses();
         p.AtEnd([feature] {});
     }},
    Owned<IQorScriptedGameFactory, QorScriptedGameFactory>(),
    // The headless device answers the analytics' SoC query; analytics start with the driver.
    {"app_bridge::DeviceInformation",
     [](QorProgram& p) {
         app_bridge::AppBridge::RegisterClass(QorAnalytics::kDeviceInformationClass,
                                              {{{QorAnalytics::kSocMethod, [](const auto&) { return "Headless"; }}}});
         p.AtEnd([] { app_bridge::AppBridge::UnregisterClass(QorAnalytics::kDeviceInformationClass); });
     }},
    Owned<IQorAnalytics, QorAnalyticsService>(),
    // The headless channel SDK answers from the content's development settings; its
    // answers, like every service result, reach a run only through its records.
    {"channel_sdk::ChannelSdkStandIn",
     [](QorProgram& p) {
         channel_sdk::ChannelSdkStandIn::InstallFromResources();
         p.AtEnd([] {
             QorChannelSdkPlatform::DestroyInstance();
             ChannelSdk::DestroyInstance();
             channel_sdk::ChannelSdkStandIn::Uninstall();
             app_bridge::AppMessages::Reset();
             QorServiceResults::Reset();
         });
     }},
    Owned<IQorChannelSdk, ChannelSdkChannel>(),
    // The bootstrap scene's load of the game scene, through the engine's scenes.
    Owned<IQorSceneLoading, QorEngineSceneLoading>(),
    // The run's interface: its GUI manager, the script phase's exchange, input's event clearing.
    Owned<IQorGuiManagerFactory, QorGuiManagerFactory>(),
    // The run's payment service: the simulator where the content's payment settings choose it.
    Owned<IQorPayFactory, QorSelectedPayFactory>(),
    Owned<IQorGuiScriptPhase, QorGuiScriptPhase>(),
    Owned<IQorGuiInput, QorGuiInput>(),
    Owned<IQorGuiCameraSource, QorGuiCameraSource>(),
    Owned<IQorGuiPaneFactory, QorGuiPaneFactory>(),
    Owned<IQorGuiCutOutFactory, QorGuiCutOutFactory>(),
    // The web views' recorded messages and finished pages, raised on their controls.
    Owned<IQorControlNotices, QorGuiControlNotices>(),
    // The interface's named animations, on engine time once per frame of the driver's loop.
    Owned<IQorEngineTweens, QorEngineTweens>(),
    Owned<IQorGuiWindowLoading, QorGuiWindowLoading>(),
    // The display commands' drag thresholds.
    Owned<IQorDragThreshold, DragThreholdUtil>(),
    // The component kinds the content's object templates name: the engine's own,
    // the map tag, the scene skeletons, the presentation's, the game's empty
    // behaviours, the interface's, the bootstrap scene's, the game's interface's and
    // the asset library's sample scene's.
    {"engine::ObjectTemplates",
     [](QorProgram& p) {
         RegisterEngineTemplateKinds();
         RegisterMapTemplateKinds();
         RegisterAnimationTemplateKinds();
         RegisterPresentationTemplateKinds();
         RegisterEmptyBehaviourTemplateKinds();
         RegisterGuiControlTemplates();
         RegisterPlatformTemplates();
         RegisterStartSceneTemplates();
         RegisterHotfixSceneTemplates();
         RegisterZubUpdateWindowTemplates();
         RegisterGameGuiTemplateKinds();
         RegisterSample01TemplateKind();
         p.AtEnd([] {
             UnregisterSample01TemplateKind();
             UnregisterGameGuiTemplateKinds();
             UnregisterZubUpdateWindowTemplates();
             UnregisterHotfixSceneTemplates();
             UnregisterStartSceneTemplates();
             UnregisterPlatformTemplates();
             UnregisterGuiControlTemplates();
             UnregisterEmptyBehaviourTemplateKinds();
             UnregisterPresentationTemplateKinds();
             UnregisterAnimationTemplateKinds();
             UnregisterMapTemplateKinds();
             UnregisterEngineTemplateKinds();
         });
     }},
    // The animation classes of the asset types 5 to 7, and the bundle entries that hold them.
    Owned<IQorHigherAssetTypes, QorAnimationAssetTypes>(),
    {"engine::AssetBundle",
     [](QorProgram& p) {
         RegisterAnimationAssetClasses();
         p.AtEnd([] { UnregisterAnimationAssetClasses(); });
     }},
    // A run's start: the play mode's input manager and its frame records.
    Owned<IQorInputManagerFactory, QorRuntimeInputManagerFactory>(),
    Owned<IQorFrameInputParts, QorInputFrameParts>(),
    Owned<IQorNetwork, QorNetworkService>(),
    // The game run: the entity core's view of it, its systems and engine object pools.
    Owned<IQorGameRun, QorCurrentGameRun>(),
    MadeBy<QorSystemTable, &BuildSystems>(),
    Owned<IQorUnityPoolManagerFactory, QorUnityPoolManagerFactory>(),
    Owned<IQorLoadManagerFactory, QorLoadManagerFactory>(),
    Owned<IQorAssetLoaderSource, QorRunAssetLoaderSource>(),
    Owned<IQorScriptDefinitions, QorScriptDefinitions>(),
    Owned<IQorMapManagerFactory, QorMapManagerFactory>(),
    Owned<IQorSpriteLoaderFactory, QorSpriteLoaderFactory>(),
    Owned<IQorAnimationPlayerEvents, QorAnimationPlayerUtil>(),
    // The script side: chunks, the crash replay, component mirroring, commands.
    FromContent<IQorLuaCollectionSource, &QorProgramContent::scripts>(),
    Owned<IQorCrashReplay, QorLauncherCrashReplay>(),
    Owned<IQorProtoLoader, QorProtoLoaderService>(),
    MadeBy<QorLuaCompConverterTable, &QorMakeLuaCompConverters>(),
    MadeBy<IQorScriptCommandCatalogue, &BuildCommands>(),
};

}  // namespace

std::span<const QorProgramLine> QorProgramLines() { return kLines; }

std::span<const QorProgramAbsentService> QorProgramAbsentServices() { return kAbsent; }

QorProgram::QorProgram(const QorProgramContent& content, std::span<const QorProgramLine> lines) : content_(content) {
    try {
        for (const QorProgramLine& line : lines) line.install(*this);
    } catch (...) {
        UndoAll();
        throw;
    }
}

QorProgram::~QorProgram() { UndoAll(); }

void QorProgram::UndoAll() {
    while (!undo_.empty()) {
        auto undo = std::move(undo_.back());
        undo_.pop_back();
        undo();
    }
}

}  // namespace qor
