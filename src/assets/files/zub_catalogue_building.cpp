// Building the catalogue and the state file from the authored groups (content tools).
#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "assets/files/zub_asset.h"
#include "assets/files/zub_catalogue_files.h"
#include "assets/files/zub_file_name.h"
#include "assets/files/zub_hash_utility.h"
#include "assets/files/zub_settings.h"
#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/io/atomic_file.h"
#include "platform/engine/io/shipped_files.h"
#include "runtime/loop/qor_settings.h"

namespace qor {

namespace {

// Drops the folders and only the last extension: "ui/hero.idle.png" gives "hero.idle".
std::string FileName(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// The catalogue's sizes are int32; a larger file is refused rather than wrapped.
std::int32_t CheckedSize(std::int64_t size, const std::filesystem::path& path) {
    // 2147483647 bytes still pass; one byte more throws.
    if (size > std::numeric_limits<std::int32_t>::max()) {
        throw IoError("File '" + path.string() + "' is " + std::to_string(size) +
                      " bytes: files of 2^31 bytes or more cannot be listed.");
    }
    return static_cast<std::int32_t>(size);
}

// The hash of a file together with the number of bytes reported by the hashing.
struct FileDigest {
    std::vector<std::uint8_t> hash;
    std::int32_t size = 0;
};

// The size on disk is tested first, so that a file too large to list is refused before it is
// hashed. If that size cannot be read, the early test is skipped, and the size reported by the
// hashing is checked in either case.
FileDigest Digest(const std::filesystem::path& path) {
    std::error_code ec;
    const auto onDisk = std::filesystem::file_size(path, ec);
    if (!ec) CheckedSize(static_cast<std::int64_t>(onDisk), path);
    std::int64_t size = 0;
    FileDigest d;
    d.hash = ZubHashUtility::ComputeXXHash(path, size);
    d.size = CheckedSize(size, path);
    return d;
}

// Matches the text anywhere in the string and is case-sensitive: "Audio" is found in
// "Music/AudioLoops/a.ogg" but not in "audio/a.ogg".
bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// The defaults apply when there is no settings instance: everything is packed and nothing is left
// out.
struct PackFlags {
    bool packRemote = true, streamingAssets = true, withVideo = true, withAudio = true;
};

PackFlags Flags() {
    PackFlags f;
    if (const QorSettings* s = QorSettings::instance()) {
        // The values are matched to the fields by position. All four are bool, so a changed order
        // of the fields would still compile and silently swap flags.
        f = {s->packRemote, s->streamingAssets, s->withVideo, s->withAudio};
    }
    return f;
}

// ---- JSON forms

using ojson = nlohmann::ordered_json;

// Two lowercase digits per byte, high half first: the bytes 10 and 255 give "0aff". Unhex reverses
// it.
std::string Hex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s;
    for (std::uint8_t b : bytes) {
        s += kHex[b >> 4];
        s += kHex[b & 15];
    }
    return s;
}

// Accepts both letter cases, and empty text gives an empty digest. An odd length or any other
// character throws.
std::vector<std::uint8_t> Unhex(const std::string& s) {
    const auto nibble = [&](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        throw FormatError("Digest '" + s + "' is not hexadecimal.");
    };
    if (s.size() % 2 != 0) throw FormatError("Digest '" + s + "' is not hexadecimal.");
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < s.size(); i += 2) {
        // "3f" becomes 3 << 4 | 15, which is 63.
        out.push_back(static_cast<std::uint8_t>(nibble(s[i]) << 4 | nibble(s[i + 1])));
    }
    return out;
}

// Returns a reference into the given object, which must therefore outlive the result. The kind
// must match exactly; nothing is converted.
const ojson& Member(const ojson& o, const char* key, ojson::value_t kind) {
    auto it = o.find(key);
    if (it == o.end() || it->type() != kind) {
        throw FormatError(std::string("JSON member '") + key + "' is missing or of the wrong kind.");
    }
    return *it;
}
std::string Text(const ojson& o, const char* key) { return Member(o, key, ojson::value_t::string).get<std::string>(); }
bool Flag(const ojson& o, const char* key) { return Member(o, key, ojson::value_t::boolean).get<bool>(); }
// Does not go through Member because the library keeps parsed non-negative integers under a
// separate unsigned kind, so one exact kind would refuse either those or the negative ones. A
// number written as 2.0 is a float and is refused.
std::int32_t Int(const ojson& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_number_integer() || *it < INT32_MIN || *it > INT32_MAX) {
        throw FormatError(std::string("JSON member '") + key + "' is missing or not an int.");
    }
    return it->get<std::int32_t>();
}
// Keeps the order of the array; one entry that is not text fails the whole read.
std::vector<std::string> Texts(const ojson& o, const char* key) {
    std::vector<std::string> out;
    for (const ojson& v : Member(o, key, ojson::value_t::array)) {
        if (!v.is_string()) throw FormatError(std::string("JSON member '") + key + "' holds a non-text entry.");
        out.push_back(v.get<std::string>());
    }
    return out;
}
const ojson& Array(const ojson& o, const char* key) { return Member(o, key, ojson::value_t::array); }

template <class Chunk>
ojson FileToJson(const Chunk& c) {
    ojson j = {{"name", c.name}, {"hash", Hex(c.hash)}, {"size", c.size}};
    // Only chunks derived from ZubFileInfoChunk have a location, so the records of the state file
    // are written without that member.
    if constexpr (std::is_base_of_v<ZubFileInfoChunk, Chunk>) j["location"] = static_cast<int>(c.location);
    return j;
}

// Mirrors FileToJson: the members read here must match those written there, including the location
// for the same chunk types.
template <class Chunk>
Chunk FileFromJson(const ojson& j) {
    if (!j.is_object()) throw FormatError("JSON record is not an object.");
    Chunk c;
    c.name = Text(j, "name");
    c.hash = Unhex(Text(j, "hash"));
    c.size = Int(j, "size");
    if constexpr (std::is_base_of_v<ZubFileInfoChunk, Chunk>) {
        const std::int32_t location = Int(j, "location");
        // The cast below would accept any integer, so unknown numbers are stopped before it.
        if (location != 0 && location != 1)
            throw FormatError("Unknown file location " + std::to_string(location) + ".");
        c.location = static_cast<ZubFileLocation>(location);
    }
    return c;
}

// Writes an array in the map's iteration order. The keys are left out because FilesFromJson takes
// them again from each record's name.
template <class Map>
ojson FilesToJson(const Map& map) {
    ojson a = ojson::array();
    for (const auto& [key, c] : map) a.push_back(FileToJson(c));
    return a;
}

template <class Chunk>
void FilesFromJson(const ojson& a, ZubOrderedMap<Chunk>& into) {
    for (const ojson& j : a) {
        Chunk c = FileFromJson<Chunk>(j);
        // The key is copied out first, since the chunk that holds the name is moved in the same
        // call.
        std::string key = c.name;
        into.Add(key, std::move(c));
    }
}

void WriteJson(const std::filesystem::path& path, const ojson& j) {
    // The whole text exists before the write begins, so a failure while forming it, such as a name
    // that is not valid UTF-8, leaves the target file untouched.
    const std::string text = j.dump(4);
    try {
        engine::WriteFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    } catch (const engine::EngineError& e) {
        throw IoError(e.what());
    }
}

ojson ReadJson(const std::filesystem::path& path) {
    const auto bytes = ZubStringIndexedFile::ReadFileBytes(path);
    // With exceptions turned off, a syntax error yields a discarded value, which the next line
    // turns into a FormatError that names the file. A top-level array is refused there too.
    ojson j = ojson::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw FormatError("File '" + path.string() + "' is not a JSON object.");
    return j;
}

}  // namespace

// ---- model

ZubAsset::ZubAsset(std::string guid_, std::string path_) : ZubAsset(guid_, path_, std::filesystem::path(path_)) {}

// Members are initialised in the order of their declaration, so name is taken from path_ before
// path moves it away; name must stay declared before path. The hash comes from `file`, while name
// and path describe the project path.
ZubAsset::ZubAsset(std::string guid_, std::string path_, const std::filesystem::path& file)
    : name(FileName(path_)),
      path(std::move(path_)),
      guid(std::move(guid_)),
      hash(ZubHashUtility::ComputeAssetXXHash(file)) {}

std::string ZubResourceHelper::ResourceName(const std::filesystem::path& path) {
    // Works on the text of the path alone and does not resolve links, so a link is listed under
    // its own name. With the root "/game/files", "/game/files/Audio/a.ogg" becomes "Audio/a.ogg".
    std::string name = path.lexically_relative(engine::ShippedFiles::root()).generic_string();
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

std::vector<std::filesystem::path> ZubResourceHelper::GetResourcePaths() {
    const std::filesystem::path& root = engine::ShippedFiles::root();
    std::vector<std::pair<std::string, std::filesystem::path>> found;
    std::error_code ec;
    // An unset root or one that is not a directory counts as having no files, not as an error.
    if (root.empty() || !std::filesystem::is_directory(root, ec)) return {};
    // The closing slash limits the exclusion to the folder itself: with "Bundles" as the path,
    // "Bundles2/x" is still listed.
    const std::string bundleFolder = ZubSettings::instance().localAssetPath + "/";
    // Link targets are resolved below, so the root has to be resolved as well before the two can
    // be compared.
    const std::filesystem::path realRoot = std::filesystem::weakly_canonical(root, ec);
    if (ec) throw IoError("Could not list '" + root.string() + "': " + ec.message());
    std::vector<std::string> outside;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // A failed type test skips the entry without ending the walk, because the increment sets
        // ec anew before the loop condition reads it.
        if (!it->is_regular_file(ec)) continue;
        const std::string file = it->path().filename().string();
        if (file == ".DS_Store" || file.ends_with(".meta")) continue;
        std::string name = ResourceName(it->path());
        if (name.starts_with(bundleFolder)) continue;
        // A link to a file outside the shipped files would ship that file.
        std::error_code linkEc;
        if (it->is_symlink(linkEc)) {
            const std::filesystem::path real = std::filesystem::weakly_canonical(it->path(), linkEc);
            // For the root "/a/files", a target "/a/other/x" gives "../other/x" and is refused,
            // while "/a/files/b" gives "b" and is kept. The result is empty when no relative path
            // exists. A target that could not be resolved is refused as well.
            const std::filesystem::path inside = real.lexically_relative(realRoot);
            if (linkEc || inside.empty() || *inside.begin() == "..") {
                // Collected instead of thrown at once, so that one error lists all such links.
                outside.push_back("'" + name + "' -> '" + real.string() + "'");
                continue;
            }
        }
        found.emplace_back(std::move(name), it->path());
    }
    // An error also ends the loop, so without this test a partly walked tree would pass for the
    // full list.
    if (ec) throw IoError("Could not list '" + root.string() + "': " + ec.message());
    if (!outside.empty()) {
        std::string text = "Links lead out of the shipped files '" + root.string() + "': ";
        for (std::size_t i = 0; i < outside.size(); ++i) text += (i == 0 ? "" : ", ") + outside[i];
        throw FormatError(text + ".");
    }
    // The directory iterator promises no order; sorting by name gives the same list for the same
    // files.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::filesystem::path> paths;
    for (auto& f : found) paths.push_back(std::move(f.second));
    return paths;
}

// ---- catalogue

ZubOrderedMap<ZubResourceInfoChunk> ZubAssetInfoFile::CreateResources() {
    ZubOrderedMap<ZubResourceInfoChunk> resources;
    const auto paths = ZubResourceHelper::GetResourcePaths();
    if (paths.empty()) return resources;
    const PackFlags f = Flags();
    for (const auto& path : paths) {
        ZubResourceInfoChunk c;
        c.name = ZubResourceHelper::ResourceName(path);
        // With packRemote on and streamingAssets off, every file is a download. Otherwise only the
        // left-out kinds are: with all flags on except withVideo, "Videos/intro.mp4" is a download
        // and "Audio/theme.ogg" stays local.
        const bool download = (f.packRemote && !f.streamingAssets) || (!f.withVideo && Contains(c.name, "Videos")) ||
                              (!f.withAudio && Contains(c.name, "Audio"));
        c.location = download ? ZubFileLocation::Download : ZubFileLocation::Local;
        FileDigest d = Digest(path);
        c.hash = std::move(d.hash);
        c.size = d.size;
        std::string key = c.name;
        resources.Add(key, std::move(c));
    }
    return resources;
}

// Runs in two passes, first one bundle per group, then the assets of the groups, and adds the
// resources last. Each group needs either a file of its name in bundlePath or an entry in
// bundleStates.
ZubAssetInfoFile ZubAssetInfoFile::Create(const std::vector<ZubAssetGroup>& groups,
                                          const ZubOrderedMap<ZubBundleStateChunk>& bundleStates,
                                          const std::filesystem::path& bundlePath, bool localInfo) {
    ZubAssetInfoFile info;
    for (const ZubAssetGroup& group : groups) {
        // Checked before the name is joined to a path.
        CheckZubFileName(group.name, "bundle");
        const std::filesystem::path file = bundlePath / group.name;
        ZubBundleInfoChunk bundle;
        bundle.name = group.name;
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) {
            FileDigest d = Digest(file);
            bundle.hash = std::move(d.hash);
            bundle.size = d.size;
        } else {
            // A bundle with no file in the folder keeps the hash and size recorded for it earlier;
            // without such a record the catalogue cannot be built.
            const ZubBundleStateChunk* old = bundleStates.Find(group.name);
            if (old == nullptr)
                throw InvalidOperationError("Cannot find old bundle '" + group.name + "' from asset state");
            bundle.hash = old->hash;
            bundle.size = old->size;
        }
        bundle.location = ZubFileLocation::Local;
        info.bundles.Add(group.name, std::move(bundle));
    }
    for (const ZubAssetGroup& group : groups) {
        for (const ZubAsset* asset : group.assets) {
            ZubAssetInfoChunk c;
            c.name = asset->name;
            c.path = asset->path;
            c.guid = asset->guid;
            c.isSprite = asset->isSprite;
            c.bundle = group.name;
            // Dependencies are listed by guid only. An asset that is in no group gets no entry of
            // its own here, unlike in the state file.
            for (const ZubAsset* dep : asset->dependencies) c.dependencies.push_back(dep->guid);
            info.assets.Add(asset->guid, std::move(c));
        }
    }
    info.resources = CreateResources();
    // The local catalogue leaves out what the flags exclude. The folder texts must stay the same
    // as in CreateResources, which marks the same files as downloads.
    if (localInfo && !info.resources.empty()) {
        const PackFlags f = Flags();
        if (!f.streamingAssets) info.resources.Clear();
        if (!f.withVideo)
            info.resources.RemoveIf([](const std::string& name, auto&) { return Contains(name, "Videos"); });
        if (!f.withAudio)
            info.resources.RemoveIf([](const std::string& name, auto&) { return Contains(name, "Audio"); });
    }
    return info;
}

// Entries already present win; only missing guids and bundle names are copied from `other`. The
// resources are not combined.
void ZubAssetInfoFile::CombineBundleInfo(const ZubAssetInfoFile& other) {
    for (const auto& [guid, asset] : other.assets) {
        if (!assets.Contains(guid)) assets.Add(guid, asset);
    }
    for (const auto& [name, bundle] : other.bundles) {
        if (!bundles.Contains(name)) bundles.Add(name, bundle);
    }
}

void ZubAssetInfoFile::WriteToJson(const std::filesystem::path& path) const {
    ojson a = ojson::array();
    for (const auto& [guid, c] : assets) {
        // The ordered JSON type keeps the members in the order written here. The map key is not
        // stored, as ReadFromJson uses the guid of the record.
        a.push_back({{"name", c.name},
                     {"path", c.path},
                     {"guid", c.guid},
                     {"dependencies", c.dependencies},
                     {"bundle", c.bundle},
                     {"isSprite", c.isSprite}});
    }
    WriteJson(path, {{"assets", a}, {"bundles", FilesToJson(bundles)}, {"resources", FilesToJson(resources)}});
}

// Each member is required, and the first one that is missing or of the wrong kind throws, so a
// partly filled catalogue is never returned.
ZubAssetInfoFile ZubAssetInfoFile::ReadFromJson(const std::filesystem::path& path) {
    const ojson j = ReadJson(path);
    ZubAssetInfoFile info;
    for (const ojson& a : Array(j, "assets")) {
        if (!a.is_object()) throw FormatError("JSON record is not an object.");
        ZubAssetInfoChunk c;
        c.name = Text(a, "name");
        c.path = Text(a, "path");
        c.guid = Text(a, "guid");
        c.dependencies = Texts(a, "dependencies");
        c.bundle = Text(a, "bundle");
        c.isSprite = Flag(a, "isSprite");
        std::string key = c.guid;
        info.assets.Add(key, std::move(c));
    }
    FilesFromJson(Array(j, "bundles"), info.bundles);
    FilesFromJson(Array(j, "resources"), info.resources);
    return info;
}

// ---- state file

ZubOrderedMap<ZubResourceStateChunk> ZubAssetStateFile::CreateResources() {
    ZubOrderedMap<ZubResourceStateChunk> resources;
    // The pack flags play no part here: every shipped file is recorded, including those that a
    // local catalogue drops.
    for (const auto& path : ZubResourceHelper::GetResourcePaths()) {
        ZubResourceStateChunk c;
        c.name = ZubResourceHelper::ResourceName(path);
        FileDigest d = Digest(path);
        c.hash = std::move(d.hash);
        c.size = d.size;
        std::string key = c.name;
        resources.Add(key, std::move(c));
    }
    return resources;
}

// Fills the assets and resources only. The bundle states come in through CombineBundleStates, and
// versionId is not set here.
ZubAssetStateFile ZubAssetStateFile::Create(const std::vector<ZubAssetGroup>& groups) {
    ZubAssetStateFile state;
    for (const ZubAssetGroup& group : groups) {
        for (const ZubAsset* asset : group.assets) state.AddAsset(*asset, &group);
    }
    state.resources = CreateResources();
    return state;
}

// Adds the asset and, by recursion, all it depends on. A null group marks a visit through a
// dependency.
void ZubAssetStateFile::AddAsset(const ZubAsset& asset, const ZubAssetGroup* group) {
    if (ZubAssetStateChunk* existing = assets.Find(asset.guid)) {
        // An asset may be reached as a dependency before its own group is handled. If A in G1
        // depends on B in G2, B is first added with an empty bundle and gets "G2" here later. A
        // visit without a group never clears the name, and with two groups the later one wins.
        if (group != nullptr) existing->bundle = group->name;
        return;
    }
    // Added before its dependencies are visited, so a cycle ends at the second visit.
    ZubAssetStateChunk entry;
    entry.guid = asset.guid;
    entry.hash = asset.hash;
    entry.bundle = group != nullptr ? group->name : std::string();
    assets.Add(asset.guid, std::move(entry));
    for (const ZubAsset* dep : asset.dependencies) {
        AddAsset(*dep, nullptr);
        // The entry is looked up again each time, so that no pointer to it is held while the
        // recursion adds others to the map.
        assets.Find(asset.guid)->dependencies.push_back(dep->guid);
    }
}

void ZubAssetStateFile::CombineBundleStates(const ZubOrderedMap<ZubBundleStateChunk>& newBundleStates) {
    // The given states are stored without a test for an existing entry, unlike in
    // CombineBundleInfo; bundles not named in the argument are left alone.
    for (const auto& [name, bundle] : newBundleStates) bundles.Set(name, bundle);
}

void ZubAssetStateFile::WriteToJson(const std::filesystem::path& path) const {
    ojson a = ojson::array();
    for (const auto& [guid, c] : assets) {
        // Digests are written as hexadecimal text, as JSON has no form for raw bytes; ReadFromJson
        // turns them back with Unhex.
        a.push_back({{"guid", c.guid}, {"dependencies", c.dependencies}, {"hash", Hex(c.hash)}, {"bundle", c.bundle}});
    }
    WriteJson(path, {{"versionId", versionId},
                     {"assets", a},
                     {"bundles", FilesToJson(bundles)},
                     {"resources", FilesToJson(resources)}});
}

ZubAssetStateFile ZubAssetStateFile::ReadFromJson(const std::filesystem::path& path) {
    const ojson j = ReadJson(path);
    ZubAssetStateFile state;
    // The version is required too: a state file without a text versionId is refused before any
    // asset is read.
    state.versionId = Text(j, "versionId");
    for (const ojson& a : Array(j, "assets")) {
        if (!a.is_object()) throw FormatError("JSON record is not an object.");
        ZubAssetStateChunk c;
        c.guid = Text(a, "guid");
        c.dependencies = Texts(a, "dependencies");
        c.hash = Unhex(Text(a, "hash"));
        c.bundle = Text(a, "bundle");
        std::string key = c.guid;
        state.assets.Add(key, std::move(c));
    }
    FilesFromJson(Array(j, "bundles"), state.bundles);
    FilesFromJson(Array(j, "resources"), state.resources);
    return state;
}

}  // namespace qor
