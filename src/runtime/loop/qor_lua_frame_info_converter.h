#pragma once
// Turns a frame record into the scripts' frame table, the argument of the script's
// `update`: index, deltaTime, input, network and device.
#include "runtime/loop/qor_frame_info.h"
#include "script/qor_lua_value.h"

namespace qor {

class QorLuaFrameInfoConverter {
public:
    virtual ~QorLuaFrameInfoConverter() = default;
    // A new held table; the caller releases it after the script update.
    virtual QorLuaTable Convert(QorLuaManager& manager, const QorFrameInfo& frame);
};

// A converter for a game's own record type T; Convert(manager, T) adds its fields,
// by default nothing beyond the framework's table.
template <class T>
class QorLuaFrameInfoConverterOf : public QorLuaFrameInfoConverter {
public:
    QorLuaTable Convert(QorLuaManager& manager, const QorFrameInfo& frame) final {
        return Convert(manager, static_cast<const T&>(frame));
    }

protected:
    virtual QorLuaTable Convert(QorLuaManager& manager, const T& frame) {
        return QorLuaFrameInfoConverter::Convert(manager, static_cast<const QorFrameInfo&>(frame));
    }
};

}  // namespace qor
