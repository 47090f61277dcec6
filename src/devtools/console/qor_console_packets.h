#pragma once
// The console's message type ids and payloads. A counted string is a UTF-8 byte
// count as an unsigned varint (7 bits a byte, low group first, at most 5 bytes)
// followed by the bytes; a decoder that runs past its payload raises
// std::invalid_argument and the payload is dropped.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qor {

struct QorIdChecker {
    static constexpr int BundleModifiedUpdate = 1;
    static constexpr int BundleUpdate = 2;
    static constexpr int BundleInfoUpdate = 3;
    static constexpr int LuaUpdate = 4;
    static constexpr int LuaInfoUpdate = 5;
    static constexpr int LuaModifiedUpdate = 6;
    static constexpr int DDBInfoUpdate = 7;
    static constexpr int DDBModifiedUpdate = 8;
    static constexpr int DDBUpdate = 9;
    static constexpr int AudioInfoUpdate = 10;
    static constexpr int AudioModifiedUpdate = 11;
    static constexpr int AudioUpdate = 12;
    static constexpr int Log = 100;
    static constexpr int InputText = 200;
    static constexpr int Command = 201;
    static constexpr int InputComplete = 202;
    static constexpr int CommandResult = 203;
    static constexpr int LuaCommand = 204;
    static constexpr int LuaCommandResult = 205;
    static constexpr int Text = 206;
    static constexpr int ReplayPacket = 1001;
    static constexpr int HotfixHost = 1002;
    static constexpr int RequestFile = 10000;
    static constexpr int RespondFile = 10001;
    static constexpr int RequestUpdateGame = 10002;
    static constexpr int RespondUpdateGame = 10003;
};

// Control words, carried as log lines.
struct QorLogTable {
    static constexpr const char* RESTAR = "RESTAR";
    static constexpr const char* REPLAY = "REPLAY";
    static constexpr const char* CLEARPER = "CLEARPER";
    static constexpr const char* SAVEREPLAY = "SAVEREPLAY";
    static constexpr const char* SYNC_BUNDLE = "SYNC_BUNDLE";
    static constexpr const char* SYNC_DDB = "SYNC_DDB";
    static constexpr const char* SYNC_LUA = "SYNC_LUA";
    static constexpr const char* SYNC_AUDIO = "SYNC_AUDIO";
    static constexpr const char* SYNC_BUNDLE_END = "SYNC_BUNDLE_END";
    static constexpr const char* SYNC_DDB_END = "SYNC_DDB_END";
    static constexpr const char* SYNC_LUA_END = "SYNC_LUA_END";
    static constexpr const char* SYNC_AUDIO_END = "SYNC_AUDIO_END";
};

// Reads a payload front to back; every read checks what is left.
class PacketReader {
public:
    explicit PacketReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::string ReadCountedString();
    std::int32_t ReadInt32();
    std::span<const std::uint8_t> ReadBytes(std::size_t count);
    std::span<const std::uint8_t> Rest();
    bool atEnd() const { return offset_ == bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

void WriteCountedString(std::vector<std::uint8_t>& out, const std::string& text);
void WriteInt32(std::vector<std::uint8_t>& out, std::int32_t value);

std::vector<std::uint8_t> TextBytes(const std::string& text);
std::string BytesText(std::span<const std::uint8_t> bytes);

// A packet other subsystems hand to the console.
class IQorConsolePacket {
public:
    virtual ~IQorConsolePacket() = default;
    virtual int GetTypeId() const = 0;
    virtual std::vector<std::uint8_t> ToBytes() const = 0;
    virtual void FromBytes(std::span<const std::uint8_t> bytes) = 0;
};

// The UTF-8 text packets.
template <int Id>
struct QorTextPacketOf final : IQorConsolePacket {
    static constexpr int TypeId = Id;
    std::string text;
    std::vector<std::uint8_t> data;

    QorTextPacketOf() = default;
    explicit QorTextPacketOf(std::string value) : text(std::move(value)) {}
    int GetTypeId() const override { return TypeId; }
    std::vector<std::uint8_t> ToBytes() const override { return TextBytes(text); }
    void FromBytes(std::span<const std::uint8_t> bytes) override {
        data.assign(bytes.begin(), bytes.end());
        text = BytesText(bytes);
    }
};
using QorInputTextPacket = QorTextPacketOf<QorIdChecker::InputText>;
using QorCommandPacket = QorTextPacketOf<QorIdChecker::Command>;
using QorCommandResultPacket = QorTextPacketOf<QorIdChecker::CommandResult>;
using QorLuaCommandPacket = QorTextPacketOf<QorIdChecker::LuaCommand>;
using QorLuaCommandResultPacket = QorTextPacketOf<QorIdChecker::LuaCommandResult>;
using QorTextPacket = QorTextPacketOf<QorIdChecker::Text>;

struct QorInputCompletePacket final : IQorConsolePacket {
    static constexpr int TypeId = QorIdChecker::InputComplete;
    std::vector<std::string> commands;
    int GetTypeId() const override { return TypeId; }
    std::vector<std::uint8_t> ToBytes() const override;
    void FromBytes(std::span<const std::uint8_t> bytes) override;
};

struct QorReplayPacket final : IQorConsolePacket {
    static constexpr int TypeId = QorIdChecker::ReplayPacket;
    std::vector<std::uint8_t> data;
    std::string name;
    int GetTypeId() const override { return TypeId; }
    std::vector<std::uint8_t> ToBytes() const override { return WriteTo(); }
    void FromBytes(std::span<const std::uint8_t> bytes) override { ReadFrom(bytes); }
    std::vector<std::uint8_t> WriteTo() const;
    void ReadFrom(std::span<const std::uint8_t> bytes);
};

// The request and response packets.
class QorPacket {
public:
    virtual ~QorPacket() = default;
    virtual void Read(std::span<const std::uint8_t> bytes) = 0;
    virtual std::vector<std::uint8_t> Write() const = 0;
};

struct QorRequestFilePacket final : QorPacket {
    static constexpr int TypeId = QorIdChecker::RequestFile;
    std::string remotePath;
    std::string localPath;
    void Read(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> Write() const override;
};

struct QorRespondFilePacket final : QorPacket {
    static constexpr int TypeId = QorIdChecker::RespondFile;
    std::string remotePath;
    std::string localPath;
    std::vector<std::uint8_t> data;
    void Read(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> Write() const override;
};

struct QorRequestUpdateGamePacket final : QorPacket {
    static constexpr int TypeId = QorIdChecker::RequestUpdateGame;
    std::string serverAddress;
    void Read(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> Write() const override;
};

struct QorRespondUpdateGamePacket final : QorPacket {
    static constexpr int TypeId = QorIdChecker::RespondUpdateGame;
    void Read(std::span<const std::uint8_t>) override {}
    std::vector<std::uint8_t> Write() const override { return {}; }
};

}  // namespace qor
