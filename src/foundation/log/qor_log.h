#pragma once
// One log record and its two outside forms: the text line of the log file and
// the binary payload sent to the development console.
#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/engine_log.h"

namespace qor {

// Bit flags; a record carries exactly one.
enum class QorLogType : std::uint8_t { Debug = 1, Info = 2, Warning = 4, Error = 8 };

// A tag list: none, or tag texts in order.
using QorLogTagList = std::optional<std::vector<std::string>>;

struct QorLog {
    // Message type under which records go to the console.
    static constexpr int TypeId = 100;
    static constexpr std::string_view DEBUG = "D ";
    static constexpr std::string_view INFO = "I ";
    static constexpr std::string_view WARNING = "W ";
    static constexpr std::string_view ERROR = "E ";
    static constexpr char lineEnd[2] = {'\r', '\n'};
    static constexpr std::string_view tagsSignl = ",";

    QorLogType logType{};
    // The engine object the message concerns, or null. Travels with the record
    // but is in neither outside form; never dereferenced off the producer thread.
    const engine::LogContext* context = nullptr;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
    std::string text;
    QorLogTagList tags;

    void SetTime(const std::tm& localTime);
    // The current local time of day.
    void SetTimeNow();

    // "[hh:mm:ss] " and the text up to its first line break.
    std::string logString() const;
    // "[hh:mm:ss]".
    std::string timeString() const;

    std::string ToText() const;
    // Appends ToText() to `out`.
    void AppendText(std::string& out) const;
    // Raises ArgumentError when the time has no closing "]" after its "[".
    void FromText(std::string_view line);

    std::vector<std::uint8_t> WriteTo() const;
    // Raises ArgumentError for a payload shorter than 4 bytes.
    void ReadFrom(std::span<const std::uint8_t> bytes);
};

// Decodes UTF-8, each invalid sequence becoming U+FFFD (maximal subparts).
std::string DecodeUtf8Lossy(std::span<const std::uint8_t> bytes);

}  // namespace qor
