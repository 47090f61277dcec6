#include "platform/engine/io/preferences.h"

#include <bit>
#include <fstream>
#include <system_error>

#include "platform/engine/base/engine_error.h"

namespace qor::engine {
namespace {

constexpr std::uint32_t kMagic = 0x46505151;  // "QQPF"
constexpr std::uint32_t kVersion = 1;
enum : std::uint8_t { kInt = 1, kFloat = 2, kString = 3 };

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutText(std::vector<std::uint8_t>& out, const std::string& s) {
    PutU32(out, static_cast<std::uint32_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}

// Reads little-endian values and never past the end of its bytes.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> b) : b_(b) {}
    std::uint8_t U8() {
        Need(1);
        return b_[pos_++];
    }
    std::uint32_t U32() {
        Need(4);
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(b_[pos_ + i]) << (8 * i);
        pos_ += 4;
        return v;
    }
    std::string Text() {
        const std::uint32_t n = U32();
        Need(n);
        std::string s(reinterpret_cast<const char*>(b_.data() + pos_), n);
        pos_ += n;
        return s;
    }
    std::size_t Remaining() const { return b_.size() - pos_; }

private:
    void Need(std::size_t n) const {
        if (n > b_.size() - pos_) throw StoredFormatError("Preferences file is truncated.");
    }
    std::span<const std::uint8_t> b_;
    std::size_t pos_ = 0;
};

}  // namespace

int Preferences::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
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

std::vector<std::uint8_t> Preferences::Encode() const {
    std::vector<std::uint8_t> out;
    PutU32(out, kMagic);
    PutU32(out, kVersion);
    PutU32(out, static_cast<std::uint32_t>(values_.size()));
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            out.push_back(kInt);
            PutText(out, key);
            PutU32(out, static_cast<std::uint32_t>(*i));
        } else if (const float* f = std::get_if<float>(&value)) {
            out.push_back(kFloat);
            PutText(out, key);
            PutU32(out, std::bit_cast<std::uint32_t>(*f));
        } else {
            out.push_back(kString);
            PutText(out, key);
            PutText(out, std::get<std::string>(value));
        }
    }
    return out;
}

void Preferences::Decode(std::span<const std::uint8_t> bytes) {
    Cursor in(bytes);
    if (in.U32() != kMagic) throw StoredFormatError("Preferences file has an unknown form.");
    if (in.U32() != kVersion) throw StoredFormatError("Preferences file has an unknown version.");
    const std::uint32_t count = in.U32();
    // Each entry takes at least 9 bytes, so a damaged count cannot make us loop long.
    if (count > in.Remaining() / 9) throw StoredFormatError("Preferences file is truncated.");
    std::map<std::string, Value> values;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t kind = in.U8();
        std::string key = in.Text();
        Value v;
        switch (kind) {
            case kInt: v = static_cast<int>(in.U32()); break;
            case kFloat: v = std::bit_cast<float>(in.U32()); break;
            case kString: v = in.Text(); break;
            default: throw StoredFormatError("Preferences file has an unknown value kind.");
        }
        if (!values.emplace(std::move(key), std::move(v)).second) {
            throw StoredFormatError("Preferences file repeats a key.");
        }
    }
    values_ = std::move(values);
}

bool Preferences::Load(const std::filesystem::path& folder) {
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
    if (ec) {
        lastError_ = "Cannot replace " + file.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace qor::engine
