/*
 * Gives toolkit tests a scene whose time moves only when a test calls Frame, so each step is
 * repeatable. A test builds objects with Object, puts recorders on them with Handler, and then
 * reads the shared call list to check which object took which event and in what order.
 * FixedRaycaster stands in for real hit testing: the test fills in its hits, and the code under
 * test receives them through the usual Raycast call.
 */
#pragma once
// A scene on a manual host loop, and components that record the interface
// events they take, for the toolkit's tests.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gui/toolkit/events/base_raycaster.h"
#include "gui/toolkit/events/event_handlers.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"

namespace qor::test {

using Calls = std::vector<std::string>;

// Records "<object>.<event>" for each event it takes.
class RecordingHandler : public UIBehaviour,
                         public IPointerEnterHandler,
                         public IPointerExitHandler,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerClickHandler,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IDropHandler,
                         public IUpdateSelectedHandler,
                         public ISelectHandler,
                         public IDeselectHandler {
public:
    explicit RecordingHandler(Calls* calls) : calls_(calls) {}
    // Optional hook that gets the bare event name, such as "down", without the object's name; it
    // lets a test act in the middle of a dispatch.
    std::function<void(const std::string&)> onEvent;

    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Note("initDrag"); }
    void OnBeginDrag(PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("endDrag"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }
    void OnUpdateSelected(BaseEventData&) override { Note("updateSelected"); }
    void OnSelect(BaseEventData&) override { Note("select"); }
    void OnDeselect(BaseEventData&) override { Note("deselect"); }

private:
    void Note(const std::string& what) {
        // The entry is stored before the hook runs, so a hook that causes further events sees them
        // listed after the one that triggered it.
        calls_->push_back(gameObject().name() + "." + what);
        if (onEvent) onEvent(what);
    }
    // Not owned. Handlers may share one list, which then holds the order across objects, as in
    // "a.exit", "b.enter".
    Calls* calls_;
};

// Hands out the hits it is given.
class FixedRaycaster : public BaseRaycaster {
public:
    std::vector<RaycastResult> hits;
    engine::Handle<engine::Camera> camera;
    int sortOrder = INT_MIN;
    void Raycast(PointerEventData&, std::vector<RaycastResult>& out) override {
        // Copies each hit, so stamping the module leaves the test's own list as it was set;
        // results already in `out` are kept.
        for (RaycastResult r : hits) {
            r.module = engine::Handle<BaseRaycaster>::Of(*this);
            out.push_back(r);
        }
    }
    const engine::Camera* eventCamera() const override { return camera.get(); }
    int sortOrderPriority() const override { return sortOrder; }
};

class ToolkitTest : public ::testing::Test {
protected:
    // Declared in order of need: the loop is built on the clock and the scene on the loop.
    // Destruction runs in reverse, so the scene goes first.
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Toolkit", &loop};
    Calls calls;

    engine::Handle<engine::GameObject> Object(const std::string& name,
                                              const engine::Handle<engine::GameObject>& parent = nullptr) {
        auto go = scene.CreateObject(name);
        go->AddComponent<engine::RectTransform>();
        if (parent) go->transform().SetParent(&parent->transform(), false);
        return go;
    }
    engine::Handle<RecordingHandler> Handler(const engine::Handle<engine::GameObject>& go) {
        return go->AddComponent<RecordingHandler>(&calls);
    }
    void Frame() {
        // Time must move before the tick, or the tick would run with no time added by this frame.
        clock.Advance(1.0 / 60.0);
        loop.Tick();
    }
};

}  // namespace qor::test
