/*
 * Determines the local and remote content versions and builds the download list between them, as
 * chains of asynchronous operations. Apart from the plain file read, a Run creates child
 * operations, keeps them in members, subscribes with Follow and starts them with RunNow; the
 * handlers then start the next step or end the operation with Complete or Error. All bytes arrive
 * through ZubReadFileOperation, which alone talks to the web request. The remote check stores the
 * content address in ZubPathHelper, and remote paths are built from it, so the configuration has
 * to be accepted before anything remote is resolved.
 */
#include "assets/update/zub_version_check.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string_view>

#include "assets/files/zub_log.h"
#include "assets/files/zub_path_helper.h"
#include "assets/files/zub_remote_config.h"
#include "assets/files/zub_settings.h"
#include "assets/runtime/zub_follow.h"
#include "assets/update/zub_first_run_copy.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/web/web_request.h"
#include "runtime/loop/qor_settings.h"

namespace qor {

namespace {

// Begins with the closing quote: callers write an opening quote and the URL in front of it.
constexpr const char* kSignatureFails = "': signature does not verify";

// A version file counts as read only when its version text is a ZubVersion.
ZubVersionInfo ParseVersionInfo(const ZubBytes& bytes) {
    ZubVersionInfo info = ZubVersionInfo::ReadFromBytes(bytes);
    // The parsed value is thrown away; the call only tests the text. Its exception is rethrown as
    // a FormatError naming the bad version, so callers handle it in the same catch block as a file
    // that cannot be parsed.
    try {
        (void)info.GetVersion();
    } catch (const std::exception& e) {
        throw FormatError("Version '" + info.version + "' is not a content version: " + e.what());
    }
    return info;
}

// Gives a copy of the keys, read again for each verification. Without a settings instance the list
// is empty.
std::vector<std::string> TrustedKeys() {
    const QorSettings* settings = QorSettings::instance();
    return settings != nullptr ? settings->trustedServerPublicKeys : std::vector<std::string>{};
}

// The host's general generator, never the simulation's.
int RandomQuery() {
    // Seeded once, at the first call. The generator is shared state without a lock, so calls
    // belong on one thread.
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, 2147483646)(generator);
}

// Starts a child directly from its parent instead of queueing it. Call Follow first: a child can
// fail inside this call, as ZubReadFileOperation::Run does from its catch block, and a later
// subscription would come after that error.
void RunNow(ZubOperation& operation) { ZubRunGuarded(operation); }

}  // namespace

// ---- ZubReadFileOperation ----

ZubReadFileOperation::ZubReadFileOperation(std::string path, std::optional<int> timeoutSeconds, std::size_t maxBytes)
    : path_(std::move(path)), timeout_(timeoutSeconds), maxBytes_(maxBytes) {}

// The typed class has a value() method, so the cast to the base is needed to reach the std::any
// field of that name. The pointer form of any_cast gives null instead of throwing while no bytes
// are stored, and the shared empty vector is returned then. The reference points into the
// operation and must not outlive it.
const ZubBytes& ZubReadFileOperation::bytes() const {
    static const ZubBytes kNone;
    const std::any& v = static_cast<const ZubOperation&>(*this).value;
    const ZubBytes* b = std::any_cast<ZubBytes>(&v);
    return b != nullptr ? *b : kNone;
}

void ZubReadFileOperation::Run() {
    if (!BeginRun()) return;
    url_ = path_;
    try {
        // A relative path such as data/version.json is made absolute first, since a file URL has
        // no working directory. Text that already has a scheme is kept.
        if (url_.find("://") == std::string::npos) url_ = "file://" + std::filesystem::absolute(path_).string();
        std::replace(url_.begin(), url_.end(), '\\', '/');
        www_ = engine::WebRequest::Get(url_);
        if (timeout_) www_->SetTimeout(std::chrono::seconds(*timeout_));
        www_->SetMaxBytes(maxBytes_);
        // This operation owns the request and the request owns the callback, so a strong pointer
        // here would form a cycle. The weak one means that whoever starts a read has to keep it
        // alive until it ends, which is why the parents store their reads in members.
        std::weak_ptr<ZubOperation> self = weak_from_this();
        www_->completed.Add([self](engine::WebRequest& request) {
            const auto op = self.lock();
            // Nobody is left to tell, or the result is already settled; a second outcome must not
            // be raised.
            if (!op || op->finished()) return;
            auto& read = static_cast<ZubReadFileOperation&>(*op);
            read.www_.reset();
            if (!request.succeeded()) {
                read.Error("Read file failed: '" + read.url_ + "': " + request.error());
            } else {
                read.Complete(request.TakeBytes());
            }
        });
        // Sent last, after the timeout, the size limit and the callback are in place.
        www_->Send();
    } catch (const std::exception& e) {
        // Drops a request that was set up but could not be sent, then reports the failure
        // synchronously, still inside Run.
        www_.reset();
        Error(e.what());
    }
}

// ---- ZubReadAssetInfoFileOperation ----

ZubReadAssetInfoFileOperation::ZubReadAssetInfoFileOperation(std::string path, std::optional<std::string> signedFor)
    : path_(std::move(path)), signedFor_(std::move(signedFor)) {}

void ZubReadAssetInfoFileOperation::Fail(const std::string& message) {
    Error("Failed to read asset info file '" + path_ + "'. \n" + message);
}

void ZubReadAssetInfoFileOperation::Run() {
    if (!BeginRun()) return;
    operation_ = std::make_shared<ZubReadFileOperation>(path_, std::nullopt, ZubReadFileOperation::kCatalogueLimit);
    // Points at whichever operation has to finish before OnRead: the catalogue alone, or the pair
    // of catalogue and signature.
    ZubOperationPtr reads = operation_;
    if (signedFor_) {
        signature_ = std::make_shared<ZubReadFileOperation>(path_ + ZubSignature::kSuffix, std::nullopt,
                                                            ZubReadFileOperation::kCatalogueLimit);
        reads_ = std::make_shared<ZubParallelOperation>(std::vector<ZubOperationPtr>{operation_, signature_});
        reads = reads_;
    }
    Follow<ZubReadAssetInfoFileOperation>(
        *this, *reads, [](auto& self) { self.OnRead(); },
        [](auto& self, const std::string& message) { self.Fail(message); });
    RunNow(*reads);
}

void ZubReadAssetInfoFileOperation::OnRead() {
    const ZubBytes& bytes = operation_->bytes();
    if (signedFor_) {
        // Verifies the raw bytes before the parser sees them, so content with a bad signature is
        // never interpreted. The expected version is passed in too, which ties the catalogue to
        // the version file that led to it.
        auto manifest = ZubSignature::VerifyCatalogue(TrustedKeys(), bytes, signature_->bytes(), *signedFor_);
        if (!manifest) {
            Fail("'" + operation_->url() + kSignatureFails);
            return;
        }
        manifest_ = std::make_shared<const ZubCatalogueManifest>(std::move(*manifest));
    }
    std::shared_ptr<ZubAssetInfoFile> catalogue;
    try {
        catalogue = std::make_shared<ZubAssetInfoFile>(ZubAssetInfoFile::ReadFromFile(bytes));
    } catch (const std::exception& e) {
        Fail(e.what());
        return;
    }
    // The local reference to the bytes points into this operation and must not be used after the
    // reset.
    operation_.reset();
    signature_.reset();
    Complete(std::move(catalogue));
}

// ---- ZubCheckLocalVersionOperation ----

void ZubCheckLocalVersionOperation::Run() {
    if (!BeginRun()) return;
    checkDownloadFolderOperation_ =
        std::make_shared<ZubReadFileOperation>(ZubPathHelper::GetDownloadedAssetPath(ZubVersionInfo::Filename));
    // A failed read moves on to the shipped file without a warning and without making the
    // first-run copy due, as having no installed version is a normal state. Only a file that was
    // read but does not parse goes to InstalledDamaged.
    Follow<ZubCheckLocalVersionOperation>(
        *this, *checkDownloadFolderOperation_, [](auto& self) { self.OnDownloadFolderRead(); },
        [](auto& self, const std::string&) { self.OnLocalAssetRead(); });
    RunNow(*checkDownloadFolderOperation_);
}

// An installed record that does not read counts as absent: the warning names it,
// the shipped version is used, and the first-run copy is due again.
void ZubCheckLocalVersionOperation::InstalledDamaged(const std::string& file, const std::string& reason) {
    engine::LogWarning(std::string(ZubLog::Prefix) + "The installed file '" + file + "' is damaged (" + reason +
                       "); the shipped content is used and copied again.");
    // Reached for a bad installed version file and, through Found, for a bad installed catalogue.
    ZubStreamingAssetsOperation::MakeDue();
    OnLocalAssetRead();
}

void ZubCheckLocalVersionOperation::OnDownloadFolderRead() {
    ZubVersionInfo info;
    try {
        info = ParseVersionInfo(checkDownloadFolderOperation_->bytes());
    } catch (const std::exception& e) {
        InstalledDamaged(ZubPathHelper::GetDownloadedAssetPath(ZubVersionInfo::Filename), e.what());
        return;
    }
    // The catalogue path is resolved against the folder the version file came from, so Found can
    // read it without looking at the source.
    info.assetInfoFilePath = ZubPathHelper::GetDownloadedAssetPath(info.assetInfoFilePath);
    source = ZubVersionInfoSource::Download;
    Found(std::move(info));
}

// Starts the read of the shipped version file, then handles its outcome.
void ZubCheckLocalVersionOperation::OnLocalAssetRead() {
    // Shared by the read failure and the parse failure, so both give the same message heading.
    // There is no further fallback after the shipped file.
    const auto fail = [](auto& self, const std::string& message) {
        self.Error("Version info cannot be found in local asset folder. \n" + message);
    };
    checkLocalAssetOperation_ =
        std::make_shared<ZubReadFileOperation>(ZubPathHelper::GetLocalAssetPath(ZubVersionInfo::Filename));
    Follow<ZubCheckLocalVersionOperation>(
        *this, *checkLocalAssetOperation_,
        [fail](auto& self) {
            ZubVersionInfo info;
            try {
                info = ParseVersionInfo(self.checkLocalAssetOperation_->bytes());
            } catch (const std::exception& e) {
                fail(self, e.what());
                return;
            }
            info.assetInfoFilePath = ZubPathHelper::GetLocalAssetPath(info.assetInfoFilePath);
            // Set before Found, whose failure handler decides by it whether a fallback remains.
            self.source = ZubVersionInfoSource::Local;
            self.Found(std::move(info));
        },
        fail);
    RunNow(*checkLocalAssetOperation_);
}

// Completes at once when only the version is wanted, as in ZubCheckVersionOperation. Otherwise the
// version is kept in versionInfo_ while its catalogue is read, because the result is raised only
// after that read.
void ZubCheckLocalVersionOperation::Found(ZubVersionInfo info) {
    if (!readAssetInfoFile_) {
        Complete(std::move(info));
        return;
    }
    versionInfo_ = std::move(info);
    readOperation_ = std::make_shared<ZubReadAssetInfoFileOperation>(versionInfo_.assetInfoFilePath);
    Follow<ZubCheckLocalVersionOperation>(
        *this, *readOperation_,
        [](auto& self) {
            // Stored before Complete, so that listeners called by it already find the catalogue.
            self.assetInfoFile = self.readOperation_->value();
            self.Complete(self.versionInfo_);
        },
        [](auto& self, const std::string& message) {
            // The installed catalogue is a record like the version file; the shipped one is not.
            if (self.source == ZubVersionInfoSource::Download) {
                // This restarts from the shipped version file, which sets source to Local before
                // calling Found again. A second catalogue failure therefore ends in the Error
                // below and cannot loop.
                self.InstalledDamaged(self.versionInfo_.assetInfoFilePath, message);
                return;
            }
            self.Error("Failed to read asset info file. \n" + message);
        });
    RunNow(*readOperation_);
}

// ---- ZubCheckRemoteVersionOperation ----

void ZubCheckRemoteVersionOperation::Run() {
    if (!BeginRun()) return;
    // The random value makes the URL differ between checks, for example ?t=4711 and then ?t=90210,
    // so an HTTP cache keyed by URL does not answer with an earlier configuration.
    const std::string url = ZubSettings::instance().localNetworkRemoteConfigUrl + "?t=" + std::to_string(RandomQuery());
    // The timeout of one second keeps the fallback quick when the local network address does not
    // answer.
    readLocalConfigOperation_ = std::make_shared<ZubReadFileOperation>(url, 1);
    Follow<ZubCheckRemoteVersionOperation>(
        *this, *readLocalConfigOperation_, [](auto& self) { self.OnLocalConfigRead(); },
        [](auto& self, const std::string&) { self.OnRemoteConfigRead(); });
    RunNow(*readLocalConfigOperation_);
}

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

bool IsWebUrl(std::string_view url) { return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://"); }

// A configuration without the remote asset URL does not say where the content is.
// One that came over the network (its URL, from the shipped settings, is http or
// https) is not signed, so it may only point at http or https content: a server
// cannot make the client read local files. A configuration the shipped settings
// name as a local file may give a file URL or path.
ZubRemoteConfig ParseConfig(const ZubBytes& bytes, const std::string& configUrl) {
    ZubRemoteConfig config = ZubRemoteConfig::ReadFromBytes(bytes);
    // Treats an absent and an empty address alike, and makes it valid to dereference the optional
    // below.
    if (!config.remoteAssetUrl || config.remoteAssetUrl->empty()) {
        throw FormatError("Remote config has no \"remoteAssetUrl\"");
    }
    if (IsWebUrl(configUrl) && !IsWebUrl(*config.remoteAssetUrl)) {
        throw FormatError("Remote config \"remoteAssetUrl\" '" + *config.remoteAssetUrl +
                          "' is not an http or https URL");
    }
    return config;
}

}  // namespace

void ZubCheckRemoteVersionOperation::OnLocalConfigRead() {
    ZubRemoteConfig config;
    try {
        config = ParseConfig(readLocalConfigOperation_->bytes(), ZubSettings::instance().localNetworkRemoteConfigUrl);
    } catch (const std::exception& e) {
        engine::LogWarning(std::string(ZubLog::Prefix) + "Local network config \"" +
                           ZubSettings::instance().localNetworkRemoteConfigUrl + "\" is refused: " + e.what());
        // A refused configuration takes the same way on as one that could not be read.
        OnRemoteConfigRead();
        return;
    }
    engine::Log("Successfully read remote config from local network: \"" +
                ZubSettings::instance().localNetworkRemoteConfigUrl + "\".");
    // Has to come before UseConfig, which builds its URLs from this path. The value is held by
    // ZubPathHelper, not by this operation, so it outlasts the check.
    ZubPathHelper::SetRemoteAssetPath(config.remoteAssetUrl);
    UseConfig();
}

// Logs the fallback and reads the public configuration.
void ZubCheckRemoteVersionOperation::OnRemoteConfigRead() {
    // Also logged when the local configuration was read but refused; the warning before it then
    // gives the reason.
    engine::Log("Failed to read from local config \"" + ZubSettings::instance().localNetworkRemoteConfigUrl +
                "\". Fallback to read remote config.");
    const auto fail = [](auto& self, const std::string& message) {
        self.Error("Remote config cannot be read. \n" + message);
    };
    // No explicit timeout and no random query here, unlike the local network read.
    readRemoteConfigOperation_ = std::make_shared<ZubReadFileOperation>(ZubSettings::instance().remoteConfigUrl);
    Follow<ZubCheckRemoteVersionOperation>(
        *this, *readRemoteConfigOperation_,
        [fail](auto& self) {
            ZubRemoteConfig config;
            try {
                config = ParseConfig(self.readRemoteConfigOperation_->bytes(), ZubSettings::instance().remoteConfigUrl);
            } catch (const std::exception& e) {
                fail(self, e.what());
                return;
            }
            ZubPathHelper::SetRemoteAssetPath(config.remoteAssetUrl);
            self.UseConfig();
        },
        fail);
    RunNow(*readRemoteConfigOperation_);
}

// Reads the remote version file and its signature side by side.
void ZubCheckRemoteVersionOperation::UseConfig() {
    const std::string url = ZubPathHelper::GetRemoteAssetPath(ZubVersionInfo::Filename);
    readVersionInfoOperation_ = std::make_shared<ZubReadFileOperation>(url);
    // The suffix goes on the finished URL, so the signature is looked for right beside the version
    // file.
    readSignatureOperation_ = std::make_shared<ZubReadFileOperation>(url + ZubSignature::kSuffix);
    versionReads_ = std::make_shared<ZubParallelOperation>(
        std::vector<ZubOperationPtr>{readVersionInfoOperation_, readSignatureOperation_});
    Follow<ZubCheckRemoteVersionOperation>(
        *this, *versionReads_, [](auto& self) { self.OnVersionInfoRead(); },
        [](auto& self, const std::string& message) {
            self.Error("Version info cannot be found in remote asset folder. \n" + message);
        });
    RunNow(*versionReads_);
}

void ZubCheckRemoteVersionOperation::OnVersionInfoRead() {
    const std::string prefix = "Version info cannot be found in remote asset folder. \n";
    const ZubBytes& bytes = readVersionInfoOperation_->bytes();
    // Checked on the bytes as received and before parsing, so nothing in an unverified file, such
    // as its catalogue path, is used.
    if (!ZubSignature::VerifyVersionFile(TrustedKeys(), bytes, readSignatureOperation_->bytes())) {
        Error(prefix + "'" + readVersionInfoOperation_->url() + kSignatureFails);
        return;
    }
    ZubVersionInfo info;
    try {
        info = ParseVersionInfo(bytes);
    } catch (const std::exception& e) {
        Error(prefix + e.what());
        return;
    }
    // Resolved against the address that the accepted configuration set earlier in this run.
    info.assetInfoFilePath = ZubPathHelper::GetRemoteAssetPath(info.assetInfoFilePath);
    Complete(std::move(info));
}

// ---- ZubCheckVersionOperation ----

void ZubCheckVersionOperation::Run() {
    if (!BeginRun()) return;
    // The argument false leaves the local catalogue unread: a version check compares only
    // versions, and ZubGenerateDownloadListOperation reads the catalogues when a list is needed.
    localVersionOperation_ = std::make_shared<ZubCheckLocalVersionOperation>(false);
    remoteVersionOperation_ = std::make_shared<ZubCheckRemoteVersionOperation>();
    parallelOperation_ = std::make_shared<ZubParallelOperation>(
        std::vector<ZubOperationPtr>{localVersionOperation_, remoteVersionOperation_});
    Follow<ZubCheckVersionOperation>(
        *this, *parallelOperation_,
        [](auto& self) {
            // Both results are copied to the public fields before Complete, so listeners can read
            // them from the operation.
            self.localVersion = self.localVersionOperation_->value();
            self.remoteVersion = self.remoteVersionOperation_->value();
            self.Complete();
        },
        [](auto& self, const std::string& message) { self.Error("Version check failed. \n" + message); });
    RunNow(*parallelOperation_);
}

// Gives Local before Run has created the child. The value is final only once the check has
// completed, as the child changes source on the way.
ZubVersionInfoSource ZubCheckVersionOperation::localVersionSource() const {
    return localVersionOperation_ ? localVersionOperation_->source : ZubVersionInfoSource::Local;
}

// ---- ZubGenerateDownloadListOperation ----

ZubGenerateDownloadListOperation::ZubGenerateDownloadListOperation(std::string localAssetInfoPath,
                                                                   std::string remoteAssetInfoPath,
                                                                   ZubVersionInfo versionInfo)
    : localAssetInfoPath_(std::move(localAssetInfoPath)),
      remoteAssetInfoPath_(std::move(remoteAssetInfoPath)),
      versionInfo_(std::move(versionInfo)) {}

void ZubGenerateDownloadListOperation::Run() {
    if (!BeginRun()) return;
    // The saved list grows with the catalogue, so it gets the catalogue's limit.
    savedListOperation_ =
        std::make_shared<ZubReadFileOperation>(ZubPathHelper::GetDownloadedAssetPath(ZubDownloadListFile::Filename),
                                               std::nullopt, ZubReadFileOperation::kCatalogueLimit);
    // A missing saved list is not an error; the list is then built without resuming.
    Follow<ZubGenerateDownloadListOperation>(
        *this, *savedListOperation_, [](auto& self) { self.OnSavedListRead(); },
        [](auto& self, const std::string&) { self.OnCataloguesRead(); });
    RunNow(*savedListOperation_);
}

void ZubGenerateDownloadListOperation::OnSavedListRead() {
    try {
        downloadList_ = ZubDownloadListFile::ReadFromBytes(savedListOperation_->bytes());
    } catch (const std::exception&) {
        downloadList_.reset();  // a damaged list is rebuilt
    }
    OnCataloguesRead();
}

// Starts both catalogue reads, then builds the list from them.
void ZubGenerateDownloadListOperation::OnCataloguesRead() {
    // Both outcomes of the saved list read meet here. downloadList_ has a value only if the file
    // was read and parsed.
    savedListOperation_.reset();
    localAssetInfoOperation_ = std::make_shared<ZubReadAssetInfoFileOperation>(localAssetInfoPath_);
    // Passing the version makes this a signed read; the local catalogue above is read without a
    // signature.
    remoteAssetInfoOperation_ =
        std::make_shared<ZubReadAssetInfoFileOperation>(remoteAssetInfoPath_, versionInfo_.version);
    parallelOperation_ = std::make_shared<ZubParallelOperation>(
        std::vector<ZubOperationPtr>{localAssetInfoOperation_, remoteAssetInfoOperation_});
    Follow<ZubGenerateDownloadListOperation>(
        *this, *parallelOperation_,
        [](auto& self) {
            // The argument order matters: the remote catalogue is the new state and the local one
            // the old. Swapped, downloads and deletions would trade places.
            auto list = std::make_shared<ZubDownloadListFile>(
                ZubDownloadListFile::Create(self.remoteAssetInfoOperation_->value(),
                                            self.localAssetInfoOperation_->value(), self.versionInfo_.version));
            list->manifest = self.remoteAssetInfoOperation_->manifest();
            // Resume: the saved list only lends its flags to items it has unchanged,
            // since the file itself is not signed.
            if (self.downloadList_ && self.downloadList_->version == self.versionInfo_.version) {
                // The keys view the names inside downloadList_ and the values point at its items,
                // so that list must stay unchanged until the loops are done; it is reset only
                // afterwards. The type is part of the key because a name alone need not be unique
                // across types. If a key occurs twice, emplace keeps the first.
                std::map<std::pair<ZubDownloadItemType, std::string_view>, const ZubDownloadItemChunk*> saved;
                for (const ZubDownloadItemChunk& item : self.downloadList_->items) {
                    saved.emplace(std::pair{item.type, std::string_view(item.name)}, &item);
                }
                for (ZubDownloadItemChunk& item : list->items) {
                    const auto it = saved.find({item.type, item.name});
                    // An item saved as downloaded with size 100 keeps its flags only if the new
                    // item also has size 100 and the same hash. If either differs, the file on
                    // record is not the one wanted now.
                    if (it != saved.end() && it->second->size == item.size && it->second->hash == item.hash) {
                        item.downloaded = it->second->downloaded;
                        item.recompressed = it->second->recompressed;
                    }
                }
            }
            self.downloadList_.reset();
            self.Complete(std::move(list));
        },
        [](auto& self, const std::string& message) { self.Error("Generating download list failed.\n" + message); });
    RunNow(*parallelOperation_);
}

}  // namespace qor
