#include "devtools/sync/qor_file_setting.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/assets/json_value.h"
#include "platform/engine/io/atomic_file.h"
#include "runtime/loop/qor_data_folder.h"
#include "runtime/loop/qor_settings.h"

namespace qor {

namespace fs = std::filesystem;

namespace {

const QorLogTags kTags{"QOR", "Synchronizer"};

}  // namespace

void QorFileItemInfoObject::Read(std::span<const std::uint8_t> bytes) {
    fileItems.clear();
    assetPaths.clear();
    const std::optional<engine::JsonDocument> document = engine::JsonDocument::Parse(bytes);
    if (!document) throw FormatError("Index '" + name() + "' is not valid data.");
    document->root().ForEachMember([this](const std::string& key, engine::TemplateValue value) {
        if (key == "fileItems") {
            for (std::size_t i = 0; i < value.size(); ++i) {
                QorFileItem item;
                value.at(i).ForEachMember([&item](const std::string& field, engine::TemplateValue text) {
                    if (field == "md5") item.md5 = text.text();
                    if (field == "path") item.path = text.text();
                });
                fileItems.push_back(std::move(item));
            }
        } else if (key == "assetPaths") {
            for (std::size_t i = 0; i < value.size(); ++i) assetPaths.push_back(value.at(i).text());
        }
    });
}

void QorFileSetting::Initialize() {
    persistentDataPath_ = QorDataFolder::persistentDataPath();
    if (const QorSettings* settings = QorSettings::IsLoaded() ? QorSettings::instance() : nullptr) {
        updateHost_ = settings->hotfixServerAddress;
        serverDataPath_ = settings->addressablesServerBuildPath;
        serverTestFile_ = settings->updateServerTestFileName;
    }
}

const fs::path& QorFileSetting::overridePath() {
    if (!overridePath_) overridePath_ = fs::path(QorDataFolder::persistentDataPath()) / "Synchronizer";
    std::error_code ec;
    if (!fs::is_directory(*overridePath_, ec)) {
        fs::create_directories(*overridePath_, ec);
        if (ec) QorLogger::Error(kTags, "The folder '{0}' cannot be made: {1}", overridePath_->string(), ec.message());
    }
    return *overridePath_;
}

std::unique_ptr<QorFileItemInfo> QorFileSetting::ReadIndexFile(const QorSyncKind& kind, const std::string& fileName) {
    const fs::path file = overridePath() / fileName;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return nullptr;
    std::unique_ptr<QorFileItemInfo> index = NewItemInfo(kind);
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec || size > kMaxIndexBytes) {
        QorLogger::Error(kTags, "The index '{0}' is not read: {1}", fileName,
                         ec ? ec.message() : "it is over " + std::to_string(kMaxIndexBytes) + " bytes");
        return index;
    }
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && in.fail()) {
        QorLogger::Error(kTags, "The index '{0}' cannot be read.", fileName);
        return index;
    }
    if (!index->Read(bytes)) QorLogger::Error(kTags, "The index '{0}' does not read; it is taken as empty.", fileName);
    return index;
}

bool QorFileSetting::WriteIndexFile(const QorFileItemInfo& index, const std::string& fileName) {
    try {
        const std::vector<std::uint8_t> bytes = index.Write();
        engine::WriteFileAtomically(overridePath() / fileName, bytes);
        return true;
    } catch (const std::exception& e) {
        QorLogger::Error(kTags, "The index '{0}' cannot be written: {1}", fileName, e.what());
        return false;
    }
}

std::unique_ptr<QorFileItemInfo> QorFileSetting::LoadOverrideIndex(const QorSyncKind& kind) {
    if (std::unique_ptr<QorFileItemInfo> index = ReadIndexFile(kind, kind.overrideIndexFile)) return index;
    return NewItemInfo(kind);
}

std::unique_ptr<QorFileItemInfo> QorFileSetting::LoadCurrentIndex(const QorSyncKind& kind) {
    if (std::unique_ptr<QorFileItemInfo> index = ReadIndexFile(kind, kind.currentIndexFile)) return index;
    return LoadDefaultIndex(kind);
}

std::unique_ptr<QorFileItemInfo> QorFileSetting::LoadDefaultIndex(const QorSyncKind& kind) {
    std::unique_ptr<QorFileItemInfo> index = NewItemInfo(kind);
    engine::Resources* resources = engine::Resources::current();
    if (resources == nullptr) return index;
    engine::Handle<QorFileItemInfoObject> shipped;
    try {
        shipped = resources->Load<QorFileItemInfoObject>(kind.currentIndexFile);
    } catch (const std::exception& e) {
        QorLogger::Error(kTags, "The shipped index '{0}' does not read: {1}", kind.currentIndexFile, e.what());
        return index;
    }
    if (!shipped) return index;
    auto* ddb = dynamic_cast<QorDDBInfo*>(index.get());
    for (std::size_t i = 0; i < shipped->fileItems.size(); ++i) {
        const QorFileItem& item = shipped->fileItems[i];
        if (ddb != nullptr) {
            ddb->Add(item.md5, item.path, i < shipped->assetPaths.size() ? shipped->assetPaths[i] : std::string());
        } else {
            index->Add(item.md5, item.path);
        }
    }
    return index;
}

std::optional<fs::path> QorFileSetting::OverrideFile(const std::string& path, std::string& why) {
    if (path.empty() || path.front() == '/' || path.front() == '\\' || (path.size() > 1 && path[1] == ':')) {
        why = "the path is absolute or empty";
        return std::nullopt;
    }
    if (path.find_first_of(std::string_view(",;\\\0", 4)) != std::string::npos) {
        why = "the path holds a ',', ';', '\\' or NUL";
        return std::nullopt;
    }
    for (std::string_view segment : SplitFields(path, '/')) {
        if (segment.empty() || segment == "." || segment == "..") {
            why = "the path has an empty, '.' or '..' segment";
            return std::nullopt;
        }
    }
    const fs::path& root = overridePath();
    const fs::path file = root / path;
    // A folder on the way may be a link; what it leads to must stay inside.
    if (!InsideFolder(file.parent_path(), root)) {
        why = "a folder on the path leads out of the override folder";
        return std::nullopt;
    }
    return file;
}

}  // namespace qor
