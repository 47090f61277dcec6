#pragma once
// Dates and durations held by definitions. A date and time is a count of 100-ns
// ticks since 0001-01-01T00:00:00 (tick 0) in the proleptic Gregorian calendar,
// written "yyyy-MM-ddTHH:mm:ss"; a span is a signed count of 100-ns ticks.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qor {

struct QorTimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    std::int64_t ticks = 0;
    friend auto operator<=>(const QorTimeSpan&, const QorTimeSpan&) = default;
};

struct QorDateTime {
    static constexpr std::int64_t TicksPerSecond = QorTimeSpan::TicksPerSecond;
    std::int64_t ticks = 0;  // never negative; tick 0 is "0001-01-01T00:00:00"

    // Whole seconds only; fractions of a second are dropped from the text.
    std::string ToText() const;
    // The date and time of "yyyy-MM-ddTHH:mm:ss" (years 0001 to 9999), or none
    // when the text is not such a date or names no day of the calendar.
    static std::optional<QorDateTime> Parse(std::string_view text);
    friend auto operator<=>(const QorDateTime&, const QorDateTime&) = default;
};

}  // namespace qor
