/*
 * Keeps typed values in a sorted map and converts the whole map to and from one binary image. Load
 * binds the folder, empties the store and decodes the file; Save encodes the map to a temporary
 * file and renames it into place. Setters change memory alone, so nothing reaches the disk before
 * Save. Load and Save report failure through their result and lastError_, while Decode throws.
 */
#include "platform/engine/io/preferences.h"

#include <fstream>
#include <system_error>

#include "foundation/errors/errors.h"
#include "foundation/stream/binary_stream.h"
#include "platform/engine/base/engine_error.h"

namespace qor::engine {
namespace {

constexpr std::uint32_t kMagic = 0x46505151;  // "QQPF"
constexpr std::uint32_t kVersion = 1;
// These numbers are stored in the file, so changing one would make existing files read as another
// kind.
enum : std::uint8_t { kInt = 1, kFloat = 2, kString = 3 };

// The length prefix counts bytes, so text may hold zero bytes and needs no terminator.
void WriteText(BinaryWriter& out, const std::string& s) {
    out.WriteUInt32(static_cast<std::uint32_t>(s.size()));
    out.WriteBytes(s.data(), s.size());
}

std::string ReadText(BinaryReader& in) {
    const auto bytes = in.ReadBytes(in.ReadUInt32());
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The kinds Preferences keeps.
using Values = std::map<std::string, std::variant<int, float, std::string>>;

Values ReadValues(BinaryReader& in) {
    if (in.ReadUInt32() != kMagic) throw StoredFormatError("Preferences file has an unknown form.");
    if (in.ReadUInt32() != kVersion) throw StoredFormatError("Preferences file has an unknown version.");
    // The smallest entry has 1 kind byte, 4 bytes of key length and 4 bytes of value (a number, or
    // the length of an empty string). With 20 bytes left, a count of 3 is refused because 20 / 9
    // gives 2.
    const std::uint32_t count = in.ReadUInt32();
    // Each entry takes at least 9 bytes, so a damaged count cannot make us loop long.
    if (count > in.Remaining() / 9) throw StoredFormatError("Preferences file is truncated.");
    Values values;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t kind = in.ReadByte();
        std::string key = ReadText(in);
        Values::mapped_type v;
        switch (kind) {
            case kInt: v = in.ReadInt32(); break;
            case kFloat: v = in.ReadFloat(); break;
            case kString: v = ReadText(in); break;
            default: throw StoredFormatError("Preferences file has an unknown value kind.");
        }
        // emplace does not overwrite, so a second entry with the same key is noticed. Encode
        // writes from a map and cannot produce one.
        if (!values.emplace(std::move(key), std::move(v)).second) {
            throw StoredFormatError("Preferences file repeats a key.");
        }
    }
    return values;
}

}  // namespace

int Preferences::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // get_if gives null for another kind and nothing is converted: after SetFloat("x", 1.0f),
    // GetInt("x", 7) returns 7.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : fallback;
}

std::vector<std::string> Preferences::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [k, v] : values_) keys.push_back(k);
    return keys;
}

// The layout is magic, version and count, then kind, key and value for each entry; ReadValues must
// read in the same order. One int under the key "a" takes 12 + 1 + 5 + 4 = 22 bytes. Map order
// makes equal contents give equal bytes.
std::vector<std::uint8_t> Preferences::Encode() const {
    BinaryWriter out;
    out.WriteUInt32(kMagic);
    out.WriteUInt32(kVersion);
    out.WriteUInt32(static_cast<std::uint32_t>(values_.size()));
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            out.WriteByte(kInt);
            WriteText(out, key);
            out.WriteInt32(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            out.WriteByte(kFloat);
            WriteText(out, key);
            out.WriteFloat(*f);
        } else {
            out.WriteByte(kString);
            WriteText(out, key);
            WriteText(out, std::get<std::string>(value));
        }
    }
    return out.Take();
}

void Preferences::Decode(std::span<const std::uint8_t> bytes) {
    BinaryReader in(bytes);
    try {
        // The assignment happens after the whole image has been read, so a throw leaves the
        // previous values in place.
        values_ = ReadValues(in);
    } catch (const EndOfStreamError&) {
        throw StoredFormatError("Preferences file is truncated.");
    }
}

bool Preferences::Load(const std::filesystem::path& folder) {
    // Bound before anything can fail, so Save has a folder to write to even after a failed Load.
    folder_ = folder;
    values_.clear();
    lastError_.clear();
    keptDamaged_.clear();
    const auto file = folder / kFileName;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return true;
    if (!std::filesystem::is_regular_file(file, ec)) {
        lastError_ = "The preferences file '" + file.string() + "' is not a file.";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed open leaves good() and eof() both false, so an unreadable file ends here, with the
    // store empty and the file not moved.
    if (!in.good() && !in.eof()) {
        lastError_ = "Cannot read " + file.string();
        return false;
    }
    try {
        Decode(bytes);
    } catch (const StoredFormatError& e) {
        values_.clear();
        // The next Save replaces the file: the damaged one stays beside it.
        const auto kept = folder / (std::string(kFileName) + ".damaged");
        // Replaces an earlier file of that name, so just the latest damaged one is kept.
        std::filesystem::rename(file, kept, ec);
        lastError_ = "The preferences file '" + file.string() + "' is damaged (" + e.what() + ")";
        if (ec) {
            lastError_ += "; it could not be kept aside: " + ec.message();
        } else {
            keptDamaged_ = kept;
            lastError_ += "; kept as '" + kept.string() + "'";
        }
        return false;
    }
    return true;
}

bool Preferences::Save() {
    lastError_.clear();
    // The folder is empty until Load has been given one, so Load must come before the first Save.
    if (folder_.empty()) {
        lastError_ = "Preferences have no data folder.";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const auto file = folder_ / kFileName;
    const auto temp = folder_ / (std::string(kFileName) + ".tmp");
    const auto bytes = Encode();
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            lastError_ = "Cannot write " + temp.string();
            return false;
        }
    }
    // Replace in one step so a failed write never leaves half a file behind.
    std::filesystem::rename(temp, file, ec);
    // rename clears ec when it succeeds, so an error left by create_directories cannot be mistaken
    // for a failed replacement.
    if (ec) {
        lastError_ = "Cannot replace " + file.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace qor::engine
