/*
 * Hands out units arriving on one transport queue by message type, so that callers waiting for
 * different types can share it: a unit of another type is parked and found by a later check-out.
 * Each adapter guards sends with one lock and check-outs with another, so neither waits on the
 * other's lock. The server adapter looks at its queue before the parked units, the client adapter
 * the other way round. Log text travels beside the data, and the client parks unmatched lines in a
 * list with its own lock.
 */
#include "devtools/console/qor_tcp_databases.h"

#include <algorithm>

namespace qor {

void ParkedUnits::Park(DataUnit unit) {
    // Counted before the move below empties the unit; Take and Clear must later release the same
    // number of bytes.
    center_->Hold(unit.data.size());
    units_.push_back(std::move(unit));
}

std::optional<std::vector<std::uint8_t>> ParkedUnits::Take(int typeId) {
    const auto found = std::find_if(units_.begin(), units_.end(), [&](const DataUnit& u) { return u.first == typeId; });
    if (found == units_.end()) return std::nullopt;
    std::vector<std::uint8_t> bytes = std::move(found->data);
    units_.erase(found);
    center_->Release(bytes.size());
    return bytes;
}

void ParkedUnits::Clear() {
    for (const DataUnit& unit : units_) center_->Release(unit.data.size());
    units_.clear();
}

// The parked units take their data center from server_, not from the parameter, which has already
// been moved from by then.
QorTcpServerDatabase::QorTcpServerDatabase(std::shared_ptr<Server> server)
    : server_(std::move(server)), parked_(server_->dataCenter()) {}

bool QorTcpServerDatabase::connected() const { return server_->running() && server_->clientCount() > 0; }

void QorTcpServerDatabase::Send(const std::vector<std::uint8_t>& data, int first, int second) {
    const std::lock_guard lock(sendLock_);
    server_->Send(data, first, second);
}

void QorTcpServerDatabase::SendLog(const std::string& text) {
    const std::lock_guard lock(sendLock_);
    server_->SendLog(text);
}

bool QorTcpServerDatabase::CheckOut(int typeId, std::vector<std::uint8_t>& bytes) {
    const std::lock_guard lock(checkLock_);
    DataUnit unit = server_->GetData();
    if (unit.available) {
        if (unit.first == typeId) {
            bytes = std::move(unit.data);
            return true;
        }
        // Asked for type 7 with a 3 queued and a 7 parked, the 3 is parked here and the parked 7
        // is returned below.
        parked_.Park(std::move(unit));
    }
    if (auto found = parked_.Take(typeId)) {
        bytes = std::move(*found);
        return true;
    }
    return false;
}

std::optional<std::string> QorTcpServerDatabase::GetLog() {
    DataUnit unit = server_->GetLog();
    if (!unit.available) return std::nullopt;
    return std::string(unit.data.begin(), unit.data.end());
}

void QorTcpServerDatabase::ClearParked() {
    const std::lock_guard lock(checkLock_);
    parked_.Clear();
}

QorTcpClientDatabase::QorTcpClientDatabase(Client& client) : client_(client), parked_(client.dataCenter()) {}

void QorTcpClientDatabase::Send(const std::vector<std::uint8_t>& data, int first, int second) {
    const std::lock_guard lock(sendLock_);
    client_.Send(data, first, second);
}

void QorTcpClientDatabase::SendLog(const std::string& text) {
    const std::lock_guard lock(sendLock_);
    client_.SendLog(text);
}

bool QorTcpClientDatabase::CheckOut(int typeId, std::vector<std::uint8_t>& bytes) {
    const std::lock_guard lock(checkLock_);
    // A parked match leaves the queue untouched for this call.
    if (auto found = parked_.Take(typeId)) {
        bytes = std::move(*found);
        return true;
    }
    DataUnit unit = client_.GetData();
    if (!unit.available) return false;
    if (unit.first == typeId) {
        bytes = std::move(unit.data);
        return true;
    }
    parked_.Park(std::move(unit));
    return false;
}

bool QorTcpClientDatabase::CheckLog(const std::string& text) {
    const std::lock_guard lock(checkLogLock_);
    if (std::optional<std::string> line = client_.GetLog()) {
        if (*line == text) return true;
        parkedLogs_.push_back(std::move(*line));
    }
    const auto found = std::find(parkedLogs_.begin(), parkedLogs_.end(), text);
    if (found == parkedLogs_.end()) return false;
    // Removes one copy only, so a line received twice can satisfy two calls.
    parkedLogs_.erase(found);
    return true;
}

}  // namespace qor
