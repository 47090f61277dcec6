/*
 * Converts between tick counts and text of the form 0001-01-01T00:00:00, which is tick 0. Both
 * directions use the same leap-year and month-length helpers, so they agree on the calendar. The
 * text holds whole seconds, so a smaller remainder of ticks is lost on a round trip.
 */
#include "foundation/defs/def_time.h"

#include <cstdio>

namespace qor {
namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

// 2000 is a leap year, 1900 is not.
bool IsLeap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month indexes the table, so it must be from 1 to 12.
std::int64_t DaysInMonth(std::int64_t y, std::int64_t m) {
    constexpr std::int64_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Days from 0001-01-01 to the given day.
std::int64_t DayNumber(std::int64_t y, std::int64_t m, std::int64_t d) {
    const std::int64_t py = y - 1;
    // Days in the full years before y, with their leap days: for y = 2001 that is 730000 + 500 -
    // 20 + 5 = 730485.
    std::int64_t n = py * 365 + py / 4 - py / 100 + py / 400;
    for (std::int64_t k = 1; k < m; ++k) n += DaysInMonth(y, k);
    return n + d - 1;
}

// Does not check the length: at + count must lie within s. Signs and spaces are refused.
bool Digits(std::string_view s, std::size_t at, std::size_t count, std::int64_t& out) {
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

}  // namespace

std::string QorDateTime::ToText() const {
    std::int64_t seconds = ticks / TicksPerSecond;
    std::int64_t day = seconds / kSecondsPerDay;
    seconds %= kSecondsPerDay;
    std::int64_t y = 1;
    // Whole 400-year cycles first, so a date far from year 1 costs no long walk.
    y += (day / 146'097) * 400;
    // 400 years hold 400 * 365 + 97 = 146097 days, so the loop below passes fewer than 400 years.
    day %= 146'097;
    while (day >= (IsLeap(y) ? 366 : 365)) day -= IsLeap(y++) ? 366 : 365;
    // From here day counts from 0 within the year, then within the month, hence the + 1 when
    // printing.
    std::int64_t m = 1;
    while (day >= DaysInMonth(y, m)) day -= DaysInMonth(y, m++);
    char text[128];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld", static_cast<long long>(y),
                  static_cast<long long>(m), static_cast<long long>(day + 1), static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

std::optional<QorDateTime> QorDateTime::Parse(std::string_view s) {
    if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':')
        return std::nullopt;
    std::int64_t y, mo, d, h, mi, se;
    if (!Digits(s, 0, 4, y) || !Digits(s, 5, 2, mo) || !Digits(s, 8, 2, d) || !Digits(s, 11, 2, h) ||
        !Digits(s, 14, 2, mi) || !Digits(s, 17, 2, se))
        return std::nullopt;
    // The month is checked before DaysInMonth uses it. 2023-02-29 is refused here, 2024-02-29
    // passes.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || se > 59)
        return std::nullopt;
    const std::int64_t seconds = DayNumber(y, mo, d) * kSecondsPerDay + h * 3600 + mi * 60 + se;
    return QorDateTime{seconds * TicksPerSecond};
}

}  // namespace qor
