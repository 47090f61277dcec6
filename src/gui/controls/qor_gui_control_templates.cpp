#include "gui/controls/qor_gui_control_templates.h"

#include "gui/controls/qor_gui_image_motion_control.h"
#include "gui/controls/qor_gui_pane.h"
#include "platform/engine/object_template.h"

namespace qor {

namespace {

using engine::ObjectTemplates;

// The designer fields every control takes.
void ReadControl(QorGuiControl& control, const engine::TemplateFields& f) {
    control.searchId = f.String("searchId", control.searchId);
    control.indexNumber = f.Int("indexNumber", control.indexNumber);
}

constexpr const char* kKinds[] = {"QorGuiImageMotionControl", "QorGuiPane"};

}  // namespace

void RegisterGuiControlTemplates() {
    ObjectTemplates::RegisterComponent(kKinds[0], [](engine::GameObject& go, const engine::TemplateFields&) {
        go.AddComponent<QorGuiImageMotionControl>();
    });
    ObjectTemplates::RegisterComponent(kKinds[1], [](engine::GameObject& go, const engine::TemplateFields& f) {
        ReadControl(*go.AddComponent<QorGuiPane>(), f);
    });
}

void UnregisterGuiControlTemplates() {
    for (const char* kind : kKinds) ObjectTemplates::UnregisterComponent(kind);
}

}  // namespace qor
