#pragma once
// A UI action record, kept beside the UI event record with its byte and
// script forms; the input frame does not carry it.
#include <cstdint>
#include <string>

#include "foundation/defs/def_record_bytes.h"
#include "foundation/math/fvector2.h"
#include "foundation/stream/binary_stream.h"

struct lua_State;

namespace qor {

struct QorInputUIActionInfo {
    enum class ActionType : std::int32_t { None = 0, Point = 1, Click = 2 };
    enum class InputActionState : std::int32_t { None = 0, Canceled = 1, Performed = 2 };
    enum class ValueType : std::int32_t { None = 0, Vector2 = 1 };

    std::string path;
    std::int32_t pointerId = 0;
    ActionType type = ActionType::None;
    InputActionState state = InputActionState::None;
    ValueType valueType = ValueType::None;
    FVector2 vector2Value;

    QorInputUIActionInfo() = default;
    QorInputUIActionInfo(std::string actionPath, std::int32_t pointer, ActionType actionType,
                         InputActionState actionState, ValueType kind)
        : path(std::move(actionPath)), pointerId(pointer), type(actionType), state(actionState), valueType(kind) {}

    // Sets "path", "pointerId", "type", "state", "valueType" and, for a
    // Vector2 value, "value" on the table at the top of the stack.
    void PushToStack(lua_State* L) const;
    // The path as a counted UTF-8 text, four int32 fields, then the vector for
    // a Vector2 value.
    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
};

}  // namespace qor

QOR_DEF(qor::QorInputUIActionInfo, "QorInputUIActionInfo", void, QOR_FIELD(path), QOR_FIELD(pointerId), QOR_FIELD(type),
        QOR_FIELD(state), QOR_FIELD(valueType),
        QOR_FIELD(vector2Value, qor::mark::When{"valueType", qor::QorInputUIActionInfo::ValueType::Vector2}));
