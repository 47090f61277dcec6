#include "runtime/script/qor_service_results.h"

#include <type_traits>

#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "foundation/util/qor_service.h"
#include "platform/engine/base/process_state.h"
#include "runtime/loop/qor_frame_info.h"
#include "runtime/script/qor_event_bus.h"

namespace qor {

namespace {

template <class T>
struct KindOf {
    static constexpr std::uint8_t value = static_cast<std::uint8_t>(QorHybridEventId<T>);
};
template <>
struct KindOf<QorChannelIdResult> {
    static constexpr std::uint8_t value = QorServiceResultList::kChannelIdKind;
};
template <>
struct KindOf<QorControlNotice> {
    static constexpr std::uint8_t value = QorServiceResultList::kControlNoticeKind;
};
template <>
struct KindOf<QorConsoleLuaResult> {
    static constexpr std::uint8_t value = QorServiceResultList::kConsoleLuaKind;
};

void WriteText(BinaryWriter& writer, const std::string& text) { writer.WriteString(text); }

std::string ReadText(BinaryReader& reader, std::string_view owner, std::string_view field) {
    const std::size_t at = reader.Position();
    const std::uint64_t size = reader.Read7BitEncoded();
    if (size > QorServiceResultList::kMaxTextBytes) {
        throw FormatError("Service result " + std::string(owner) + ": field '" + std::string(field) + "' of " +
                          std::to_string(size) + " bytes at " + std::to_string(at) + " is over the limit.");
    }
    if (size > reader.Remaining()) {
        throw EndOfStreamError("Service result " + std::string(owner) + ": field '" + std::string(field) +
                               "' runs past the end of the record.");
    }
    const auto bytes = reader.ReadBytes(static_cast<std::size_t>(size));
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The fields of an event in their described order.
template <class TEvent>
void WriteFields(BinaryWriter& writer, const TEvent& e) {
    QorForEachFormField<TEvent>([&]<class Ref>(Ref) {
        using M = typename std::remove_cvref_t<decltype(Ref::field)>::Value;
        const M& v = e.*(Ref::field.member);
        if constexpr (std::is_enum_v<M>) {
            writer.WriteInt32(static_cast<std::int32_t>(v));
        } else if constexpr (std::is_same_v<M, std::int32_t>) {
            writer.WriteInt32(v);
        } else if constexpr (std::is_same_v<M, std::int64_t>) {
            writer.WriteInt64(v);
        } else {
            static_assert(std::is_same_v<M, QorEventString>, "no record form for this field type");
            writer.WriteBool(v.has_value());
            if (v) WriteText(writer, *v);
        }
    });
}

template <class TEvent>
TEvent ReadFields(BinaryReader& reader) {
    TEvent e{};
    const std::string_view owner = QorReflect<TEvent>::schemaName;
    QorForEachFormField<TEvent>([&]<class Ref>(Ref) {
        using M = typename std::remove_cvref_t<decltype(Ref::field)>::Value;
        M& v = e.*(Ref::field.member);
        if constexpr (std::is_same_v<M, QorPayResult::Status>) {
            const std::int32_t raw = reader.ReadInt32();
            if (raw < 0 || raw > 2) {
                throw FormatError("Service result " + std::string(owner) + ": status " + std::to_string(raw) +
                                  " is not a payment status.");
            }
            v = static_cast<M>(raw);
        } else if constexpr (std::is_same_v<M, std::int32_t>) {
            v = reader.ReadInt32();
        } else if constexpr (std::is_same_v<M, std::int64_t>) {
            v = reader.ReadInt64();
        } else {
            static_assert(std::is_same_v<M, QorEventString>, "no record form for this field type");
            if (reader.ReadBool()) {
                v = ReadText(reader, owner, QorLuaName(Ref::field));
            } else {
                v.reset();
            }
        }
    });
    return e;
}

template <class T>
void WriteEntry(BinaryWriter& writer, const T& entry) {
    if constexpr (std::is_same_v<T, QorChannelIdResult>) {
        WriteText(writer, entry.channel);
    } else if constexpr (std::is_same_v<T, QorControlNotice>) {
        writer.WriteInt32(entry.controlId);
        writer.WriteInt32(entry.eventType);
        writer.WriteInt32(static_cast<std::int32_t>(entry.texts.size()));
        for (const std::string& text : entry.texts) WriteText(writer, text);
    } else if constexpr (std::is_same_v<T, QorConsoleLuaResult>) {
        WriteText(writer, entry.source);
    } else {
        WriteFields(writer, entry);
    }
}

template <class T>
T ReadEntry(BinaryReader& reader) {
    if constexpr (std::is_same_v<T, QorChannelIdResult>) {
        return QorChannelIdResult{ReadText(reader, "channel id", "channel")};
    } else if constexpr (std::is_same_v<T, QorControlNotice>) {
        QorControlNotice notice;
        notice.controlId = reader.ReadInt32();
        notice.eventType = reader.ReadInt32();
        const std::int32_t count = reader.ReadInt32();
        if (count < 0 || static_cast<std::size_t>(count) > QorServiceResultList::kMaxNoticeTexts)
            throw FormatError("Service result control notice: " + std::to_string(count) + " texts are out of range.");
        for (std::int32_t i = 0; i < count; ++i) notice.texts.push_back(ReadText(reader, "control notice", "text"));
        return notice;
    } else if constexpr (std::is_same_v<T, QorConsoleLuaResult>) {
        return QorConsoleLuaResult{ReadText(reader, "console Lua", "source")};
    } else {
        return ReadFields<T>(reader);
    }
}

// The alternative of a kind byte, or false.
template <std::size_t I = 0>
bool ReadByKind(std::uint8_t kind, BinaryReader& reader, QorServiceResult& out) {
    if constexpr (I == std::variant_size_v<QorServiceResult>) {
        return false;
    } else {
        using T = std::variant_alternative_t<I, QorServiceResult>;
        if (kind == KindOf<T>::value) {
            out = ReadEntry<T>(reader);
            return true;
        }
        return ReadByKind<I + 1>(kind, reader, out);
    }
}

struct State {
    std::vector<QorServiceResult> pending;
    std::vector<QorServiceResult> step;
    bool collected = false;
    std::string channel;
    std::vector<std::string> consoleLua;
};

State& state() {
    static State s;
    return s;
}

void Raise(const QorServiceResult& result) {
    std::visit(
        [](const auto& entry) {
            using T = std::remove_cvref_t<decltype(entry)>;
            if constexpr (std::is_same_v<T, QorChannelIdResult>) {
                state().channel = entry.channel;
            } else if constexpr (std::is_same_v<T, QorControlNotice>) {
                QorService<IQorControlNotices>::use().Raise(entry);
            } else if constexpr (std::is_same_v<T, QorConsoleLuaResult>) {
                state().consoleLua.push_back(entry.source);
            } else {
                QorEventExtensions_Generated::Trigger(entry);
            }
        },
        result);
}

const char* KindName(const QorServiceResult& result) {
    return std::visit(
        [](const auto& entry) -> const char* {
            using T = std::remove_cvref_t<decltype(entry)>;
            if constexpr (std::is_same_v<T, QorChannelIdResult>) {
                return "channel id";
            } else if constexpr (std::is_same_v<T, QorControlNotice>) {
                return "control notice";
            } else if constexpr (std::is_same_v<T, QorConsoleLuaResult>) {
                return "console Lua";
            } else {
                return QorReflect<T>::schemaName.data();
            }
        },
        result);
}

}  // namespace

void QorServiceResultList::Write(BinaryWriter& writer) const {
    writer.WriteInt32(static_cast<std::int32_t>(entries.size()));
    for (const QorServiceResult& result : entries) {
        std::visit(
            [&](const auto& entry) {
                writer.WriteByte(KindOf<std::remove_cvref_t<decltype(entry)>>::value);
                WriteEntry(writer, entry);
            },
            result);
    }
}

void QorServiceResultList::Read(BinaryReader& reader) {
    entries.clear();
    const std::int32_t count = reader.ReadInt32();
    // Every entry takes one byte at least: a count past the end is refused first.
    if (count < 0 || static_cast<std::size_t>(count) > kMaxEntries ||
        static_cast<std::size_t>(count) > reader.Remaining()) {
        throw FormatError("Service results: count " + std::to_string(count) + " is out of range.");
    }
    try {
        for (std::int32_t i = 0; i < count; ++i) {
            const std::uint8_t kind = reader.ReadByte();
            QorServiceResult entry;
            if (!ReadByKind(kind, reader, entry)) {
                throw FormatError("Service results: entry " + std::to_string(i) + " has the unknown kind " +
                                  std::to_string(kind) + ".");
            }
            entries.push_back(std::move(entry));
        }
    } catch (...) {
        entries.clear();
        throw;
    }
}

void QorServiceResults::Add(QorServiceResult result) {
    State& s = state();
    if (s.pending.size() >= kMaxPending) {
        QorLogger::Error({"QOR", "Platform"}, "Too many waiting service results; a {0} is dropped.", KindName(result));
        return;
    }
    s.pending.push_back(std::move(result));
}

std::size_t QorServiceResults::pendingCount() { return state().pending.size(); }

void QorServiceResults::Collect(QorServiceResultList& record) {
    State& s = state();
    s.step.insert(s.step.end(), std::make_move_iterator(s.pending.begin()), std::make_move_iterator(s.pending.end()));
    s.pending.clear();
    s.collected = true;
    record.entries = s.step;
    for (QorServiceResult& entry : record.entries) {
        if (auto* login = std::get_if<QorChannelSdkLoginSuccessEvent>(&entry); login != nullptr && login->token) {
            login->token = TokenPlaceholder(*login->token);
        }
    }
}

void QorServiceResults::RaiseForStep(const QorFrameInfo* frame) {
    State& s = state();
    std::vector<QorServiceResult> raised;
    if (s.collected) {
        raised.swap(s.step);
        s.collected = false;
    } else if (const auto* recorded = dynamic_cast<const IQorRecordedServiceResults*>(frame)) {
        if (!s.pending.empty()) {
            QorLogger::Info({"QOR", "Platform"}, "{0} live service results dropped while a replay plays.",
                            s.pending.size());
        }
        s.pending.clear();
        raised = recorded->serviceResults().entries;
    } else {
        raised.swap(s.pending);
    }
    for (const QorServiceResult& result : raised) Raise(result);
}

std::vector<std::string> QorServiceResults::TakeConsoleLua() {
    std::vector<std::string> taken;
    taken.swap(state().consoleLua);
    return taken;
}

const std::string& QorServiceResults::channel() { return state().channel; }

void QorServiceResults::Reset() { state() = State{}; }

namespace {

const int kProcessState = engine::ProcessState::Register(&QorServiceResults::Reset);

}  // namespace

}  // namespace qor
