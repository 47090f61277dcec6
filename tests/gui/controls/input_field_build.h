#pragma once
// An input field as a screen holds it: an overlay canvas (screen pixels are its
// units), an event system whose input reads the loop's polling input, and the
// field with its text graphic of the same size in a 20 pixel font, where glyphs
// advance 10. The tests and the typing benchmark build theirs this way.
#include "gui/controls/input/qor_gui_input_field.h"
#include "gui/core/qor_input_module.h"
#include "gui/toolkit/events/event_system.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"

namespace qor::test {

struct BuiltInputField {
    QorGuiInputField* field = nullptr;  // valid for the scene's life
    Text* text = nullptr;
};

inline BuiltInputField BuildInputField(engine::Scene& scene, float width, float height = 30) {
    auto root = scene.CreateObject("canvas");
    root->AddComponent<engine::Canvas>();
    auto events = scene.CreateObject("EventSystem");
    events->AddComponent<EventSystem>();
    events->AddComponent<QorInputModule>();
    auto go = scene.CreateObject("field");
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({width, height});
    go->transform().SetParent(&root->transform(), false);
    BuiltInputField built;
    built.field = go->AddComponent<QorGuiInputField>().get();
    auto label = scene.CreateObject("text");
    label->AddComponent<engine::RectTransform>()->SetSizeDelta({width, height});
    label->transform().SetParent(&go->transform(), false);
    built.text = label->AddComponent<Text>().get();
    built.text->SetFont(engine::Handle<engine::Font>::Make("font"));
    built.text->SetFontSize(20);
    built.field->SetTextComponent(built.text);
    return built;
}

}  // namespace qor::test
