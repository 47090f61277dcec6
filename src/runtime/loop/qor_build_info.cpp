/*
 * Keeps one process-wide set of copies of the version and identity records, with texts derived
 * from them, and answers queries from those copies. The build version is read at once from the
 * engine's resources; the other two records come from the asset library, queued by LoadInfo or
 * directly by LoadAssetsInfo. Each loaded object is checked for its type and cloned into the
 * shared state, so the library's record can be unloaded straight after. The text getters load
 * nothing and give empty text until a load has filled the state.
 */
#include "runtime/loop/qor_build_info.h"

#include <cstdint>
#include <random>

#include "foundation/asset_interfaces/asset_library.h"
#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/process_state.h"
#include "runtime/loop/qor_logged_json_rules_internal.h"

namespace qor {

namespace {

// Lenient: a value of another kind or range is logged and keeps the default, an
// unknown field is passed over; a list keeps the elements that read.
template <class T>
void ReadRecord(std::span<const std::uint8_t> bytes, T& record) {
    const std::string name = record.name();
    QorJsonRules rules = loop_detail::LoggedJsonRules("Record", name, "Record '" + name + "' is not valid data.");
    // Lets a record with extra fields still be read.
    rules.unknownRefused = false;
    // A versions list holding 1, "x", 3 is read as 1, 3 instead of being refused whole.
    rules.dropRefusedElements = true;
    QorReadJson(bytes, record, rules);
}

// An object of another kind gives a null handle from As and so throws the same error type as a
// missing resource.
template <class T>
engine::Handle<T> Expect(engine::Handle<engine::Object> object, const std::string& name) {
    auto record = object.As<T>();
    if (!record) throw KeyNotFoundError("Cannot find asset '" + name + "'");
    return record;
}

// With no current Resources object the handle stays null, which is reported like a missing record.
engine::Handle<QorBuildVersion> LoadResource(const std::string& name) {
    engine::Resources* resources = engine::Resources::current();
    engine::Handle<QorBuildVersion> record = resources != nullptr ? resources->Load<QorBuildVersion>(name) : nullptr;
    if (!record) throw KeyNotFoundError("Cannot find resource '" + name + "'");
    return record;
}

// A null buildVersion means "not loaded yet" to LoadBuildInfo. The texts are separate strings, so
// they outlive the records they came from. LoadInfo fills defaultInfo, which the identity getters
// read; LoadAssetsInfo fills currentInfo.
struct State {
    engine::Handle<QorBuildVersion> buildVersion;
    engine::Handle<QorBuildVersion> assetsVersion;
    engine::Handle<QorBuildInfo> defaultInfo;
    engine::Handle<QorBuildInfo> currentInfo;
    std::string buildVersionStr;
    std::string assetsVersionStr;
    std::string channelStr;
};

State& S() {
    static State state;
    return state;
}

void LogNotLoaded(const std::string& name, const std::exception& e) {
    QorLogger::Error({"QOR"}, "Cannot load the build information '{0}': {1}", name, e.what());
}

// A queued load of a record of the asset library; `take` keeps a copy of the loaded
// record, which is released after. A failure is logged and leaves the copy empty.
void LoadQueued(const std::string& name, void (*take)(const engine::Handle<engine::Object>& loaded)) {
    // Declared outside the try so that only starting the load is guarded here; errors of the
    // finished load are handled in the callback.
    std::shared_ptr<QorAssetOperation> operation;
    try {
        operation = QorAssets::LoadAsyncByName(name);
    } catch (const std::exception& e) {
        LogNotLoaded(name, e);
        return;
    }
    // The name is captured by value because the callback can run after this function has returned.
    // As a plain function pointer, take carries no state and has to reach its target through S().
    operation->complete.Add([name, take](QorAssetOperation& done) {
        // Runs inside the library's scheduler: nothing may escape.
        try {
            take(done.value());
        } catch (const std::exception& e) {
            LogNotLoaded(name, e);
        }
        // Reached after a failed take as well, and only after take has made its clone.
        QorAssets::UnloadAsync(done.value());
    });
}

}  // namespace

void QorBuildVersion::Read(std::span<const std::uint8_t> bytes) { ReadRecord(bytes, *this); }

// Copies what QOR_DEF lists, so a field added to the class but not to that list would be left out
// of the clone.
engine::Handle<QorBuildVersion> QorBuildVersion::Clone() const {
    auto copy = engine::Handle<QorBuildVersion>::Make(name());
    QorCopyFields(*this, *copy);
    return copy;
}

void QorBuildInfo::Read(std::span<const std::uint8_t> bytes) { ReadRecord(bytes, *this); }

engine::Handle<QorBuildInfo> QorBuildInfo::Clone() const {
    auto copy = engine::Handle<QorBuildInfo>::Make(name());
    QorCopyFields(*this, *copy);
    return copy;
}

// An empty list gives empty text, without a lone underscore.
std::string QorBuildInfoUtility::VersionText(const QorBuildVersion& version) {
    std::string text;
    for (std::int32_t n : version.versions) {
        text += '_';
        text += std::to_string(n);
    }
    return text;
}

void QorBuildInfoUtility::LoadBuildInfo() {
    State& s = S();
    // Keeps edits made through mutableVersion, which another load would overwrite.
    if (s.buildVersion) return;
    // The resource record is released once copied (it is dropped here).
    s.buildVersion = LoadResource("QorBuildVersion")->Clone();
    s.buildVersionStr = VersionText(*s.buildVersion);
    // Both texts are snapshots: changing the record later through mutableVersion does not change
    // them.
    s.channelStr = s.buildVersion->channel;
}

void QorBuildInfoUtility::LoadInfo() {
    State& s = S();
    if (!s.buildVersion) {
        try {
            // The error is caught here so that a missing build version does not stop the two
            // queued loads below.
            LoadBuildInfo();
        } catch (const std::exception& e) {
            LogNotLoaded("QorBuildVersion", e);
        }
    }
    if (!s.assetsVersion) {
        LoadQueued("QorAssetsVersion", [](const engine::Handle<engine::Object>& loaded) {
            State& st = S();
            // If Expect throws, neither the record nor its text is touched, and LoadQueued logs
            // the error.
            st.assetsVersion = Expect<QorBuildVersion>(loaded, "QorAssetsVersion")->Clone();
            st.assetsVersionStr = VersionText(*st.assetsVersion);
        });
    }
    if (!s.defaultInfo) {
        LoadQueued(QorBuildInfo::configName, [](const engine::Handle<engine::Object>& loaded) {
            S().defaultInfo = Expect<QorBuildInfo>(loaded, QorBuildInfo::configName)->Clone();
        });
    }
}

// Loads again on every call and lets exceptions reach the caller, unlike LoadInfo. The version is
// replaced before the identity is loaded, so a failure in the second half leaves the new version
// in place.
void QorBuildInfoUtility::LoadAssetsInfo() {
    State& s = S();
    auto version = QorAssets::library().LoadByName("QorAssetsVersion");
    s.assetsVersion = Expect<QorBuildVersion>(version, "QorAssetsVersion")->Clone();
    QorAssets::UnloadAsync(version);
    s.assetsVersionStr = VersionText(*s.assetsVersion);
    auto info = QorAssets::library().LoadByName(QorBuildInfo::configName);
    s.currentInfo = Expect<QorBuildInfo>(info, QorBuildInfo::configName)->Clone();
    QorAssets::UnloadAsync(info);
}

void QorBuildInfoUtility::ReloadBuildInfo() {
    // Without this reset LoadBuildInfo would return early. If the load then throws, the record
    // stays null, the old texts remain, and the next call of version() tries again.
    S().buildVersion = nullptr;
    LoadBuildInfo();
}

// Drops the records but not the texts, so GetBuildVersion still answers afterwards.
void QorBuildInfoUtility::Dispose() {
    State& s = S();
    s.buildVersion = nullptr;
    s.assetsVersion = nullptr;
    s.defaultInfo = nullptr;
    s.currentInfo = nullptr;
}

void QorBuildInfoUtility::ResetForTests() { S() = State{}; }

// The reference is never to a null record, because a failed load throws before the dereference.
const QorBuildVersion& QorBuildInfoUtility::version() {
    LoadBuildInfo();
    return *S().buildVersion;
}

QorBuildVersion* QorBuildInfoUtility::mutableVersion() {
    LoadBuildInfo();
    return S().buildVersion.get();
}

const QorBuildInfo* QorBuildInfoUtility::info() {
    // Makes a missing "QorBuildVersion" throw here too, although the result is the identity
    // record, which this call does not load.
    LoadBuildInfo();
    return S().defaultInfo.get();
}

const std::string& QorBuildInfoUtility::GetBuildVersion() { return S().buildVersionStr; }
const std::string& QorBuildInfoUtility::GetAssetVersion() { return S().assetsVersionStr; }
const std::string& QorBuildInfoUtility::GetChannel() { return S().channelStr; }

std::int32_t QorBuildInfoUtility::GetVideoCount() {
    LoadBuildInfo();
    const std::int32_t count = S().buildVersion->videoCount;
    // The result is at least 1: 0 (the default for an absent field) and -3 give 1, while 5 stays
    // 5.
    return count >= 2 ? count : 1;
}

std::string QorBuildInfoUtility::GetBuildGUID() { return S().defaultInfo ? S().defaultInfo->guid : std::string(); }

std::string QorBuildInfoUtility::GetSvnVersion() {
    if (!S().defaultInfo) return {};
    std::string text = S().defaultInfo->svnVersion;
    for (char& c : text) {
        // Replaces in place, so the length stays: "12\r" is still three characters, and a C string
        // reader stops after "12".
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
    // Joins two 32-bit draws into one 64-bit seed, one in the upper half and one in the lower.
    std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 32; ++i) {
        // Dashes before digits 8, 12, 16 and 20 give groups of 8-4-4-4-12, 36 characters in all.
        if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
        // The low four bits select the digit: a draw ending in binary 1011 is 11, so 'b'.
        text += kHex[gen() & 15];
    }
    return text;
}

namespace {

// The constant exists so that the registration runs during static initialisation.
const int kProcessState = engine::ProcessState::Register(&QorBuildInfoUtility::ResetForTests);

}  // namespace

}  // namespace qor
