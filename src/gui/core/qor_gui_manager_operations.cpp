// The GUI manager's operations that the script commands reach: visibility,
// drawing order, parenting, animations, button groups, highlights, hints,
// transforms, material parameters and the interface block.
#include <algorithm>
#include <vector>

#include "foundation/engine_math/fconvert.h"
#include "foundation/log/qor_logger.h"
#include "foundation/util/format.h"
#include "foundation/util/qor_service.h"
#include "gui/core/qor_gui_button_group.h"
#include "gui/core/qor_gui_manager.h"
#include "gui/core/qor_gui_template_parts.h"
#include "gui/toolkit/graphics/graphic.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"

namespace qor {

namespace {

using namespace FixedMathExtension;

const QorLogTags Tags() { return {"Qor", "Gui"}; }

// Takes null so that the warning in AddControlToControl can name both sides when either one was
// not found.
std::string NameOrEmpty(const QorGuiControl* control) { return control ? control->gameObject().name() : ""; }
const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Null when the control's object carries no RectTransform, so callers test the result before they
// use it.
engine::RectTransform* RectOf(const QorGuiControl& control) {
    return control.gameObject().GetComponent<engine::RectTransform>().get();
}

// Whether `target` is `root` or lies in its logical tree; every control is
// looked at once, so a tree that already holds itself ends the walk too.
bool HoldsLogically(const QorGuiControl& root, const QorGuiControl& target) {
    // The list is both the queue of the walk and the record of what was met. With A holding B and
    // C, and B holding A again, it grows to A, B, C; A is not queued twice, and the loop ends at
    // index 3.
    std::vector<const QorGuiControl*> seen{&root};
    // The size is read anew on each pass because the body appends to the list, and an index stays
    // good when the vector moves its storage.
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (seen[i] == &target) return true;
        for (const QorGuiControl* child : seen[i]->controls())
            if (std::find(seen.begin(), seen.end(), child) == seen.end()) seen.push_back(child);
    }
    return false;
}

}  // namespace

// An unknown id changes nothing and is logged as information, while WindowEnter and WindowExit log
// theirs as errors.
void QorGuiManager::ShowControl(int controlId, bool immediately) {
    if (QorGuiControl* control = GetControlById(controlId))
        control->Show(immediately);
    else
        QorLogger::Info(Tags(), "Show Control is null: controlId is {0}", controlId);
}

void QorGuiManager::HideControl(int controlId, bool immediately) {
    if (QorGuiControl* control = GetControlById(controlId))
        control->Hide(immediately);
    else
        QorLogger::Info(Tags(), "Hide Control is null: controlId is {0}", controlId);
}

// Enters the control if it is a window. A control of another kind is reported and then simply
// shown with its transition, so a script that picked the wrong command still gets it on screen.
void QorGuiManager::WindowEnter(int controlId) {
    QorGuiControl* control = GetControlById(controlId);
    if (!control) {
        QorLogger::Error(Tags(), "Entered control is null: controlId is {0}.", controlId);
    } else if (auto* window = dynamic_cast<IQorGuiWindow*>(control)) {
        window->Enter();
    } else {
        QorLogger::Error(Tags(), "Entered control is not a window: controlId is {0}, use show instead of enter.",
                         controlId);
        control->Show(false);
    }
}

void QorGuiManager::WindowExit(int controlId) {
    QorGuiControl* control = GetControlById(controlId);
    if (!control) {
        QorLogger::Error(Tags(), "Exited control is null: controlId is {0}.", controlId);
    } else if (auto* window = dynamic_cast<IQorGuiWindow*>(control)) {
        window->Exit();
    } else {
        QorLogger::Error(Tags(), "Exited control is not a window: controlId is {0}, use hide instead of exit.",
                         controlId);
        // The same fallback as in WindowEnter: a control that cannot exit is hidden instead.
        control->Hide(false);
    }
}

// Tells whether the transform belongs to one of the four canvases at which a walk up the tree
// ends. A slot without a canvas is skipped.
bool QorGuiManager::IsStopCanvas(const engine::Transform* t) const {
    for (int slot : {kMain, kTip, kWorldSpace, kWorld})
        if (canvases_[slot] && &canvases_[slot]->transform() == t) return true;
    return false;
}

// Climbs from the control towards its root canvas and changes the sibling index at each level,
// since a control is drawn in front only if its containers are too. For a control in a panel under
// the main canvas, the control moves within the panel, then the panel within the canvas, and the
// walk stops. Without a stop canvas above, it ends at the object that has no parent.
void QorGuiManager::WalkToStopCanvas(QorGuiControl& control, bool toTop) {
    for (engine::Transform* t = &control.transform(); t->parent() != nullptr; t = t->parent()) {
        auto* keeper = FindGuiHost<IQorGuiIndexChangeable>(t->gameObject());
        if (toTop) {
            // With three siblings, at indices 0 to 2, this gives 3, so the move counts on
            // SetSiblingIndex taking a value past the end as the last place.
            const int last = static_cast<int>(t->parent()->childCount());
            // The index must be saved before the move below, or the way back would lead to the top
            // place. A level whose object has no keeper is moved without a record.
            if (keeper) keeper->SetIndexNumber(t->GetSiblingIndex());
            t->SetSiblingIndex(last);
        } else if (keeper && keeper->GetIndexNumber() >= 0) {
            // A negative number means that no index was recorded; such a level, like one without a
            // keeper, stays where it is.
            t->SetSiblingIndex(keeper->GetIndexNumber());
        }
        // Tested after the move, so the direct child of the stop canvas is still reordered while
        // the canvas itself is left alone.
        if (IsStopCanvas(t->parent())) return;
    }
}

void QorGuiManager::BringToTop(QorGuiControl& control) { WalkToStopCanvas(control, true); }
void QorGuiManager::BringToPreviousIndex(QorGuiControl& control) { WalkToStopCanvas(control, false); }

void QorGuiManager::BringControlToTop(int controlId) {
    if (QorGuiControl* control = GetControlById(controlId))
        BringToTop(*control);
    else
        QorLogger::Info(Tags(), "Bring control to top failed: controlId is {0}", controlId);
}

void QorGuiManager::BringControlToPreviousIndex(int controlId) {
    if (QorGuiControl* control = GetControlById(controlId))
        BringToPreviousIndex(*control);
    else
        QorLogger::Info(Tags(), "Bring control to previous index failed: controlId is {0}", controlId);
}

// Moves the transform without calling AddControl, unlike AddControlToControl, which goes through
// the controls themselves. Each missing control gets its own message, so two bad ids give two
// lines.
void QorGuiManager::SetControlParent(int controlId, int parentControlId) {
    QorGuiControl* control = GetControlById(controlId);
    QorGuiControl* parent = GetControlById(parentControlId);
    if (control && parent) {
        control->transform().SetParent(&parent->transform(), false);
        return;
    }
    if (!control) QorLogger::Info(Tags(), "Target Control is null: controlId is {0}", controlId);
    if (!parent) QorLogger::Info(Tags(), "Parent Control is null: controlId is {0}", parentControlId);
}

// Puts the control under the chosen root canvas, lays it out there and then adds it to the
// manager's own controls.
void QorGuiManager::AddRootControl(int controlId, RootCanvasType type) {
    QorGuiControl* control = GetControlById(controlId);
    if (!control) {
        QorLogger::Error(Tags(), "AddRootControl failed: Control({0}) is null.", controlId);
        return;
    }
    engine::Canvas* canvas = GetRootCanvas(type);
    // Without such a canvas the control goes to the top level of the scene and is still added
    // below.
    control->transform().SetParent(canvas ? &canvas->transform() : nullptr, false);
    if (engine::RectTransform* rect = RectOf(*control)) {
        // Zero offsets lay the rectangle's corners on its anchors, so a control anchored from 0 to
        // 1 fills the canvas. This follows the parenting because offsets are measured against the
        // parent's rectangle.
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    AddControl(*control);
}

// Undoes AddRootControl: the transform is detached from its canvas, then the control leaves the
// manager's list. An unknown id is passed over without a message.
void QorGuiManager::RemoveRootControl(int controlId) {
    QorGuiControl* control = GetControlById(controlId);
    if (!control) return;
    control->transform().SetParent(nullptr, true);
    RemoveControl(*control);
}

// Makes one control the logical child of the other. The search starts at the added control: if 7
// already holds 9, adding 7 to 9 finds 9 in the tree of 7 and is refused. Adding a control to
// itself is refused too, because the walk looks at its root first.
void QorGuiManager::AddControlToControl(int controlId, int addedControlId) {
    QorGuiControl* control = GetControlById(controlId);
    QorGuiControl* added = GetControlById(addedControlId);
    if (control && added) {
        // A tree that holds itself would send every walk over it round for good.
        if (HoldsLogically(*added, *control)) {
            QorLogger::Error(Tags(),
                             "Add control({0}) to control({1}) refused: control({1}) is control({0}) or lies in "
                             "its tree, which would then hold itself.",
                             addedControlId, controlId);
            return;
        }
        control->AddControl(*added);
        return;
    }
    // Describes both sides, so the log shows which was missing: an unknown id 12 reads as an empty
    // name, id 12 and null True.
    QorLogger::Warning(Tags(), Format("Add control[name: {0}][id: {1}][null: {2}]", NameOrEmpty(added), addedControlId,
                                      TrueFalse(added == nullptr)) +
                                   Format(" to control[name: {0}][id: {1}][null: {2}] failed", NameOrEmpty(control),
                                          controlId, TrueFalse(control == nullptr)));
}

// Does nothing, and logs nothing, unless both controls exist.
void QorGuiManager::RemoveControlFromControl(int controlId, int removedControlId) {
    QorGuiControl* control = GetControlById(controlId);
    QorGuiControl* removed = GetControlById(removedControlId);
    if (control && removed) control->RemoveControl(*removed);
}

// This and the animator methods after it hand the request to the control and ignore an unknown id
// silently.
void QorGuiManager::PlayAnimationOnControl(int controlId, const std::string& name) {
    if (QorGuiControl* control = GetControlById(controlId)) control->PlayAnimation(name);
}
void QorGuiManager::SetAnimatorTriggerOnControl(int controlId, const std::string& trigger) {
    if (QorGuiControl* control = GetControlById(controlId)) control->SetAnimatorTrigger(trigger);
}
void QorGuiManager::ResetAnimatorTriggerOnControl(int controlId, const std::string& trigger) {
    if (QorGuiControl* control = GetControlById(controlId)) control->ResetAnimatorTrigger(trigger);
}
void QorGuiManager::SetAnimatorFloatParameterOnControl(int controlId, const std::string& name, fix value) {
    if (QorGuiControl* control = GetControlById(controlId)) control->SetAnimatorFloatParameter(name, value);
}
void QorGuiManager::SetAnimatorIntegerParameterOnControl(int controlId, const std::string& name, int value) {
    if (QorGuiControl* control = GetControlById(controlId)) control->SetAnimatorIntegerParameter(name, value);
}
void QorGuiManager::SetAnimatorBooleanParameterOnControl(int controlId, const std::string& name, bool value) {
    if (QorGuiControl* control = GetControlById(controlId)) control->SetAnimatorBooleanParameter(name, value);
}

// A dynamic_cast of a null pointer gives null, so an unknown id and a control of the wrong kind
// end the same way: nothing is added and nothing is logged. The other group methods rely on this
// too.
void QorGuiManager::AddButtonToGroup(int groupControlId, int buttonControlId) {
    auto* group = dynamic_cast<QorGuiButtonGroup*>(GetControlById(groupControlId));
    auto* button = dynamic_cast<QorGuiButton*>(GetControlById(buttonControlId));
    if (group && button) group->AddButton(*button);
}
void QorGuiManager::ClearButtonGroup(int groupControlId) {
    if (auto* group = dynamic_cast<QorGuiButtonGroup*>(GetControlById(groupControlId))) group->Clear();
}
void QorGuiManager::SetSelectedButtonInGroup(int groupControlId, int buttonControlId) {
    auto* group = dynamic_cast<QorGuiButtonGroup*>(GetControlById(groupControlId));
    auto* button = dynamic_cast<QorGuiButton*>(GetControlById(buttonControlId));
    if (group && button) group->SetSelected(*button);
}
// The index is passed on as given; no range is checked here.
void QorGuiManager::SetSelectedButtonInGroupByIndex(int groupControlId, int index) {
    if (auto* group = dynamic_cast<QorGuiButtonGroup*>(GetControlById(groupControlId)))
        group->SetSelectedByIndex(index);
}
void QorGuiManager::SetButtonUnselectInGroup(int groupControlId) {
    if (auto* group = dynamic_cast<QorGuiButtonGroup*>(GetControlById(groupControlId))) group->SetButtonUnselect();
}

// Null when the control is not highlighted. The pointer leads into the stored record, so it must
// not be kept past UnsetControlHighlight, which erases that record.
const QorGuiHighlightInfo* QorGuiManager::highlightInfo(int controlId) const {
    auto it = highlightInfos_.find(controlId);
    return it == highlightInfos_.end() ? nullptr : &it->second;
}

// Lifts the control out of its place into the container under the highlight parent, and leaves a
// placeholder where it was. Tips and a cut-out are optional. UnsetControlHighlight puts it all
// back, called directly or through the hide observers set here.
void QorGuiManager::SetControlHighlight(int controlId, int highlightParentControlId,
                                        const std::vector<int>& highlightTipControlIds, int highlightContainerId,
                                        bool createTips, bool unmask, int unmaskParentControlId) {
    QorGuiControl* control = GetControlById(controlId);
    QorGuiControl* highlightParent = GetControlById(highlightParentControlId);
    QorGuiControl* container = GetControlById(highlightContainerId);
    if (!control || !highlightParent || !container) {
        QorLogger::Error(Tags(), "SetControlHighlight failed: Get null control.");
        return;
    }
    engine::Transform& t = control->transform();
    // The old parent and index have to be read before any SetParent below, because they are what
    // the way back depends on. The two empty handles are filled later, in the stored record.
    QorGuiHighlightInfo info{&t, &highlightParent->transform(), t.parent(), t.GetSiblingIndex(), nullptr, nullptr};
    // An existing record is left untouched by emplace. Were it replaced, the container would be
    // noted as the old parent and the original place lost. As nothing has been moved yet, a
    // refused second call leaves the running highlight as it is.
    auto [slot, made] = highlightInfos_.emplace(controlId, info);
    if (!made) {
        QorLogger::Error(Tags(),
                         "Add HighlightInfo failed: control(" + control->gameObject().name() + ") add multiple times.");
        return;
    }
    container->transform().SetParent(&highlightParent->transform(), false);
    // Later siblings are drawn over earlier ones, so the container comes to the front of the
    // highlight parent, and the control then to the front of the container.
    container->transform().SetAsLastSibling();
    t.SetParent(&container->transform(), true);
    t.SetAsLastSibling();

    if (createTips) {
        // Each tip becomes the last child in turn, so later ids lie over earlier ones.
        for (int tipId : highlightTipControlIds) {
            QorGuiControl* tip = GetControlById(tipId);
            if (!tip) {
                // The highlight stays half made, as recorded; unsetting it still restores the control.
                QorLogger::Error(Tags(), "SetControlHighlight failed: Get null highlightTipControlId.");
                return;
            }
            engine::Transform& tt = tip->transform();
            tt.SetPosition(t.position());
            tt.SetParent(&t, true);
            tt.SetAsLastSibling();
            // Set after the parenting, so that the tip takes on the control's scale instead of one
            // that makes up for it.
            tt.SetLocalScale({1, 1, 1});
            if (engine::RectTransform* rect = RectOf(*tip)) rect->SetAnchoredPosition({0, 0});
            tt.SetLocalRotation({});
        }
    }

    // Follows the controls' own parents rather than the transforms, which now lead to the
    // container. Hiding a former ancestor no longer hides the moved control with it, so each
    // ancestor gets an observer that ends the highlight. The callback holds this manager and must
    // not run after it is gone.
    for (QorGuiControl* ancestor = control->parent(); ancestor != nullptr; ancestor = ancestor->parent())
        ancestor->AddHideObserver(control, [this](QorGuiControl& observer, QorGuiControl& hidden) {
            RevertChildControlHighlight(observer, hidden);
        });

    engine::Scene& scene = control->gameObject().scene();
    auto placeholder = scene.CreateObject(control->gameObject().name() + "_Placeholder");
    auto placeholderRect = placeholder->AddComponent<engine::RectTransform>();
    placeholder->transform().SetParent(info.oldParentTransform, true);
    // Keeps the siblings in their places. With A, B and C, highlighting B leaves A and C; the
    // placeholder is added behind them and then moved to index 1, which gives A, placeholder, C.
    placeholder->transform().SetSiblingIndex(info.oldSiblingIndex);
    if (engine::RectTransform* rect = RectOf(*control)) CopyRectTransform(*rect, *placeholderRect);
    // Written to the stored record, not to the local copy, because UnsetControlHighlight finds the
    // object there.
    slot->second.placeholder = placeholder;

    // Null when no cut-out is wanted or the id is unknown; in both cases the highlight goes on
    // without one.
    QorGuiControl* unmaskParent = unmask ? GetControlById(unmaskParentControlId) : nullptr;
    if (unmaskParent) {
        auto hole = scene.CreateObject("CutOut");
        hole->AddComponent<engine::RectTransform>();
        hole->transform().SetParent(&unmaskParent->transform(), true);
        if (engine::RectTransform* rect = RectOf(*control))
            QorService<IQorGuiCutOutFactory>::use().AddCutOut(*hole, *rect);
        slot->second.unmask = hole;
    }
    // Switched off for the highlight; UnsetControlHighlight switches it on again.
    if (engine::Behaviour* floating = floatingContainer()) floating->SetEnabled(false);
}

// Returns the control to the parent and index recorded by SetControlHighlight, removes the helper
// objects and drops the record. The old parent is kept as a plain pointer, so it must still exist
// at this point.
void QorGuiManager::UnsetControlHighlight(int controlId) {
    QorGuiControl* control = GetControlById(controlId);
    if (!control) return;
    auto it = highlightInfos_.find(controlId);
    if (it == highlightInfos_.end()) {
        QorLogger::Warning(Tags(), "Remove HighlightInfo failed: control(" + control->gameObject().name() +
                                       ") remove multiple times.");
        return;
    }
    QorGuiHighlightInfo info = it->second;
    // Destroyed at once, before the index is restored, because a placeholder that lingered would
    // still count as a sibling. From A, placeholder, C this leaves A and C; the control is added
    // behind them and moved to index 1, which gives A, control, C again.
    if (info.placeholder) engine::DestroyImmediate(info.placeholder);
    if (info.unmask) engine::DestroyImmediate(info.unmask);
    control->transform().SetParent(info.oldParentTransform, true);
    control->transform().SetSiblingIndex(info.oldSiblingIndex);
    highlightInfos_.erase(it);
    if (engine::Behaviour* floating = floatingContainer()) floating->SetEnabled(true);
}

// Runs when an ancestor of a highlighted control is hidden. The other ancestors drop their
// observers so that hiding them later does not end a highlight already undone. The hidden one is
// passed over, so its observers are not changed here while it reports.
void QorGuiManager::RevertChildControlHighlight(QorGuiControl& control, QorGuiControl& parentControl) {
    for (QorGuiControl* ancestor = control.parent(); ancestor != nullptr; ancestor = ancestor->parent())
        if (ancestor != &parentControl) ancestor->RemoveHideObserver(control);
    UnsetControlHighlight(control.controlId());
}

// Centres the hint on the target, scales it, hangs it under the target and shows it.
void QorGuiManager::SetTargetHint(int controlId, int hintControlId, fix xScale, fix yScale) {
    QorGuiControl* target = GetControlById(controlId);
    QorGuiControl* hint = GetControlById(hintControlId);
    if (!target || !hint) {
        QorLogger::Error(Tags(), "SetTargetHint failed: Get null control.");
        return;
    }
    engine::Transform& h = hint->transform();
    // As a sibling of the target, the hint shares the space in which the target's local position
    // is given, so that position can be used directly.
    h.SetParent(target->transform().parent(), true);
    engine::Vector3 position = target->transform().localPosition();
    if (const engine::RectTransform* rect = RectOf(*target)) {
        const engine::Rect r = rect->rect();
        // Shifts from the pivot to the middle of the rectangle. At a width of 200, a pivot of 0
        // adds 100, a pivot of 1 takes away 100 and a pivot of 0.5 changes nothing.
        position.x += (0.5f - rect->pivot().x) * r.width;
        position.y += (0.5f - rect->pivot().y) * r.height;
    }
    h.SetLocalPosition(position);
    h.SetLocalScale({xScale.AsFloat(), yScale.AsFloat(), 1.0f});
    // Done after position and scale are set, and with the placement kept, so the scale given by
    // the script is not multiplied by the target's own. From here on the hint moves with the
    // target.
    h.SetParent(&target->transform(), true);
    hint->Show(false);
}

// Applies four independent changes, each of which can be left out by its type or flag. Anchored
// and screen positions and the size need a RectTransform and are skipped without one.
void QorGuiManager::SetControlTransform(int controlId, const QorGuiPositionChange& position,
                                        const QorGuiRotationChange& rotation, const QorGuiScaleChange& scale,
                                        const QorGuiSizeChange& size) {
    QorGuiControl* control = GetControlById(controlId);
    if (!control) {
        QorLogger::Warning(Tags(), "Set control transform failed: Control({0}) is null", controlId);
        return;
    }
    engine::Transform& t = control->transform();
    engine::RectTransform* rect = RectOf(*control);
    using P = QorGuiPositionChange::Type;
    switch (position.type) {
        case P::World: t.SetPosition(ToVector3(position.fvector3Value)); break;
        case P::Local: t.SetLocalPosition(ToVector3(position.fvector3Value)); break;
        case P::Anchored:
            if (rect) rect->SetAnchoredPosition(ToVector2(position.fVector2Value));
            break;
        case P::Screen: {
            // Starts with the manager's camera. It is replaced if the root of the nearest canvas
            // above is not a screen overlay and has a camera of its own.
            const engine::Camera* camera = this->camera();
            for (engine::Transform* up = &t; up != nullptr; up = up->parent()) {
                if (auto canvas = up->gameObject().GetComponent<engine::Canvas>()) {
                    engine::Canvas& root = canvas->rootCanvas();
                    if (root.renderMode != engine::RenderMode::ScreenSpaceOverlay && root.worldCamera)
                        camera = root.worldCamera.get();
                    // Leaves the loop, not the switch: the nearest canvas settles the camera even
                    // when it changes nothing.
                    break;
                }
            }
            engine::Vector3 world;
            // A ray that misses the rectangle's plane leaves the position as it was.
            if (rect && engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                            *rect, ToVector2(position.fVector2Value), camera, world))
                t.SetPosition(world);
            break;
        }
        // The value is written as a world position directly, without the camera step of the screen
        // case.
        case P::Overlay: t.SetPosition(ToVector3(position.fVector2Value)); break;
        case P::None: break;
    }
    if (rotation.type == QorGuiRotationChange::Type::World) t.SetRotation(ToQuaternion(rotation.quaternionValue));
    if (scale.type == QorGuiScaleChange::Type::Local) t.SetLocalScale(ToVector3(scale.fvector3Value));
    // A flag, not the value, tells whether a size was given, so a size of zero can be set as well.
    if (size.dirty && rect) rect->SetSizeDelta(ToVector2(size.fvector2Vlaue));
}

// Finds the material behind a control's graphic and hands it to the setter; if the control or its
// graphic is missing, it logs that and the setter is not called. The setter runs before this
// returns, which is why the callers' lambdas may capture their arguments by reference.
template <class F>
void QorGuiManager::WithGraphic(int controlId, F&& set) {
    QorGuiControl* control = GetControlById(controlId);
    if (!control) {
        QorLogger::Error({"QOR", "Gui"}, "Control #{0} cannot be found", controlId);
        return;
    }
    auto graphic = control->gameObject().GetComponent<Graphic>();
    if (!graphic) {
        QorLogger::Error({"QOR", "Gui"},
                         "Graphic component cannot be found on control '" + control->gameObject().name() + "'");
        return;
    }
    // The material for rendering is written even when it is shared.
    if (auto material = graphic->materialForRendering()) set(*material);
}

void QorGuiManager::SetGraphicMaterialParameter(int controlId, const std::string& property, const FColor& value) {
    WithGraphic(controlId, [&](engine::Material& m) { m.SetColor(property, ToColor(value)); });
}
void QorGuiManager::SetGraphicMaterialParameter(int controlId, const std::string& property, fix value) {
    // The fixed-point value becomes a float here, on its way to the material.
    WithGraphic(controlId, [&](engine::Material& m) { m.SetFloat(property, value.AsFloat()); });
}
void QorGuiManager::SetGraphicMaterialParameter(int controlId, const std::string& property,
                                                const engine::Handle<engine::Texture2D>& value) {
    WithGraphic(controlId, [&](engine::Material& m) { m.SetTexture(property, value); });
}

// With true, the block canvas's group catches pointer hits before they reach what lies behind it;
// with false it lets them through. The canvas object is neither shown nor hidden here, and without
// the canvas or its group nothing happens.
void QorGuiManager::SetUIBlock(bool value) {
    engine::Canvas* block = blockCanvas();
    if (!block) return;
    if (auto group = block->gameObject().GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = value;
}

// Copies placement, scale and size, but not the rotation.
void QorGuiManager::CopyRectTransform(const engine::RectTransform& source, engine::RectTransform& target) {
    target.transform().SetLocalPosition(source.transform().localPosition());
    target.transform().SetLocalScale(source.transform().localScale());
    target.SetSizeDelta(source.sizeDelta());
    target.SetPivot(source.pivot());
    target.SetAnchorMin(source.anchorMin());
    target.SetAnchorMax(source.anchorMax());
    // Comes last because it is the distance from the anchors to the pivot, which must have their
    // final values first.
    target.SetAnchoredPosition(source.anchoredPosition);
}

// There is one slot, so a later container takes the place of an earlier one.
void QorGuiManager::RegisterFloatingContainer(engine::Behaviour& container) {
    floatingContainer_ = engine::Handle<engine::Behaviour>::Of(container);
}

void QorGuiManager::UnRegisterFloatingContainer(engine::Behaviour& container) {
    // Clears the slot only for the container that holds it. If A registers, then B, a late call
    // for A leaves B in place.
    if (floatingContainer_.shared().get() == &container) floatingContainer_ = nullptr;
}

}  // namespace qor
