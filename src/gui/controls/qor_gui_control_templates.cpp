#include "gui/controls/qor_gui_control_templates.h"

#include "gui/controls/qor_gui_image_motion_control.h"
#include "gui/controls/qor_gui_pane.h"
#include "gui/controls/qor_gui_window.h"
#include "gui/core/qor_gui_button.h"
#include "gui/core/qor_gui_container.h"
#include "gui/core/qor_input_module.h"
#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/graphics/graphic_raycaster.h"
#include "gui/toolkit/graphics/image.h"
#include "platform/engine/assets/object_template.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

namespace {

using engine::ObjectTemplates;

// A named child ("reference") or a prototype ("prototype") of the composite
// nearest above the object: parents are read before their children, so that
// composite is already there, and a nested composite's own children stay its own.
void ReadReference(QorGuiControl& control, const engine::TemplateFields& f) {
    const std::string reference = f.String("reference", "");
    const std::string prototype = f.String("prototype", "");
    if (reference.empty() && prototype.empty()) return;
    if (!reference.empty() && !prototype.empty())
        throw engine::StoredFormatError("a control is either a \"reference\" or a \"prototype\"");
    QorGuiCompositeControl* composite = nullptr;
    for (engine::Transform* t = control.transform().parent(); t != nullptr && composite == nullptr; t = t->parent())
        composite = FindGuiHost<QorGuiCompositeControl>(t->gameObject());
    if (composite == nullptr)
        throw engine::StoredFormatError("\"" + std::string(reference.empty() ? "prototype" : "reference") +
                                        "\" needs a composite control above the object");
    auto& list = reference.empty() ? composite->prefabReferences : composite->controlReferences;
    list.push_back({reference.empty() ? prototype : reference, engine::Handle<QorGuiControl>::Of(control)});
}

// The designer fields every control takes.
void ReadControl(QorGuiControl& control, const engine::TemplateFields& f) {
    control.searchId = f.String("searchId", control.searchId);
    control.indexNumber = f.Int("indexNumber", control.indexNumber);
    ReadReference(control, f);
}

template <class T>
T& AddControl(engine::GameObject& go, const engine::TemplateFields& f) {
    T& control = *go.AddComponent<T>();
    ReadControl(control, f);
    return control;
}

void ReadCustomControl(QorGuiCustomControl& control, const engine::TemplateFields& f) {
    control.luaTableName = f.String("luaTableName", control.luaTableName);
}

constexpr const char* kKinds[] = {"QorGuiImageMotionControl", "QorGuiPane",   "EventSystem",         "QorInputModule",
                                  "GraphicRaycaster",         "QorGuiButton", "QorGuiCustomControl", "QorGuiWindow",
                                  "QorGuiContainer",          "Image"};

}  // namespace

void RegisterGuiControlTemplates() {
    ObjectTemplates::RegisterComponent(kKinds[0], [](engine::GameObject& go, const engine::TemplateFields&) {
        go.AddComponent<QorGuiImageMotionControl>();
    });
    ObjectTemplates::RegisterComponent(
        kKinds[1], [](engine::GameObject& go, const engine::TemplateFields& f) { AddControl<QorGuiPane>(go, f); });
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
    ObjectTemplates::RegisterComponent(kKinds[5], [](engine::GameObject& go, const engine::TemplateFields& f) {
        auto& button = AddControl<QorGuiButton>(go, f);
        button.SetInteractable(f.Bool("interactable", button.interactable()));
    });
    ObjectTemplates::RegisterComponent(kKinds[6], [](engine::GameObject& go, const engine::TemplateFields& f) {
        ReadCustomControl(AddControl<QorGuiCustomControl>(go, f), f);
    });
    ObjectTemplates::RegisterComponent(kKinds[7], [](engine::GameObject& go, const engine::TemplateFields& f) {
        ReadCustomControl(AddControl<QorGuiWindow>(go, f), f);
    });
    ObjectTemplates::RegisterComponent(kKinds[8], [](engine::GameObject& go, const engine::TemplateFields& f) {
        auto& container = AddControl<QorGuiContainer>(go, f);
        container.worldPositionStay = f.Bool("worldPositionStay", container.worldPositionStay);
    });
    // A graphic is what the raycaster hits, so a control is tapped through its image.
    ObjectTemplates::RegisterComponent(kKinds[9], [](engine::GameObject& go, const engine::TemplateFields& f) {
        auto image = go.AddComponent<Image>();
        image->SetColor(f.Rgba("color", image->color()));
        image->SetRaycastTarget(f.Bool("raycastTarget", image->raycastTarget()));
        image->SetSprite(f.Asset("sprite", engine::AssetType::Sprite).As<engine::Sprite>());
    });
}

void UnregisterGuiControlTemplates() {
    for (const char* kind : kKinds) ObjectTemplates::UnregisterComponent(kind);
}

}  // namespace qor
