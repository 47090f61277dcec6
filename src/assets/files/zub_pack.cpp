/*
 * Turns a JSON group description and a source folder into bundles, a catalogue, a build record and
 * a version file. The description is parsed into plain authored structs, checked for links that
 * leave the source folder, then resolved into linked assets whose dependencies are pointers. For
 * each group, Pack either keeps the bundle of the previous build or writes a fresh one into a
 * temporary build folder. The catalogue and state are computed from both kinds, and then the
 * results are written out in a fixed order. That order matters: signatures hash files already on
 * disk, and the version file comes last.
 */
#include "assets/files/zub_pack.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "assets/files/zub_asset.h"
#include "assets/files/zub_catalogue_files.h"
#include "assets/files/zub_file_name.h"
#include "assets/files/zub_hash_utility.h"
#include "assets/files/zub_signature.h"
#include "assets/files/zub_version.h"
#include "foundation/errors/errors.h"
#include "platform/engine/assets/asset_bundle_file.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/io/atomic_file.h"
#include "platform/engine/io/shipped_files.h"

namespace qor {

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// One asset as the description gives it. Dependencies are still GUID text here, and Pack turns
// them into pointers once the assets of all groups are known. Pack also keeps pointers to these
// objects to find the type when writing a bundle, so the parsed list must stay unchanged while
// packing.
struct AuthoredAsset {
    std::string guid;
    std::string path;
    engine::AssetType type = engine::AssetType::Object;
    std::vector<std::string> dependencies;
};

struct AuthoredGroup {
    std::string name;
    ZubAssetLocation location = ZubAssetLocation::Local;
    std::vector<AuthoredAsset> assets;
};

// Looks up a required member and tests its kind through a pointer to one of the json "is_"
// methods, so a missing member and one of the wrong kind give the same error. The result refers
// into the object passed in and is valid only as long as that object lives. `where` is the prefix
// that tells the author which group the message is about.
const json& Need(const json& o, const char* key, bool (json::*is)() const noexcept, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end() || !((*it).*is)()) throw FormatError(where + ": '" + key + "' is missing or of the wrong kind.");
    return *it;
}

// Parses and checks the whole description before Pack touches the output folder. The first bad
// entry throws, so a caller never gets a partly read list.
std::vector<AuthoredGroup> ReadGroups(const fs::path& file) {
    const auto bytes = ZubStringIndexedFile::ReadFileBytes(file);
    // The last argument turns off the parser's own exceptions. Bad text gives a discarded value
    // instead, which the next test turns into a FormatError.
    const json doc = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        throw FormatError("Group description '" + file.string() + "' is not a JSON object.");
    std::vector<AuthoredGroup> groups;
    for (const json& g : Need(doc, "groups", &json::is_array, "Group description")) {
        if (!g.is_object()) throw FormatError("Group description: a group is not an object.");
        AuthoredGroup group;
        group.name = Need(g, "name", &json::is_string, "Group").get<std::string>();
        // Checked here because the name later becomes a path below the bundle folder, and also
        // below the build folder.
        CheckZubFileName(group.name, "bundle");
        const std::string where = "Group '" + group.name + "'";
        // Without a "location" the group stays Local. A value that is not text, such as 1 or null,
        // equals neither word and ends in the error below.
        if (auto it = g.find("location"); it != g.end()) {
            if (*it == "Local") {
                group.location = ZubAssetLocation::Local;
            } else if (*it == "Remote") {
                group.location = ZubAssetLocation::Remote;
            } else {
                throw FormatError(where + ": location must be \"Local\" or \"Remote\".");
            }
        }
        for (const json& a : Need(g, "assets", &json::is_array, where)) {
            if (!a.is_object()) throw FormatError(where + ": an asset is not an object.");
            AuthoredAsset asset;
            asset.guid = Need(a, "guid", &json::is_string, where).get<std::string>();
            asset.path = Need(a, "path", &json::is_string, where).get<std::string>();
            // Checked before the path is joined to the source folder to read the asset.
            CheckZubFileName(asset.path, "asset path");
            if (asset.guid.empty()) throw FormatError(where + ": an asset has an empty GUID.");
            // Without a "type" the asset keeps the default from AuthoredAsset, which is Object.
            if (auto it = a.find("type"); it != a.end()) {
                if (!it->is_string() || !engine::ParseAssetType(it->get<std::string>(), asset.type)) {
                    throw FormatError(where + ": asset '" + asset.guid + "' has an unknown type.");
                }
            }
            if (auto it = a.find("dependencies"); it != a.end()) {
                if (!it->is_array())
                    throw FormatError(where + ": dependencies of '" + asset.guid + "' are not a list.");
                for (const json& d : *it) {
                    if (!d.is_string())
                        throw FormatError(where + ": a dependency of '" + asset.guid + "' is not text.");
                    // The GUID is stored without looking it up, since it may belong to an asset or
                    // group further down the list. Pack refuses unknown ones later.
                    asset.dependencies.push_back(d.get<std::string>());
                }
            }
            group.assets.push_back(std::move(asset));
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

// Refuses asset files (and their ".meta" companions) that a symbolic link on their
// path leads out of the source folder, naming every one: the pack would put the
// file behind the link into a bundle. Links that stay inside the folder are kept.
void RefuseLinksOut(const fs::path& source, const std::vector<AuthoredGroup>& groups) {
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(fs::absolute(source, ec), ec);
    if (ec) return;  // a missing source folder: the first read names it
    std::vector<std::string> outside;
    for (const AuthoredGroup& g : groups) {
        for (const AuthoredAsset& a : g.assets) {
            // The companion is tested separately from the asset because either of the two may be a
            // link of its own.
            for (const std::string& name : {a.path, a.path + ".meta"}) {
                const fs::path file = source / name;
                const fs::path real = fs::weakly_canonical(fs::absolute(file, ec), ec);
                if (ec) continue;  // the read names what cannot be followed
                // Both paths are resolved first, so comparing them as text is enough. With the
                // root "/src", a link to "/other/a.png" gives "../other/a.png" and is refused,
                // while one to "/src/ui/a.png" gives "ui/a.png" and is kept. The test looks at the
                // first path component and not at leading characters, so a folder named "..x" is
                // not mistaken for a way out. An empty result means no relative path exists, for
                // example between two drives.
                const fs::path inside = real.lexically_relative(root);
                if (inside.empty() || *inside.begin() == "..")
                    outside.push_back("'" + name + "' -> '" + real.string() + "'");
            }
        }
    }
    // Thrown after both loops rather than at the first find, so that one run lists all the links
    // to be changed.
    if (outside.empty()) return;
    std::string text = "Links lead out of the source folder '" + source.string() + "': ";
    for (std::size_t i = 0; i < outside.size(); ++i) text += (i == 0 ? "" : ", ") + outside[i];
    throw FormatError(text + ".");
}

// What is known of the last build in the output folder. A version without a state is possible: the
// next version number can still be derived from it, but no group can be reused.
struct PreviousBuild {
    std::optional<ZubVersion> version;
    std::optional<ZubAssetStateFile> state;
};

// A damaged record of the previous build counts as absent: the warning names it,
// and every group is packed again. A file that cannot be read at all (a folder in
// its place, no permission) still stops the pack.
template <class Read>
bool ReadRecord(const fs::path& file, std::vector<std::string>& warnings, Read read) {
    // IoError has to be caught before Error. With the handlers the other way round, an unreadable
    // file would be reported as a damaged one and the pack would go on.
    try {
        read();
        return true;
    } catch (const IoError&) {
        throw;
    } catch (const Error& e) {
        warnings.push_back("The previous build record '" + file.string() + "' is damaged (" + e.what() +
                           "); every group is packed again.");
        return false;
    }
}

// Reads the version file first, because its text gives the name of the state file. A missing
// version file is a first build and gives no warning.
PreviousBuild ReadPrevious(const fs::path& out, std::vector<std::string>& warnings) {
    PreviousBuild previous;
    const fs::path versionFile = out / ZubPacker::kVersionFile;
    std::error_code ec;
    if (!fs::exists(versionFile, ec)) return previous;
    // Read outside ReadRecord, so a failure to read goes straight to the caller and is not taken
    // for damage.
    const auto bytes = ZubStringIndexedFile::ReadFileBytes(versionFile);
    std::string text;
    const bool read = ReadRecord(versionFile, warnings, [&] {
        const json doc = json::parse(bytes.begin(), bytes.end(), nullptr, false);
        if (doc.is_discarded() || !doc.is_object() || !doc.contains("version") || !doc["version"].is_string()) {
            throw FormatError("it has no version");
        }
        // Kept outside the lambda because the state file's name is built from the exact text, not
        // from the parsed version.
        text = doc["version"].get<std::string>();
        // The version names the state file: it must stay a plain file name.
        if (!IsSafeZubFileName(text) || text.find('/') != std::string::npos) {
            throw FormatError("its version is not a file name");
        }
        previous.version = ZubVersion::Parse(text);
    });
    // With a damaged version there is no name to look for a state under, so both are dropped and
    // the numbering starts afresh unless the caller gives a version.
    if (!read) return {};
    const fs::path stateFile = out / ZubAssetStateFile::GetFilename(text);
    if (!fs::exists(stateFile, ec)) return previous;
    const auto stateBytes = ZubStringIndexedFile::ReadFileBytes(stateFile);
    // The assignment happens after parsing succeeds, so a damaged state leaves the field empty
    // while the version is kept.
    ReadRecord(stateFile, warnings, [&] { previous.state = ZubAssetStateFile::ReadFromFile(stateBytes); });
    return previous;
}

// A group is reused when the previous build made its bundle from exactly these
// assets with these digests and dependencies, and that bundle is still in place.
bool CanReuse(const ZubAssetGroup& group, const ZubAssetStateFile& old, const fs::path& bundleFile) {
    const ZubBundleStateChunk* bundle = old.bundles.Find(group.name);
    if (bundle == nullptr) return false;
    std::set<std::string> guids;
    for (const ZubAsset* asset : group.assets) {
        // An asset that is new, that moved here from another bundle or whose digest changed forces
        // a rebuild.
        const ZubAssetStateChunk* was = old.assets.Find(asset->guid);
        if (was == nullptr || was->bundle != group.name || !ZubHashUtility::AreEqual(was->hash, asset->hash))
            return false;
        // The lists are compared in order, so changing "a, b" to "b, a" also rebuilds the group.
        std::vector<std::string> deps;
        for (const ZubAsset* d : asset->dependencies) deps.push_back(d->guid);
        if (deps != was->dependencies) return false;
        guids.insert(asset->guid);
    }
    // The loop above cannot notice a removed asset. If the old bundle held a, b and c and the
    // group now lists a and b, both of those match, and only this pass over the old record finds
    // c.
    for (const auto& [guid, was] : old.assets) {
        if (was.bundle == group.name && guids.count(guid) == 0) return false;
    }
    std::error_code ec;
    if (!fs::exists(bundleFile, ec)) return false;
    std::int64_t size = 0;
    // The bundle on disk is hashed again, so one that was edited or cut short since the last build
    // is not reused. ComputeXXHash has to run before the comparison with `size`, which it fills
    // in; `&&` guarantees that order.
    return ZubHashUtility::AreEqual(ZubHashUtility::ComputeXXHash(bundleFile, size), bundle->hash) &&
           size == bundle->size;
}

// Bundles are read from the output folder, resources from the shipped files.
ZubCatalogueManifest ManifestOf(const ZubAssetInfoFile& info, const std::string& version, const fs::path& catalogue,
                                const fs::path& bundles) {
    ZubCatalogueManifest manifest;
    manifest.version = version;
    // Hashes the catalogue from disk, so Pack must have written it, and moved the fresh bundles
    // into place, before calling this.
    manifest.catalogueSha256 = ZubSignature::Sha256(catalogue);
    for (const auto& [name, bundle] : info.bundles) {
        manifest.files.push_back({ZubDownloadItemType::Bundle, name, ZubSignature::Sha256(bundles / name)});
    }
    for (const auto& [name, resource] : info.resources) {
        manifest.files.push_back(
            {ZubDownloadItemType::Resource, name, ZubSignature::Sha256(engine::ShippedFiles::root() / name)});
    }
    return manifest;
}

// One line per dependency cycle, found depth first from each asset in authored
// order: the library loads a cycle once, each asset at its second visit counting as
// present, but the author should know.
std::vector<std::string> DependencyCycles(const std::vector<ZubAssetGroup>& groups) {
    // None is an asset not yet visited, OnPath one whose dependencies are being followed now, and
    // Done one that is finished. None must stay the first value, because marks[] creates missing
    // entries as zero.
    enum class Mark { None, OnPath, Done };
    std::map<const ZubAsset*, Mark> marks;
    std::vector<const ZubAsset*> path;
    std::vector<std::string> cycles;
    // A lambda cannot name itself, so it receives itself as `self` in order to recurse.
    const auto visit = [&](const auto& self, const ZubAsset* asset) -> void {
        marks[asset] = Mark::OnPath;
        path.push_back(asset);
        for (const ZubAsset* d : asset->dependencies) {
            // A dependency still OnPath closes a cycle. A Done one does not: if a needs b and c
            // and both need d, the second arrival at d adds no line.
            const Mark mark = marks[d];
            if (mark == Mark::None) {
                self(self, d);
            } else if (mark == Mark::OnPath) {
                std::string text = "Asset dependency cycle: ";
                // The path may begin before the cycle does. With x -> a -> b -> a the path is x,
                // a, b; the text starts at a and reads "a -> b -> a", leaving x out.
                for (auto it = std::find(path.begin(), path.end(), d); it != path.end(); ++it) {
                    text += (*it)->ToString() + " -> ";
                }
                cycles.push_back(text + d->ToString());
            }
        }
        path.pop_back();
        marks[asset] = Mark::Done;
    };
    for (const ZubAssetGroup& g : groups) {
        for (const ZubAsset* a : g.assets) {
            if (marks[a] == Mark::None) visit(visit, a);
        }
    }
    return cycles;
}

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    // The parent may be several levels deep, since group names can contain "/": "ui/main.bundle"
    // needs the folder "ui". A folder that already exists is not an error.
    fs::create_directories(path.parent_path(), ec);
    if (ec) throw IoError("Could not create folder '" + path.parent_path().string() + "': " + ec.message());
    try {
        engine::WriteFileAtomically(path, bytes);
    } catch (const engine::EngineError& e) {
        // Translated so that callers see one kind of error for a failed write, whether it came
        // from the folder or from the file.
        throw IoError(e.what());
    }
}

}  // namespace

// Works in stages: read and check, link the assets, build or reuse the bundles, compute the
// records, publish. The input checks come before the first change to the output folder.
ZubPackResult ZubPacker::Pack(const ZubPackOptions& options) {
    const std::vector<AuthoredGroup> authored = ReadGroups(options.groupsFile);
    RefuseLinksOut(options.sourceFolder, authored);
    std::vector<std::string> recordWarnings;
    const PreviousBuild previous = ReadPrevious(options.outputFolder, recordWarnings);

    // Every asset once, then the dependency links by GUID.
    std::deque<ZubAsset> assets;
    std::map<std::string, ZubAsset*> byGuid;
    std::map<std::string, const AuthoredAsset*> sourceOf;
    for (const AuthoredGroup& g : authored) {
        for (const AuthoredAsset& a : g.assets) {
            // GUIDs must be unique across all groups, not just within one, because both maps and
            // the dependency links are keyed by GUID alone.
            if (byGuid.count(a.guid) != 0) throw FormatError("Asset '" + a.guid + "' is listed twice.");
            // The container is a deque because adding to its end leaves earlier elements where
            // they are. Groups, maps and links all hold pointers to these assets, which a growing
            // vector would invalidate.
            ZubAsset& asset = assets.emplace_back(a.guid, a.path, options.sourceFolder / a.path);
            asset.isSprite = a.type == engine::AssetType::Sprite;
            byGuid[a.guid] = &asset;
            sourceOf[a.guid] = &a;
        }
    }
    std::vector<ZubAssetGroup> groups;
    // A second pass, so that a dependency may name an asset listed later or in another group. Each
    // link is stored in both directions.
    for (const AuthoredGroup& g : authored) {
        ZubAssetGroup& group = groups.emplace_back(g.name, g.location);
        for (const AuthoredAsset& a : g.assets) {
            ZubAsset* asset = byGuid[a.guid];
            for (const std::string& dep : a.dependencies) {
                auto it = byGuid.find(dep);
                if (it == byGuid.end())
                    throw FormatError("Asset '" + a.guid + "' depends on unknown asset '" + dep + "'.");
                asset->dependencies.push_back(it->second);
                it->second->referencers.push_back(asset);
            }
            group.assets.push_back(asset);
        }
    }

    ZubPackResult result;
    result.warnings = std::move(recordWarnings);
    for (std::string& cycle : DependencyCycles(groups)) result.warnings.push_back(std::move(cycle));
    // A version given by the caller wins, then the successor of the previous one, then 1.0.0.
    result.version = options.version.value_or(previous.version ? previous.version->GetNextVersion().ToString()
                                                               : ZubVersion(1, 0, 0).ToString());

    // Fresh bundles go to a build folder first, so the catalogue hashes exactly the
    // files built now and takes the rest from the previous record.
    const fs::path bundles = options.outputFolder / kBundleFolder;
    const fs::path build = options.outputFolder / ".zubpack-build";
    std::error_code ec;
    // Removes what an interrupted run may have left, so that an old file is not taken for a bundle
    // built now.
    fs::remove_all(build, ec);
    ZubOrderedMap<ZubBundleStateChunk> oldStates;
    if (previous.state) oldStates = previous.state->bundles;
    for (const ZubAssetGroup& group : groups) {
        // The state is tested first because CanReuse needs one. Without it each group is rebuilt.
        if (previous.state && CanReuse(group, *previous.state, bundles / group.name)) {
            result.reused.push_back(group.name);
            continue;
        }
        std::vector<engine::AssetBundleEntry> entries;
        for (const ZubAsset* asset : group.assets) {
            entries.push_back({asset->guid, asset->name, sourceOf[asset->guid]->type,
                               ZubStringIndexedFile::ReadFileBytes(options.sourceFolder / asset->path)});
        }
        WriteBytes(build / group.name, engine::AssetBundleFile::Write(entries));
        result.rebuilt.push_back(group.name);
    }

    // Reused groups have no file in the build folder, so their hash and size come from oldStates.
    const ZubAssetInfoFile info = ZubAssetInfoFile::Create(groups, oldStates, build, options.localInfo);
    ZubAssetStateFile state = ZubAssetStateFile::Create(groups);
    state.versionId = result.version;
    // Copies each bundle's hash and size from the catalogue into the state. These are the values
    // CanReuse compares with the file on the next run.
    ZubOrderedMap<ZubBundleStateChunk> states;
    for (const auto& [name, bundle] : info.bundles) {
        ZubBundleStateChunk s;
        s.name = bundle.name;
        s.hash = bundle.hash;
        s.size = bundle.size;
        states.Add(name, std::move(s));
    }
    state.CombineBundleStates(states);

    // Fresh bundles reach their final folder after the catalogue has been computed, so an error up
    // to that point leaves the bundles already there untouched. Reused ones are in place already.
    for (const std::string& name : result.rebuilt) {
        WriteBytes(bundles / name, ZubStringIndexedFile::ReadFileBytes(build / name));
    }
    fs::remove_all(build, ec);
    const fs::path catalogue = options.outputFolder / ZubAssetInfoFile::GetFilename(result.version);
    info.WriteToFile(catalogue);
    state.WriteToFile(options.outputFolder / ZubAssetStateFile::GetFilename(result.version));
    // An ordered object keeps "version" ahead of "assetInfoFilePath" in the text; the plain json
    // type would sort the keys.
    nlohmann::ordered_json version = {{"version", result.version},
                                      {"assetInfoFilePath", ZubAssetInfoFile::GetFilename(result.version)}};
    const std::string text = version.dump();
    // The same bytes are signed and later written, so the signature matches the file exactly.
    // Dumping the object a second time for either use would tie the two together less firmly.
    const std::vector<std::uint8_t> versionBytes(text.begin(), text.end());
    if (options.signingKey) {
        const std::vector<std::uint8_t> keyBytes = ZubStringIndexedFile::ReadFileBytes(*options.signingKey);
        const std::string key(keyBytes.begin(), keyBytes.end());
        WriteBytes(catalogue.string() + ZubSignature::kSuffix,
                   ZubSignature::SignCatalogue(key, ManifestOf(info, result.version, catalogue, bundles)));
        WriteBytes(options.outputFolder / (std::string(kVersionFile) + ZubSignature::kSuffix),
                   ZubSignature::SignVersionFile(key, versionBytes));
    }
    // Last, so a build that fails earlier leaves the previous version in force.
    WriteBytes(options.outputFolder / kVersionFile, versionBytes);
    return result;
}

}  // namespace qor
