#pragma once
// `qor console --sync KIND DIR`: the development machine's side of a live
// synchronisation. Sends the kind's start word, reads the device's index, sends
// the files of DIR whose digest or path the device does not hold and the removal
// of what DIR no longer has, then waits for the end word.
#include <filesystem>
#include <string>

namespace qor {
class Client;
class QorTcpClientDatabase;
}  // namespace qor

namespace qor::app {

struct ConsoleRequest;

// The kinds' names: bundle, lua, ddb, audio.
bool IsSyncKind(const std::string& name);

// The exit code: 0 when the device ended the flow, 1 otherwise (the reason on stderr).
int RunSync(const ConsoleRequest& request, Client& client, QorTcpClientDatabase& database);

// The file's MD5 digest as 32 lower-case hex digits; empty when it cannot be read.
std::string FileMd5(const std::filesystem::path& file);

}  // namespace qor::app
