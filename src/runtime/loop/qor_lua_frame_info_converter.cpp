/*
 * Builds the scripts' table from one frame record: the plain fields first, then each sub-table
 * made as a separate held table, stored under its key and disposed at once, so the caller has just
 * the outer table to release.
 */
#include "runtime/loop/qor_lua_frame_info_converter.h"

namespace qor {

QorLuaTable QorLuaFrameInfoConverter::Convert(QorLuaManager& manager, const QorFrameInfo& frame) {
    QorLuaTable table = QorLuaTable::CreateEmpty(manager);
    table.SetIntField("index", frame.index);
    table.SetFixField("deltaTime", frame.deltaTime);
    // The sub-tables live on inside the frame table; their own references go.
    QorLuaTable input = frame.inputFrame().Convert(manager);
    table.SetTableField("input", input);
    input.Dispose();
    QorLuaTable network = frame.networkFrame.Convert(manager);
    table.SetTableField("network", network);
    network.Dispose();
    QorLuaTable device = frame.deviceFrame.Convert(manager);
    table.SetTableField("device", device);
    device.Dispose();
    return table;
}

}  // namespace qor
