/*
 * Reads a recorded run from bytes and writes it back in the same layout: seed, record count,
 * records, defines and, when some record has one, the numbered game parts. A load goes through
 * ReadNamed, which puts the replay's name in front of failures, into Read, which fills the seed,
 * frames and defines. A live run instead calls Record per step, which appends bytes to buffers
 * kept apart from the loaded frames. Write joins both, loaded records first, and the save methods
 * store its result. The replay folder and the define target are shared by the whole process.
 */
#include "runtime/loop/qor_replay.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>

#include "ecs/qor_build_define_collection.h"
#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "foundation/stream/bounded_count.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/process_state.h"
#include "runtime/loop/qor_data_folder.h"
#include "runtime/loop/qor_settings.h"
#include "runtime/loop/qor_unity_manager.h"

namespace qor {

// Null selects the loaded collection; DefineTarget makes that choice again on each call.
QorReplayDefineTarget* QorReplay::defineTarget = nullptr;

namespace {

// The loaded build define collection; with none loaded there is nothing to give or take.
class LoadedDefineCollection final : public QorReplayDefineTarget {
public:
    std::vector<std::string> CurrentDefines() const override {
        // Looked up on each call, so a collection loaded or replaced later is the one used.
        // Without one, Write stores a define count of 0.
        QorBuildDefineCollection* collection = QorBuildDefineCollection::instance().get();
        return collection != nullptr ? collection->defines : std::vector<std::string>{};
    }
    void UseReplayDefines(const std::vector<std::string>& replayDefines) override {
        QorBuildDefineCollection* collection = QorBuildDefineCollection::instance().get();
        if (collection == nullptr) return;
        collection->defines = replayDefines;
        QorBuildDefineCollection::isReplayDefines = true;
    }
};

QorReplayDefineTarget& DefineTarget() {
    static LoadedDefineCollection loaded;
    return QorReplay::defineTarget != nullptr ? *QorReplay::defineTarget : loaded;
}

// The smallest stored record: deltaTime, three counts, the device frame; the input
// and network parts add at least their own counts.
constexpr std::size_t kMinRecordBytes = 8 + 3 * 4 + 40;

// Empty means not fixed yet. The function-local static is built on first use, so the order of
// static initialisation does not matter.
std::optional<std::string>& FixedFolder() {
    static std::optional<std::string> folder;
    return folder;
}

// E comes from the catch clause that calls this, so the new error keeps that type and callers can
// still tell the kinds apart.
template <class E>
[[noreturn]] void Rethrow(const std::string& name, const E& e) {
    throw E("Cannot read replay '" + name + "': " + e.what());
}

}  // namespace

// The factory is held as a bare pointer: it must outlive the replay and be non-null once Read
// meets a record. Record and Write do not use it.
QorReplay::QorReplay(QorFrameInfoFactory* frameInfoFactory) : frameInfoFactory_(frameInfoFactory) {}

const std::string& QorReplay::folder() {
    auto& fixed = FixedFolder();
    if (!fixed) {
        const QorSettings* settings = QorSettings::instance();
        // Asking for the settings may load them. When there are none, the fallback name is fixed
        // too, and settings that load later do not change it.
        const std::string replayFolder = settings != nullptr ? settings->replayFolder : "Replays";
        fixed = QorDataFolder::persistentDataPath() + "/" + replayFolder + "/";
        std::error_code ec;
        // The error code form does not throw; if the folder is still missing, writing the replay
        // file fails instead.
        std::filesystem::create_directories(*fixed, ec);
    }
    return *fixed;
}

void QorReplay::ResetFolderForTests() { FixedFolder().reset(); }

std::string QorReplay::GenerateReplayPath(const std::string& gameName, const std::string& descriptor) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", &local);
    // Game "Demo" with descriptor "boss" gives "Demo_boss_" before the stamp, and "Demo_" without
    // a descriptor. The stamp counts whole seconds, so two calls can return the same path;
    // SaveAsNew copes with that.
    std::string name = gameName + Hyphen;
    if (!descriptor.empty()) name += descriptor + Hyphen;
    return folder() + name + stamp + "." + FileExtension;
}

void QorReplay::Load(std::span<const std::uint8_t> bytes, const std::string& name) {
    data.assign(bytes.begin(), bytes.end());
    ReadNamed(data, name);
}

void QorReplay::ReadNamed(std::span<const std::uint8_t> bytes, const std::string& name) {
    BinaryReader reader(bytes);
    try {
        Read(reader);
    } catch (const EndOfStreamError& e) {
        Rethrow(name, e);
    } catch (const FormatError& e) {
        Rethrow(name, e);
    } catch (const ArgumentError& e) {
        Rethrow(name, e);
    }
}

std::vector<std::uint8_t> QorReplay::ReadFileBytes(const std::string& filePath) {
    if (filePath.empty()) throw IoError("Cannot read replay: no file name given.");
    std::ifstream in(filePath, std::ios::binary);
    if (!in) throw IoError("Cannot read replay '" + filePath + "': the file cannot be opened.");
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw IoError("Cannot read replay '" + filePath + "': the file cannot be read.");
    return bytes;
}

void QorReplay::Load(const std::string& filePath) {
    path = filePath;
    ReadNamed(ReadFileBytes(filePath), filePath);
}

void QorReplay::Read(BinaryReader& reader) {
    randomSeed = reader.ReadInt32();
    const std::int32_t count = detail::ReadBoundedCount(reader, kMinRecordBytes, "frame records");
    // Records are gathered here and moved to `frames` only after the last one is read, so a
    // damaged record leaves the earlier frames in place.
    std::vector<QorFrameInfoPtr> read;
    read.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        QorFrameInfoPtr record = frameInfoFactory_->CreateFrameInfo();
        // The index is the position in the file, not a stored value, and is set before the record
        // reads itself.
        record->index = i;
        record->Read(reader);
        read.push_back(std::move(record));
    }
    frames = std::move(read);

    // The define section is optional: a file may end after the records.
    try {
        const std::int32_t m = detail::ReadBoundedCount(reader, 1, "defines");
        if (!checkOnly) engine::Log(std::to_string(m) + " defines have been found");
        for (std::int32_t i = 0; i < m; ++i) defines.push_back(reader.ReadString());
        // Reached only when the whole list was read, so the target never gets a partial one.
        if (!checkOnly) DefineTarget().UseReplayDefines(defines);
    } catch (const Error& e) {
        // A failure in the defines is logged, not thrown, and the records stay loaded. Reading
        // stops because the position of the game parts is then unknown.
        if (!checkOnly) engine::LogError(e.what());
        return;
    }
    // The records' game parts, when the run had any: a count, then each part after
    // the number of its record. Each takes 5 bytes at least.
    if (reader.AtEnd()) return;
    const std::int32_t parts = detail::ReadBoundedCount(reader, 5, "game parts");
    for (std::int32_t i = 0; i < parts; ++i) {
        const std::int32_t index = reader.ReadInt32();
        // With 3 records, 0 to 2 pass and 3 throws. This is outside the try above, so a bad game
        // part fails the load.
        if (index < 0 || index >= static_cast<std::int32_t>(frames.size())) {
            throw FormatError("Game part " + std::to_string(i) + " names record " + std::to_string(index) + " of " +
                              std::to_string(frames.size()) + ".");
        }
        // The file stores no size for a part, so ReadGamePart must consume exactly what
        // WriteGamePart wrote or the next record number is misread.
        frames[static_cast<std::size_t>(index)]->ReadGamePart(reader);
    }
}

void QorReplay::Write(BinaryWriter& writer) const {
    writer.WriteInt32(randomSeed);
    // The count covers both sources: 3 loaded and 2 recorded records give 5.
    writer.WriteInt32(static_cast<std::int32_t>(frames.size()) + recordedCount_);
    for (const auto& frame : frames) frame->Write(writer);
    writer.WriteBytes(recorded_.Buffer());
    // The defines written are those of the current target, not the `defines` member that Read
    // filled.
    const std::vector<std::string> current = DefineTarget().CurrentDefines();
    writer.WriteInt32(static_cast<std::int32_t>(current.size()));
    for (const auto& define : current) writer.WriteString(define);
    std::int32_t parts = recordedPartCount_;
    for (const auto& frame : frames) parts += frame->HasGamePart() ? 1 : 0;
    // Without parts the file ends here, which Read recognises by being at the end of its input.
    if (parts == 0) return;
    writer.WriteInt32(parts);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (!frames[i]->HasGamePart()) continue;
        writer.WriteInt32(static_cast<std::int32_t>(i));
        frames[i]->WriteGamePart(writer);
    }
    // Recorded records are numbered after the loaded ones.
    const auto offset = static_cast<std::int32_t>(frames.size());
    BinaryReader recordedParts(recordedParts_.Buffer());
    for (std::int32_t i = 0; i < recordedPartCount_; ++i) {
        // With 3 loaded records, recorded number 0 is written as 3.
        writer.WriteInt32(recordedParts.ReadInt32() + offset);
        // The size exists only in the buffer; it lets the part be copied without decoding it and
        // is not written to the file.
        const std::uint32_t size = recordedParts.ReadUInt32();
        writer.WriteBytes(recordedParts.ReadBytes(size));
    }
}

void QorReplay::Save() {
    if (path.empty()) {
        const std::string gameName =
            QorUnityManager::instance != nullptr ? QorUnityManager::instance->gameName() : std::string();
        // SaveAsNew sets `path`, so the next Save() replaces that same file.
        SaveAsNew(GenerateReplayPath(gameName, ""));
        return;
    }
    Save(path);
}

void QorReplay::Save(const std::string& filePath) {
    // The bytes are complete before the file is opened, so an error in Write leaves the old file
    // untouched.
    BinaryWriter writer;
    Write(writer);
    // Truncating: a shorter replay must not keep the tail of an older file.
    std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
    if (!out) throw IoError("Cannot write replay '" + filePath + "'.");
    const auto& bytes = writer.Buffer();
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered bytes, so a late write failure shows only in the check after it.
    out.close();
    if (!out) throw IoError("Cannot write replay '" + filePath + "'.");
    path = filePath;
    QorLogger::Info({"QOR"}, "Replay saved to: " + filePath);
}

std::string QorReplay::SaveAsNew(const std::string& filePath) {
    BinaryWriter writer;
    Write(writer);
    const auto& bytes = writer.Buffer();
    const std::filesystem::path first(filePath);
    // "r/a.dgr" splits into "r/a" and ".dgr", so the second try is "r/a_2.dgr".
    const std::string stem = (first.parent_path() / first.stem()).string();
    const std::string extension = first.extension().string();
    // A bound, so that a folder that refuses every name cannot keep us here.
    constexpr int kMaxSuffix = 10000;
    for (int n = 1; n <= kMaxSuffix; ++n) {
        const std::string candidate = n == 1 ? filePath : stem + Hyphen + std::to_string(n) + extension;
        // "x": create the file or fail when it exists, in one step.
        std::FILE* out = std::fopen(candidate.c_str(), "wbx");
        if (out == nullptr) {
            // Only a taken name moves on to the next number; another number would not cure other
            // errors.
            if (errno == EEXIST) continue;
            throw IoError("Cannot write replay '" + candidate + "': " + std::strerror(errno) + ".");
        }
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        // fclose comes first in the condition so that the file is closed even after a short write.
        // The partial file is then removed, which frees its name.
        if (std::fclose(out) != 0 || !written) {
            std::remove(candidate.c_str());
            throw IoError("Cannot write replay '" + candidate + "'.");
        }
        path = candidate;
        QorLogger::Info({"QOR"}, "Replay saved to: " + candidate);
        return candidate;
    }
    throw IoError("Cannot write replay '" + filePath + "': every name up to " + Hyphen + std::to_string(kMaxSuffix) +
                  " is taken.");
}

void QorReplay::Record(const QorFrameInfo& frame) {
    frame.Write(recorded_);
    if (frame.HasGamePart()) {
        // The part goes through its own writer because its size must be stored ahead of its bytes.
        BinaryWriter part;
        frame.WriteGamePart(part);
        // The count before the increment below is this record's number, starting at 0.
        recordedParts_.WriteInt32(recordedCount_);
        recordedParts_.WriteUInt32(static_cast<std::uint32_t>(part.Size()));
        recordedParts_.WriteBytes(part.Buffer());
        ++recordedPartCount_;
    }
    ++recordedCount_;
}

std::unique_ptr<QorReplay> QorReplayFactory::CreateReplay(QorFrameInfoFactory* frameInfoFactory) {
    return std::make_unique<QorReplay>(frameInfoFactory);
}

namespace {

const int kProcessState = engine::ProcessState::Register(&QorReplay::ResetFolderForTests);

}  // namespace

}  // namespace qor
