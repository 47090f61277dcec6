/*
 * Gives the library tests a running engine and a catalogue they can shape. SetUp starts the loop
 * and the asset system, AddBundle and AddAsset collect what the catalogue and the bundle files
 * will hold, and Build turns both into files and a loaded library. Asset and Bundle look records
 * up in that library, so they work only after Build. Engine frames pass only when a test calls
 * Tick, which lets it look at states between two frames.
 */
#pragma once
// A host loop with an asset system over a temporary data folder, and a small
// catalogue builder that writes each bundle file into the download folder.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "assets/files/zub_catalogue_files.h"
#include "assets/files/zub_log.h"
#include "assets/files/zub_path_helper.h"
#include "assets/files/zub_settings.h"
#include "assets/runtime/zub_asset_library.h"
#include "assets/runtime/zub_load_operations.h"
#include "assets/runtime/zub_operation_scheduler.h"
#include "platform/engine/assets/asset_bundle_file.h"
#include "platform/engine/assets/asset_system.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/process_state.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/render/render_objects.h"
#include "testsupport/temp_dir.h"

namespace qor::test {

// The entry type an asset of that path and flag is stored as.
inline engine::AssetType EntryType(const std::string& path, bool isSprite) {
    // Compares the end of the path without regard to case, so "m.MAT" matches ".mat". Only the
    // path is lowered, so the suffix passed in must be lower case. The cast keeps negative char
    // values away from tolower, where they are undefined.
    auto ends = [&](const char* s) {
        const std::string x(s);
        if (path.size() < x.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(path[path.size() - x.size() + i])) != x[i]) return false;
        }
        return true;
    };
    // The flag wins over the extension: "s.png" is a Sprite with it and a plain Object without it.
    if (isSprite) return engine::AssetType::Sprite;
    if (ends(".mat")) return engine::AssetType::Material;
    if (ends(".fbx")) return engine::AssetType::Mesh;
    if (ends(".unity")) return engine::AssetType::Scene;
    return engine::AssetType::Object;
}

class ZubLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop_ = std::make_unique<engine::HostLoop>(clock_);
        loop_->SetPersistentDataPath(dir_.path());
        zub_ = std::make_shared<ZubSettings>();
        zub_->localDownloadPath = "Bundles";
        ZubSettings::SetInstance(zub_);
        system_ = std::make_unique<engine::AssetSystem>(*loop_);
        // The tests count information and warning lines, which are dropped while the switch is
        // off.
        ZubLog::enabled = true;
    }
    void TearDown() override {
        ZubLog::enabled = false;
        // The library goes before the engine objects, and the asset system before the loop it was
        // built on.
        ZubAssetLibrary::ClearInstance();
        system_.reset();
        loop_.reset();
    }
    // A new process over the same files and settings: it loads the settings again.
    void FreshProcess() {
        engine::ProcessState::ResetAll();
        ZubSettings::SetInstance(zub_);
    }

    void AddBundle(const std::string& name, ZubFileLocation location = ZubFileLocation::Download) {
        ZubBundleInfoChunk b;
        b.name = name;
        b.location = location;
        info_.bundles.Add(name, b);
    }
    // Also an entry of its bundle's file, unless `stored` is false.
    void AddAsset(const std::string& name, const std::string& path, const std::string& guid, const std::string& bundle,
                  std::vector<std::string> dependencies = {}, bool isSprite = false, bool stored = true) {
        ZubAssetInfoChunk a;
        a.name = name;
        a.path = path;
        a.guid = guid;
        a.bundle = bundle;
        a.dependencies = std::move(dependencies);
        a.isSprite = isSprite;
        info_.assets.Add(guid, a);
        // The entry is stored under the GUID, and its three payload bytes are arbitrary. With
        // `stored` false the catalogue lists an asset that the file lacks, so the bundle opens but
        // fetching the asset fails.
        if (stored) entries_[bundle].push_back({guid, name, EntryType(path, isSprite), {1, 2, 3}});
    }
    std::filesystem::path BundleFile(const std::string& name) const {
        return ZubPathHelper::GetDownloadedAssetPath(name);
    }
    // Writes the bundle files and makes the library.
    ZubAssetLibrary& Build() {
        // The location is not looked at, so bundles marked Local are written to the download
        // folder too. A bundle without stored entries still gets a file, because entries_[name]
        // creates an empty list for it.
        for (const auto& [name, chunk] : info_.bundles) {
            std::filesystem::create_directories(BundleFile(name).parent_path());
            const auto bytes = engine::AssetBundleFile::Write(entries_[name]);
            std::ofstream(BundleFile(name), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        // Replacing library_ gives up the fixture's hold on the earlier library, and references
        // returned by Asset, Bundle or Build are then no longer protected by it.
        library_ = ZubAssetLibrary::Load(info_);
        return *library_;
    }
    // The result is dereferenced unchecked, so the GUID must be in the catalogue; the same holds
    // for names passed to Bundle.
    ZubAssetInfo& Asset(const std::string& guid) { return *library_->GetAssetInfoByGuid(guid); }
    ZubBundleInfo& Bundle(const std::string& name) { return *library_->GetBundleInfo(name); }
    ZubOperationScheduler& Scheduler() { return ZubOperationScheduler::instance(); }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop_->Tick();
    }
    std::size_t Logged(engine::LogSeverity severity, const std::string& message) const {
        return log_.Count(severity, message);
    }

    engine::LogCapture log_;
    TempDir dir_;
    engine::ManualClock clock_;
    std::unique_ptr<engine::HostLoop> loop_;
    std::unique_ptr<engine::AssetSystem> system_;
    ZubAssetInfoFile info_;
    // Bundle name to the entries of its file. It is kept after Build so that a test can produce
    // the same bytes again and damage them.
    std::map<std::string, std::vector<engine::AssetBundleEntry>> entries_;
    std::shared_ptr<ZubAssetLibrary> library_;
    // Kept so a fresh process loads the same settings.
    std::shared_ptr<ZubSettings> zub_;
};

}  // namespace qor::test
