/*
 * Fills, stores and restores the record of one step. Collect copies in what the sources report,
 * Write turns it into a flat byte sequence, and Read rebuilds the same record from it. The bytes
 * carry no field tags, so Write and Read have to agree on the order of every value. The current
 * sources are shared through a static pointer that may be null.
 */
#include "runtime/loop/qor_frame_info.h"

#include "foundation/stream/bounded_count.h"
#include "foundation/stream/fix_stream.h"
#include "runtime/loop/qor_load_manager_base.h"

namespace qor {

QorFrameSources* QorFrameSources::current = nullptr;

namespace {
// Smallest stored sizes: id; id + empty content + result + code + empty error; id + empty value.
constexpr std::size_t kLoadedIdBytes = 4;
// These add up to 15 bytes, so 30 remaining bytes can hold at most two responses; a stored count
// of 3 is then too large and is refused before the loop starts.
constexpr std::size_t kWebResponseBytes = 4 + 1 + 1 + 8 + 1;
constexpr std::size_t kLocalValueBytes = 4 + 1;
}  // namespace

// The other methods dereference inputFrame_ without a check, so the service's Create has to return
// a part.
QorFrameInfo::QorFrameInfo() : inputFrame_(QorService<IQorFrameInputParts>::use().Create()) {}

// Each list is its int32 count followed by its entries. A change to the order or width here needs
// the same change in Read and in the minimum sizes above, and makes bytes stored earlier
// unreadable.
void QorFrameInfo::Write(BinaryWriter& writer) const {
    FixedMathExtension::Write(writer, deltaTime);
    writer.WriteInt32(static_cast<std::int32_t>(loadedIds.size()));
    for (std::int32_t id : loadedIds) writer.WriteInt32(id);
    writer.WriteInt32(static_cast<std::int32_t>(loadedWebRequests.size()));
    for (const auto& [id, response] : loadedWebRequests) {
        writer.WriteInt32(id);
        QorWebResponseExtensions::Write(writer, response);
    }
    writer.WriteInt32(static_cast<std::int32_t>(loadedLocalValues.size()));
    for (const auto& [id, value] : loadedLocalValues) {
        writer.WriteInt32(id);
        writer.WriteString(value);
    }
    inputFrame_->Write(writer);
    networkFrame.Write(writer);
    deviceFrame.Write(writer);
}

// Clearing first lets a used record be read into again without mixing old entries with new ones.
// An exception midway leaves the record partly filled, so its content is not usable then.
void QorFrameInfo::Read(BinaryReader& reader) {
    loadedIds.Clear();
    loadedWebRequests.Clear();
    loadedLocalValues.Clear();
    deltaTime = FixedMathExtension::ReadFix(reader);
    const std::int32_t idCount = detail::ReadBoundedCount(reader, kLoadedIdBytes, "loaded ids");
    for (std::int32_t i = 0; i < idCount; ++i) loadedIds.Add(reader.ReadInt32());
    const std::int32_t webCount = detail::ReadBoundedCount(reader, kWebResponseBytes, "web responses");
    for (std::int32_t i = 0; i < webCount; ++i) {
        const std::int32_t id = reader.ReadInt32();
        loadedWebRequests.Add(id, QorWebResponseExtensions::ReadWebResponse(reader));
    }
    const std::int32_t valueCount = detail::ReadBoundedCount(reader, kLocalValueBytes, "local values");
    for (std::int32_t i = 0; i < valueCount; ++i) {
        const std::int32_t id = reader.ReadInt32();
        loadedLocalValues.Add(id, reader.ReadString());
    }
    inputFrame_->Read(reader);
    networkFrame.Read(reader);
    deviceFrame.Read(reader);
}

void QorFrameInfo::Reset() {
    loadedIds.Clear();
    loadedWebRequests.Clear();
    loadedLocalValues.Clear();
    inputFrame_->Reset();
    networkFrame.Reset();
    deviceFrame.Reset();
}

std::vector<std::uint8_t> QorFrameInfo::ToBytes() const {
    BinaryWriter writer;
    Write(writer);
    return writer.Take();
}

QorFrameInfoPtr QorFrameInfoFactory::CreateFrameInfo() {
    auto frame = std::make_shared<QorFrameInfo>();
    frame->Reset();
    return frame;
}

void QorFrameInfoFactory::ReleaseFrameInfo(const QorFrameInfoPtr&) {}

// Creation goes through the virtual CreateFrameInfo, so a derived factory gets an empty record of
// its own type. Every caller shares this one record, so a change made through it would show up
// everywhere.
const QorFrameInfoPtr& QorFrameInfoFactory::emptyFrame() {
    if (!emptyFrame_) emptyFrame_ = CreateFrameInfo();
    return emptyFrame_;
}

void QorFrameInfoCollector::Collect(QorReplay*, QorFrameInfo& frame, fix deltaTime) {
    frame.deltaTime = deltaTime;
    const QorFrameSources* sources = QorFrameSources::current;
    // Without sources only deltaTime is set; the device part is skipped too, even when a device
    // manager exists.
    if (sources == nullptr) return;
    if (sources->loadManager != nullptr) {
        sources->loadManager->VisitLoadedHandles([&frame](const QorLoadedHandleView& handle) {
            switch (handle.kind) {
                case QorLoadedHandleView::Kind::WebRequest:
                    // A handle without a response still adds its id with a default response, so
                    // the step sees that the request finished.
                    frame.loadedWebRequests.Add(handle.id,
                                                handle.response != nullptr ? *handle.response : QorWebResponse{});
                    break;
                case QorLoadedHandleView::Kind::LocalValue:
                    // Saves and deletions leave nothing: only what was read enters the simulation.
                    if (handle.localValueType == QorLoadedHandleView::kLoad) {
                        frame.loadedLocalValues.Add(handle.id, std::string(handle.loadedValue));
                    }
                    break;
                case QorLoadedHandleView::Kind::Other: frame.loadedIds.Add(handle.id); break;
            }
        });
    }
    if (sources->input != nullptr) sources->input->CollectInputFrame(frame.inputFrame());
    if (sources->network != nullptr) sources->network->CollectNetworkFrame(frame.networkFrame);
    if (QorDeviceManager::instance != nullptr) QorDeviceManager::instance->CollectDeviceFrame(frame.deviceFrame);
}

}  // namespace qor
