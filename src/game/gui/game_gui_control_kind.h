#pragma once
// Registers a game control as an object-template kind. The describe lines of
// the framework's control bases live with the framework's kinds, so the base
// fields a game control's template names are read here: its place in its
// composite, its "searchId" and, for a custom control, its "luaTableName".
// `more` (may be null) reads what the control derives from its described fields,
// and the keys in `moreKeys` too.
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/defs/def_template_kind.h"
#include "gui/controls/qor_gui_control_templates.h"
#include "gui/controls/qor_gui_custom_control.h"

namespace qor {

template <class T>
void QorRegisterGameControlKind(void (*more)(T&, const engine::TemplateFields&) = nullptr,
                                const std::vector<std::string>& moreKeys = {}) {
    std::vector<std::string> keys{"reference", "prototype", "searchId"};
    keys.insert(keys.end(), moreKeys.begin(), moreKeys.end());
    if constexpr (std::is_base_of_v<QorGuiCustomControl, T>) keys.push_back("luaTableName");
    static void (*extra)(T&, const engine::TemplateFields&) = nullptr;
    extra = more;
    QorRegisterTemplateKind<T>({std::move(keys), [](T& c, const engine::TemplateFields& f) {
                                    c.searchId = f.String("searchId", c.searchId);
                                    if constexpr (std::is_base_of_v<QorGuiCustomControl, T>)
                                        c.luaTableName = f.String("luaTableName", c.luaTableName);
                                    QorReadControlReference(c, f);
                                    if (extra != nullptr) extra(c, f);
                                }});
}

}  // namespace qor
