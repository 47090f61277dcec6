/*
 * Writes and reads files made of a string table followed by a body of plain values. In writing,
 * each string goes to the table and its index to the body; the two are joined in ToBytes, because
 * the table is complete only after the last string. In reading, the constructor loads the table
 * and sets reader_ on the bytes after it, and values must then be read in the order they were
 * written. The reading_ flag, set at construction, separates the two modes.
 */
#include "assets/files/zub_string_indexed_file.h"

#include <cstdio>
#include <fstream>
#include <limits>

#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/io/atomic_file.h"

namespace qor {

ZubStringIndexedFile::ZubStringIndexedFile() = default;

ZubStringIndexedFile::ZubStringIndexedFile(std::vector<std::uint8_t> bytes)
    : content_(std::move(bytes)), reading_(true) {
    // A temporary reader consumes the table, and its final position marks where the body starts.
    // content_ has to be filled before this, since both readers work on spans of it.
    BinaryReader table(content_);
    stringCache_.Read(table);
    bodyStart_ = table.Position();
    reader_ = BinaryReader(std::span<const std::uint8_t>(content_).subspan(bodyStart_));
}

std::vector<std::uint8_t> ZubStringIndexedFile::ReadFileBytes(const std::filesystem::path& path) {
    // Opening at the end makes tellg give the file size, so the buffer can be allocated once.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw IoError("Could not find file '" + path.string() + "'.");
    const std::streamoff size = in.tellg();
    // tellg gives -1 on failure, which the first half of this test catches.
    if (size < 0 || size > std::numeric_limits<std::int32_t>::max()) {
        throw IoError("File '" + path.string() + "' is too large to read.");
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    // Catches a file that delivers fewer bytes than the size measured above.
    if (in.gcount() != size) throw IoError("Could not read file '" + path.string() + "'.");
    return bytes;
}

// The read methods reach the body through this check, so reading from a writer throws.
BinaryReader& ZubStringIndexedFile::Reader() {
    if (!reading_) throw InvalidOperationError("The file is open for writing.");
    return reader_;
}

void ZubStringIndexedFile::Write(const std::string& value) { writer_.WriteInt32(stringCache_.Add(value)); }
void ZubStringIndexedFile::WriteBool(bool value) { writer_.WriteBool(value); }
void ZubStringIndexedFile::WriteInt(std::int32_t value) { writer_.WriteInt32(value); }
// Stores an int32 length before the bytes, which is what ReadBytes takes back through ReadCount.
void ZubStringIndexedFile::WriteBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw ArgumentError("A byte field of 2^31 bytes or more cannot be stored.");
    }
    writer_.WriteInt32(static_cast<std::int32_t>(bytes.size()));
    writer_.WriteBytes(bytes);
}

std::string ZubStringIndexedFile::ReadString() { return stringCache_.Get(Reader().ReadInt32()); }
bool ZubStringIndexedFile::ReadBool() { return Reader().ReadBool(); }
std::uint8_t ZubStringIndexedFile::ReadByte() { return Reader().ReadByte(); }
std::int32_t ZubStringIndexedFile::ReadInt() { return Reader().ReadInt32(); }

std::vector<std::uint8_t> ZubStringIndexedFile::ReadBytes() {
    // Must come before reader_ is used directly: it checks the mode and that n bytes remain,
    // before the vector is allocated.
    const std::int32_t n = ReadCount(1);
    auto bytes = reader_.ReadBytes(static_cast<std::size_t>(n));
    return {bytes.begin(), bytes.end()};
}

std::int32_t ZubStringIndexedFile::ReadCount(std::size_t minRecordBytes) {
    const std::int32_t n = Reader().ReadInt32();
    if (n < 0) throw FormatError("Negative count " + std::to_string(n) + ".");
    // Dividing avoids the overflow that n * minRecordBytes could cause. With 100 bytes left and
    // records of 12, up to 8 pass and 9 throws. A minimum of 0 skips the bound, and with it a
    // division by zero.
    if (minRecordBytes > 0 && static_cast<std::size_t>(n) > reader_.Remaining() / minRecordBytes) {
        throw EndOfStreamError("Count " + std::to_string(n) + " runs past the end of the file.");
    }
    return n;
}

bool ZubStringIndexedFile::AtEnd() const { return !reading_ || reader_.AtEnd(); }

std::vector<std::uint8_t> ZubStringIndexedFile::ToBytes() const {
    // A reader gives back its original bytes, without rebuilding the table.
    if (reading_) return content_;
    BinaryWriter out;
    stringCache_.Write(out);
    out.WriteBytes(writer_.Buffer());
    return out.Take();
}

void ZubStringIndexedFile::WriteToFile(const std::filesystem::path& path) const {
    const std::filesystem::path folder = path.parent_path();
    std::error_code ec;
    // The error_code overload reports a failed lookup as false, so creation is tried, and `ec`
    // then holds the outcome of that attempt.
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        std::filesystem::create_directories(folder, ec);
        if (ec) throw IoError("Could not create folder '" + folder.string() + "': " + ec.message());
        std::printf("目录 %s 已创建。\n", folder.string().c_str());
        std::fflush(stdout);
    }
    // Turns the engine's exception into IoError, the type this class throws for its other file
    // failures.
    try {
        engine::WriteFileAtomically(path, ToBytes());
    } catch (const engine::EngineError& e) {
        throw IoError(e.what());
    }
}

std::future<void> ZubStringIndexedFile::WriteToFileAsync(const std::filesystem::path& path) const {
    // ToBytes runs here on the calling thread, and the task holds its own copies of path and
    // bytes, so this object may change or go away meanwhile. An IoError thrown in the task
    // surfaces from the future's get(). A future from std::async blocks in its destructor until
    // the task ends.
    return std::async(std::launch::async, [path, bytes = ToBytes()] {
        try {
            engine::WriteFileAtomically(path, bytes);
        } catch (const engine::EngineError& e) {
            throw IoError(e.what());
        }
    });
}

}  // namespace qor
