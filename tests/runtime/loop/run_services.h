#pragma once
// The services a game run needs, for tests that run games below the composition
// root: every required service is installed for the life of the object, each with
// a plain stand-in, and a test replaces any with a Scope of its own (or changes the
// stand-in: adds systems or command creators before the run starts).
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "ecs/system_table.h"
#include "foundation/asset_interfaces/asset_library.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localization_tables.h"
#include "platform/engine/assets/resources.h"
#include "runtime/loop/qor_current_game_run.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/loop/qor_lua_frame_info_converter.h"
#include "runtime/loop/qor_play_mode_services.h"
#include "runtime/loop/qor_unity_manager.h"
#include "runtime/script/qor_command.h"
#include "runtime/script/qor_script_thread.h"
#include "runtime/script/qor_scripted_game.h"
#include "script/qor_lua_comp_converter_library.h"

namespace qor::test {

// A play mode's input manager that collects and executes nothing.
class NoInput final : public QorPlayModeInput {
public:
    void CollectInputFrame(QorFrameInputPart&) override {}
    void Update(QorFrameInputPart&) override {}
    void Clear() override {}
    void Dispose() override {}
};

class NoInputFactory final : public IQorInputManagerFactory {
public:
    std::unique_ptr<QorPlayModeInput> Create(const std::string&) override { return std::make_unique<NoInput>(); }
};

// A local clock that always reads the same ticks.
class FixedLocalTime final : public IQorLocalTime {
public:
    explicit FixedLocalTime(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t LocalTicks() override { return ticks_; }

private:
    std::int64_t ticks_;
};

// An input manager factory that makes what the test's function makes.
template <class F>
class InputFactoryOf final : public IQorInputManagerFactory {
public:
    explicit InputFactoryOf(F make) : make_(std::move(make)) {}
    std::unique_ptr<QorPlayModeInput> Create(const std::string& gameName) override { return make_(gameName); }

private:
    F make_;
};

// These sources are the current play mode's for the object's life, as a started
// play mode's are.
class CurrentSources {
public:
    explicit CurrentSources(QorFrameInputSource* input, QorLoadManagerBase* loads = nullptr)
        : previous_(QorFrameSources::current) {
        sources_.input = input;
        sources_.loadManager = loads;
        QorFrameSources::current = &sources_;
    }
    ~CurrentSources() { QorFrameSources::current = previous_; }
    CurrentSources(const CurrentSources&) = delete;
    CurrentSources& operator=(const CurrentSources&) = delete;

private:
    QorFrameSources sources_;
    QorFrameSources* previous_;
};

// The sample content's language and string table in a library, for runs that
// initialise localisation (its settings are in samples/Resources); localisation
// is taken down again at the end.
class SampleLocalization {
public:
    explicit SampleLocalization(QorMemoryAssetLibrary& library) {
        engine::FileResources assets(std::filesystem::path(QOR_SOURCE_DIR) / "samples/Assets");
        library.Add("lang-en", "lang-en", assets.Load<QorLanguage>("lang-en"));
        library.Add("strings-en", "strings-en", assets.Load<QorStringTable>("strings-en"));
    }
    ~SampleLocalization() { QorLocalizationManager::Uninitialize(); }
    SampleLocalization(const SampleLocalization&) = delete;
    SampleLocalization& operator=(const SampleLocalization&) = delete;
};

struct RunServices {
    QorMemoryAssetLibrary library;
    QorCurrentGameRun run;
    // The build's systems and the command catalogue: empty unless a test adds some.
    QorSystemTable systems;
    QorScriptCommandList commands;
    QorLuaCompConverterTable converters;
    QorLauncherCrashReplay crashReplay;
    QorScriptedGameFactory scriptedGames;
    NoInputFactory input;
    // The sample content's scripts.
    QorLuaScriptFolderSource scripts{std::filesystem::path(QOR_SOURCE_DIR) / "samples"};

    QorService<IQorAssetLibrary>::Scope libraryInstalled{&library};
    QorService<IQorGameRun>::Scope runInstalled{&run};
    QorService<QorSystemTable>::Scope systemsInstalled{&systems};
    QorService<IQorScriptCommandCatalogue>::Scope commandsInstalled{&commands};
    QorService<QorLuaCompConverterTable>::Scope convertersInstalled{&converters};
    QorService<IQorCrashReplay>::Scope crashReplayInstalled{&crashReplay};
    QorService<IQorScriptedGameFactory>::Scope scriptedGamesInstalled{&scriptedGames};
    QorService<IQorInputManagerFactory>::Scope inputInstalled{&input};
    QorService<IQorLuaCollectionSource>::Scope scriptsInstalled{&scripts};
};

// A scripted driver of the game "Vexa" with the standard factories, as the game's
// own driver (which sits in a higher layer).
class VexaDriver final : public QorScriptedUnityManager {
public:
    std::string gameName() const override { return "Vexa"; }
    std::unique_ptr<QorFrameInfoFactory> CreateFrameInfoFactory() override {
        return std::make_unique<QorFrameInfoFactory>();
    }
    std::unique_ptr<QorFrameInfoCollector> CreateFrameInfoCollector() override {
        return std::make_unique<QorFrameInfoCollector>();
    }
    std::unique_ptr<QorReplayFactory> CreateReplayFactory() override { return std::make_unique<QorReplayFactory>(); }
    std::unique_ptr<QorLuaFrameInfoConverter> CreateLuaFrameInfoConverter() override {
        return std::make_unique<QorLuaFrameInfoConverter>();
    }
};

}  // namespace qor::test
