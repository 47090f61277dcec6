/*
 * Passes a page of text from a script command to two outlets, a callback in this process and the
 * console connection. The creator reads the page from the script's table, and running the command
 * offers it to both outlets in turn. The packet relay's DoCommand is the way back, turning
 * received bytes into a page for its own callback.
 */
#include "devtools/viewer/orvisk_relay.h"

#include "commands/qor_command_fields.h"
#include "devtools/console/qor_console_tracker.h"
#include "foundation/util/qor_service.h"

namespace qor {

// The two callbacks share a name but are separate; setting one leaves the other empty.
std::function<void(const std::string&)> OrviskCommandRelay::OnCommandDoRun;
std::function<void(const std::string&)> OrviskPacketRelay::OnCommandDoRun;

std::vector<std::uint8_t> OrviskPacket::ToBytes() const { return TextBytes(text); }

void OrviskPacket::FromBytes(std::span<const std::uint8_t> bytes) {
    data.assign(bytes.begin(), bytes.end());
    text = BytesText(bytes);
}

void OrviskCommandRelay::DoCommand(const std::string& page) {
    // Calling an empty std::function throws, hence the test.
    if (OnCommandDoRun) OnCommandDoRun(page);
}

void OrviskPacketRelay::SendCommand(const std::string& page) {
    // The console is a run's only when it asks for one.
    auto* tracker = dynamic_cast<QorConsoleTracker*>(&QorService<IQorConsole>::use());
    if (tracker == nullptr || !tracker->start()) return;
    OrviskPacket packet;
    packet.text = page;
    tracker->SendPacket(packet);
}

void OrviskPacketRelay::DoCommand(std::span<const std::uint8_t> bytes) {
    if (!OnCommandDoRun) return;
    OrviskPacket packet;
    packet.FromBytes(bytes);
    OnCommandDoRun(packet.text);
}

void ScriptCommand_Orvisk::DoRun(lua_State*) {
    OrviskCommandRelay::DoCommand(page);
    OrviskPacketRelay::SendCommand(page);
}

QorScriptCommand<>* ScriptCommandCreator_Orvisk::ThreadedCreateCommand(lua_State* lua, QorScriptedUnityObjectManager*) {
    auto* command = QorScriptCommandManager::CreateCommand<ScriptCommand_Orvisk>();
    // A missing page becomes an empty text, and the command is still created and run.
    command->page = QorCommandFields(lua).Text("page").value_or("");
    return command;
}

std::vector<QorScriptCommandCreatorEntry> ViewerCommands() {
    return {{ScriptCommand_Orvisk::kLuaName, [] { return std::make_unique<ScriptCommandCreator_Orvisk>(); }}};
}

}  // namespace qor
