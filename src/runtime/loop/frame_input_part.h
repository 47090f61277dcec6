#pragma once
// The input part of a frame record, seen by the record only through this interface
// so the input capture (a higher layer) can plug its own frame type in through the
// IQorFrameInputParts service. Without it the record keeps the recorded input bytes
// whole (QorRecordedInputBytes), which keeps replays byte-identical through a read
// and a write.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/stream/binary_stream.h"
#include "foundation/util/qor_service.h"
#include "script/qor_lua_value.h"

namespace qor {

class QorFrameInputPart {
public:
    virtual ~QorFrameInputPart() = default;
    virtual void Write(BinaryWriter& writer) const = 0;
    // Reads one input frame; a damaged or short frame throws and reads nothing more.
    virtual void Read(BinaryReader& reader) = 0;
    virtual void Reset() = 0;
    // The scripts' "input" table of the frame; a new held table the caller releases.
    // The default is an empty table.
    virtual QorLuaTable Convert(QorLuaManager& manager) const;
};

// Makes the input part of every new frame record.
class IQorFrameInputParts {
public:
    static constexpr const char* kServiceName = "IQorFrameInputParts";

    virtual ~IQorFrameInputParts() = default;
    // Without the input capture: the recorded bytes (QorRecordedInputBytes).
    virtual std::unique_ptr<QorFrameInputPart> Create();
};

// The default input part: the recorded bytes of one input frame, validated against
// the input frame layout (action records, UI event records, gesture frame) while read.
class QorRecordedInputBytes final : public QorFrameInputPart {
public:
    // The bytes of an input frame with no actions, no UI events and no gestures.
    static std::vector<std::uint8_t> EmptyFrameBytes();

    void Write(BinaryWriter& writer) const override;
    void Read(BinaryReader& reader) override;
    void Reset() override { bytes_.clear(); }

    // Empty after Reset: the frame then writes as the empty input frame.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    // Takes the bytes of one whole input frame (checked like Read).
    void SetBytes(std::vector<std::uint8_t> bytes);

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace qor
