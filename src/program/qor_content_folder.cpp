/*
 * Turns a content folder into the resources, scripts and in-memory asset library that a program
 * runs on. The constructor does the plain reading: input actions are parsed from JSON and
 * registered, then records, collections and localisation assets are loaded and added to the
 * library. Bundles are a separate later step, either packed from the folder's groups, packed as a
 * shipped package, or opened from what is already installed. Those steps change process-wide state
 * in the loader, the update manager and the shipped files' root, and the flags they set tell the
 * destructor what to put back.
 */
#include "program/qor_content_folder.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "assets/files/zub_file_name.h"
#include "assets/files/zub_pack.h"
#include "assets/files/zub_path_helper.h"
#include "assets/files/zub_settings.h"
#include "assets/files/zub_version_info.h"
#include "assets/update/zub_loader.h"
#include "assets/update/zub_update_manager.h"
#include "data/load/qor_collection_asset.h"
#include "ecs/qor_build_define_collection.h"
#include "foundation/errors/errors.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localization_tables.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/io/shipped_files.h"
#include "runtime/loop/qor_build_info.h"
#include "services/network/qor_proto_loader.h"

namespace qor {

namespace {

using json = nlohmann::json;

// Being noreturn lets the readers below use a value straight after a failed check, and lets
// ActionType end without a return.
[[noreturn]] void Damaged(const std::filesystem::path& file, const std::string& what) {
    throw FormatError("Input actions '" + file.string() + "': " + what);
}

// A missing field and one of the wrong type fail alike; an empty text passes.
std::string Text(const std::filesystem::path& file, const json& object, const char* field) {
    auto it = object.find(field);
    if (it == object.end() || !it->is_string()) Damaged(file, std::string("'") + field + "' must be a text.");
    return it->get<std::string>();
}

// Returns a reference into the parsed document, so the result is valid only while that document
// lives. An empty list is accepted.
const json& List(const std::filesystem::path& file, const json& object, const char* field) {
    auto it = object.find(field);
    if (it == object.end() || !it->is_array()) Damaged(file, std::string("'") + field + "' must be a list.");
    return *it;
}

// The match is exact, so "button" in lower case is refused like any other unknown name.
engine::InputActionType ActionType(const std::filesystem::path& file, const std::string& name) {
    if (name == "Value") return engine::InputActionType::Value;
    if (name == "Button") return engine::InputActionType::Button;
    if (name == "PassThrough") return engine::InputActionType::PassThrough;
    Damaged(file, "unknown action type '" + name + "'.");
}

// Walks maps, actions and bindings in file order, adding each to the asset as it is read. The
// asset is handed out only at the end, so a damaged entry throws and nothing half-read is
// registered. The asset is named after the file without its extension: "game.inputactions" becomes
// "game".
std::shared_ptr<engine::InputActionAsset> ReadInputActions(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // With exceptions turned off, the parser returns a discarded value for bad JSON, which the
    // next check turns into an error naming the file. A file that can't be opened or is empty ends
    // the same way.
    const json data = json::parse(in, nullptr, false);
    if (data.is_discarded() || !data.is_object()) Damaged(file, "not a data object.");
    auto asset = std::make_shared<engine::InputActionAsset>(file.stem().string());
    for (const json& m : List(file, data, "maps")) {
        if (!m.is_object()) Damaged(file, "a map must be an object.");
        engine::InputActionMap& map = asset->AddMap(Text(file, m, "name"));
        for (const json& a : List(file, m, "actions")) {
            if (!a.is_object()) Damaged(file, "an action must be an object.");
            engine::InputAction& action = map.AddAction(Text(file, a, "name"), ActionType(file, Text(file, a, "type")),
                                                        Text(file, a, "expectedControlType"));
            for (const json& b : List(file, a, "bindings")) {
                // A binding is either a bare path text or an object with a composite name and its
                // parts; the two forms may be mixed in one list.
                if (b.is_string()) {
                    action.AddBinding(b.get<std::string>());
                    continue;
                }
                if (!b.is_object()) Damaged(file, "a binding must be a path or a composite.");
                // The parts are gathered first because the composite is added in one call that
                // takes the whole list.
                std::vector<engine::InputBindingPart> parts;
                for (const json& p : List(file, b, "parts")) {
                    if (!p.is_object()) Damaged(file, "a part must be {name, path}.");
                    parts.push_back({Text(file, p, "name"), Text(file, p, "path")});
                }
                action.AddCompositeBinding(Text(file, b, "composite"), std::move(parts));
            }
        }
    }
    return asset;
}

}  // namespace

template <class C>
void QorContentFolder::AddCollection(engine::FileResources& assets, const std::string& guid) {
    const std::string name(C::Name);
    // The library receives an entry only if the load gave a handle, so an absent collection adds
    // nothing.
    if (auto collection = assets.Load<QorCollectionAsset<C>>(name)) library_.Add(guid, name, collection);
}

QorContentFolder::QorContentFolder(const std::filesystem::path& folder, engine::InputSystem* input)
    : folder_(folder), resources_(folder / "Resources"), scripts_(folder) {
    if (input != nullptr) {
        std::error_code ec;
        std::vector<std::filesystem::path> files;
        // The error code makes a missing Resources folder an empty loop instead of an exception.
        // The extension match is case-sensitive.
        for (const auto& entry : std::filesystem::directory_iterator(folder / "Resources", ec)) {
            if (entry.path().extension() == ".inputactions") files.push_back(entry.path());
        }
        // Directory iteration has no specified order; sorting by path gives the same registration
        // order on each run.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) input->RegisterAsset(file.stem().string(), ReadInputActions(file));
    }
    library_.Add("qor-build-defines", QorBuildDefineCollection::Name,
                 engine::Handle<QorBuildDefineCollection>::Make(QorBuildDefineCollection::Name));
    if (auto record = resources_.Load<QorBuildVersion>("QorAssetsVersion")) {
        library_.Add("qor-assets-version", "QorAssetsVersion", record);
    }
    if (auto info = resources_.Load<QorBuildInfo>(QorBuildInfo::configName)) {
        library_.Add("qor-build-info", QorBuildInfo::configName, info);
    }
    // From here on assets come from the Assets folder through this local reader, while the
    // localisation settings below still come from Resources.
    engine::FileResources assets(folder / "Assets");
    AddCollection<QorDefBinaryCollection>(assets, "qor-def-binary-collection");
    AddCollection<QorPreloadConfCollection>(assets, "qor-preload-conf-collection");
    AddCollection<QorGuiCollection>(assets, "qor-gui-collection");
    // Loaded as its own type, not wrapped in QorCollectionAsset, so AddCollection does not fit it.
    if (auto protos = assets.Load<QorProtoCollection>(QorProtoCollection::AssetName)) {
        library_.Add("qor-proto-collection", QorProtoCollection::AssetName, protos);
    }
    auto settings = resources_.Load<QorLocalizationSettings>(QorLocalizationSettings::AssetName);
    // This return ends the constructor, so anything that must load without localisation settings
    // has to stand above it.
    if (!settings) return;
    // The address is at once the file name, the GUID and the library name, so an entry is found by
    // the same text that the settings hold.
    for (const std::string& guid : settings->languageAddresses()) {
        if (auto language = assets.Load<QorLanguage>(guid)) library_.Add(guid, guid, language);
    }
    for (const QorLocalizedTableRef& ref : settings->tableReferences()) {
        if (auto table = assets.Load<QorStringTable>(ref.address)) library_.Add(ref.address, ref.address, table);
    }
}

QorContentFolder::~QorContentFolder() {
    // Without an attempt to open bundles the shared loader state was not touched by this object,
    // and it is left alone.
    if (!bundlesOpen_) return;
    // Only PackShipped moves the root, so content opened by the other two ways leaves it as it is.
    if (shipped_) engine::ShippedFiles::SetRoot(previousShippedRoot_);
    ZubUpdateManager::ResetInstance();
    ZubAssetLibrary::ClearInstance();
    ZubLoader::Reset();
}

void QorContentFolder::PackShipped(const std::filesystem::path& package) {
    // The library starts on the road; it is let go with this object.
    bundlesOpen_ = true;
    shipped_ = true;
    // The root is switched before the check for groups, so a folder without bundle groups still
    // runs with the package as its shipped root, and the destructor restores the old one.
    previousShippedRoot_ = engine::ShippedFiles::SetRoot(package);
    const std::filesystem::path groups = folder_ / "Bundles" / "groups.json";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(groups, ec)) return;
    const std::filesystem::path out = ZubPathHelper::GetLocalAssetPath();
    ZubPackOptions options;
    options.sourceFolder = folder_;
    options.groupsFile = groups;
    options.outputFolder = out;
    options.version = kShippedVersion;
    const ZubPackResult packed = ZubPacker::Pack(options);
    for (const std::string& warning : packed.warnings) engine::LogWarning(warning);
    // The package holds its bundles beside the catalogue, where the first-run copy reads them.
    std::filesystem::copy(out / ZubPacker::kBundleFolder, out,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

// Follows the installed version record to its catalogue and builds the library from that, without
// packing anything. The flag is set only after both records are read, so a failure before that
// leaves nothing to undo.
bool QorContentFolder::OpenInstalledBundles() {
    const std::filesystem::path installed = ZubPathHelper::GetDownloadedAssetPath(ZubVersionInfo::Filename);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(installed, ec)) return false;
    std::ifstream in(installed, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    const ZubVersionInfo version = ZubVersionInfo::ReadFromBytes(bytes);
    // The catalogue's name comes from the record's bytes, so it is checked before it is joined to
    // the download path.
    if (!IsSafeZubFileName(version.assetInfoFilePath)) {
        throw FormatError("'" + installed.string() + "' names a catalogue outside its folder.");
    }
    const ZubAssetInfoFile catalogue =
        ZubAssetInfoFile::ReadFromFile(ZubPathHelper::GetDownloadedAssetPath(version.assetInfoFilePath));
    bundlesOpen_ = true;
    ZubLoader::InitializeFrom(catalogue);
    return true;
}

void QorContentFolder::OpenBundles() {
    const std::filesystem::path groups = folder_ / "Bundles" / "groups.json";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(groups, ec)) return;
    // The packer writes its bundles to "<out>/bundles", where the library opens them.
    const std::filesystem::path downloads = ZubPathHelper::GetDownloadedAssetPath("");
    // The packer adds the bundle folder to its output path itself, so it is given the parent: for
    // downloads in "data/bundles" it gets "data" and writes back into "data/bundles". Any other
    // last part would separate the written bundles from the place they are opened.
    if (downloads.filename() != ZubPacker::kBundleFolder) {
        throw FormatError("ZubSettings: 'localDownloadPath' must end in \"" + std::string(ZubPacker::kBundleFolder) +
                          "\".");
    }
    ZubPackOptions options;
    options.sourceFolder = folder_;
    options.groupsFile = groups;
    options.outputFolder = downloads.parent_path();
    // One version: the folder holds the current content only, and a later run reuses
    // the bundles whose assets did not change.
    options.version = kShippedVersion;
    const ZubPackResult packed = ZubPacker::Pack(options);
    for (const std::string& warning : packed.warnings) engine::LogWarning(warning);
    // The catalogue lies in the output folder, one level above the bundles, under a file name made
    // from the packed version.
    const ZubAssetInfoFile catalogue =
        ZubAssetInfoFile::ReadFromFile(options.outputFolder / ZubAssetInfoFile::GetFilename(packed.version));
    // Set before the loader starts, so that the destructor also resets it when initialisation
    // throws partway.
    bundlesOpen_ = true;
    ZubLoader::InitializeFrom(catalogue);
}

}  // namespace qor
