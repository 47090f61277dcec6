#pragma once
// Records with every part filled, shared by the frame record and replay tests.
#include <cstdint>
#include <vector>

#include "foundation/stream/binary_stream.h"
#include "runtime/loop/frame_input_part.h"
#include "runtime/loop/qor_data_folder.h"
#include "runtime/loop/qor_frame_info.h"
#include "runtime/loop/qor_replay.h"
#include "runtime/loop/qor_settings.h"

namespace qor::test {

// An input frame with one action of each value kind, a UI event with recorded
// interface events, and one tap and one pan gesture.
inline std::vector<std::uint8_t> SampleInputFrameBytes() {
    BinaryWriter w;
    w.WriteInt32(3);
    // action: id, state, triggered, valueType Fix, hasValue, value
    w.WriteByte(4);
    w.WriteByte(2);
    w.WriteBool(true);
    w.WriteByte(1);
    w.WriteBool(true);
    w.WriteInt64(fix(3).RawValue());
    // action with a Vector2 value
    w.WriteByte(5);
    w.WriteByte(1);
    w.WriteBool(false);
    w.WriteByte(2);
    w.WriteBool(true);
    w.WriteInt64(1);
    w.WriteInt64(2);
    // action without a value
    w.WriteByte(6);
    w.WriteByte(0);
    w.WriteBool(false);
    w.WriteByte(0);
    w.WriteBool(false);
    w.WriteInt32(2);
    // UI event with two recorded interface events
    w.WriteInt32(0);
    w.WriteInt32(1);
    w.WriteInt32(17);
    w.WriteInt32(2);
    w.WriteInt32(3);
    w.WriteInt32(2);
    w.WriteInt32(4);
    w.WriteInt32(4);
    w.WriteString("Copy");
    w.WriteInt32(0);
    w.WriteInt32(99);
    w.WriteByte('c');
    w.WriteInt32(4);
    w.WriteInt32(4);
    w.WriteString("");
    w.WriteInt32(1);
    w.WriteInt32(0);
    w.WriteByte(0xE2);
    w.WriteByte(0x82);
    w.WriteByte(0xAC);  // a three-byte character
    // UI event with a Vector2 value
    w.WriteInt32(1);
    w.WriteInt32(2);
    w.WriteInt32(-1);
    w.WriteInt32(0);
    w.WriteInt32(2);
    w.WriteInt64(7);
    w.WriteInt64(8);
    // gestures: one tap (36 bytes), no swipe, pointer or pinch, one pan (32 bytes)
    w.WriteInt32(1);
    for (int i = 0; i < 36; ++i) w.WriteByte(static_cast<std::uint8_t>(i));
    w.WriteInt32(0);
    w.WriteInt32(0);
    w.WriteInt32(0);
    w.WriteInt32(1);
    for (int i = 0; i < 32; ++i) w.WriteByte(static_cast<std::uint8_t>(100 + i));
    return w.Take();
}

inline void FillSampleFrame(QorFrameInfo& frame, std::int32_t salt = 0) {
    frame.deltaTime = fix::FromRaw(71582792 + salt);
    frame.loadedIds.Add(3 + salt);
    frame.loadedIds.Add(1);
    frame.loadedWebRequests.Add(2, QorWebResponse{"{\"ok\":true}", 1, 200, ""});
    frame.loadedWebRequests.Add(9, QorWebResponse{"", 3, 404, "Not Found"});
    frame.loadedLocalValues.Add(4, "stored value");
    QorNetworkClientFrame client;
    client.clientId = 1;
    client.events.push_back({1, 0, {}});
    client.events.push_back({QorNetworkEvent::kMessageType, 0xABCD1234u, {1, 2, 3, 4, 5}});
    frame.networkFrame.clients.push_back(client);
    frame.deviceFrame.batteryLevel = fix::FromFloat(0.5f);
    frame.deviceFrame.time = fix::FromFloat(12.25f);
    frame.deviceFrame.realTime = fix::FromFloat(13.5f);
    frame.deviceFrame.screen = {fix(1920), fix(1080)};
    if (auto* bytes = dynamic_cast<QorRecordedInputBytes*>(&frame.inputFrame()))
        bytes->SetBytes(SampleInputFrameBytes());
}

inline std::vector<std::uint8_t> SampleFrameBytes() {
    QorFrameInfo frame;
    FillSampleFrame(frame);
    return frame.ToBytes();
}

// The bytes of a replay whose records are empty but for their step times.
inline std::vector<std::uint8_t> ReplayWithDeltas(const std::vector<std::int64_t>& deltas, std::int32_t seed = 0) {
    QorFrameInfoFactory factory;
    QorReplay replay(&factory);
    replay.randomSeed = seed;
    for (auto d : deltas) {
        auto frame = factory.CreateFrameInfo();
        frame->deltaTime = fix::FromRaw(d);
        replay.frames.push_back(frame);
    }
    BinaryWriter w;
    replay.Write(w);
    return w.Take();
}

// Points the data folder at `folder` and installs default settings for a test's
// life; the replay folder is computed afresh on both ends.
class ScopedRunSettings {
public:
    explicit ScopedRunSettings(const std::string& folder) {
        QorDataFolder::SetPersistentDataPath(folder);
        QorReplay::ResetFolderForTests();
        auto settings = std::make_unique<QorSettings>();
        settings_ = settings.get();
        QorSettings::SetInstance(std::move(settings));
    }
    ~ScopedRunSettings() { QorSettings::SetInstance(nullptr); }
    ScopedRunSettings(const ScopedRunSettings&) = delete;
    ScopedRunSettings& operator=(const ScopedRunSettings&) = delete;
    QorSettings* operator->() const { return settings_; }

private:
    QorSettings* settings_ = nullptr;
};

}  // namespace qor::test
