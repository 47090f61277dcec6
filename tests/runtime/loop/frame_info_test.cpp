#include "runtime/loop/qor_frame_info.h"

#include <gtest/gtest.h>

#include "frame_test_support.h"
#include "runtime/loop/qor_load_manager_base.h"

namespace qor {
namespace {

// An empty record must keep its fixed layout: any drift breaks every stored replay.
TEST(QorFrameInfoTest, EmptyRecordLayout) {
    QorFrameInfo frame;
    frame.deltaTime = fix::FromRaw(0x0102030405060708);
    const auto bytes = frame.ToBytes();
    ASSERT_EQ(bytes.size(), 8u + 3 * 4 + 7 * 4 + 4 + 40);
    EXPECT_EQ(bytes[0], 0x08);
    EXPECT_EQ(bytes[7], 0x01);
    for (std::size_t i = 8; i < bytes.size(); ++i) EXPECT_EQ(bytes[i], 0) << i;

    QorFrameInfo back;
    BinaryReader reader(bytes);
    back.Read(reader);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(back.deltaTime, frame.deltaTime);
    EXPECT_TRUE(back.loadedIds.empty());
    EXPECT_EQ(back.ToBytes(), bytes);
}

// A full record read back must equal the original in every part and in its bytes.
TEST(QorFrameInfoTest, FullRecordRoundTrip) {
    QorFrameInfo frame;
    test::FillSampleFrame(frame);
    const auto bytes = frame.ToBytes();

    QorFrameInfo back;
    back.loadedIds.Add(77);  // Read must empty the lists first
    BinaryReader reader(bytes);
    back.Read(reader);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(back.deltaTime, frame.deltaTime);
    EXPECT_EQ(back.loadedIds, frame.loadedIds);
    EXPECT_EQ(back.loadedWebRequests, frame.loadedWebRequests);
    EXPECT_EQ(back.loadedLocalValues, frame.loadedLocalValues);
    EXPECT_EQ(back.networkFrame, frame.networkFrame);
    EXPECT_EQ(back.deviceFrame, frame.deviceFrame);
    EXPECT_EQ(back.ToBytes(), bytes);
    // Order of addition is kept, not sorted.
    EXPECT_EQ(*back.loadedIds.begin(), 3);
    EXPECT_EQ(back.deviceFrame.screen.width.RawValue(), std::int64_t{1920} << 32);
}

// Reset must clear what came from outside but keep the step's number and time.
TEST(QorFrameInfoTest, ResetKeepsIndexAndDeltaTime) {
    QorFrameInfo frame;
    test::FillSampleFrame(frame);
    frame.index = 7;
    frame.Reset();
    EXPECT_EQ(frame.index, 7);
    EXPECT_EQ(frame.deltaTime.RawValue(), 71582792);
    EXPECT_TRUE(frame.loadedIds.empty());
    EXPECT_TRUE(frame.loadedWebRequests.empty());
    EXPECT_TRUE(frame.loadedLocalValues.empty());
    EXPECT_TRUE(frame.networkFrame.clients.empty());
    EXPECT_EQ(frame.deviceFrame, QorDeviceFrame{});
    QorFrameInfo empty;
    empty.deltaTime = frame.deltaTime;
    EXPECT_EQ(frame.ToBytes(), empty.ToBytes());
}

// Every cut of a record must fail with a clean error, never read past the end.
TEST(QorFrameInfoTest, EveryTruncationFailsCleanly) {
    const auto bytes = test::SampleFrameBytes();
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        std::span<const std::uint8_t> part(bytes.data(), cut);
        QorFrameInfo frame;
        BinaryReader reader(part);
        EXPECT_THROW(frame.Read(reader), Error) << "cut at " << cut;
    }
}

std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> bytes, std::size_t at, std::int32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
    }
    return bytes;
}

// Counts in damaged records must be refused before anything is allocated for them.
TEST(QorFrameInfoTest, AbsurdCountsAreRejected) {
    QorFrameInfo empty;
    const auto base = empty.ToBytes();
    const std::size_t idCount = 8, webCount = 12, valueCount = 16, actionCount = 20, uiCount = 24;
    const std::size_t tapCount = 28, networkCount = 48;
    struct Case {
        const char* what;
        std::size_t at;
        std::int32_t value;
    };
    const Case cases[] = {
        {"loaded ids", idCount, 0x7FFFFFFF},    {"negative ids", idCount, -1},
        {"web responses", webCount, 100000000}, {"local values", valueCount, 0x40000000},
        {"actions", actionCount, 0x7FFFFFFF},   {"ui events", uiCount, -5},
        {"taps", tapCount, 0x10000000},         {"network clients", networkCount, 0x7FFFFFFF},
    };
    for (const auto& c : cases) {
        const auto bytes = Patched(base, c.at, c.value);
        QorFrameInfo frame;
        BinaryReader reader(bytes);
        EXPECT_THROW(frame.Read(reader), FormatError) << c.what;
    }
}

// A string length or network payload length larger than the record must fail cleanly.
TEST(QorFrameInfoTest, AbsurdLengthsAreRejected) {
    BinaryWriter w;
    w.WriteInt64(0);
    w.WriteInt32(0);
    w.WriteInt32(0);
    w.WriteInt32(1);
    w.WriteInt32(5);
    w.Write7BitEncoded(0xFFFFFFFFFFull);  // value length far beyond the data
    auto bytes = w.Take();
    QorFrameInfo frame;
    BinaryReader reader(bytes);
    EXPECT_THROW(frame.Read(reader), EndOfStreamError);

    QorNetworkFrame network;
    BinaryWriter n;
    n.WriteInt32(1);
    n.WriteInt32(1);
    n.WriteInt32(1);
    n.WriteByte(QorNetworkEvent::kMessageType);
    n.WriteUInt32(1);
    n.WriteInt32(0x7FFFFFFF);
    auto nb = n.Take();
    BinaryReader nr(nb);
    EXPECT_THROW(network.Read(nr), FormatError);
}

// A repeated key in a map of a record is a damaged record.
TEST(QorFrameInfoTest, RepeatedMapKeyFails) {
    BinaryWriter w;
    w.WriteInt64(0);
    w.WriteInt32(0);
    w.WriteInt32(0);
    w.WriteInt32(2);
    w.WriteInt32(5);
    w.WriteString("a");
    w.WriteInt32(5);
    w.WriteString("b");
    auto bytes = w.Take();
    QorFrameInfo frame;
    BinaryReader reader(bytes);
    EXPECT_THROW(frame.Read(reader), ArgumentError);

    BinaryWriter n;
    n.WriteInt32(2);
    for (int i = 0; i < 2; ++i) {
        n.WriteInt32(4);  // the same client twice
        n.WriteInt32(0);
    }
    auto nb = n.Take();
    QorNetworkFrame network;
    BinaryReader nr(nb);
    EXPECT_THROW(network.Read(nr), ArgumentError);
}

// Recorded input with unknown value kinds or bad characters is damaged input.
TEST(QorFrameInfoTest, DamagedInputFrameFails) {
    auto good = test::SampleInputFrameBytes();
    QorRecordedInputBytes part;
    EXPECT_NO_THROW(part.SetBytes(good));
    auto badAction = good;
    badAction[4 + 3] = 9;  // first action's value type
    EXPECT_THROW(part.SetBytes(badAction), FormatError);
    auto extra = good;
    extra.push_back(0);
    EXPECT_THROW(part.SetBytes(extra), FormatError);
    EXPECT_EQ(part.bytes(), good);
}

class FakeLoadManager final : public QorLoadManagerBase {
public:
    std::vector<QorLoadedHandleView> loaded;
    void Update(QorReplay*, QorFrameInfo&) override {}
    void VisitLoadedHandles(const std::function<void(const QorLoadedHandleView&)>& visit) const override {
        for (const auto& h : loaded) visit(h);
    }
    void UnloadAll() override {}
};

class FakeNetwork final : public QorNetworkCollector {
public:
    void CollectNetworkFrame(QorNetworkFrame& frame) override { frame.clients.push_back({42, {{1, 0, {}}}}); }
};

// The collector must sort finished loads into the right lists and read the device.
TEST(QorFrameInfoCollectorTest, CollectsLoadsNetworkAndDevice) {
    FakeLoadManager loads;
    const QorWebResponse response{"body", 1, 200, ""};
    loads.loaded = {
        {1, QorLoadedHandleView::Kind::Other, nullptr, 0, {}},
        {2, QorLoadedHandleView::Kind::WebRequest, &response, 0, {}},
        {3, QorLoadedHandleView::Kind::LocalValue, nullptr, QorLoadedHandleView::kSave, "saved"},
        {4, QorLoadedHandleView::Kind::LocalValue, nullptr, QorLoadedHandleView::kLoad, "read"},
        {5, QorLoadedHandleView::Kind::LocalValue, nullptr, QorLoadedHandleView::kDeleteKey, {}},
        {6, QorLoadedHandleView::Kind::Other, nullptr, 0, {}},
    };
    FakeNetwork network;
    QorFrameSources sources{&loads, nullptr, &network};
    QorFrameSources::current = &sources;
    QorFixedDeviceReadings device;
    device.battery = 0.75f;
    device.time = 2.5f;
    device.realTime = 3.0f;
    device.width = 1920;
    device.height = 1080;
    QorDeviceManager::InitializeInstance(&device);

    QorFrameInfoFactory factory;
    auto frame = factory.CreateFrameInfo();
    QorFrameInfoCollector collector;
    collector.Collect(nullptr, *frame, fix::FromRaw(123));
    QorFrameSources::current = nullptr;
    QorDeviceManager::DestroyInstance();

    EXPECT_EQ(frame->deltaTime.RawValue(), 123);
    EXPECT_EQ(std::vector<std::int32_t>(frame->loadedIds.begin(), frame->loadedIds.end()),
              (std::vector<std::int32_t>{1, 6}));
    ASSERT_EQ(frame->loadedWebRequests.size(), 1u);
    EXPECT_EQ(*frame->loadedWebRequests.Find(2), response);
    EXPECT_FALSE(frame->loadedIds.Contains(2));
    ASSERT_EQ(frame->loadedLocalValues.size(), 1u);
    EXPECT_EQ(*frame->loadedLocalValues.Find(4), "read");
    ASSERT_EQ(frame->networkFrame.clients.size(), 1u);
    EXPECT_EQ(frame->networkFrame.clients[0].clientId, 42);
    EXPECT_EQ(frame->deviceFrame.batteryLevel, fix::FromFloat(0.75f));
    EXPECT_EQ(frame->deviceFrame.time, fix::FromFloat(2.5f));
    EXPECT_EQ(frame->deviceFrame.realTime, fix(3));
    EXPECT_EQ(frame->deviceFrame.screen.width.RawValue(), std::int64_t{1920} << 32);
    EXPECT_EQ(frame->deviceFrame.screen.height, fix(1080));
}

// A game's own record type: its factory makes it, its collector fills its extra part
// after the framework's collection.
struct ScoredFrame final : QorFrameInfo {
    int score = 0;
};
class ScoredFactory final : public QorFrameInfoFactory {
public:
    QorFrameInfoPtr CreateFrameInfo() override { return std::make_shared<ScoredFrame>(); }
};
class ScoredCollector final : public QorFrameInfoCollectorOf<ScoredFrame> {
protected:
    void Collect(ScoredFrame& frame) override { frame.score = frame.deltaTime.AsInt() + 1; }
};

TEST(QorFrameInfoCollectorTest, GameRecordTypes) {
    ScoredFactory factory;
    ScoredCollector scored;
    QorFrameInfoCollector& collector = scored;  // as the play mode holds it
    auto frame = factory.CreateFrameInfo();
    collector.Collect(nullptr, *frame, fix(4));
    EXPECT_EQ(frame->deltaTime, fix(4));
    EXPECT_EQ(static_cast<ScoredFrame&>(*frame).score, 5);
    EXPECT_NE(dynamic_cast<ScoredFrame*>(factory.emptyFrame().get()), nullptr);
}

// The factory's empty record is made once and shared.
TEST(QorFrameInfoFactoryTest, EmptyFrameIsCached) {
    QorFrameInfoFactory factory;
    const auto& a = factory.emptyFrame();
    EXPECT_EQ(a.get(), factory.emptyFrame().get());
    EXPECT_NE(factory.CreateFrameInfo().get(), a.get());
}

}  // namespace
}  // namespace qor
