#pragma once
#include <map>
#include <vector>

#include "gui/core/qor_gui_control.h"
#include "gui/core/qor_gui_control_host.h"

namespace qor {

// The manager's side as far as a control sees it.
struct FakeControlHost final : IQorGuiControlHost {
    bool RegisterControl(int id, QorGuiControl& c) override { return controls.emplace(id, &c).second; }
    void UnregisterControl(int id, QorGuiControl&) override { controls.erase(id); }
    QorGuiControl* FindControl(int id) const override {
        auto it = controls.find(id);
        return it == controls.end() ? nullptr : it->second;
    }
    void AddDirtyControlId(int id) override { dirty.push_back(id); }
    void AddGuiEvents(int id, QorGuiControlEvents e) override { gui[id] = std::move(e); }
    void AddSendEvents(int id, QorGuiControlEvents e) override { send[id] = std::move(e); }
    void RegisterPrototype(QorGuiControl&) override { ++prototypes; }
    void UnregisterPrototype(QorGuiControl&) override { --prototypes; }

    std::map<int, QorGuiControl*> controls;
    std::vector<int> dirty;
    std::map<int, QorGuiControlEvents> gui, send;
    int prototypes = 0;
};

}  // namespace qor
