#pragma once
// An HTTP server on 127.0.0.1 for tests: serves fixed bodies and folders, can
// delay, stall or stream without end, and logs every request path (with its
// query) in arrival order. Every slow answer is bounded and ends when the
// server stops.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qor::test {

class LoopbackServer {
public:
    // One request as it arrived, for tests of methods, headers and bodies.
    struct Received {
        std::string method;
        std::string path;
        std::string body;
        std::string contentType;
        std::string authorization;
    };

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:<port>" followed by `path`.
    std::string url(const std::string& path) const;

    // Answers GET (and POST, PUT, DELETE) `path` (without query) with the body, after `delay`.
    void Serve(const std::string& path, std::vector<std::uint8_t> body,
               std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    void Serve(const std::string& path, const std::string& body,
               std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // Answers `path` with that HTTP status and body.
    void ServeStatus(const std::string& path, int status, const std::string& body);
    // Answers every GET under `prefix` with the file of that relative path in `folder`.
    void ServeFolder(const std::string& prefix, const std::filesystem::path& folder);
    // Sends the headers and part of a body, then nothing until the server stops.
    void Stall(const std::string& path);
    // Streams a body that never ends (until the client goes or the server stops).
    void Endless(const std::string& path);
    // Answers with a redirect to `target`.
    void Redirect(const std::string& path, const std::string& target);
    // From now on bodies and folder files go out in pieces of `chunkBytes` with
    // `pause` after each (a slow network); zero bytes: at once.
    void SetPace(std::size_t chunkBytes, std::chrono::milliseconds pause);
    // Forgets what `path` answered: it gives 404 again.
    void Remove(const std::string& path);

    // Paths with their queries, in the order they arrived.
    std::vector<std::string> requests() const;
    std::vector<Received> received() const;
    // How many requests asked for `path` (query ignored).
    int count(const std::string& path) const;
    void ClearLog();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace qor::test
