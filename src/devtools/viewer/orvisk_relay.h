#pragma once
// The viewer relay: the scripts' "sendOrvisk" command hands a page of debug data
// to an in-process viewer and, while the console runs, to the development
// machine as one viewer packet (207). Neither viewer is part of the program: the
// callbacks stay empty unless a viewer sets them.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "devtools/console/qor_console_packets.h"
#include "runtime/script/qor_command.h"

namespace qor {

// A viewer page as UTF-8 text.
struct OrviskPacket final : IQorConsolePacket {
    static constexpr int TypeId = 207;
    std::string text;
    std::vector<std::uint8_t> data;

    int GetTypeId() const override { return TypeId; }
    // Also kept in `data`.
    std::vector<std::uint8_t> ToBytes() const override;
    // An empty payload gives an empty text.
    void FromBytes(std::span<const std::uint8_t> bytes) override;
};

// The in-process viewer's end.
struct OrviskCommandRelay {
    static std::function<void(const std::string&)> OnCommandDoRun;
    static void DoCommand(const std::string& page);
};

// The development machine's end.
struct OrviskPacketRelay {
    static std::function<void(const std::string&)> OnCommandDoRun;
    // One packet to the connected machine while the console runs; nothing, and
    // no warning, without a console.
    static void SendCommand(const std::string& page);
    // The viewer's receiving side: decodes a packet and hands on its page.
    static void DoCommand(std::span<const std::uint8_t> bytes);
};

class ScriptCommand_Orvisk final : public QorScriptCommand<ScriptCommand_Orvisk> {
public:
    static constexpr const char* kLuaName = "sendOrvisk";
    std::string page;

protected:
    void DoRun(lua_State*) override;
    void OnDelete() override { page.clear(); }
};

class ScriptCommandCreator_Orvisk final : public QorScriptCommandCreator {
public:
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* lua, QorScriptedUnityObjectManager* objects) override;
};

// "sendOrvisk".
std::vector<QorScriptCommandCreatorEntry> ViewerCommands();

}  // namespace qor
