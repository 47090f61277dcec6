#pragma once
// The device's side of the synchronisation flows, one per kind of content, run
// by the console on the main thread in its per-frame update while a machine is
// connected. A flow: the start word sends the current index; a modified update
// names the files to add and remove; then one file a frame until every added one
// has come, and the end word.
#include <array>
#include <cstdint>
#include <memory>

#include "devtools/console/qor_console_tracker.h"
#include "devtools/sync/qor_file_setting.h"
#include "devtools/sync/qor_path_helper.h"
#include "devtools/sync/qor_sync_updates.h"

namespace qor {

class QorSynchronizer {
public:
    QorSynchronizer(const QorSyncKind& kind, QorFileSetting& files) : kind_(kind), files_(files) {}
    virtual ~QorSynchronizer() = default;

    std::unique_ptr<QorFileItemInfo> LoadInfo() { return files_.LoadCurrentIndex(kind_); }
    std::unique_ptr<QorFileItemInfo> LoadDefaultInfo() const { return QorFileSetting::LoadDefaultIndex(kind_); }
    std::unique_ptr<QorFileItemInfo> LoadOverrideInfo() { return files_.LoadOverrideIndex(kind_); }
    // Applies the removes and the adds to both indexes and writes them.
    void Modify(const QorModifiedUpdate& update);
    // Writes one expected file into the override folder; refuses an unexpected one.
    void Receive(const QorFileUpdate& update);
    bool completed() const { return downloadCount == 0; }
    const QorSyncKind& kind() const { return kind_; }

    // Files still expected.
    std::int32_t downloadCount = 0;
    std::unique_ptr<QorFileItemInfo> currentInfo;
    std::unique_ptr<QorFileItemInfo> overrideInfo;

private:
    const QorSyncKind& kind_;
    QorFileSetting& files_;
};

template <QorSyncKindId Id>
class QorKindSynchronizer final : public QorSynchronizer {
public:
    explicit QorKindSynchronizer(QorFileSetting& files) : QorSynchronizer(SyncKind(Id), files) {}
};
using QorBundleSynchronizer = QorKindSynchronizer<QorSyncKindId::Bundle>;
using QorLuaSynchronizer = QorKindSynchronizer<QorSyncKindId::Lua>;
using QorDDBSynchronizer = QorKindSynchronizer<QorSyncKindId::DDB>;
using QorAudioSynchronizer = QorKindSynchronizer<QorSyncKindId::Audio>;

// The synchronisers in the console's slot: created when the console's server
// starts, dropped when it closes.
class QorSyncManager final : public IQorConsoleSynchronizer {
public:
    struct Slot {
        std::unique_ptr<QorSynchronizer> sync;
        // The index was sent; the modified update is awaited.
        bool start = false;
        // Files are awaited.
        bool download = false;
        bool has() const { return start || download; }
    };

    // Both must outlive the manager.
    QorSyncManager(QorFileSetting& files, QorPathHelper& paths) : files_(files), paths_(paths) {}

    void SetServer(QorTcpServerDatabase* server) override;
    void OnStartWord(const std::string& word) override;
    void Update() override;
    bool anyFlowOpen() const override { return hasSync(); }
    void ReloadOverrides() override { paths_.Reset(); }

    void Initialize(QorTcpServerDatabase& server);
    void Dispose();
    void SendBundleInfo() { SendInfo(QorSyncKindId::Bundle); }
    void SendDDBInfo() { SendInfo(QorSyncKindId::DDB); }
    void SendLuaInfo() { SendInfo(QorSyncKindId::Lua); }
    void SendAudioInfo() { SendInfo(QorSyncKindId::Audio); }
    bool hasSync() const;

    // Null before Initialize.
    QorTcpServerDatabase* serverDatabase() const { return server_; }
    const Slot& slot(QorSyncKindId id) const { return slots_[static_cast<std::size_t>(id)]; }

private:
    void SendInfo(QorSyncKindId id);
    void Step(Slot& slot);

    QorFileSetting& files_;
    QorPathHelper& paths_;
    QorTcpServerDatabase* server_ = nullptr;
    std::array<Slot, 4> slots_;
};

}  // namespace qor
