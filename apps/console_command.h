#pragma once
// `qor console`: the development machine's side of the console. Connects to a
// running game, sends one request and prints what comes back: the reply, the
// game's log records, a fetched file or a replay saved into the current folder.
#include <string>

namespace qor::app {

inline constexpr const char* kConsoleUsage =
    "usage: qor console [--host A] [--port P] [--wait S] LINE...\n"
    "       qor console [--host A] [--port P] [--wait S] --lua TEXT | --complete TEXT | --word WORD\n"
    "       qor console [--host A] [--port P] [--wait S] --fetch REMOTE OUT\n"
    "       qor console [--host A] [--port P] [--wait S] --sync lua|ddb|bundle|audio DIR\n";

struct ConsoleRequest {
    std::string host = "127.0.0.1";
    int port = 32123;
    // Seconds to wait for the game to accept the connection and to answer.
    double wait = 5;
    enum class Kind { Line, Lua, Complete, Word, Fetch, Sync } kind = Kind::Line;
    std::string text;  // the line, the Lua, the text to complete, the word, the remote path, the sync kind
    std::string out;   // --fetch's file, --sync's folder
};

// The exit code: 0 answered, 1 no connection or no answer in time.
int RunConsole(const ConsoleRequest& request);

}  // namespace qor::app
