#include "runtime/loop/frame_input_part.h"

#include "foundation/errors/errors.h"
#include "foundation/stream/bounded_count.h"
#include "foundation/stream/recorded_char.h"

namespace qor {

namespace {

constexpr std::int32_t kValueNone = 0;
constexpr std::int32_t kValueFix = 1;
constexpr std::int32_t kValueVector2 = 2;
constexpr std::int32_t kValueEvents = 3;
constexpr std::size_t kFixBytes = 8;
constexpr std::size_t kVector2Bytes = 16;

void SkipActionRecord(BinaryReader& reader) {
    reader.Skip(3);  // actionId, state, triggered
    const std::uint8_t valueType = reader.ReadByte();
    const bool hasValue = reader.ReadByte() != 0;
    if (!hasValue) return;
    if (valueType == kValueFix)
        reader.Skip(kFixBytes);
    else if (valueType == kValueVector2)
        reader.Skip(kVector2Bytes);
    else
        throw FormatError("Recorded input action has a value of unknown type " + std::to_string(valueType) + ".");
}

void SkipEventInfo(BinaryReader& reader) {
    reader.Skip(8);                  // rawType, type
    (void)reader.ReadString();       // commandName
    reader.Skip(8);                  // modifiers, keyCode
    (void)ReadRecordedChar(reader);  // checked exactly as the input frame reads it
}

void SkipUiEventRecord(BinaryReader& reader) {
    reader.Skip(16);  // pointerId, pointerType, controlId, type
    const std::int32_t valueType = reader.ReadInt32();
    switch (valueType) {
        case kValueNone: return;
        case kValueFix: reader.Skip(kFixBytes); return;
        case kValueVector2: reader.Skip(kVector2Bytes); return;
        case kValueEvents: {
            const std::int32_t k = detail::ReadBoundedCount(reader, 18, "recorded interface events");
            for (std::int32_t i = 0; i < k; ++i) SkipEventInfo(reader);
            return;
        }
        default: throw FormatError("Recorded UI event has a value of unknown type " + std::to_string(valueType) + ".");
    }
}

// Tap, swipe, pointer, pinch and pan records have fixed sizes.
constexpr std::size_t kGestureRecordBytes[] = {36, 100, 40, 176, 32};

void SkipInputFrame(BinaryReader& reader) {
    const std::int32_t actions = detail::ReadBoundedCount(reader, 5, "input action records");
    for (std::int32_t i = 0; i < actions; ++i) SkipActionRecord(reader);
    const std::int32_t uiEvents = detail::ReadBoundedCount(reader, 20, "UI event records");
    for (std::int32_t i = 0; i < uiEvents; ++i) SkipUiEventRecord(reader);
    for (std::size_t size : kGestureRecordBytes) {
        const std::int32_t n = detail::ReadBoundedCount(reader, size, "gesture records");
        reader.Skip(static_cast<std::size_t>(n) * size);
    }
}

}  // namespace

QorLuaTable QorFrameInputPart::Convert(QorLuaManager& manager) const { return QorLuaTable::CreateEmpty(manager); }

std::unique_ptr<QorFrameInputPart> IQorFrameInputParts::Create() { return std::make_unique<QorRecordedInputBytes>(); }

std::vector<std::uint8_t> QorRecordedInputBytes::EmptyFrameBytes() {
    // Two zero record counts and five zero gesture counts.
    return std::vector<std::uint8_t>(7 * 4, 0);
}

void QorRecordedInputBytes::Write(BinaryWriter& writer) const {
    if (bytes_.empty()) {
        writer.WriteBytes(EmptyFrameBytes());
    } else {
        writer.WriteBytes(bytes_);
    }
}

void QorRecordedInputBytes::Read(BinaryReader& reader) {
    const std::size_t start = reader.Position();
    BinaryReader probe = reader;
    SkipInputFrame(probe);
    auto bytes = reader.ReadBytes(probe.Position() - start);
    bytes_.assign(bytes.begin(), bytes.end());
}

void QorRecordedInputBytes::SetBytes(std::vector<std::uint8_t> bytes) {
    BinaryReader probe(bytes);
    SkipInputFrame(probe);
    if (!probe.AtEnd()) throw FormatError("Input frame bytes are followed by extra bytes.");
    bytes_ = std::move(bytes);
}

}  // namespace qor
