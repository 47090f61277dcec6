/*
 * Carries the console's frames between sockets and in-memory queues. Each connection's receive
 * thread reads a 16-byte head and its payload, counts the unit against the limits and queues it by
 * type; the owning thread later polls the queues without blocking. Sending goes the other way, on
 * the caller's thread, straight to the socket. The server listens only while it has room for
 * another client: a full client list stops the listener, and a departure opens it again on the
 * same port. Teardown turns on atomic flags that let one side end a connection, and on joining
 * threads outside the client lock.
 */
#include "devtools/console/qor_console_transport.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <span>
#include <stdexcept>

#include "foundation/log/qor_logger.h"
#include "platform/net/buffered_reader.h"
#include "platform/net/tcp_listener.h"
#include "platform/net/tcp_socket.h"

namespace qor {

namespace {

// A peer that stops reading fails a send after this long instead of stalling
// every later sender.
constexpr std::chrono::milliseconds kSendTimeout{30000};
const QorLogTags kTags{"QOR", "Console"};

// Shifts make the byte order independent of the host: 32123 (0x7D7B) is written as 7B 7D 00 00.
// The unsigned copy lets negative values go through unchanged.
void PutInt(std::uint8_t* out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// Each byte is widened to unsigned before its shift, so a top byte of 0x80 or more does not shift
// into a sign bit. FF FF FF FF reads back as -1.
std::int32_t GetInt(const std::uint8_t* in) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(in[i]) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

// Linux keeps 15 characters of a thread's name.
void NameThread(const std::string& name) { (void)::pthread_setname_np(::pthread_self(), name.substr(0, 15).c_str()); }

}  // namespace

TcpPacket TcpPacket::For(std::vector<std::uint8_t> payload, PacketType type, int first, int second) {
    TcpPacket packet;
    packet.dataType = type;
    // Must be read before the payload is moved away below.
    packet.length = static_cast<std::int32_t>(payload.size());
    packet.first = first;
    packet.second = second;
    packet.data = std::move(payload);
    return packet;
}

// Offsets 0, 4, 8 and 12 hold type, length, first and second. ClientThread::Write lays out the
// same head by hand and DecodeHead reads it, so the three must change together.
std::array<std::uint8_t, TcpPacket::HeadLength> TcpPacket::Head() const {
    std::array<std::uint8_t, HeadLength> head{};
    PutInt(head.data(), static_cast<std::int32_t>(dataType));
    PutInt(head.data() + 4, length);
    PutInt(head.data() + 8, first);
    PutInt(head.data() + 12, second);
    return head;
}

// Counted without a lock of their own: a connection's receive thread admits its
// units one at a time, so the counts pass a bound by at most one unit for each
// other connection admitting at that moment.
bool DataCenter::Admit(std::size_t bytes, std::string& why) {
    // The bound itself is allowed: with maxUnits 4096, the 4096th waiting unit is admitted and the
    // next one refused.
    if (units_.load() + 1 > limits_.maxUnits) {
        why = "more than " + std::to_string(limits_.maxUnits) + " units are waiting";
        return false;
    }
    // With the default limits, four payloads of 64 MiB fill the 256 MiB exactly; one more byte is
    // refused. An empty payload adds no bytes but still costs a unit.
    if (bytes_.load() + bytes > limits_.maxBytes) {
        why = "more than " + std::to_string(limits_.maxBytes) + " bytes are waiting";
        return false;
    }
    Hold(bytes);
    return true;
}

// Checks no limit. Pop has already released a unit, so parking it counts it again; a later Release
// must pass the same size, or the unsigned counts drift or wrap below zero.
void DataCenter::Hold(std::size_t bytes) {
    units_.fetch_add(1);
    bytes_.fetch_add(bytes);
}

void DataCenter::Release(std::size_t bytes) {
    units_.fetch_sub(1);
    bytes_.fetch_sub(bytes);
}

// Does no counting itself: the unit must have been counted by Admit first, because Pop releases
// it.
void DataCenter::Push(Queue& queue, DataUnit unit) {
    const std::lock_guard lock(queue.lock);
    queue.units.push_back(std::move(unit));
}

// Does not wait: an empty queue yields a default unit whose `available` is false.
DataUnit DataCenter::Pop(Queue& queue) {
    DataUnit unit;
    {
        const std::lock_guard lock(queue.lock);
        if (queue.units.empty()) return unit;
        unit = std::move(queue.units.front());
        queue.units.pop_front();
    }
    Release(unit.data.size());
    return unit;
}

// Writes to `packet` only after both checks have passed, so a refused head leaves it as it was.
bool DecodeHead(std::span<const std::uint8_t, TcpPacket::HeadLength> head, std::size_t maxPayload, TcpPacket& packet,
                std::string& why) {
    const std::int32_t type = GetInt(head.data());
    if (type < 0 || type > 4) {
        why = "undefined packet type " + std::to_string(type);
        return false;
    }
    const std::int32_t length = GetInt(head.data() + 4);
    if (length < 0 || static_cast<std::size_t>(length) > maxPayload) {
        why = "a payload of " + std::to_string(length) + " bytes is outside 0.." + std::to_string(maxPayload);
        return false;
    }
    packet.dataType = static_cast<PacketType>(type);
    packet.length = length;
    packet.first = GetInt(head.data() + 8);
    packet.second = GetInt(head.data() + 12);
    return true;
}

// Lives as long as the stream because a buffered read may take in bytes of the next frame; a
// reader made anew for each packet would lose them.
struct PacketStream::Reader {
    explicit Reader(net::TcpSocket& socket) : buffered(socket) {}
    net::BufferedReader buffered;
};

PacketStream::PacketStream(net::TcpSocket& socket, std::size_t maxPayload)
    : socket_(socket), maxPayload_(maxPayload), reader_(std::make_unique<Reader>(socket)) {}

// Defined here because destroying the unique_ptr needs the complete Reader, which the header only
// declares.
PacketStream::~PacketStream() = default;

// The head announces packet.length, not data.size(), so the two must agree, as TcpPacket::For
// makes them. No lock is taken here.
bool PacketStream::WritePacket(const TcpPacket& packet, std::string& error) {
    const auto head = packet.Head();
    const std::span<const std::uint8_t> pieces[] = {head, packet.data};
    return socket_.SendAll(pieces, kSendTimeout, error);
}

TcpPacket PacketStream::ReadPacket(std::string& why) {
    TcpPacket packet;  // None with length 0 until filled
    // Throws on every call, so the code after each switch below runs only when the read succeeded.
    const auto disconnect = [&](std::string reason) {
        packet.dataType = PacketType::None;
        why = std::move(reason);
        throw std::runtime_error("disconnect");
    };
    std::uint8_t head[TcpPacket::HeadLength];
    net::BufferedReader& in = reader_->buffered;
    switch (in.Read(head, sizeof head)) {
        case net::BufferedReader::Status::Ok: break;
        case net::BufferedReader::Status::End:
            // An end before any byte of a head is a normal close between frames: `why` stays empty
            // and Receive logs nothing. An end after, say, 7 of the 16 bytes is reported.
            disconnect(in.lastCount() == 0 ? std::string() : "the stream ended inside a frame head");
            break;
        case net::BufferedReader::Status::Failed: disconnect(in.error()); break;
    }
    TcpPacket decoded;
    std::string reason;
    if (!DecodeHead(std::span<const std::uint8_t, TcpPacket::HeadLength>(head, TcpPacket::HeadLength), maxPayload_,
                    decoded, reason)) {
        disconnect(reason);
    }
    const auto length = static_cast<std::size_t>(decoded.length);
    packet.length = decoded.length;
    packet.first = decoded.first;
    packet.second = decoded.second;
    // Reserves at most 1 MiB, so a head that merely announces 64 MiB does not claim that memory
    // before its bytes arrive.
    packet.data.reserve(std::min<std::size_t>(length, std::size_t{1} << 20));
    switch (in.Append(packet.data, length)) {
        case net::BufferedReader::Status::Ok: break;
        case net::BufferedReader::Status::End: disconnect("the stream ended inside a payload"); break;
        case net::BufferedReader::Status::Failed: disconnect(in.error()); break;
    }
    packet.dataType = decoded.dataType;
    return packet;
}

ClientThread::ClientThread(std::int32_t id, std::string name, std::unique_ptr<net::TcpSocket> socket,
                           std::shared_ptr<DataCenter> center)
    : id_(id), name_(std::move(name)), socket_(std::move(socket)), center_(std::move(center)) {}

// A connection that ended by itself has already cleared started_, so Close returns early and the
// thread is joined here; destroying a joinable std::thread would terminate the program. If the
// last reference goes on the receive thread itself, it cannot join itself and is detached.
ClientThread::~ClientThread() {
    Close();
    if (thread_.joinable()) {
        if (thread_.get_id() == std::this_thread::get_id()) {
            thread_.detach();
        } else {
            thread_.join();
        }
    }
}

// Good for one connection: cancelled_ is not reset, so a start after Close would read nothing.
void ClientThread::Start() {
    if (started_.exchange(true)) return;
    running_.store(true, std::memory_order_release);
    thread_ = std::thread([this] { Receive(); });
}

// The exchange decides between this call and a receive thread ending by itself. Whichever clears
// started_ first does the teardown; if it is Close, Receive returns before its callbacks.
void ClientThread::Close() {
    if (!started_.exchange(false)) return;
    // Set before the shutdown, so that the read failure it provokes is not logged as an error.
    cancelled_.store(true);
    socket_->Shutdown();  // ends the blocking read
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void ClientThread::Send(const DataUnit& unit, PacketType type) {
    if (!started_.load(std::memory_order_acquire)) throw std::runtime_error("haven't start");
    if (!unit.available) throw std::runtime_error("unit is not available");
    Write(type, unit.data, unit.first, unit.second);
}

void ClientThread::Write(PacketType type, std::span<const std::uint8_t> data, int first, int second) {
    if (!started_.load(std::memory_order_acquire)) return;
    std::uint8_t head[TcpPacket::HeadLength];
    PutInt(head, static_cast<std::int32_t>(type));
    PutInt(head + 4, static_cast<std::int32_t>(data.size()));
    PutInt(head + 8, first);
    PutInt(head + 12, second);
    const std::span<const std::uint8_t> pieces[] = {head, data};
    std::string error;
    // Held for the whole send, so frames from different threads cannot interleave on the wire.
    const std::lock_guard lock(writeLock_);
    if (!socket_->SendAll(pieces, kSendTimeout, error)) {
        // Swallowed: the receive thread ends the connection once its read fails.
        running_.store(false, std::memory_order_release);
        // Wakes the receive thread, which then runs the exit callbacks. They must not run here:
        // Server::SendTo holds the client lock during this call, and DisconnectClient takes that
        // same lock.
        socket_->Shutdown();
    }
}

void ClientThread::AddExceptionExit(ExitCallback callback) {
    const std::lock_guard lock(callbackLock_);
    exceptionExit_.push_back(std::move(callback));
}

void ClientThread::ClearExceptionExit() {
    const std::lock_guard lock(callbackLock_);
    exceptionExit_.clear();
}

// Runs until the stream ends, a limit is passed or Close cancels it. The steps after the loop
// apply only to a connection that ended by itself.
void ClientThread::Receive() {
    NameThread("QorConsole.ClientThread");
    PacketStream stream(*socket_, center_->limits().maxPayload);
    while (!cancelled_.load()) {
        std::string why;
        TcpPacket packet;
        try {
            packet = stream.ReadPacket(why);
        } catch (const std::exception&) {
            if (!why.empty() && !cancelled_.load()) {
                QorLogger::Error(kTags, "{0} connection {1} ended: {2}", name_, id_, why);
            }
            break;
        }
        if (packet.dataType == PacketType::None) break;
        // Dropped before Admit, so Empty frames use none of the unit limit.
        if (packet.dataType == PacketType::Empty) continue;
        // A peer that outruns the polling side loses its connection; units are not silently
        // skipped.
        if (!center_->Admit(packet.data.size(), why)) {
            QorLogger::Error(kTags, "{0} connection {1} ended: {2}", name_, id_, why);
            break;
        }
        DataUnit unit{true, id_, packet.first, packet.second, std::move(packet.data)};
        switch (packet.dataType) {
            case PacketType::Error: center_->SetError(std::move(unit)); break;
            case PacketType::Log: center_->SetLog(std::move(unit)); break;
            default: center_->SetData(std::move(unit)); break;
        }
    }
    running_.store(false, std::memory_order_release);
    if (!started_.exchange(false)) return;  // Close is under way
    cancelled_.store(true);
    socket_->Shutdown();
    std::vector<ExitCallback> callbacks;
    {
        // Copied so that the callbacks run without this lock. Server::Close takes the client lock
        // and then this one through ClearExceptionExit, while DisconnectClient takes the client
        // lock inside a callback; holding this one there could deadlock.
        const std::lock_guard lock(callbackLock_);
        callbacks = exceptionExit_;
    }
    for (const ExitCallback& callback : callbacks) callback(*this);
}

ListenThread::ListenThread(std::unique_ptr<net::TcpListener> listener, Listened onListened)
    : listener_(std::move(listener)), onListened_(std::move(onListened)) {}

ListenThread::~ListenThread() {
    Close();
    Join();
}

void ListenThread::Start() {
    if (started_.exchange(true)) return;
    thread_ = std::thread([this] {
        NameThread("QorConsole.ListenThread");
        for (;;) {
            std::string error;
            std::unique_ptr<net::TcpSocket> socket = listener_->Accept(error);
            if (!socket) break;
            ++accepted_;
            onListened_(std::move(socket));
            // The callback may itself have closed this listener, as happens when the new client
            // fills the server.
            if (!started_.load(std::memory_order_acquire)) break;
        }
    });
}

void ListenThread::Close() {
    started_.store(false, std::memory_order_release);
    listener_->Close();
}

// Returns without waiting when called on the listen thread, which cannot join itself.
void ListenThread::Join() {
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

Server::Server(ServerSetting setting) : setting_(std::move(setting)) {}

Server::~Server() { Close(); }

void Server::Start() {
    if (started_.exchange(true)) throw std::runtime_error("start repeat");
    // Must exist before listening starts, since each accepted client is handed this pointer.
    center_ = std::make_shared<DataCenter>(setting_.limits);
    const std::lock_guard lock(clientLock_);
    allGeneratedclientCount_ = 0;
    StartListen();
}

// Does nothing if already listening, closed or set to zero clients. A failed bind leaves the
// server started but without a listener.
void Server::StartListen() {
    if (setting_.clientMaxCount == 0 || listening_.load() || closed_.load()) return;
    // Once a port is bound, later listens reuse it. With a setting of 0, the free port picked
    // first stays the server's port after a client leaves.
    const int port = boundPort_.load() != 0 ? boundPort_.load() : setting_.port;
    std::string error;
    std::unique_ptr<net::TcpListener> listener = net::TcpListener::Listen(setting_.address, port, error);
    if (!listener) {
        listenError_ = "The console cannot listen on " + setting_.address + ":" + std::to_string(port) + ": " + error;
        QorLogger::Error(kTags, "{0}", listenError_);
        return;
    }
    listenError_.clear();
    boundPort_.store(listener->port());
    auto thread = std::make_unique<ListenThread>(
        std::move(listener), [this](std::unique_ptr<net::TcpSocket> socket) { OnListenClient(std::move(socket)); });
    listenThread_ = thread.get();
    // Stopped listeners stay in this list until Close, because their threads may still be
    // returning from the callback that stopped them.
    listeners_.push_back(std::move(thread));
    listening_.store(true, std::memory_order_release);
    listenThread_->Start();
}

void Server::StopListen() {
    if (!listening_.exchange(false)) return;
    listenThread_->Close();  // not joined: this may be the listen thread itself
    listenThread_ = nullptr;
}

std::string Server::listenError() const {
    const std::lock_guard lock(clientLock_);
    return listenError_;
}

void Server::OnListenClient(std::unique_ptr<net::TcpSocket> socket) {
    const std::lock_guard lock(clientLock_);
    if (closed_.load()) return;  // the socket closes here
    // Ids start at 1 and are not reused, so a late reply to a departed client cannot reach its
    // successor.
    const std::int32_t id = ++allGeneratedclientCount_;
    auto client = std::make_shared<ClientThread>(id, "Server", std::move(socket), center_);
    // Registered before the thread starts, so even a connection that drops at once is reported.
    client->AddExceptionExit([this](ClientThread& sender) { DisconnectClient(sender); });
    clients_.push_back(client);
    // With clientMaxCount 1, the first client brings the size to 1 and listening stops until it
    // leaves.
    if (setting_.clientMaxCount != 0 && clients_.size() >= setting_.clientMaxCount) StopListen();
    // Started under the lock, so a Close that has taken the list closes it.
    client->Start();
}

// Runs on the leaving client's own receive thread, through its exit callback.
void Server::DisconnectClient(ClientThread& sender) {
    const std::lock_guard lock(clientLock_);
    if (closed_.load()) return;
    const auto found = std::find_if(clients_.begin(), clients_.end(),
                                    [&](const std::shared_ptr<ClientThread>& c) { return c->id() == sender.id(); });
    if (found != clients_.end()) {
        ended_.push_back(*found);  // joined when the server closes, not on its own thread
        clients_.erase(found);
    }
    if (setting_.clientMaxCount != 0 && clients_.size() < setting_.clientMaxCount) StartListen();
}

// Leaves started_ set: afterwards sends reach nobody and raise nothing, and units still queued can
// be read.
void Server::Close() {
    if (!started_.load() || closed_.exchange(true)) return;
    std::vector<std::shared_ptr<ClientThread>> clients;
    std::vector<std::shared_ptr<ClientThread>> ended;
    std::vector<std::unique_ptr<ListenThread>> listeners;
    {
        const std::lock_guard lock(clientLock_);
        StopListen();
        clients.swap(clients_);
        ended.swap(ended_);
        listeners.swap(listeners_);
        for (const auto& client : clients) client->ClearExceptionExit();
    }
    // Outside the lock: a receive thread ending by itself may be waiting for it.
    for (const auto& client : clients) client->Close();
    // Dropping the references joins receive threads that had ended by themselves; clearing the
    // listeners then joins the listen threads. Either kind may need the client lock to finish, so
    // it must be free here.
    clients.clear();
    ended.clear();
    listeners.clear();
}

std::size_t Server::clientCount() const {
    const std::lock_guard lock(clientLock_);
    return clients_.size();
}

// The client lock is held while sending, so a stalled peer can delay accepts and disconnects until
// the send times out. An `only` that matches no client sends nothing and raises nothing.
void Server::SendTo(PacketType type, std::span<const std::uint8_t> data, int first, int second,
                    std::optional<std::int32_t> only) {
    if (!started_.load(std::memory_order_acquire)) throw std::runtime_error("have not start");
    const std::lock_guard lock(clientLock_);
    for (const auto& client : clients_) {
        if (!only || client->id() == *only) client->Write(type, data, first, second);
    }
}

void Server::Send(const std::vector<std::uint8_t>& data, int first, int second) {
    SendTo(PacketType::Data, data, first, second, std::nullopt);
}

// Goes back to the client named by clientID, so a received unit can be answered by reusing it. The
// default id 0 matches no client.
void Server::Send(const DataUnit& unit) {
    if (!unit.available) throw std::runtime_error("unit is not available");
    SendTo(PacketType::Data, unit.data, unit.first, unit.second, unit.clientID);
}

void Server::SendLog(const std::string& text) {
    SendTo(PacketType::Log, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), 12, 0,
           std::nullopt);
}

void Server::SendLog(const std::string& text, std::int32_t clientId) {
    SendTo(PacketType::Log, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), 0, 0, clientId);
}

DataUnit Server::GetData() {
    if (!started_.load()) throw std::runtime_error("have not start");
    return center_->GetData();
}

DataUnit Server::GetLog() {
    if (!started_.load()) throw std::runtime_error("have not start");
    return center_->GetLog();
}

DataUnit Server::GetError() {
    if (!started_.load()) throw std::runtime_error("have not start");
    return center_->GetError();
}

Client::Client(ClientSetting setting) : setting_(std::move(setting)) {}

// Resetting the thread here joins one that ended by itself while the flags its exit callback
// touches still exist; by member order they would be destroyed before thread_.
Client::~Client() {
    Close();
    thread_.reset();
}

// One attempt per object, blocking the caller for up to 3 seconds. The queues are made before
// connecting, so after a failure the getters report nothing waiting instead of raising.
void Client::Start() {
    if (everStarted_.exchange(true)) return;
    center_ = std::make_shared<DataCenter>(setting_.limits);
    started_.store(true, std::memory_order_release);
    std::string error;
    std::unique_ptr<net::TcpSocket> socket =
        net::TcpSocket::Connect(setting_.serverIP, setting_.serverPort, std::chrono::seconds(3), error);
    if (!socket) {
        QorLogger::Error(kTags, "Cannot connect to {0}:{1}: {2}", setting_.serverIP, setting_.serverPort, error);
        return;
    }
    thread_ = std::make_shared<ClientThread>(0, "Client", std::move(socket), center_);
    thread_->AddExceptionExit([this](ClientThread&) {
        running_.store(false, std::memory_order_release);
        // On the receive thread, but without joining itself: Receive has already cleared the
        // ClientThread's started_, so the inner Close returns at once.
        Close();
    });
    // Set before the thread starts; set afterwards, it could overwrite the false stored by a
    // connection that dropped at once.
    running_.store(true, std::memory_order_release);
    thread_->Start();
}

void Client::Close() {
    if (!started_.exchange(false)) return;
    running_.store(false, std::memory_order_release);
    if (thread_) thread_->Close();
}

// Raises if the connection is known to be down; one lost after this check is dropped silently by
// ClientThread::Write.
void Client::Write(PacketType type, std::span<const std::uint8_t> data, int first, int second) {
    if (!everStarted_.load()) throw std::runtime_error("haven't start");
    if (!connected()) throw std::runtime_error("haven't connect");
    thread_->Write(type, data, first, second);
}

void Client::Send(const std::vector<std::uint8_t>& data, int first, int second) {
    Write(PacketType::Data, data, first, second);
}

void Client::SendLog(const std::string& text) {
    Write(PacketType::Log, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), 0, 0);
}

void Client::SendEmpty() { Write(PacketType::Empty, {}, 0, 0); }

DataUnit Client::GetData() {
    if (!everStarted_.load()) throw std::runtime_error("not start");
    return center_->GetData();
}

// None means the queue was empty; a log frame with no text comes back as an empty string.
std::optional<std::string> Client::GetLog() {
    if (!everStarted_.load()) throw std::runtime_error("not start");
    DataUnit unit = center_->GetLog();
    if (!unit.available) return std::nullopt;
    return std::string(unit.data.begin(), unit.data.end());
}

std::optional<std::vector<std::uint8_t>> Client::GetError() {
    if (!everStarted_.load()) throw std::runtime_error("not start");
    DataUnit unit = center_->GetError();
    if (!unit.available) return std::nullopt;
    // The move is needed: returning a member of a local would otherwise copy the payload.
    return std::move(unit.data);
}

}  // namespace qor
