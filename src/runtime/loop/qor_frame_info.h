#pragma once
// The frame record: everything from outside the simulation that one fixed step may
// see. A live step collects it; a replay stores it; playback feeds it back unchanged.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/math/fix.h"
#include "foundation/stream/binary_stream.h"
#include "runtime/loop/detail/insertion_ordered.h"
#include "runtime/loop/frame_input_part.h"
#include "runtime/loop/qor_device_frame.h"
#include "runtime/loop/qor_network_frame.h"
#include "runtime/loop/qor_web_response.h"

namespace qor {

class QorLoadManagerBase;
class QorReplay;

class QorFrameInfo {
public:
    QorFrameInfo();
    virtual ~QorFrameInfo() = default;
    QorFrameInfo(const QorFrameInfo&) = delete;
    QorFrameInfo& operator=(const QorFrameInfo&) = delete;

    // The step's number; not part of the stored bytes.
    std::int32_t index = 0;
    fix deltaTime;
    // Ids of the load handles (conf, map, engine object, GUI) that finished.
    detail::InsertionOrderedSet loadedIds;
    detail::InsertionOrderedMap<QorWebResponse> loadedWebRequests;
    // Values read from the local key/value store, by handle id (reading requests only).
    detail::InsertionOrderedMap<std::string> loadedLocalValues;
    QorNetworkFrame networkFrame;
    QorDeviceFrame deviceFrame;

    // The input part; lives as long as the record.
    QorFrameInputPart& inputFrame() { return *inputFrame_; }
    const QorFrameInputPart& inputFrame() const { return *inputFrame_; }

    virtual void Write(BinaryWriter& writer) const;
    // Empties the three load lists first. A stream that ends inside the record, a
    // count larger than what remains or a repeated map key throws.
    virtual void Read(BinaryReader& reader);
    // Empties the load lists and the input, network and device parts; index and
    // deltaTime stay.
    virtual void Reset();

    // A game's own part of the record. A replay stores the parts of its records in a
    // section of their own after the defines, only when some record has one, so the
    // records keep the framework's layout and replays without parts read as before.
    virtual bool HasGamePart() const { return false; }
    virtual void WriteGamePart(BinaryWriter&) const {}
    // Throws as Read for a damaged part.
    virtual void ReadGamePart(BinaryReader&) {}

    // The record's stored bytes, for comparisons.
    std::vector<std::uint8_t> ToBytes() const;

private:
    std::unique_ptr<QorFrameInputPart> inputFrame_;
};

using QorFrameInfoPtr = std::shared_ptr<QorFrameInfo>;

// Makes the records of a run; a game with its own record type derives it.
class QorFrameInfoFactory {
public:
    virtual ~QorFrameInfoFactory() = default;
    // A new record, already Reset.
    virtual QorFrameInfoPtr CreateFrameInfo();
    // Called with each record once the play mode no longer needs it.
    virtual void ReleaseFrameInfo(const QorFrameInfoPtr& frame);
    // The cached empty record, made on first use; lives as long as the factory.
    const QorFrameInfoPtr& emptyFrame();
    void Clear() {}

private:
    QorFrameInfoPtr emptyFrame_;
};

// What a live step's record is collected from. The play mode sets `current` while
// it runs (from Start to Stop); the collector reads it.
class QorFrameInputSource {
public:
    virtual ~QorFrameInputSource() = default;
    virtual void CollectInputFrame(QorFrameInputPart& inputFrame) = 0;
};

class QorNetworkCollector {
public:
    virtual ~QorNetworkCollector() = default;
    virtual void CollectNetworkFrame(QorNetworkFrame& networkFrame) = 0;
};

struct QorFrameSources {
    static QorFrameSources* current;

    QorLoadManagerBase* loadManager = nullptr;
    QorFrameInputSource* input = nullptr;
    QorNetworkCollector* network = nullptr;
};

class QorFrameInfoCollector {
public:
    virtual ~QorFrameInfoCollector() = default;
    // Once per engine frame before the play mode decides on a step.
    virtual void Update() {}
    // Fills a fresh record of a live step: the step time, the loads that finished,
    // then the input, network and device parts. `replay` is for subclasses.
    virtual void Collect(QorReplay* replay, QorFrameInfo& frame, fix deltaTime);
};

// A collector for a game's own record type T.
template <class T>
class QorFrameInfoCollectorOf : public QorFrameInfoCollector {
public:
    void Collect(QorReplay* replay, QorFrameInfo& frame, fix deltaTime) final {
        QorFrameInfoCollector::Collect(replay, frame, deltaTime);
        Collect(static_cast<T&>(frame));
    }

protected:
    virtual void Collect(T& frame) = 0;
};

}  // namespace qor
