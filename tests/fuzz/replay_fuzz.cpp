// Replay files. A replay is read twice: with the frame record's own check of the
// recorded input (the input kept as bytes) and with the input frame reader. Both
// must refuse the same files (with EndOfStreamError, FormatError or ArgumentError,
// named after the replay) and each must write back what it read.
#include "foundation/errors/errors.h"
#include "foundation/util/qor_service.h"
#include "fuzz_target.h"
#include "platform/engine/base/engine_log.h"
#include "runtime/input/qor_input_frame.h"
#include "runtime/loop/frame_input_part.h"
#include "runtime/loop/frame_test_support.h"
#include "runtime/loop/qor_replay.h"

namespace qor::fuzz {
namespace {

// Takes the defines a replay reads and hands them back when it is written.
class Defines final : public QorReplayDefineTarget {
public:
    std::vector<std::string> CurrentDefines() const override { return defines; }
    void UseReplayDefines(const std::vector<std::string>& read) override { defines = read; }
    std::vector<std::string> defines;
};

// The replay's warnings about damaged define sections are expected; keep them quiet.
class Quiet final : public engine::LogSink {
public:
    void Write(const engine::LogEntry&) override {}
};

Defines& Target() {
    static Defines defines;
    static Quiet quiet;
    static const bool installed = [] {
        QorReplay::defineTarget = &defines;
        engine::SetLogSink(&quiet);
        return true;
    }();
    (void)installed;
    return defines;
}

enum class Input { Recorded, Typed };

std::optional<Bytes> ReadWrite(std::span<const std::uint8_t> bytes, Input input) {
    static QorInputFrameParts typed;
    QorService<IQorFrameInputParts>::set(input == Input::Typed ? &typed : nullptr);
    Target().defines.clear();
    QorFrameInfoFactory factory;
    QorReplay replay(&factory);
    try {
        replay.Load(bytes, "fuzz.dgr");
    } catch (const EndOfStreamError&) {
        return std::nullopt;
    } catch (const FormatError&) {
        return std::nullopt;
    } catch (const ArgumentError&) {
        return std::nullopt;
    }
    BinaryWriter writer;
    replay.Write(writer);
    return writer.Take();
}

std::optional<Bytes> Recorded(std::span<const std::uint8_t> bytes) { return ReadWrite(bytes, Input::Recorded); }
std::optional<Bytes> Typed(std::span<const std::uint8_t> bytes) { return ReadWrite(bytes, Input::Typed); }

Bytes SampleReplay() {
    QorService<IQorFrameInputParts>::set(nullptr);
    QorFrameInfoFactory factory;
    QorReplay replay(&factory);
    replay.randomSeed = 42;
    for (std::int32_t salt : {0, 1}) {
        auto frame = factory.CreateFrameInfo();
        test::FillSampleFrame(*frame, salt);
        replay.frames.push_back(frame);
    }
    Target().defines = {"QOR_DEBUG", "VEXA"};
    BinaryWriter writer;
    replay.Write(writer);
    return writer.Take();
}

}  // namespace

std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds = {SampleReplay(), test::ReplayWithDeltas({71582792, 71582792 * 2}, 7)};
    if (auto golden = SourceFile("tests/runtime/loop/golden/replay_v1.dgr")) seeds.push_back(*golden);
    return seeds;
}

}  // namespace qor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qor::fuzz;
    const std::span<const std::uint8_t> input(data, size);
    if (Recorded(input).has_value() != Typed(input).has_value()) {
        Fail("the record's check of recorded input and the input frame reader disagree");
    }
    CheckRoundTrip(input, Recorded);
    CheckRoundTrip(input, Typed);
    return 0;
}
