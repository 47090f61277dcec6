/*
 * Keeps the one settings object of the process and answers questions derived from its fields. The
 * first instance() call loads the asset through the engine's resources, while SetInstance installs
 * another object or, given null, clears it. Read applies the asset's JSON to the fields and leaves
 * the reporting of refused values to the rules it passes on.
 */
#include "runtime/loop/qor_settings.h"

#include <algorithm>
#include <filesystem>

#include "foundation/log/qor_logger.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/process_state.h"
#include "runtime/loop/qor_data_folder.h"
#include "runtime/loop/qor_logged_json_rules_internal.h"

namespace qor {

namespace {

engine::Handle<QorSettings>& Loaded() {
    static engine::Handle<QorSettings> settings;
    return settings;
}

}  // namespace

QorSettings* QorSettings::instance() {
    // After a failed load the handle is still empty, so each later call tries again and logs
    // again.
    if (!Loaded()) Load();
    return Loaded().get();
}

void QorSettings::SetInstance(std::unique_ptr<QorSettings> settings) {
    Loaded() = settings ? engine::Handle<QorSettings>(std::shared_ptr<QorSettings>(std::move(settings))) : nullptr;
}

bool QorSettings::IsLoaded() { return static_cast<bool>(Loaded()); }

void QorSettings::Load() {
    engine::Resources* resources = engine::Resources::current();
    engine::Handle<QorSettings> loaded;
    try {
        // Without a resource system `loaded` stays empty and ends in the "Cannot find" error
        // below.
        if (resources != nullptr) loaded = resources->Load<QorSettings>(kAssetName);
    } catch (const engine::EngineError& e) {
        QorLogger::Error({"QOR"}, e.what());
        return;
    }
    if (!loaded) {
        QorLogger::Error({"QOR"}, "Cannot find settings '{0}' in the resources.", kAssetName);
        return;
    }
    // Assigned only on success, so a failed Load() keeps whatever was installed before.
    Loaded() = loaded;
}

void QorSettings::Read(std::span<const std::uint8_t> bytes) {
    const std::string asset = name();
    QorJsonRules rules =
        loop_detail::LoggedJsonRules("Settings", asset, "Settings '" + asset + "' are not valid data.");
    // The callback holds `asset` by reference, so the rules must not be used after Read returns.
    rules.notObject = [&asset] {
        QorLogger::Warning({"QOR"}, "Settings '{0}' are not an object of fields; every default is kept.", asset);
    };
    QorReadJson(bytes, *this, rules);
}

std::string QorSettings::GetDefaultVoice() const {
    return defaultVoice == VoiceString::Chinese ? "Chinese" : "Japanese";
}

std::vector<std::string> QorSettings::GetGuiDirs(const std::string& assetsRoot) const {
    std::vector<std::string> dirs;
    std::error_code ec;
    if (!std::filesystem::is_directory(assetsRoot, ec)) return dirs;
    std::vector<std::filesystem::path> all;
    // An error ends the walk without throwing; folders found so far are still used.
    for (auto it = std::filesystem::recursive_directory_iterator(assetsRoot, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_directory(ec)) all.push_back(it->path());
    }
    // Directory listing order is the file system's; sort so the answer is stable.
    std::sort(all.begin(), all.end());
    for (const auto& name : guiFolders) {
        for (const auto& dir : all) {
            // Compares the last path component exactly. For "Guis", both "A/B/Guis" and "A/Guis"
            // match, in that order.
            if (dir.filename() == name) dirs.push_back(dir.generic_string());
        }
    }
    return dirs;
}

std::string QorSettings::coverageStatsPath() const {
    return QorDataFolder::persistentDataPath() + "/QorLuaCoverage.out";
}

namespace {

// Clearing the handle makes the next instance() load afresh.
const int kProcessState = engine::ProcessState::Register([] { QorSettings::SetInstance(nullptr); });

}  // namespace

}  // namespace qor
