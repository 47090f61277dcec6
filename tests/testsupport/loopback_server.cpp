/*
 * Answers HTTP requests on a background thread from a table that the test edits while the server
 * runs. Each request goes through State::Handle, which logs it, copies the matching route under
 * the mutex and then answers without the lock. An exact route wins over a folder, and a path with
 * neither gets 404. The public methods only edit or copy the shared state under the same mutex.
 * The atomic `stopping` flag lets the destructor end slow answers early.
 */
#include "testsupport/loopback_server.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace qor::test {

namespace {

// Body sends the stored bytes, Stall sends one byte and then goes quiet, Endless streams until it
// is cut off, and Redirect sends the client elsewhere.
enum class Kind { Body, Stall, Endless, Redirect };

struct Route {
    Kind kind = Kind::Body;
    // The content for Body and the target for Redirect; the other kinds leave it empty.
    std::string body;
    std::chrono::milliseconds delay{0};
    // Read only for Body.
    int status = 200;
};

// Every slow answer ends by itself after this long.
constexpr auto kLongest = std::chrono::seconds(20);

}  // namespace

struct LoopbackServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<bool> stopping{false};
    // Guards the routes, folders, both logs and the pace, which the test's thread and the server's
    // threads share. It is mutable so that the const readers can lock it.
    mutable std::mutex mutex;
    std::map<std::string, Route> routes;
    std::vector<std::pair<std::string, std::filesystem::path>> folders;
    std::vector<std::string> log;
    std::vector<Received> received;
    std::size_t paceBytes = 0;
    std::chrono::milliseconds pacePause{0};

    // Sleeps in short steps; false once the server stops or the bound has passed.
    bool Idle(std::chrono::steady_clock::time_point start) const {
        if (stopping || std::chrono::steady_clock::now() - start > kLongest) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return true;
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        // The query is rebuilt from the parsed parameters: `/a` with k=1 and m=2 is logged as
        // `/a?k=1&m=2`.
        std::string logged = request.path;
        if (!request.params.empty()) {
            char sep = '?';
            for (const auto& [k, v] : request.params) {
                logged += sep + k + "=" + v;
                sep = '&';
            }
        }
        Route route;
        bool found = false;
        std::size_t paceBytes = 0;
        std::chrono::milliseconds pacePause{0};
        {
            // Route and pace are copied within this block, so a slow answer does not hold the
            // lock, and later edits do not change an answer already under way. The request is
            // logged before the lookup, so a 404 is logged too.
            std::lock_guard lock(mutex);
            log.push_back(logged);
            paceBytes = this->paceBytes;
            pacePause = this->pacePause;
            received.push_back({request.method, request.path, request.body, request.get_header_value("Content-Type"),
                                request.get_header_value("Authorization")});
            if (auto it = routes.find(request.path); it != routes.end()) {
                route = it->second;
                found = true;
            } else {
                for (const auto& [prefix, folder] : folders) {
                    if (request.path.rfind(prefix, 0) != 0) continue;
                    std::ifstream in(folder / request.path.substr(prefix.size()), std::ios::binary);
                    // The first folder whose prefix matches decides: if the file cannot be opened
                    // there, later folders are not tried.
                    if (!in) break;
                    route.body.assign(std::istreambuf_iterator<char>(in), {});
                    found = true;
                    break;
                }
            }
        }
        if (!found) {
            response.status = 404;
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        // Waits in steps of about 10 ms, so the delay can run slightly over. Stopping the server
        // or passing kLongest ends the wait early, and the answer is then sent all the same.
        while (std::chrono::steady_clock::now() - start < route.delay && Idle(start)) {
        }
        switch (route.kind) {
            case Kind::Body: {
                response.status = route.status;
                if (paceBytes == 0) {
                    response.set_content(route.body, "application/octet-stream");
                    break;
                }
                // Taken before the call, because the lambda's capture moves the body away and the
                // order in which arguments are evaluated is not fixed.
                const std::size_t size = route.body.size();
                response.set_content_provider(size, "application/octet-stream",
                                              [this, body = std::move(route.body), paceBytes, pacePause](
                                                  size_t offset, size_t length, httplib::DataSink& sink) {
                                                  if (stopping) return false;
                                                  // The library calls this again with a new offset
                                                  // until the whole size is sent. A body of 10 bytes
                                                  // at a pace of 4 goes out as 4, 4 and 2, with a
                                                  // pause after each.
                                                  if (!sink.write(body.data() + offset, std::min(length, paceBytes)))
                                                      return false;
                                                  std::this_thread::sleep_for(pacePause);
                                                  return true;
                                              });
                break;
            }
            case Kind::Redirect: response.set_redirect(route.body); break;
            case Kind::Stall:
                response.set_chunked_content_provider("application/octet-stream",
                                                      [this, start](size_t offset, httplib::DataSink& sink) {
                                                          // The first call sends one byte, so the client sees
                                                          // a body begin. The next call blocks until Idle
                                                          // gives up, and returning false breaks the answer
                                                          // off unfinished.
                                                          if (offset == 0) return sink.write("{", 1);
                                                          while (Idle(start)) {
                                                          }
                                                          return false;
                                                      });
                break;
            case Kind::Endless:
                response.set_chunked_content_provider(
                    "application/octet-stream", [this, start](size_t, httplib::DataSink& sink) {
                        static const std::string chunk(64 * 1024, 'x');
                        if (stopping || std::chrono::steady_clock::now() - start > kLongest) {
                            return false;
                        }
                        // A failed write, as when the client has gone, returns false and ends the
                        // stream.
                        return sink.write(chunk.data(), chunk.size());
                    });
                break;
        }
    }
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    State& s = *state_;
    // One handler takes every path of the four methods, as the choice of answer is made in Handle
    // and not by the library's routing.
    const auto handle = [&s](const httplib::Request& rq, httplib::Response& rs) { s.Handle(rq, rs); };
    s.server.Get(".*", handle);
    s.server.Post(".*", handle);
    s.server.Put(".*", handle);
    s.server.Delete(".*", handle);
    // One request per connection, so stopping never waits for an idle client.
    s.server.set_keep_alive_max_count(1);
    // Binding happens before the thread starts, so a failure can be thrown from here and url() has
    // its port once construction is done.
    s.port = s.server.bind_to_any_port("127.0.0.1");
    if (s.port <= 0) throw std::runtime_error("loopback server cannot bind");
    s.thread = std::thread([&s] { s.server.listen_after_bind(); });
    const auto start = std::chrono::steady_clock::now();
    // Waits up to 5 s for the server to run, because stop() has an effect only on a running server
    // and an early destructor could otherwise wait in join.
    while (!s.server.is_running() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LoopbackServer::~LoopbackServer() {
    // The flag is set first so that waiting handlers leave within about one idle step; otherwise
    // the join could last until kLongest. The thread uses State and must end before it is
    // destroyed.
    state_->stopping = true;
    state_->server.stop();
    if (state_->thread.joinable()) state_->thread.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

void LoopbackServer::Serve(const std::string& path, std::vector<std::uint8_t> body, std::chrono::milliseconds delay) {
    // The bytes are copied with their length, so zero bytes in the body are kept.
    Serve(path, std::string(body.begin(), body.end()), delay);
}

void LoopbackServer::Serve(const std::string& path, const std::string& body, std::chrono::milliseconds delay) {
    std::lock_guard lock(state_->mutex);
    // Replaces whatever the path answered before, of whichever kind.
    state_->routes[path] = Route{Kind::Body, body, delay};
}

void LoopbackServer::ServeStatus(const std::string& path, int status, const std::string& body) {
    std::lock_guard lock(state_->mutex);
    state_->routes[path] = Route{Kind::Body, body, std::chrono::milliseconds(0), status};
}

// The rest of the path after the prefix is joined to the folder, so the prefix should end in a
// slash: with `/files/`, a request for `/files/a.bin` reads `a.bin`. Files are read anew on each
// request.
void LoopbackServer::ServeFolder(const std::string& prefix, const std::filesystem::path& folder) {
    std::lock_guard lock(state_->mutex);
    state_->folders.emplace_back(prefix, folder);
}

void LoopbackServer::Stall(const std::string& path) {
    std::lock_guard lock(state_->mutex);
    state_->routes[path] = Route{Kind::Stall, {}, {}};
}

void LoopbackServer::Endless(const std::string& path) {
    std::lock_guard lock(state_->mutex);
    state_->routes[path] = Route{Kind::Endless, {}, {}};
}

void LoopbackServer::Redirect(const std::string& path, const std::string& target) {
    std::lock_guard lock(state_->mutex);
    state_->routes[path] = Route{Kind::Redirect, target, {}};
}

void LoopbackServer::SetPace(std::size_t chunkBytes, std::chrono::milliseconds pause) {
    std::lock_guard lock(state_->mutex);
    state_->paceBytes = chunkBytes;
    state_->pacePause = pause;
}

void LoopbackServer::Remove(const std::string& path) {
    std::lock_guard lock(state_->mutex);
    // Only the exact route goes; a folder with a matching prefix can still answer the path.
    state_->routes.erase(path);
}

std::vector<std::string> LoopbackServer::requests() const {
    std::lock_guard lock(state_->mutex);
    return state_->log;
}

int LoopbackServer::count(const std::string& path) const {
    std::lock_guard lock(state_->mutex);
    int n = 0;
    // For `/a?x=1` the part before the question mark is `/a`. Without a query, find gives npos and
    // substr keeps the whole path.
    for (const auto& p : state_->log) n += p.substr(0, p.find('?')) == path ? 1 : 0;
    return n;
}

std::vector<LoopbackServer::Received> LoopbackServer::received() const {
    std::lock_guard lock(state_->mutex);
    return state_->received;
}

// Both lists gain one entry per request under one lock, so clearing them together keeps their
// indexes matched.
void LoopbackServer::ClearLog() {
    std::lock_guard lock(state_->mutex);
    state_->log.clear();
    state_->received.clear();
}

}  // namespace qor::test
