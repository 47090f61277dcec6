// The game-server client's receive road: 100,000 messages of 256 B and 2,000 of
// 64 KiB from a loopback server through the client's receive thread into step
// frames, against a loop reading the same stream through the same buffered
// reader, splitting it and copying each payload into a buffer of its own (at most
// 2x at 256 B, 1.2x at 64 KiB); and the client's sends against a bare `send` of
// the same bytes (at most 1.1x). Wall time: both sides wait on the socket.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench_ratios.h"
#include "platform/engine/base/engine_log.h"
#include "platform/net/buffered_reader.h"
#include "platform/net/tcp_socket.h"
#include "services/network/qor_network_extensions.h"
#include "services/network/qor_tcp_client.h"
#include "services/network/tcp_test_server.h"

namespace {

using namespace qor;

constexpr std::int64_t kSmallBytes = 256;
constexpr std::int64_t kSmallCount = 100000;
constexpr std::int64_t kLargeBytes = 64 * 1024;
constexpr std::int64_t kLargeCount = 2000;
constexpr int kSends = 20000;

class NullSink : public engine::LogSink {
public:
    void Write(const engine::LogEntry&) override {}
};

std::int64_t CountFor(std::int64_t bytes) { return bytes == kSmallBytes ? kSmallCount : kLargeCount; }

// The whole stream of `count` packets of `bytes` each, as the server sends it.
std::vector<std::uint8_t> Stream(std::int64_t bytes, std::int64_t count) {
    std::vector<std::uint8_t> payload(static_cast<std::size_t>(bytes));
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<std::uint8_t>(i * 31);
    std::vector<std::uint8_t> stream;
    for (std::int64_t i = 0; i < count; ++i) {
        const auto packet = test::Frame(static_cast<std::uint32_t>(i), payload);
        stream.insert(stream.end(), packet.begin(), packet.end());
    }
    return stream;
}

// A server that sends the stream to every connection, then ends it.
struct StreamServer {
    explicit StreamServer(std::int64_t bytes)
        : stream(Stream(bytes, CountFor(bytes))), server([this](int fd) {
              test::SendBytes(fd, stream);
              ::shutdown(fd, SHUT_WR);
              // Until the client closes: its reader sees the end, not a reset.
              std::uint8_t sink[256];
              while (::recv(fd, sink, sizeof sink, 0) > 0) {
              }
              return false;
          }) {}
    std::vector<std::uint8_t> stream;
    test::TcpTestServer server;
};

// A server that reads and drops whatever arrives.
struct SinkServer {
    SinkServer()
        : server([](int fd) {
              std::vector<std::uint8_t> sink(256 * 1024);
              while (::recv(fd, sink.data(), sink.size(), 0) > 0) {
              }
              return false;
          }) {}
    test::TcpTestServer server;
};

void BM_ClientIntoFrames(benchmark::State& state) {
    NullSink sink;
    engine::LogSink* previous = engine::SetLogSink(&sink);
    const std::int64_t count = CountFor(state.range(0));
    StreamServer server(state.range(0));
    QorNetworkSettings settings;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        QorTcpClient client(1, settings);
        client.Connect("127.0.0.1", server.server.port());
        std::int64_t received = 0;
        QorNetworkFrame frame;
        while (received < count && client.currentState() != QorTcpClientState::Disconnected) {
            frame.Reset();
            client.ProcessEvents(frame);
            for (const QorNetworkEvent& e : frame.clients.front().events) {
                if (e.type != QorNetworkEvent::kMessageType) continue;
                ++received;
                bytes += static_cast<std::int64_t>(e.payload.size());
            }
        }
        if (received != count) state.SkipWithError("the client did not receive every message");
        client.Disconnect();
    }
    state.SetBytesProcessed(bytes);
    engine::SetLogSink(previous);
}
BENCHMARK(BM_ClientIntoFrames)->Arg(kSmallBytes)->Arg(kLargeBytes)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PlainReader(benchmark::State& state) {
    const std::int64_t count = CountFor(state.range(0));
    StreamServer server(state.range(0));
    std::int64_t bytes = 0;
    for (auto _ : state) {
        std::string error;
        auto socket = net::TcpSocket::Connect("127.0.0.1", server.server.port(), std::chrono::seconds(5), error);
        if (!socket) {
            state.SkipWithError(error.c_str());
            break;
        }
        net::BufferedReader reader(*socket);
        std::vector<std::vector<std::uint8_t>> payloads;
        std::uint8_t header[QorTcpPacket::kHeaderBytes];
        while (reader.Read(header, sizeof header) == net::BufferedReader::Status::Ok) {
            const std::int32_t total = QorNetworkExtensions::ReadInt32BE(header);
            std::vector<std::uint8_t>& payload = payloads.emplace_back();
            if (reader.Append(payload, static_cast<std::size_t>(total) - QorTcpPacket::kHeaderBytes) !=
                net::BufferedReader::Status::Ok)
                break;
            bytes += static_cast<std::int64_t>(payload.size());
            if (static_cast<std::int64_t>(payloads.size()) == count) break;
        }
        if (static_cast<std::int64_t>(payloads.size()) != count) state.SkipWithError("the reader lost messages");
        benchmark::DoNotOptimize(payloads.data());
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_PlainReader)->Arg(kSmallBytes)->Arg(kLargeBytes)->UseRealTime()->Unit(benchmark::kMillisecond);

const std::vector<std::uint8_t>& SendPayload() {
    static const std::vector<std::uint8_t> payload(static_cast<std::size_t>(kSmallBytes), 7);
    return payload;
}

void BM_ClientSend(benchmark::State& state) {
    SinkServer server;
    QorNetworkSettings settings;
    QorTcpClient client(1, settings);
    client.Connect("127.0.0.1", server.server.port());
    QorNetworkFrame frame;
    client.ProcessEvents(frame);
    if (client.currentState() != QorTcpClientState::Connected) state.SkipWithError("no connection");
    for (auto _ : state) {
        for (int i = 0; i < kSends; ++i) client.Send(static_cast<std::uint32_t>(i), SendPayload());
    }
    state.SetItemsProcessed(state.iterations() * kSends);
    client.Disconnect();
}
BENCHMARK(BM_ClientSend)->UseRealTime()->Unit(benchmark::kMillisecond);

// A plain blocking socket to the loopback port; -1 when it cannot connect.
int PlainConnect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

void BM_BareSend(benchmark::State& state) {
    SinkServer server;
    const int fd = PlainConnect(server.server.port());
    if (fd < 0) {
        state.SkipWithError("no connection");
        return;
    }
    // The bytes the client sends for each packet, framed ahead of the run.
    std::vector<std::vector<std::uint8_t>> packets;
    for (int i = 0; i < kSends; ++i) packets.push_back(test::Frame(static_cast<std::uint32_t>(i), SendPayload()));
    for (auto _ : state) {
        for (const auto& packet : packets) {
            if (!test::SendBytes(fd, packet)) state.SkipWithError("send failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * kSends);
    ::close(fd);
}
BENCHMARK(BM_BareSend)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return qor::bench::RunWithRatios(
        argc, argv,
        {{"receive 256 B / plain reader", "BM_ClientIntoFrames/256/real_time", "BM_PlainReader/256/real_time", 2.0},
         {"receive 64 KiB / plain reader", "BM_ClientIntoFrames/65536/real_time", "BM_PlainReader/65536/real_time",
          1.2},
         {"send / bare send", "BM_ClientSend/real_time", "BM_BareSend/real_time", 1.1}});
}
