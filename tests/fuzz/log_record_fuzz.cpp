// Log records: the console's binary payload (ReadFrom) and the log file's text
// line (FromText); both refuse input with ArgumentError only. The tag rule takes
// the first "<" and the first ">" of a text wherever they stand, so a record
// without tags whose message holds such a pair reads back with a tag list cut
// from its message (the console reads records that way). Every other record read
// comes back whole through its written form; the type and time always do.
#include "foundation/errors/errors.h"
#include "foundation/log/qor_log.h"
#include "fuzz_target.h"

namespace qor::fuzz {
namespace {

bool ComesBackWhole(const QorLog& log) {
    if (log.tags) return true;
    const auto open = log.text.find('<'), close = log.text.find('>');
    return open == std::string::npos || close == std::string::npos || close < open;
}

void Compare(const QorLog& read, const QorLog& again, const char* form) {
    if (again.logType != read.logType || again.hour != read.hour || again.minute != read.minute ||
        again.second != read.second) {
        Fail(std::string(form) + ": the type or time changed through the written form");
    }
    if (ComesBackWhole(read) && (again.text != read.text || again.tags != read.tags)) {
        Fail(std::string(form) + ": the message or tags changed through the written form");
    }
}

void CheckBinary(std::span<const std::uint8_t> bytes) {
    QorLog read;
    try {
        read.ReadFrom(bytes);
    } catch (const ArgumentError&) {
        return;
    }
    ++AcceptedCount();
    QorLog again;
    again.ReadFrom(read.WriteTo());
    Compare(read, again, "binary form");
}

void CheckText(std::span<const std::uint8_t> bytes) {
    QorLog read;
    try {
        read.FromText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const ArgumentError&) {
        return;
    }
    ++AcceptedCount();
    QorLog again;
    again.FromText(read.ToText());
    Compare(read, again, "text line");
}

QorLog Record(QorLogType type, std::string text, QorLogTagList tags) {
    QorLog log;
    log.logType = type;
    log.hour = 23;
    log.minute = 5;
    log.second = 9;
    log.text = std::move(text);
    log.tags = std::move(tags);
    return log;
}

}  // namespace

std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds;
    for (const QorLog& log : {Record(QorLogType::Info, "started", std::nullopt),
                              Record(QorLogType::Error, "Lua error\nstack", std::vector<std::string>{"QOR", "Lua"}),
                              Record(QorLogType::Warning, "\xE6\x97\xA5\xE6\x9C\xAC", std::vector<std::string>{})}) {
        seeds.push_back(log.WriteTo());
        const std::string line = log.ToText();
        seeds.emplace_back(line.begin(), line.end());
    }
    return seeds;
}

}  // namespace qor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qor::fuzz::CheckBinary({data, size});
    qor::fuzz::CheckText({data, size});
    return 0;
}
