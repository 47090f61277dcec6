/*
 * Runs the device's end of each content flow as a small state machine that Update advances.
 * SendInfo opens a flow by sending the index and setting the slot's start flag; Step trades start
 * for download once Modify has applied the list of changes, then feeds files to Receive. Modify
 * raises downloadCount and Receive lowers it, and Step closes the flow when it finds the count at
 * zero. Failures on single files are logged and the flow goes on.
 */
#include "devtools/sync/qor_synchronizer.h"

#include <stdexcept>
#include <system_error>

#include "foundation/log/qor_logger.h"
#include "platform/engine/io/atomic_file.h"

namespace qor {

namespace fs = std::filesystem;

namespace {

const QorLogTags kTags{"QOR", "Synchronizer"};

// The flows in the order each frame steps them.
constexpr QorSyncKindId kStepOrder[] = {QorSyncKindId::Bundle, QorSyncKindId::DDB, QorSyncKindId::Lua,
                                        QorSyncKindId::Audio};

void AddItem(QorFileItemInfo& index, const QorModifiedUpdate& update, std::size_t i) {
    const QorFileItem& item = update.addItems[i];
    if (auto* ddb = dynamic_cast<QorDDBInfo*>(&index)) {
        // The asset path list may be shorter than the item list; an item without a path of its own
        // is added with an empty one.
        ddb->Add(item.md5, item.path, i < update.addItemAssetPaths.size() ? update.addItemAssetPaths[i] : "");
    } else {
        index.Add(item.md5, item.path);
    }
}

}  // namespace

void QorSynchronizer::Modify(const QorModifiedUpdate& update) {
    currentInfo = LoadInfo();
    overrideInfo = LoadOverrideInfo();
    // Removes go before adds, so an item named in both lists is taken out here and entered again
    // below.
    for (const QorFileItem& item : update.removeItems) {
        currentInfo->Remove(item);
        if (!overrideInfo->Contain(item.md5, item.path)) continue;
        std::string why;
        const std::optional<fs::path> file = files_.OverrideFile(item.path, why);
        if (!file) {
            QorLogger::Error(kTags, "The {0} removal of '{1}' deletes nothing: {2}", kind_.name, item.path, why);
            continue;
        }
        std::error_code ec;
        // symlink_status looks at a link itself, so a link whose target is missing still counts as
        // present and is deleted.
        if (!fs::exists(fs::symlink_status(*file, ec))) continue;  // gone already: the item stays
        if (!engine::RemoveFile(*file, ec)) {
            QorLogger::Error(kTags, "The {0} file '{1}' cannot be deleted: {2}", kind_.name, item.path, ec.message());
            continue;
        }
        // Reached only once the file is deleted; after a failure the override index keeps the item
        // although the current index has dropped it.
        overrideInfo->Remove(item);
    }
    for (std::size_t i = 0; i < update.addItems.size(); ++i) {
        // A file that may not be written is still expected, so that the flow ends.
        ++downloadCount;
        std::string why;
        if (!files_.OverrideFile(update.addItems[i].path, why)) {
            QorLogger::Error(kTags, "The {0} add of '{1}' is not taken: {2}", kind_.name, update.addItems[i].path, why);
            continue;
        }
        AddItem(*currentInfo, update, i);
        AddItem(*overrideInfo, update, i);
    }
    files_.WriteIndexFile(*currentInfo, kind_.currentIndexFile);
    files_.WriteIndexFile(*overrideInfo, kind_.overrideIndexFile);
}

void QorSynchronizer::Receive(const QorFileUpdate& update) {
    if (completed()) {
        QorLogger::Error(kTags, kind_.refusal);
        return;
    }
    // Counted down before the path check and the write, so a file that fails still uses up its
    // place: with two expected and one unwritable, the count goes 2, 1, 0 and the flow can end.
    --downloadCount;
    std::string why;
    const std::optional<fs::path> file = files_.OverrideFile(update.path, why);
    if (!file) {
        QorLogger::Error(kTags, "The {0} file '{1}' is not written: {2}", kind_.name, update.path, why);
        return;
    }
    try {
        std::error_code ec;
        fs::create_directories(file->parent_path(), ec);
        if (ec) throw std::runtime_error(ec.message());
        engine::WriteFileAtomically(*file, update.data);
    } catch (const std::exception& e) {
        QorLogger::Error(kTags, "The {0} file '{1}' cannot be written: {2}", kind_.name, update.path, e.what());
    }
}

void QorSyncManager::SetServer(QorTcpServerDatabase* server) {
    if (server != nullptr) {
        Initialize(*server);
    } else {
        Dispose();
    }
}

void QorSyncManager::Initialize(QorTcpServerDatabase& server) {
    server_ = &server;
    // Positions must equal the QorSyncKindId values, because slots are found by casting the id.
    // New synchronisers start with downloadCount at zero, so nothing expected from an earlier
    // server carries over.
    slots_[0].sync = std::make_unique<QorBundleSynchronizer>(files_);
    slots_[1].sync = std::make_unique<QorLuaSynchronizer>(files_);
    slots_[2].sync = std::make_unique<QorDDBSynchronizer>(files_);
    slots_[3].sync = std::make_unique<QorAudioSynchronizer>(files_);
    for (Slot& slot : slots_) slot.start = slot.download = false;
}

void QorSyncManager::Dispose() { server_ = nullptr; }

bool QorSyncManager::hasSync() const {
    for (const Slot& slot : slots_) {
        if (slot.has()) return true;
    }
    return false;
}

void QorSyncManager::OnStartWord(const std::string& word) {
    // The position in kSyncKinds doubles as the id, so the table must keep the enum's order. A
    // word that matches no kind does nothing.
    for (std::size_t i = 0; i < kSyncKinds.size(); ++i) {
        if (word == kSyncKinds[i].startWord) SendInfo(static_cast<QorSyncKindId>(i));
    }
}

void QorSyncManager::SendInfo(QorSyncKindId id) {
    Slot& slot = slots_[static_cast<std::size_t>(id)];
    if (server_ == nullptr || !slot.sync) return;
    const std::unique_ptr<QorFileItemInfo> index = slot.sync->LoadInfo();
    server_->Send(index->Write(), slot.sync->kind().infoId, 0);
    // Set last, so an exception while loading or sending the index does not open the flow.
    slot.start = true;
}

void QorSyncManager::Update() {
    if (server_ == nullptr) return;
    for (QorSyncKindId id : kStepOrder) {
        Slot& slot = slots_[static_cast<std::size_t>(id)];
        if (slot.sync) Step(slot);
    }
}

void QorSyncManager::Step(Slot& slot) {
    QorSynchronizer& sync = *slot.sync;
    const QorSyncKind& kind = sync.kind();
    std::vector<std::uint8_t> bytes;
    if (slot.start && server_->CheckOut(kind.modifiedId, bytes)) {
        QorModifiedUpdate update(kind);
        try {
            update.Read(bytes);
            sync.Modify(update);
            // The flags change only after Modify returns; if reading or applying throws, start
            // stays set and a later modified update can still be taken.
            slot.start = false;
            slot.download = true;
        } catch (const std::exception& e) {
            QorLogger::Error(kTags, "A {0} modified update is dropped: {1}", kind.name, e.what());
        }
    }
    if (!slot.download) return;
    // A modified update without adds can end the flow in this same call. Otherwise the end word
    // goes out on the call after the one that took the last file.
    if (sync.completed()) {
        slot.download = false;
        server_->SendLog(kind.endWord);
        QorLogger::Info(kTags, kind.completionLine);
        if (!kind.checkOutWhenCompleted) return;
    }
    // At most one file is taken per call. After completion the count is zero, so Receive answers a
    // file checked out here with the kind's refusal.
    if (!server_->CheckOut(kind.fileId, bytes)) return;
    QorFileUpdate update;
    try {
        update.Read(bytes);
    } catch (const std::exception& e) {
        // Returns before Receive, so an unreadable payload does not lower downloadCount and the
        // file is still expected.
        QorLogger::Error(kTags, "A {0} file update is dropped: {1}", kind.name, e.what());
        return;
    }
    sync.Receive(update);
}

}  // namespace qor
