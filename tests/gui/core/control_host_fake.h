/*
 * Records in plain containers what a control hands to its manager, so that tests can read it back,
 * and gives out predictable ids. Nothing is cleared on its own: a test empties the lists between
 * checks.
 */
#pragma once
#include <map>
#include <vector>

#include "gui/core/qor_gui_control.h"
#include "gui/core/qor_gui_control_host.h"

namespace qor {

// The manager's side as far as a control sees it.
struct FakeControlHost final : IQorGuiControlHost {
    // An id already taken is refused with false, and the first control keeps it.
    bool RegisterControl(int id, QorGuiControl& c) override { return controls.emplace(id, &c).second; }
    void UnregisterControl(int id, QorGuiControl&) override { controls.erase(id); }
    QorGuiControl* FindControl(int id) const override {
        auto it = controls.find(id);
        return it == controls.end() ? nullptr : it->second;
    }
    void AddDirtyControlId(int id) override { dirty.push_back(id); }
    // Appends to what is waiting for the id, while AddSendEvents replaces it.
    void AddGuiEvents(int id, QorGuiControlEvents e) override {
        auto& list = gui[id];
        for (auto& event : e) list.push_back(std::move(event));
    }
    void AddSendEvents(int id, QorGuiControlEvents e) override { send[id] = std::move(e); }
    // Prototypes are numbered from 100 in registration order.
    void RegisterPrototype(QorGuiControl& c) override {
        ++prototypes;
        // The first gets 100, the next 101. Registering again keeps the old id, and unregistering
        // lowers only the count.
        prototypeIds.emplace(&c, static_cast<int>(prototypeIds.size()) + 100);
    }
    void UnregisterPrototype(QorGuiControl&) override { --prototypes; }
    int GetPrototypeId(const QorGuiControl& c) const override {
        auto it = prototypeIds.find(&c);
        return it == prototypeIds.end() ? -1 : it->second;
    }
    engine::Transform* mainCanvasTransform() const override { return mainCanvas; }
    // Gives -2, -3, -4 and so on, and never reuses one.
    int TakeCopyControlId() override { return nextCopyId--; }

    std::map<int, QorGuiControl*> controls;
    std::vector<int> dirty;
    std::map<int, QorGuiControlEvents> gui, send;
    int prototypes = 0;
    std::map<const QorGuiControl*, int> prototypeIds;
    engine::Transform* mainCanvas = nullptr;
    int nextCopyId = -2;
};

}  // namespace qor
