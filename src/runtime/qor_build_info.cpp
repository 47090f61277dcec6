/*
 * Loads the version and identity records by name, turns their JSON into structs and keeps them in
 * one process-wide state. Records come through the installed loader, or from the resource folder
 * when none is installed. The build version is loaded on demand by the accessors that need it,
 * while the default build info arrives through LoadInfo and its getters answer empty until then.
 * Display texts are made when a record is loaded and are stored beside it, so they can outlive it.
 */
#include "runtime/qor_build_info.h"

#include <random>

#include "foundation/errors.h"
#include "runtime/qor_resource_folder.h"

namespace qor {

namespace {

using json = nlohmann::json;

// A missing key or a value of another type gives an empty string instead of an error, so older or
// partial records still load.
std::string Text(const json& data, const char* key) {
    auto it = data.find(key);
    return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Same leniency for numbers: "3" as a string or 2.0 as a float gives 0, since neither is a JSON
// integer.
std::int32_t Int(const json& data, const char* key) {
    auto it = data.find(key);
    return it != data.end() && it->is_number_integer() ? it->get<std::int32_t>() : 0;
}

class ResourceFolderLoader final : public QorBuildRecordLoader {
public:
    json LoadResource(const std::string& name) override { return Load(name); }
    json LoadAsset(const std::string& name) override { return Load(name); }
    void LoadAssetAsync(const std::string& name, std::function<void(const json&)> complete) override {
        // Runs the callback before returning, so with this loader LoadInfo has its records in
        // place when it comes back.
        complete(Load(name));
    }

private:
    static json Load(const std::string& name) {
        auto data = QorResourceFolder::Load(name);
        // A missing record is an error here, while the folder itself reports it as an empty
        // result; malformed JSON passes through as FormatError.
        if (!data) throw KeyNotFoundError("Cannot find asset '" + name + "'");
        return *data;
    }
};

// An empty optional means "not loaded" and is what the load guards test. The strings are separate
// copies, so resetting a record leaves its text.
struct State {
    std::optional<QorBuildVersion> buildVersion;
    std::optional<QorBuildVersion> assetsVersion;
    std::optional<QorBuildInfo> defaultInfo;
    std::optional<QorBuildInfo> currentInfo;
    std::string buildVersionStr;
    std::string assetsVersionStr;
    std::string channelStr;
};

State& S() {
    static State state;
    return state;
}

// Returns a reference to the pointer so that SetLoader can assign through it.
QorBuildRecordLoader*& InstalledLoader() {
    static QorBuildRecordLoader* loader = nullptr;
    return loader;
}

// Chosen anew on each call, so a loader installed later serves the next load; it must stay alive
// while it is installed.
QorBuildRecordLoader& Loader() {
    static ResourceFolderLoader fallback;
    QorBuildRecordLoader* loader = InstalledLoader();
    return loader != nullptr ? *loader : fallback;
}

}  // namespace

QorBuildVersion QorBuildVersion::FromData(const json& data) {
    QorBuildVersion v;
    if (auto it = data.find("versions"); it != data.end() && it->is_array()) {
        for (const auto& n : *it) {
            // Entries that are not integers are skipped, not replaced by 0: [1, "x", 4] gives 1, 4
            // and the text "_1_4".
            if (n.is_number_integer()) v.versions.push_back(n.get<std::int32_t>());
        }
    }
    v.videoCount = Int(data, "videoCount");
    v.configUrl = Text(data, "configUrl");
    if (auto it = data.find("characterVoiceLoaders"); it != data.end() && it->is_array()) {
        for (const auto& n : *it) {
            if (n.is_string()) v.characterVoiceLoaders.push_back(n.get<std::string>());
        }
    }
    v.channel = Text(data, "channel");
    return v;
}

QorBuildInfo QorBuildInfo::FromData(const json& data) {
    QorBuildInfo info;
    info.guid = Text(data, "guid");
    info.svnVersion = Text(data, "svnVersion");
    info.videoCount = Int(data, "videoCount");
    info.svnUrl = Text(data, "svnUrl");
    info.localPath = Text(data, "localPath");
    return info;
}

void QorBuildInfoUtility::SetLoader(QorBuildRecordLoader* loader) { InstalledLoader() = loader; }

std::string QorBuildInfoUtility::VersionText(const QorBuildVersion& version) {
    std::string text;
    for (std::int32_t n : version.versions) text += "_" + std::to_string(n);
    return text;
}

void QorBuildInfoUtility::LoadBuildInfo() {
    State& s = S();
    // Besides saving work, this keeps changes made through mutableVersion from being overwritten
    // by a later load.
    if (s.buildVersion) return;
    // If loading throws, the optional stays empty and the next call tries again.
    s.buildVersion = QorBuildVersion::FromData(Loader().LoadResource("QorBuildVersion"));
    s.buildVersionStr = VersionText(*s.buildVersion);
    s.channelStr = s.buildVersion->channel;
}

void QorBuildInfoUtility::LoadInfo() {
    State& s = S();
    if (!s.buildVersion) LoadBuildInfo();
    if (!s.assetsVersion) {
        Loader().LoadAssetAsync("QorAssetsVersion", [](const json& data) {
            // Fetched again inside the callback, which may run after LoadInfo has returned.
            State& st = S();
            st.assetsVersion = QorBuildVersion::FromData(data);
            st.assetsVersionStr = VersionText(*st.assetsVersion);
        });
    }
    if (!s.defaultInfo) {
        Loader().LoadAssetAsync(QorBuildInfo::configName, [](const json& data) {
            S().defaultInfo = QorBuildInfo::FromData(data);
        });
    }
}

// Has no guard, so every call reads both records again. It fills currentInfo, not the defaultInfo
// that info() and the getters read.
void QorBuildInfoUtility::LoadAssetsInfo() {
    State& s = S();
    s.assetsVersion = QorBuildVersion::FromData(Loader().LoadAsset("QorAssetsVersion"));
    s.assetsVersionStr = VersionText(*s.assetsVersion);
    s.currentInfo = QorBuildInfo::FromData(Loader().LoadAsset(QorBuildInfo::configName));
}

void QorBuildInfoUtility::ReloadBuildInfo() {
    // Ends the validity of references from version(). If the load then throws, the old texts
    // remain although the record is empty.
    S().buildVersion.reset();
    LoadBuildInfo();
}

// Drops the records but leaves the texts, so GetBuildVersion still answers afterwards.
void QorBuildInfoUtility::Dispose() {
    State& s = S();
    s.buildVersion.reset();
    s.assetsVersion.reset();
    s.defaultInfo.reset();
    s.currentInfo.reset();
}

void QorBuildInfoUtility::ResetForTests() { S() = State{}; }

const QorBuildVersion& QorBuildInfoUtility::version() {
    LoadBuildInfo();
    return *S().buildVersion;
}

// Changing the record does not rebuild the stored version text or channel, which were copied at
// load.
QorBuildVersion* QorBuildInfoUtility::mutableVersion() {
    LoadBuildInfo();
    return &*S().buildVersion;
}

// Makes sure of the build version only; it does not start a load of the default info.
const QorBuildInfo* QorBuildInfoUtility::info() {
    LoadBuildInfo();
    return S().defaultInfo ? &*S().defaultInfo : nullptr;
}

// These three only read the stored text and load nothing, so they are empty before the first load.
const std::string& QorBuildInfoUtility::GetBuildVersion() { return S().buildVersionStr; }
const std::string& QorBuildInfoUtility::GetAssetVersion() { return S().assetsVersionStr; }
const std::string& QorBuildInfoUtility::GetChannel() { return S().channelStr; }

std::int32_t QorBuildInfoUtility::GetVideoCount() {
    LoadBuildInfo();
    const std::int32_t count = S().buildVersion->videoCount;
    // At least 1: a missing, zero or negative count gives 1, and 3 gives 3.
    return count >= 2 ? count : 1;
}

std::string QorBuildInfoUtility::GetBuildGUID() { return S().defaultInfo ? S().defaultInfo->guid : std::string(); }

std::string QorBuildInfoUtility::GetSvnVersion() {
    if (!S().defaultInfo) return {};
    std::string text = S().defaultInfo->svnVersion;
    for (char& c : text) {
        // Replaced in place, so the length is unchanged: "12\r" stays three characters, with a
        // null character last.
        if (c == '\r') c = '\0';
    }
    return text;
}

std::string QorBuildInfoUtility::GetSvnUrl() { return S().defaultInfo ? S().defaultInfo->svnUrl : std::string(); }
std::string QorBuildInfoUtility::GetLocalPath() { return S().defaultInfo ? S().defaultInfo->localPath : std::string(); }

std::string QorBuildInfoUtility::GenerateSvnVersion() { return "Only run in editor!"; }

std::string QorBuildInfoUtility::GenerateGUID() {
    // An identifier for build tooling, never seen by the simulation.
    std::random_device rd;
    // Joins two 32-bit draws into one 64-bit seed, the first in the upper half.
    std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 32; ++i) {
        // Dashes go in before digits 8, 12, 16 and 20, giving groups of 8-4-4-4-12 and 36
        // characters in all.
        if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
        // The low four bits select one of the sixteen digits.
        text += kHex[gen() & 15];
    }
    return text;
}

}  // namespace qor
