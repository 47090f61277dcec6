#pragma once
// The input part of every frame record: the step's action records, its recorded
// interface events and its gesture frame. The lists are reused from step to step.
#include <vector>

#include "foundation/stream/binary_stream.h"
#include "runtime/input/qor_gesture_frame.h"
#include "runtime/input/qor_input_action_info.h"
#include "runtime/loop/frame_input_part.h"
#include "script/qor_lua_value.h"

namespace qor {

class QorInputFrame final : public QorFrameInputPart {
public:
    // Two zero record counts and the empty gesture frame.
    static constexpr int kEmptyBytes = 8 + QorGestureFrame::kEmptyBytes;

    std::vector<QorInputActionInfo> inputActionInfos;
    std::vector<QorInputUIEventInfo> uiEventInfos;
    QorGestureFrame gesture;

    void Write(BinaryWriter& w) const override;
    // Appends to the lists; counts are checked against the remaining bytes.
    void Read(BinaryReader& r) override;
    void Reset() override;

    // The script form, on the table at the top of the stack: "actions", an array
    // with index i + 1 for the record at i (records of value type None leave their
    // index empty), and "gesture". Paths come from `paths`, or from the current
    // play mode's manager. The stack is left as it was.
    void PushToStack(lua_State* L, const QorInputManager* paths) const;
    void PushToStack(lua_State* L) const;
    // A new held table on the manager's state, filled by PushToStack; the caller
    // stores it as the frame table's "input" and disposes it.
    QorLuaTable Convert(QorLuaManager& luaManager) const;
};

// Every frame record carries a QorInputFrame (IQorFrameInputParts).
class QorInputFrameParts final : public IQorFrameInputParts {
public:
    std::unique_ptr<QorFrameInputPart> Create() override { return std::make_unique<QorInputFrame>(); }
};

}  // namespace qor
