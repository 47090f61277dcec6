#pragma once
// The interface kinds a content folder's object templates may name, for the
// program to register while it runs, each read through its describe line
// (def_template_kind.h): the graphics ("Image", "RawImage", "Text"), masks and
// mesh effects, the canvas scaler, layout elements, groups and fitters, the
// event system, its input modules and input, the raycasters, event triggers,
// tween managers and their triggers, toggles and their groups, dropdowns and
// their items, scroll bars ("QorGuiScrollBar"), the input field
// ("QorGuiInputField", its "text" and "asteriskChar" texts), sliders
// ("QorGuiSlider"), control groups ("QorGuiGroup"), and the controls ("QorGuiImageMotionControl", "QorGuiPane",
// "QorGuiButton", "QorGuiButtonGroup", "QorGuiContainer",
// "QorGuiSafeAreaPanel") and composites ("QorGuiCustomControl",
// "QorGuiWindow", the scroll view "QorGuiScrollRect", the recycling list
// "QorGuiRecyclableScrollRect"), with the scroll view's loop
// "QorInfiniteScroll" and the highlight's hole "QorGuiCutOut"; the flex layout
// ("QorGuiLayout", "QorGuiLayoutController") and "QorGuiLetterSpacing"; the
// custom mesh "QorGuiCustomMesh" (its "mesh" of "vertices" and "indices") and the
// material animations ("QorGuiMaterialAnimation_…"); the skeleton graphics
// ("QorGuiSkeleton", "QorGuiGraphSkeleton", their "skeletonData" and "graph" by
// GUID) and their controls ("QorGuiDynamicSkeleton", "QorGuiDynamicAsyncSkeleton",
// "QorGuiDynamicAsyncGraphSkeleton").
//
// Besides its fields, a control's "reference" (a name) makes it a named child,
// its "prototype" (a name) a prototype, of the composite nearest above its
// object; a dropdown's "options" are a list of {"text", "image"}. An image's
// own type is "imageType", as "type" names the kind. A text or rich text is
// localised by "localized" with its "textKey" and "fontKey".
#include <string>
#include <vector>

#include "foundation/defs/def_template_kind.h"
#include "foundation/localization/localization_tables.h"
#include "gui/core/qor_gui_control.h"

namespace qor {

// A localisation key is written as its text, in every kind that holds one.
template <>
struct QorTemplateForm<QorLocalizationKeyRef> {
    using Stored = std::string;
    static QorLocalizationKeyRef From(const std::string& key) { return QorLocalizationKeyRef{key}; }
};

void RegisterGuiControlTemplates();
void UnregisterGuiControlTemplates();

// A control's "reference" or "prototype" in the composite above it, as every
// control kind here reads it; for the kinds of higher layers.
void QorReadControlReference(QorGuiControl& control, const engine::TemplateFields& f);
class QorGuiScrollRect;
// The template keys of the scroll view's described fields (its bases' too), and
// their reading into a view whose own kind lives in a higher layer; other keys
// are passed over.
const std::vector<std::string>& QorScrollRectFieldKeys();
void QorReadScrollRectFields(QorGuiScrollRect& view, const engine::TemplateFields& f);
template <class T>
void QorRegisterControlTemplateKind() {
    QorRegisterTemplateKind<T>(
        {{"reference", "prototype"}, [](T& c, const engine::TemplateFields& f) { QorReadControlReference(c, f); }});
}

}  // namespace qor
