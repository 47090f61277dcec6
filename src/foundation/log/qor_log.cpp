/*
 * Converts a log record to and from its text line and its console payload. The line is a letter
 * prefix, the bracketed time, a space, the tag list and the message; the payload is four bytes for
 * type and time, then the same tag list and message. Both writers go through AppendTags and both
 * readers through ReadTags, so a change to the tag syntax has to be made in that pair together.
 * The readers fill an existing record in place.
 */
#include "foundation/log/qor_log.h"

#include <cctype>
#include <charconv>
#include <limits>

#include "foundation/errors/errors.h"
#include "foundation/util/utilities_text.h"

namespace qor {
namespace {

void AppendTwoDigits(std::string& out, std::int32_t v) {
    if (v >= 0 && v < 100) {
        out += static_cast<char>('0' + v / 10);
        out += static_cast<char>('0' + v % 10);
        return;
    }
    // Widened to 64 bits so that negating the smallest 32-bit value cannot overflow. From here 123
    // gives "123" and -5 gives "-05".
    std::int64_t w = v;
    if (w < 0) {
        out += '-';
        w = -w;
    }
    if (w < 10) out += '0';
    out += std::to_string(w);
}

void AppendTime(std::string& out, const QorLog& log) {
    out += '[';
    AppendTwoDigits(out, log.hour);
    out += ':';
    AppendTwoDigits(out, log.minute);
    out += ':';
    AppendTwoDigits(out, log.second);
    out += ']';
}

// Both forms write the tags the same way: empty tags are skipped, "," follows
// each written tag except the one at the last position.
void AppendTags(std::string& out, const QorLogTagList& tags) {
    if (!tags || tags->empty()) return;
    out += '<';
    const std::size_t n = tags->size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& t = (*tags)[i];
        if (t.empty()) continue;
        out += t;
        // The comma depends on the position alone, so {"a", ""} gives "<a,>"; ReadTags drops the
        // empty piece and reads back just "a".
        if (i + 1 < n) out += QorLog::tagsSignl;
    }
    out += '>';
}

// Reads a tag list out of `text`. Returns true and sets `message` to what
// follows the list when there is one; `tags` changes only when a piece remains.
bool ReadTags(std::string_view text, QorLogTagList& tags, std::string& message) {
    const auto open = text.find('<');
    const auto close = text.find('>');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
        return false;
    }
    std::vector<std::string> pieces;
    std::string_view inner = text.substr(open + 1, close - open - 1);
    for (;;) {
        const auto comma = inner.find(QorLog::tagsSignl);
        const std::string_view piece = inner.substr(0, comma);
        if (!piece.empty()) pieces.emplace_back(piece);
        // Without a further comma the piece above was the whole remainder, so the last tag is
        // stored before the loop ends: "<a,,b>hi" yields a and b, with "hi" as the message.
        if (comma == std::string_view::npos) break;
        inner.remove_prefix(comma + 1);
    }
    if (!pieces.empty()) tags = std::move(pieces);
    message.assign(text.substr(close + 1));
    return true;
}

// Decimal integer with surrounding blanks and an optional sign, within 32 bits.
bool ParseInt(std::string_view s, std::int32_t& out) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    bool neg = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        neg = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    std::int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // Checked after each digit, so v cannot overflow however long the input is. One above the
        // 32-bit maximum still passes here because -2147483648 needs it; the check after the sign
        // is applied turns away +2147483648.
        if (v > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return false;
    }
    if (neg) v = -v;
    if (v > std::numeric_limits<std::int32_t>::max()) return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

}  // namespace

void QorLog::SetTime(const std::tm& localTime) {
    hour = localTime.tm_hour;
    minute = localTime.tm_min;
    second = localTime.tm_sec;
}

void QorLog::SetTimeNow() {
    // The local time of one second is the same for every record made in it, and
    // localtime_r takes the C library's time zone lock.
    thread_local std::time_t cachedAt = -1;
    thread_local std::tm cached{};
    const std::time_t now = std::time(nullptr);
    if (now != cachedAt) {
        localtime_r(&now, &cached);
        cachedAt = now;
    }
    SetTime(cached);
}

std::string QorLog::timeString() const {
    std::string s;
    AppendTime(s, *this);
    return s;
}

std::string QorLog::logString() const {
    std::string s = timeString();
    s += ' ';
    // lineEnd has no terminating zero, so its length is given. Without a line break, end is npos
    // and the whole text is appended.
    const auto end = text.find_first_of(std::string_view(lineEnd, 2));
    s.append(text, 0, end);
    return s;
}

std::string QorLog::ToText() const {
    std::string s;
    s.reserve(text.size() + 32);
    AppendText(s);
    return s;
}

void QorLog::AppendText(std::string& s) const {
    switch (logType) {
        case QorLogType::Debug: s += DEBUG; break;
        case QorLogType::Info: s += INFO; break;
        case QorLogType::Warning: s += WARNING; break;
        case QorLogType::Error: s += ERROR; break;
        default: break;
    }
    AppendTime(s, *this);
    s += ' ';
    AppendTags(s, tags);
    s += text;
}

void QorLog::FromText(std::string_view line) {
    if (line.starts_with(DEBUG)) {
        logType = QorLogType::Debug;
    } else if (line.starts_with(INFO)) {
        logType = QorLogType::Info;
    } else if (line.starts_with(WARNING)) {
        logType = QorLogType::Warning;
    } else if (line.starts_with(ERROR)) {
        logType = QorLogType::Error;
    }

    const auto open = line.find('[');
    const auto close = line.find(']');
    if (close == std::string_view::npos || (open != std::string_view::npos && close < open)) {
        throw ArgumentError("The log line has no ']' closing its time.");
    }
    const std::size_t timeStart = open == std::string_view::npos ? 0 : open + 1;
    std::string_view timeText = line.substr(timeStart, close - timeStart);
    std::string_view pieces[3];
    int count = 0;
    for (;;) {
        const auto colon = timeText.find(':');
        // Later pieces are counted but not stored, which keeps the array in bounds; a time such as
        // "1:2:3:4" ends with count 4 and leaves the record's time unchanged.
        if (count < 3) pieces[count] = timeText.substr(0, colon);
        ++count;
        if (colon == std::string_view::npos) break;
        timeText.remove_prefix(colon + 1);
    }
    if (count == 3) {
        ParseInt(pieces[0], hour);
        ParseInt(pieces[1], minute);
        ParseInt(pieces[2], second);
    }

    if (!ReadTags(line, tags, text)) {
        // Skips the ']' and the space after it. When the line ends at the ']', close + 2 lies past
        // the end and substr would throw; the bound makes the text empty instead.
        text.assign(line.substr(std::min(close + 2, line.size())));
    }
}

std::vector<std::uint8_t> QorLog::WriteTo() const {
    // The type goes out as a number, so the body has no letter prefix: an Error at 09:05:07 tagged
    // net with text "up" becomes 8, 9, 5, 7 and then the 7 bytes of "<net>up".
    std::string body;
    AppendTags(body, tags);
    body += text;
    std::vector<std::uint8_t> out;
    out.reserve(4 + body.size());
    out.push_back(static_cast<std::uint8_t>(logType));
    out.push_back(static_cast<std::uint8_t>(hour));
    out.push_back(static_cast<std::uint8_t>(minute));
    out.push_back(static_cast<std::uint8_t>(second));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

void QorLog::ReadFrom(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) throw ArgumentError("A log record needs at least 4 bytes.");
    logType = static_cast<QorLogType>(bytes[0]);
    hour = bytes[1];
    minute = bytes[2];
    second = bytes[3];
    const std::string decoded = DecodeUtf8Lossy(bytes.subspan(4));
    if (!ReadTags(decoded, tags, text)) text = decoded;
}

std::string DecodeUtf8Lossy(std::span<const std::uint8_t> b) {
    std::string_view rest(reinterpret_cast<const char*>(b.data()), b.size());
    std::string out;
    out.reserve(b.size());
    while (!rest.empty()) {
        std::size_t len = 0;
        const char32_t c = QorText::DecodeOne(rest, len);
        // A U+FFFD validly encoded in the input also takes this branch and comes out unchanged,
        // since these three bytes are its encoding. A single invalid byte grows to three, so the
        // result can be longer than the input.
        if (c == 0xFFFD) {
            out += "\xEF\xBF\xBD";
        } else {
            out.append(rest.substr(0, len));
        }
        rest.remove_prefix(len);
    }
    return out;
}

}  // namespace qor
