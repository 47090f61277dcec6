#pragma once
// What the platform services answered (the channel SDK's logins and logouts, the
// channel id, payments, gift codes, the free disk space) comes from outside the
// simulation. Each result waits in the pending list until a live step's collector
// copies it into the step's frame record; the step's script phase then raises it.
// In playback the record's copies are raised instead and what arrives live is
// dropped, so a replay sees the same events at the same steps, and no service is
// asked again.
//
// The record never holds a login token: it holds a placeholder of the token's
// length, and only the live run's events carry the token itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "foundation/stream/binary_stream.h"
#include "runtime/script/qor_script_events.h"

namespace qor {

class QorFrameInfo;

// The channel id the SDK reported; not an event, the build information shows it.
struct QorChannelIdResult {
    std::string channel;
    friend bool operator==(const QorChannelIdResult&, const QorChannelIdResult&) = default;
};

// What a control's platform part reported (a web view's message or finished
// page): an event of the control's, raised on it by the GUI (IQorControlNotices).
struct QorControlNotice {
    std::int32_t controlId = -1;
    // The control event type.
    std::int32_t eventType = 0;
    std::vector<std::string> texts;
    friend bool operator==(const QorControlNotice&, const QorControlNotice&) = default;
};

// The GUI's side of control notices; without a GUI they go nowhere.
class IQorControlNotices {
public:
    static constexpr const char* kServiceName = "IQorControlNotices";
    virtual ~IQorControlNotices() = default;
    virtual void Raise(const QorControlNotice&) {}
};

// Lua source the development console sent: recorded with its step, so a replay
// runs it again at the same step, at the end of that step's script phase.
struct QorConsoleLuaResult {
    std::string source;
    friend bool operator==(const QorConsoleLuaResult&, const QorConsoleLuaResult&) = default;
};

using QorServiceResult = std::variant<QorDiskUtlEvent, QorChannelSdkLoginSuccessEvent, QorChannelSdkLoginFailureEvent,
                                      QorChannelSdkLogoutEvent, QorPayEvent, QorRedeemCodeEvent, QorChannelIdResult,
                                      QorControlNotice, QorConsoleLuaResult>;

// The results of one step as a frame record stores them, after the framework's
// layout: a count (int32), then each entry as its kind (one byte: the event's id,
// kChannelIdKind or kControlNoticeKind) and its fields in their described order (int32, int64 and
// enumerations little-endian; a text as a presence byte and a counted string).
class QorServiceResultList {
public:
    static constexpr std::uint8_t kChannelIdKind = 200;
    // A control notice: control id and event type (int32), a count of texts
    // (int32, at most kMaxNoticeTexts), each a counted string.
    static constexpr std::uint8_t kControlNoticeKind = 201;
    static constexpr std::size_t kMaxNoticeTexts = 8;
    // Console Lua: its source as a counted string.
    static constexpr std::uint8_t kConsoleLuaKind = 202;
    static constexpr std::size_t kMaxEntries = 64;
    static constexpr std::size_t kMaxTextBytes = 64 * 1024;

    std::vector<QorServiceResult> entries;

    void Write(BinaryWriter& writer) const;
    // Replaces the entries. A count past kMaxEntries or past the stream's end, an
    // unknown kind, a text over kMaxTextBytes or a cut entry throws FormatError or
    // EndOfStreamError naming it; the list is then empty.
    void Read(BinaryReader& reader);
    void Clear() { entries.clear(); }
};

// A frame record that carries service results (a game's own record type).
class IQorRecordedServiceResults {
public:
    virtual ~IQorRecordedServiceResults() = default;
    virtual QorServiceResultList& serviceResults() = 0;
    virtual const QorServiceResultList& serviceResults() const = 0;
};

// The pending list. Main thread only.
class QorServiceResults {
public:
    // Results waiting beyond this are refused (logged by kind).
    static constexpr std::size_t kMaxPending = QorServiceResultList::kMaxEntries;

    static void Add(QorServiceResult result);
    static std::size_t pendingCount();

    // A live step: the pending results become the step's, and `record` receives
    // a copy of them with every token replaced by its placeholder.
    static void Collect(QorServiceResultList& record);
    // The step's script phase, before anything else of it: raises the step's
    // results (collected live), or else, for a record that carries results
    // (playback), the record's, dropping what waits live. A run whose records
    // carry none raises what waits, as it arrived.
    static void RaiseForStep(const QorFrameInfo* frame);

    // The console Lua raised for this step, in arrival order, emptied; the end of
    // the step's script phase runs it.
    static std::vector<std::string> TakeConsoleLua();

    // The channel id as the simulation sees it: the last one raised; "" before.
    static const std::string& channel();
    // Empties the lists and forgets the channel (a new process, tests).
    static void Reset();

    // The placeholder that stands for a token in a record.
    static std::string TokenPlaceholder(const std::string& token) { return std::string(token.size(), '*'); }
};

}  // namespace qor
