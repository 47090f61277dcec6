// The console's transport: 10,000 Data frames of 1 KiB from Server.Send into a
// loopback client's DataCenter (its receive thread reads, splits and queues them;
// a reader thread takes them out), against a loop moving the same bytes over a
// plain loopback socket pair with one send per frame and a reader thread (at most
// 1.5x). Wall time: both sides wait on the socket.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "bench_ratios.h"
#include "devtools/console/qor_console_transport.h"
#include "platform/engine/base/engine_log.h"

namespace {

using namespace qor;

constexpr int kFrames = 10000;
constexpr std::size_t kPayload = 1024;

class NullSink : public engine::LogSink {
public:
    void Write(const engine::LogEntry&) override {}
};

bool WaitFor(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void BM_ServerIntoDataCenter(benchmark::State& state) {
    NullSink sink;
    engine::LogSink* previous = engine::SetLogSink(&sink);
    ServerSetting setting;
    setting.port = 0;
    Server server(setting);
    server.Start();
    ClientSetting clientSetting{"127.0.0.1", server.port(), {}};
    clientSetting.limits.maxUnits = kFrames + 1;  // the tool's side holds a whole run
    Client client(clientSetting);
    client.Start();
    if (!client.connected() || !WaitFor([&] { return server.clientCount() == 1; })) {
        state.SkipWithError("no connection");
        engine::SetLogSink(previous);
        return;
    }
    const std::vector<std::uint8_t> payload(kPayload, 7);
    for (auto _ : state) {
        // The tool's side takes the units out as they come, as the baseline's reader does.
        int received = 0;
        std::thread drain([&] {
            while (received < kFrames && client.connected()) {
                const DataUnit unit = client.GetData();
                if (unit.available) {
                    ++received;
                } else {
                    std::this_thread::sleep_for(std::chrono::microseconds(50));
                }
            }
        });
        for (int i = 0; i < kFrames; ++i) server.Send(payload, 2, 0);
        drain.join();
        if (received != kFrames) state.SkipWithError("the client lost frames");
    }
    state.SetBytesProcessed(state.iterations() * kFrames * static_cast<std::int64_t>(kPayload));
    client.Close();
    server.Close();
    engine::SetLogSink(previous);
}
BENCHMARK(BM_ServerIntoDataCenter)->UseRealTime()->Unit(benchmark::kMillisecond);

// A connected loopback TCP pair; false when the system refuses one.
bool Pair(int& writer, int& reader) {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
    socklen_t length = sizeof a;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listener, 1) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &length) != 0) {
        ::close(listener);
        return false;
    }
    writer = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool ok = ::connect(writer, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    reader = ok ? ::accept(listener, nullptr, nullptr) : -1;
    ::close(listener);
    const int one = 1;
    (void)::setsockopt(writer, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return ok && reader >= 0;
}

void BM_PlainSocketPair(benchmark::State& state) {
    int writer = -1;
    int reader = -1;
    if (!Pair(writer, reader)) {
        state.SkipWithError("no socket pair");
        return;
    }
    // Each frame's bytes, head and payload, as one send.
    const std::vector<std::uint8_t> frame(16 + kPayload, 7);
    const std::size_t total = frame.size() * kFrames;
    for (auto _ : state) {
        std::thread drain([&] {
            std::vector<std::uint8_t> buffer(64 * 1024);
            std::size_t got = 0;
            while (got < total) {
                const ssize_t n = ::recv(reader, buffer.data(), buffer.size(), 0);
                if (n <= 0) break;
                got += static_cast<std::size_t>(n);
            }
        });
        for (int i = 0; i < kFrames; ++i) {
            std::size_t sent = 0;
            while (sent < frame.size()) {
                const ssize_t n = ::send(writer, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
        }
        drain.join();
    }
    state.SetBytesProcessed(state.iterations() * kFrames * static_cast<std::int64_t>(kPayload));
    ::close(writer);
    ::close(reader);
}
BENCHMARK(BM_PlainSocketPair)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return qor::bench::RunWithRatios(argc, argv,
                                     {{"console 1 KiB frames / plain socket pair", "BM_ServerIntoDataCenter/real_time",
                                       "BM_PlainSocketPair/real_time", 1.5}});
}
