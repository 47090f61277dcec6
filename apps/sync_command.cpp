/*
 * Drives one synchronisation flow from the client side. The folder is hashed into a map of
 * relative path to digest, the map is compared with the index the device sends back, and the
 * differences go out as one update listing additions and removals, followed by the added files one
 * by one. Traffic in both directions passes through the database, which is polled with short
 * sleeps while device log records are printed. Local checks come before the start word, so a bad
 * folder never opens a flow.
 */
#include "sync_command.h"

#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <thread>
#include <vector>

#include "console_command.h"
#include "devtools/console/qor_console_packets.h"
#include "devtools/console/qor_console_transport.h"
#include "devtools/console/qor_tcp_databases.h"
#include "devtools/sync/qor_sync_updates.h"
#include "foundation/log/qor_log.h"

namespace qor::app {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Returns a pointer into kSyncKinds itself, not to a copy, and null for an unknown name.
const QorSyncKind* FindKind(const std::string& name) {
    for (const QorSyncKind& kind : kSyncKinds) {
        if (name == kind.name) return &kind;
    }
    return nullptr;
}

// A file that cannot be opened gives an empty vector, the same result as an empty file.
std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// `md5` is empty when the file could not be read. `file` is the path to open, while the map key
// beside it is the relative path sent to the device.
struct LocalFile {
    std::string md5;
    fs::path file;
};

// The files under `folder` by relative path, '/' separated, in path order; a
// path the index text cannot carry is left out, with a warning.
std::map<std::string, LocalFile> LocalFiles(const fs::path& folder) {
    std::map<std::string, LocalFile> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // Relative to the folder, so that "out/ui/a.lua" under "out" becomes "ui/a.lua", the form
        // compared with the device's item paths.
        const std::string path = fs::relative(it->path(), folder, ec).generic_string();
        if (path.find_first_of(",;") != std::string::npos) {
            std::fprintf(stderr, "qor: warning: '%s' is not synchronised: its path holds a ',' or ';'\n", path.c_str());
            continue;
        }
        // An unreadable file is stored too, with an empty digest; RunSync stops on it instead of
        // treating it as absent and asking the device to remove it.
        files[path] = {FileMd5(it->path()), it->path()};
    }
    return files;
}

}  // namespace

bool IsSyncKind(const std::string& name) { return FindKind(name) != nullptr; }

// Hashes in blocks of 65,536 bytes, so memory use does not grow with the file.
std::string FileMd5(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // EVP_MD_CTX_free accepts null, so one branch serves both a failed allocation and a failed
    // init.
    if (context == nullptr || EVP_DigestInit_ex(context, EVP_md5(), nullptr) != 1) {
        EVP_MD_CTX_free(context);
        return {};
    }
    std::vector<char> buffer(1 << 16);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last read usually comes up short and sets the fail bit, so the byte count decides,
        // not the stream state. A file of 100,000 bytes gives 65,536, then 34,464, and the loop
        // ends. An empty file adds nothing and still gets a digest.
        if (in.gcount() > 0) EVP_DigestUpdate(context, buffer.data(), static_cast<std::size_t>(in.gcount()));
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const bool done = EVP_DigestFinal_ex(context, digest, &length) == 1;
    EVP_MD_CTX_free(context);
    if (!done) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0xA7 becomes "a7".
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 15];
    }
    return text;
}

int RunSync(const ConsoleRequest& request, Client& client, QorTcpClientDatabase& database) {
    // The caller must have checked `request.text` with IsSyncKind, since the lookup result is
    // dereferenced unconditionally.
    const QorSyncKind& kind = *FindKind(request.text);
    const fs::path folder = request.out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        std::fprintf(stderr, "qor: '%s' is not a folder\n", folder.string().c_str());
        return 1;
    }
    const std::map<std::string, LocalFile> files = LocalFiles(folder);
    const std::size_t maxPayload = ConsoleLimits::kDefaultMaxPayload;
    for (const auto& [path, local] : files) {
        if (local.md5.empty()) {
            std::fprintf(stderr, "qor: '%s' cannot be read\n", local.file.string().c_str());
            return 1;
        }
        if (fs::file_size(local.file, ec) + path.size() + 4 > maxPayload) {
            std::fprintf(stderr, "qor: '%s' is over the console's payload limit of %zu bytes\n", path.c_str(),
                         maxPayload);
            return 1;
        }
    }
    // `request.wait` is in seconds and may have a fraction, so the cast to clock ticks is
    // explicit; 2.5 becomes 2,500 ms.
    const auto wait = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(request.wait));
    Clock::time_point deadline = Clock::now() + wait;
    // Drains the waiting log records and tells whether there were any. The polling loops sleep
    // only on false, so a backlog is printed without pauses. A record that fails to decode is
    // skipped but still counts.
    const auto printRecords = [&database] {
        std::vector<std::uint8_t> bytes;
        bool any = false;
        while (database.CheckOut(QorIdChecker::Log, bytes)) {
            any = true;
            QorLog record;
            try {
                record.ReadFrom(bytes);
            } catch (const std::exception&) {
                continue;
            }
            std::string line;
            record.AppendText(line);
            // Keeps the first line of the text only: "loaded\nmore" is cut to 6 characters. With
            // no line break the search gives npos and the minimum leaves the text whole.
            line.resize(std::min(line.size(), line.find_first_of("\r\n")));
            std::printf("%s\n", line.c_str());
        }
        std::fflush(stdout);
        return any;
    };

    database.SendLog(kind.startWord);
    std::vector<std::uint8_t> bytes;
    // The queue is checked before the deadline, so an index that has already arrived is taken even
    // when time is up.
    while (!database.CheckOut(kind.infoId, bytes)) {
        if (!client.connected() || Clock::now() >= deadline) {
            std::fprintf(stderr, "qor: the device sent no %s index within %g s\n", kind.name, request.wait);
            return 1;
        }
        if (!printRecords()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    QorInfoUpdate info(kind);
    info.Read(bytes);

    QorModifiedUpdate modified(kind);
    // Pointers to map entries; they stay valid because `files` is const and outlives the list.
    std::vector<const std::pair<const std::string, LocalFile>*> added;
    for (const auto& entry : files) {
        if (info.itemInfo->Contain(entry.second.md5, entry.first)) continue;
        modified.addItems.push_back({entry.second.md5, entry.first});
        // Filled in step with `addItems`, so the same position in both lists means the same file.
        if (kind.withAssetPaths) modified.addItemAssetPaths.push_back(entry.first);
        added.push_back(&entry);
    }
    // What the device holds that the folder has not, or holds with another digest.
    for (const QorFileItem& item : info.itemInfo->tempItems) {
        const auto local = files.find(item.path);
        // A changed file lands in both lists: its new digest among the additions, the device's old
        // one among the removals.
        if (local == files.end() || local->second.md5 != item.md5) modified.removeItems.push_back(item);
    }
    // The device takes one file a frame and holds what waits within its queue's
    // bounds; a flow past them would end the connection half way.
    const ConsoleLimits limits;
    std::uintmax_t bytesToSend = 0;
    for (const auto* entry : added) bytesToSend += fs::file_size(entry->second.file, ec) + entry->first.size() + 4;
    // Keeps 16 units and 1 MiB free below the limits, the same margins the message subtracts.
    // Exactly `maxUnits - 16` files still pass; one more does not.
    if (added.size() + 16 > limits.maxUnits || bytesToSend + (std::uintmax_t{1} << 20) > limits.maxBytes) {
        std::fprintf(stderr,
                     "qor: %zu files of %ju bytes are more than one flow may carry (%zu files, %zu bytes); "
                     "synchronise a smaller folder\n",
                     added.size(), bytesToSend, limits.maxUnits - 16, limits.maxBytes - (std::size_t{1} << 20));
        // The flow stays open on the device until it is given an update.
        database.Send(QorModifiedUpdate(kind).Write(), kind.modifiedId, 0);
        return 1;
    }
    // Sent even when both lists are empty, because the device keeps the flow open until it gets an
    // update.
    database.Send(modified.Write(), kind.modifiedId, 0);
    for (const auto* entry : added) {
        QorFileUpdate update;
        update.path = entry->first;
        update.data = ReadBytes(entry->second.file);
        database.Send(update.Write(), kind.fileId, 0);
    }
    std::printf("sync %s: %d added, %d removed\n", kind.name, modified.addCount(), modified.removeCount());
    std::fflush(stdout);

    // The wait starts afresh, so the index and the end word each get the full `request.wait`.
    deadline = Clock::now() + wait;
    while (!database.CheckLog(kind.endWord)) {
        if (!client.connected() || Clock::now() >= deadline) {
            // Prints what the device logged last, ahead of the error message.
            printRecords();
            std::fprintf(stderr, "qor: the device did not end the %s flow within %g s\n", kind.name, request.wait);
            return 1;
        }
        if (!printRecords()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The completion line is logged in the frame that sends the end word.
    const Clock::time_point settle = Clock::now() + std::chrono::milliseconds(300);
    while (Clock::now() < settle) {
        if (!printRecords()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::printf("%s\n", kind.endWord);
    return 0;
}

}  // namespace qor::app
