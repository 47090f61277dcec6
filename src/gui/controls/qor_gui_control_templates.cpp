#include "gui/controls/qor_gui_control_templates.h"

#include "gui/controls/qor_gui_image_motion_control.h"
#include "gui/controls/qor_gui_pane.h"
#include "gui/core/qor_input_module.h"
#include "gui/toolkit/event_system.h"
#include "gui/toolkit/graphic_raycaster.h"
#include "platform/engine/object_template.h"

namespace qor {

namespace {

using engine::ObjectTemplates;

// The designer fields every control takes.
void ReadControl(QorGuiControl& control, const engine::TemplateFields& f) {
    control.searchId = f.String("searchId", control.searchId);
    control.indexNumber = f.Int("indexNumber", control.indexNumber);
}

constexpr const char* kKinds[] = {"QorGuiImageMotionControl", "QorGuiPane", "EventSystem", "QorInputModule",
                                  "GraphicRaycaster"};

}  // namespace

void RegisterGuiControlTemplates() {
    ObjectTemplates::RegisterComponent(kKinds[0], [](engine::GameObject& go, const engine::TemplateFields&) {
        go.AddComponent<QorGuiImageMotionControl>();
    });
    ObjectTemplates::RegisterComponent(kKinds[1], [](engine::GameObject& go, const engine::TemplateFields& f) {
        ReadControl(*go.AddComponent<QorGuiPane>(), f);
    });
    // The interface input module's object: its event system comes first, as the
    // module takes the system of its object when it is made.
    ObjectTemplates::RegisterComponent(kKinds[2], [](engine::GameObject& go, const engine::TemplateFields& f) {
        auto system = go.AddComponent<EventSystem>();
        system->SetPixelDragThreshold(f.Int("dragThreshold", system->pixelDragThreshold()));
        system->SetSendNavigationEvents(f.Bool("sendNavigationEvents", system->sendNavigationEvents()));
    });
    ObjectTemplates::RegisterComponent(kKinds[3], [](engine::GameObject& go, const engine::TemplateFields& f) {
        auto module = go.AddComponent<QorInputModule>();
        module->pointActionPath = f.String("pointActionPath", module->pointActionPath);
        module->clickActionPath = f.String("clickActionPath", module->clickActionPath);
    });
    ObjectTemplates::RegisterComponent(kKinds[4], [](engine::GameObject& go, const engine::TemplateFields& f) {
        auto raycaster = go.AddComponent<GraphicRaycaster>();
        raycaster->SetIgnoreReversedGraphics(f.Bool("ignoreReversedGraphics", raycaster->ignoreReversedGraphics()));
    });
}

void UnregisterGuiControlTemplates() {
    for (const char* kind : kKinds) ObjectTemplates::UnregisterComponent(kind);
}

}  // namespace qor
