#pragma once
// The composite whose script-side class each template chooses: its Lua metatable
// is the global table named by luaTableName. Groups below it hand it their named
// controls (plain composites are passed over).
#include <memory>
#include <string>

#include "gui/core/qor_gui_composite_control.h"

namespace qor {

class QorGuiCustomControl : public QorGuiCompositeControl, public IQorGuiGroupHost {
public:
    QorGuiCustomControl() = default;
    QorGuiCustomControl(const QorGuiCustomControl& other)
        : QorGuiCompositeControl(other), luaTableName(other.luaTableName) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiCustomControl>(*this); }

    // Designer: the Lua metatable name of the control.
    std::string luaTableName;

    std::string luaMetaTableName() const override { return luaTableName; }
    void RegisterGroup(QorGuiGroupBase& group) override { QorGuiCompositeControl::RegisterGroup(group); }
};

}  // namespace qor
