#pragma once
// A recorded run: the random seed, the frame records in step order and the build
// defines it was recorded under; read from and written to ".dgr" files.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/stream/binary_stream.h"
#include "runtime/loop/qor_frame_info.h"

namespace qor {

// Where a replay takes the defines it writes and hands the defines it reads. Unless
// another target is installed, that is the build define collection currently loaded.
class QorReplayDefineTarget {
public:
    virtual ~QorReplayDefineTarget() = default;
    virtual std::vector<std::string> CurrentDefines() const = 0;
    // Replaces the collection's defines and marks them as taken from a replay.
    virtual void UseReplayDefines(const std::vector<std::string>& defines) = 0;
};

class QorReplay {
public:
    static constexpr const char* FileExtension = "dgr";
    static constexpr char Hyphen = '_';

    // Not owned; set at start-up, cleared before the target dies.
    static QorReplayDefineTarget* defineTarget;

    explicit QorReplay(QorFrameInfoFactory* frameInfoFactory);
    virtual ~QorReplay() = default;

    // The replay folder (data folder, "/", the settings' replay folder, "/"), fixed
    // the first time it is asked for and created when missing.
    static const std::string& folder();
    // Forgets the fixed folder so the next use computes it again; for tests.
    static void ResetFolderForTests();

    // folder + gameName + "_" + (descriptor + "_") + local "yyyyMMdd_HHmmss" + ".dgr".
    static std::string GenerateReplayPath(const std::string& gameName, const std::string& descriptor);

    std::int32_t randomSeed = 0;
    std::vector<QorFrameInfoPtr> frames;
    std::vector<std::string> defines;
    std::string path;
    std::vector<std::uint8_t> data;
    // A check read: logs nothing and leaves the build define collection alone, so
    // that reading a replay to check it before playing it is not seen twice.
    bool checkOnly = false;

    // Reads the replay from bytes it keeps in `data`. Errors name the replay.
    void Load(std::span<const std::uint8_t> bytes, const std::string& name = "<memory>");
    // Reads the replay from a file. A missing, unreadable, truncated or damaged file
    // throws an error that names the file.
    void Load(const std::string& filePath);

    // The whole content of a replay file; a missing or unreadable file throws IoError
    // naming it.
    static std::vector<std::uint8_t> ReadFileBytes(const std::string& filePath);

    virtual void Read(BinaryReader& reader);
    virtual void Write(BinaryWriter& writer) const;

    // Writes the replay to `path`, or, when it has none, to a new file named after the
    // driver's game (SaveAsNew).
    void Save();
    // Writes the replay to `filePath`, replacing any earlier content of the file.
    void Save(const std::string& filePath);
    // Writes the replay to a file that did not exist: `filePath`, or, when that is
    // taken, the same name with "_2", "_3" ... before the extension. Each name is
    // created exclusively, so runs saving at once never share a file. Returns the
    // path written; IoError when none could be created.
    std::string SaveAsNew(const std::string& filePath);

    // Appends the stored form of a live step's record, numbered after the others.
    // The record itself is not kept, only its bytes.
    void Record(const QorFrameInfo& frame);
    std::int32_t recordedCount() const { return recordedCount_; }

private:
    // Read with every failure's message naming the replay.
    void ReadNamed(std::span<const std::uint8_t> bytes, const std::string& name);

    QorFrameInfoFactory* frameInfoFactory_;
    BinaryWriter recorded_;
    std::int32_t recordedCount_ = 0;
    // The game parts of the recorded records: record number, then the part.
    BinaryWriter recordedParts_;
    std::int32_t recordedPartCount_ = 0;
};

class QorReplayFactory {
public:
    virtual ~QorReplayFactory() = default;
    virtual std::unique_ptr<QorReplay> CreateReplay(QorFrameInfoFactory* frameInfoFactory);
};

}  // namespace qor
