#pragma once
// The console's adapters over the transport: sends serialised by one send lock,
// and check-outs of received Data units by message type.
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "devtools/console/qor_console_transport.h"
#include "foundation/util/console_services.h"

namespace qor {

// Units taken from a data queue but not yet asked for, counted against the
// queue's limits while parked.
class ParkedUnits {
public:
    explicit ParkedUnits(std::shared_ptr<DataCenter> center) : center_(std::move(center)) {}
    void Park(DataUnit unit);
    // The oldest parked unit of `typeId`, removed.
    std::optional<std::vector<std::uint8_t>> Take(int typeId);
    // Drops every parked unit (the connection they came on has ended).
    void Clear();

private:
    std::shared_ptr<DataCenter> center_;
    std::deque<DataUnit> units_;
};

class QorTcpServerDatabase final : public IQorConsoleDatabase {
public:
    // The server must be started; the adapter keeps it (the log thread may still
    // hold the adapter while the console closes).
    explicit QorTcpServerDatabase(std::shared_ptr<Server> server);

    bool connected() const override;
    void Send(const std::vector<std::uint8_t>& data, int first, int second) override;
    void SendLog(const std::string& text);
    // One queued unit is looked at per call: a match is returned before older
    // parked units of its type; another type is parked.
    bool CheckOut(int typeId, std::vector<std::uint8_t>& bytes);
    std::optional<std::string> GetLog();
    void ClearParked();
    Server& server() { return *server_; }

private:
    std::shared_ptr<Server> server_;
    ParkedUnits parked_;
    std::mutex sendLock_;
    std::mutex checkLock_;
};

class QorTcpClientDatabase {
public:
    // The client must be started and outlive the adapter.
    explicit QorTcpClientDatabase(Client& client);

    bool connected() const { return client_.connected(); }
    void Send(const std::vector<std::uint8_t>& data, int first, int second);
    void SendLog(const std::string& text);
    // Parked units first, in arrival order; then one queued unit.
    bool CheckOut(int typeId, std::vector<std::uint8_t>& bytes);
    // True when one received log line equals `text` (one queued line looked at per call).
    bool CheckLog(const std::string& text);
    Client& client() { return client_; }

private:
    Client& client_;
    ParkedUnits parked_;
    std::deque<std::string> parkedLogs_;
    std::mutex sendLock_;
    std::mutex checkLock_;
    std::mutex checkLogLock_;
};

}  // namespace qor
