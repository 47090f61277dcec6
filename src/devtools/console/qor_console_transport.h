#pragma once
// The development console's network layer: 16-byte frame heads, the locked
// queues the receive threads fill, the server that accepts one development
// machine at a time and the client the development tools connect with.
//
// Threads: the main thread and the log thread send (through an adapter's send
// lock, taken before the server's client lock); the listen thread accepts; one
// receive thread per connection fills the queues. Close joins every thread the
// object started, outside the client lock.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace qor::net {
class TcpListener;
class TcpSocket;
}  // namespace qor::net

namespace qor {

enum class PacketType : std::int32_t { None = 0, Empty = 1, Data = 2, Log = 3, Error = 4 };

struct TcpPacket {
    static constexpr int HeadLength = 16;
    static constexpr int HeadType = 4;
    static constexpr int PacketLength = 4;

    PacketType dataType = PacketType::None;
    std::int32_t length = 0;
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::vector<std::uint8_t> data;

    static TcpPacket For(std::vector<std::uint8_t> payload, PacketType type, int first = 0, int second = 0);
    // The 16 head bytes, little-endian.
    std::array<std::uint8_t, HeadLength> Head() const;
};

// The bounds of what a peer can make a receiver hold.
struct ConsoleLimits {
    // The largest payload accepted; a longer announced length ends the connection.
    static constexpr std::size_t kDefaultMaxPayload = std::size_t{64} << 20;
    std::size_t maxPayload = kDefaultMaxPayload;
    // Units queued or parked at once, and their bytes; past either the connection ends.
    std::size_t maxUnits = 4096;
    std::size_t maxBytes = std::size_t{256} << 20;
};

struct DataUnit {
    bool available = false;
    std::int32_t clientID = 0;
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::vector<std::uint8_t> data;
};

// Three first-in-first-out queues, each under its own lock, and the count of
// units and bytes held (queued, or parked by an adapter) against the limits.
class DataCenter {
public:
    explicit DataCenter(ConsoleLimits limits = {}) : limits_(limits) {}

    void SetData(DataUnit unit) { Push(data_, std::move(unit)); }
    void SetLog(DataUnit unit) { Push(log_, std::move(unit)); }
    void SetError(DataUnit unit) { Push(error_, std::move(unit)); }
    // One unit, or an unavailable one when the queue is empty.
    DataUnit GetData() { return Pop(data_); }
    DataUnit GetLog() { return Pop(log_); }
    DataUnit GetError() { return Pop(error_); }

    // Counts a unit of `bytes` in; false (nothing counted) past a limit, with the
    // bound in `why`.
    bool Admit(std::size_t bytes, std::string& why);
    // An adapter keeps a dequeued unit parked, or lets a parked one go.
    void Hold(std::size_t bytes);
    void Release(std::size_t bytes);
    const ConsoleLimits& limits() const { return limits_; }

private:
    struct Queue {
        std::mutex lock;
        std::deque<DataUnit> units;
    };
    void Push(Queue& queue, DataUnit unit);
    DataUnit Pop(Queue& queue);

    ConsoleLimits limits_;
    Queue data_;
    Queue log_;
    Queue error_;
    std::atomic<std::size_t> units_{0};
    std::atomic<std::size_t> bytes_{0};
};

// Fills the type, length, first and second of `packet` from a 16-byte head; false
// with the reason in `why` for a type outside 0-4 or a length outside 0..maxPayload.
bool DecodeHead(std::span<const std::uint8_t, TcpPacket::HeadLength> head, std::size_t maxPayload, TcpPacket& packet,
                std::string& why);

// Frames over one connection: a head and its payload written as one gathered
// send; reads through a buffer, the payload growing only as its bytes arrive.
class PacketStream {
public:
    PacketStream(net::TcpSocket& socket, std::size_t maxPayload);
    ~PacketStream();
    // False with the reason in `error` when the write fails or times out.
    bool WritePacket(const TcpPacket& packet, std::string& error);
    // Raises std::runtime_error("disconnect") at the end of the stream, for a
    // type outside 0-4 and for a length outside 0..maxPayload; `why` then says which.
    TcpPacket ReadPacket(std::string& why);

private:
    struct Reader;
    net::TcpSocket& socket_;
    std::size_t maxPayload_;
    std::unique_ptr<Reader> reader_;
};

// One connection and its receive thread.
class ClientThread : public std::enable_shared_from_this<ClientThread> {
public:
    using ExitCallback = std::function<void(ClientThread&)>;

    ClientThread(std::int32_t id, std::string name, std::unique_ptr<net::TcpSocket> socket,
                 std::shared_ptr<DataCenter> center);
    ~ClientThread();
    ClientThread(const ClientThread&) = delete;
    ClientThread& operator=(const ClientThread&) = delete;

    void Start();
    // Ends the connection and waits for the receive thread; no callback. Safe
    // more than once and from any thread but the receive thread.
    void Close();
    // Raises "haven't start", "unit is not available"; a failed write is
    // swallowed: the connection is marked not running and shut down.
    void Send(const DataUnit& unit, PacketType type);
    // One frame of `type`, written whole under the connection's own write lock;
    // nothing once closed.
    void Write(PacketType type, std::span<const std::uint8_t> data, int first, int second);
    bool connected() const {
        return running_.load(std::memory_order_acquire) && started_.load(std::memory_order_acquire);
    }

    // Raised on the receive thread when the connection ends by itself.
    void AddExceptionExit(ExitCallback callback);
    void ClearExceptionExit();

    std::int32_t id() const { return id_; }
    const std::string& name() const { return name_; }

private:
    void Receive();

    std::int32_t id_;
    std::string name_;
    std::unique_ptr<net::TcpSocket> socket_;
    std::shared_ptr<DataCenter> center_;
    std::thread thread_;
    std::mutex writeLock_;
    std::mutex callbackLock_;
    std::vector<ExitCallback> exceptionExit_;
    std::atomic<bool> started_{false};
    std::atomic<bool> running_{false};
    std::atomic<bool> cancelled_{false};
};

// Accepts connections on its own thread until closed.
class ListenThread {
public:
    using Listened = std::function<void(std::unique_ptr<net::TcpSocket>)>;

    ListenThread(std::unique_ptr<net::TcpListener> listener, Listened onListened);
    ~ListenThread();
    void Start();
    // Stops the listener; the thread ends once its current callback returns.
    void Close();
    // Waits for the thread, which must not be the calling one.
    void Join();
    std::uint32_t accepted() const { return accepted_.load(); }

private:
    std::unique_ptr<net::TcpListener> listener_;
    Listened onListened_;
    std::thread thread_;
    std::atomic<bool> started_{false};
    std::atomic<std::uint32_t> accepted_{0};
};

struct ServerSetting {
    int port = 32123;
    std::uint32_t clientMaxCount = 1;  // 0: the server does not listen
    std::string address = "127.0.0.1";
    ConsoleLimits limits;
};

class Server {
public:
    explicit Server(ServerSetting setting);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Raises "start repeat" the second time. A listener that cannot bind is
    // logged as an error naming the address, port and reason; the server then
    // does not listen.
    void Start();
    void Close();
    bool running() const {
        return started_.load(std::memory_order_acquire) && !closed_.load(std::memory_order_acquire);
    }
    bool listening() const { return listening_.load(std::memory_order_acquire); }
    std::size_t clientCount() const;
    // The port bound (the chosen one when the setting asks for 0), 0 before.
    int port() const { return boundPort_.load(); }
    // The last failure to listen, empty when none.
    std::string listenError() const;

    // Raise "have not start" before Start.
    void Send(const std::vector<std::uint8_t>& data, int first, int second);
    void Send(const DataUnit& unit);
    void SendLog(const std::string& text);
    void SendLog(const std::string& text, std::int32_t clientId);
    DataUnit GetData();
    DataUnit GetLog();
    DataUnit GetError();
    std::shared_ptr<DataCenter> dataCenter() const { return center_; }

private:
    void StartListen();  // under clientLock_
    void StopListen();   // under clientLock_
    void OnListenClient(std::unique_ptr<net::TcpSocket> socket);
    void DisconnectClient(ClientThread& sender);
    void SendTo(PacketType type, std::span<const std::uint8_t> data, int first, int second,
                std::optional<std::int32_t> only);

    ServerSetting setting_;
    std::shared_ptr<DataCenter> center_;
    mutable std::mutex clientLock_;
    std::vector<std::shared_ptr<ClientThread>> clients_;
    // Threads that ended by themselves, joined when the server closes.
    std::vector<std::shared_ptr<ClientThread>> ended_;
    std::vector<std::unique_ptr<ListenThread>> listeners_;
    ListenThread* listenThread_ = nullptr;
    std::int32_t allGeneratedclientCount_ = 0;
    std::string listenError_;
    std::atomic<int> boundPort_{0};
    std::atomic<bool> started_{false};
    std::atomic<bool> listening_{false};
    std::atomic<bool> closed_{false};
};

struct ClientSetting {
    std::string serverIP = "127.0.0.1";
    int serverPort = 32123;
    ConsoleLimits limits;
};

class Client {
public:
    explicit Client(ClientSetting setting);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Connects once; a failure goes to the engine error log and leaves the client not running.
    void Start();
    void Close();
    bool connected() const {
        return running_.load(std::memory_order_acquire) && started_.load(std::memory_order_acquire);
    }
    // Raise "haven't start" before Start, "haven't connect" while not running.
    void Send(const std::vector<std::uint8_t>& data, int first, int second);
    void SendLog(const std::string& text);
    void SendEmpty();
    // Raise "not start" before Start.
    DataUnit GetData();
    std::optional<std::string> GetLog();
    std::optional<std::vector<std::uint8_t>> GetError();
    std::shared_ptr<DataCenter> dataCenter() const { return center_; }

private:
    void Write(PacketType type, std::span<const std::uint8_t> data, int first, int second);

    ClientSetting setting_;
    std::shared_ptr<DataCenter> center_;
    std::shared_ptr<ClientThread> thread_;
    std::atomic<bool> started_{false};
    std::atomic<bool> running_{false};
    std::atomic<bool> everStarted_{false};
};

}  // namespace qor
