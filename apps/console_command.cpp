/*
 * Drives one console request from connection to exit code. RunConsole retries the connection until
 * the deadline, sends the packet that fits the request's kind and then polls the client's
 * database, printing log records and at most one reply. PrintRecord hands back each record's text
 * so that the loop can spot the game's refusal to send a replay. The connection attempts and the
 * wait for the answer share a single deadline. Sync requests leave early for RunSync, which gets
 * the same client and database.
 */
#include "console_command.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "devtools/console/qor_console_packets.h"
#include "devtools/console/qor_console_transport.h"
#include "devtools/console/qor_tcp_databases.h"
#include "foundation/log/qor_log.h"
#include "sync_command.h"

namespace qor::app {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// After the answer, what the game still logs about it arrives within this.
constexpr auto kSettle = std::chrono::milliseconds(500);

// An open that fails puts the stream in its fail state; the write then does nothing and the result
// is false.
bool WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// The record's text, after printing it.
std::string PrintRecord(const std::vector<std::uint8_t>& bytes) {
    QorLog record;
    try {
        record.ReadFrom(bytes);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qor: a log record that does not read: %s\n", e.what());
        // The empty text matches no message the caller looks for, so one bad record does not end
        // the polling.
        return {};
    }
    // The record's log-file line up to its first line break (a stack trace follows it).
    std::string line;
    record.AppendText(line);
    // Without a line break find_first_of gives npos and min keeps the full size; "a\r\nb" is cut
    // to "a".
    line.resize(std::min(line.size(), line.find_first_of("\r\n")));
    std::printf("%s\n", line.c_str());
    return record.text;
}

}  // namespace

int RunConsole(const ConsoleRequest& request) {
    const auto wait = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(request.wait));
    // Taken once, before connecting: with a wait of 5 s, a game that accepts after 3 s has 2 s
    // left to answer.
    const Clock::time_point deadline = Clock::now() + wait;
    // The game may still be starting: try again until the wait is over.
    std::unique_ptr<Client> client;
    for (;;) {
        // Each try gets a new client, built and started from scratch; the assignment destroys the
        // one that failed.
        client = std::make_unique<Client>(ClientSetting{request.host, request.port, {}});
        client->Start();
        // The deadline is tested after the try, so even a wait of 0 makes one attempt.
        if (client->connected() || Clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!client->connected()) {
        std::fprintf(stderr, "qor: no console answers at %s:%d\n", request.host.c_str(), request.port);
        return 1;
    }
    // Declared after the client it refers to, so it is destroyed before it.
    QorTcpClientDatabase database(*client);
    using Kind = ConsoleRequest::Kind;
    if (request.kind == Kind::Sync) return RunSync(request, *client, database);
    int expected = 0;  // the reply's type id; 0: none comes
    switch (request.kind) {
        case Kind::Line:
            database.Send(TextBytes(request.text), QorIdChecker::Command, 0);
            expected = QorIdChecker::CommandResult;
            break;
        // No reply type is set here: whatever the Lua does shows up only as log records.
        case Kind::Lua: database.Send(TextBytes(request.text), QorIdChecker::LuaCommand, 0); break;
        case Kind::Complete:
            database.Send(TextBytes(request.text), QorIdChecker::InputText, 0);
            expected = QorIdChecker::InputComplete;
            break;
        case Kind::Word:
            database.SendLog(request.text);
            // Among the words only this one is answered by a packet; the others end like Lua, once
            // the logs settle.
            if (request.text == QorLogTable::SAVEREPLAY) expected = QorIdChecker::ReplayPacket;
            break;
        case Kind::Sync: break;
        case Kind::Fetch: {
            QorRequestFilePacket packet;
            packet.remotePath = request.text;
            packet.localPath = request.out;
            database.Send(packet.Write(), QorRequestFilePacket::TypeId, 0);
            expected = QorIdChecker::RespondFile;
            break;
        }
    }
    // A command that returns nothing sends nothing: a line's reply may not come.
    const bool required = expected != 0 && expected != QorIdChecker::CommandResult;
    // Without a reply to wait for, what the request logs ends the wait once it settles.
    bool answered = false;
    int code = required ? 1 : 0;
    Clock::time_point since = Clock::now();  // the request, then its answer
    while (Clock::now() < deadline && client->connected()) {
        bool any = false;
        std::vector<std::uint8_t> bytes;
        bool noReplay = false;
        // Waiting records are printed before the reply is looked for, so those that came ahead of
        // it also appear ahead of it.
        while (database.CheckOut(QorIdChecker::Log, bytes)) {
            // PrintRecord stands on the left of || because it must run for each record; the other
            // way round, short-circuiting would leave later records unprinted.
            noReplay = PrintRecord(bytes) == "There is no replay file" || noReplay;
            any = true;
        }
        // The game has said that no replay packet will come. Leaving with answered still false
        // makes the run return 1 without using up the wait.
        if (noReplay && expected == QorIdChecker::ReplayPacket) break;
        if (expected != 0 && !answered && database.CheckOut(expected, bytes)) {
            answered = true;
            any = true;
            // Restarts the settling time, so records that the answer causes are still printed.
            since = Clock::now();
            try {
                // Success is assumed first; a reply that cannot be parsed or saved sets 1 below,
                // and the loop still runs on until the logs settle.
                code = 0;
                if (expected == QorIdChecker::CommandResult) {
                    std::printf("%s\n", BytesText(bytes).c_str());
                } else if (expected == QorIdChecker::InputComplete) {
                    QorInputCompletePacket names;
                    names.FromBytes(bytes);
                    for (const std::string& name : names.commands) std::printf("%s\n", name.c_str());
                } else if (expected == QorIdChecker::ReplayPacket) {
                    QorReplayPacket replay;
                    replay.ReadFrom(bytes);
                    // Only the name, so the file lands in this folder whatever the game sent.
                    const fs::path name = fs::path(replay.name).filename();
                    // A name such as "saves/" has an empty last part and ".." names a folder, so
                    // neither can be written as a file.
                    if (name.empty() || name == "." || name == ".." || !WriteFile(name, replay.data)) {
                        std::fprintf(stderr, "qor: the replay '%s' cannot be saved here\n", replay.name.c_str());
                        code = 1;
                    } else {
                        std::printf("saved replay: %s (%zu bytes)\n", name.string().c_str(), replay.data.size());
                    }
                } else {
                    QorRespondFilePacket file;
                    file.Read(bytes);
                    // The destination is the path from the command line, not one taken from the
                    // reply.
                    if (!WriteFile(request.out, file.data)) {
                        std::fprintf(stderr, "qor: cannot write '%s'\n", request.out.c_str());
                        code = 1;
                    } else {
                        std::printf("fetched %s: %zu bytes into %s\n", file.remotePath.c_str(), file.data.size(),
                                    request.out.c_str());
                    }
                }
            } catch (const std::exception& e) {
                std::fprintf(stderr, "qor: the reply does not read: %s\n", e.what());
                code = 1;
            }
        }
        std::fflush(stdout);
        // A fetch answered 2 s after the request ends at about 2.5 s; a Lua request ends about 0.5
        // s after sending. A line's reply is also waited for only that long. Log records do not
        // move the start of the settling time.
        if (Clock::now() - since >= kSettle && (answered || !required)) break;
        if (!any) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Reached on the deadline, on a lost connection and after the missing-replay message.
    if (required && !answered) {
        std::fprintf(stderr, "qor: no answer within %g s\n", request.wait);
        return 1;
    }
    return code;
}

}  // namespace qor::app
