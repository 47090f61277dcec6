/*
 * Describes the scroll-snap views, their effects and their enums by field name, so that object
 * templates can fill them in, and adds each of them as a template kind. The descriptions at the
 * top decide which fields a template can set, and two hooks finish what the descriptions leave
 * open. ReadViewFields hands a ScrollSnap's inherited fields to the scroll view's reader, and
 * BindEffects prepares the transition effects of a ChapterScrollSnap. Registration and
 * unregistration list the same kinds in opposite orders, so a change to one needs the same change
 * in the other.
 */
#include "game/gui/scroll_snap/scroll_snap_template_kinds.h"

#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"
#include "game/gui/game_gui_control_kind.h"
#include "game/gui/scroll_snap/chapter_scroll_snap.h"
#include "game/gui/scroll_snap/scroll_snap.h"
#include "gui/tween/section_fields.h"

// The enumerators are listed by hand here and in the enums below, so one added to an enum has to
// be added to its list as well.
QOR_DEF_ENUM(qor::ChapterScrollSnap::MovementType, QOR_ENUM_VALUE(Fixed), QOR_ENUM_VALUE(Free));
QOR_DEF_ENUM(qor::ChapterScrollSnap::MovementAxis, QOR_ENUM_VALUE(Horizontal), QOR_ENUM_VALUE(Vertical));
QOR_DEF_ENUM(qor::ChapterScrollSnap::Direction, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Up), QOR_ENUM_VALUE(Down),
             QOR_ENUM_VALUE(Left), QOR_ENUM_VALUE(Right));
QOR_DEF_ENUM(qor::ChapterScrollSnap::SnapTarget, QOR_ENUM_VALUE(Nearest), QOR_ENUM_VALUE(Previous),
             QOR_ENUM_VALUE(Next));
QOR_DEF_ENUM(qor::ChapterScrollSnap::SizeControl, QOR_ENUM_VALUE(Manual), QOR_ENUM_VALUE(Fit));
QOR_DEF_ENUM(qor::ScrollSnap::DeltaTimeMode, QOR_ENUM_VALUE(Scaled), QOR_ENUM_VALUE(Unscaled));

QOR_DEF(qor::TransitionEffect, "TransitionEffect", void, QOR_FIELD(label), QOR_FIELD(minValue), QOR_FIELD(maxValue),
        QOR_FIELD(minDisplacement), QOR_FIELD(maxDisplacement), QOR_FIELD(function));
QOR_DEF(qor::ChapterScrollSnap, "ChapterScrollSnap", qor::QorGuiControl, QOR_FIELD(movementType),
        QOR_FIELD(movementAxis), QOR_FIELD(automaticallyLayout), QOR_FIELD(sizeControl), QOR_FIELD(size),
        QOR_FIELD(automaticLayoutSpacing), QOR_FIELD(leftMargin), QOR_FIELD(rightMargin), QOR_FIELD(topMargin),
        QOR_FIELD(bottomMargin), QOR_FIELD(infinitelyScroll), QOR_FIELD(infiniteScrollingEndSpacing),
        QOR_FIELD(useOcclusionCulling), QOR_FIELD(startingPanel), QOR_FIELD(swipeGestures),
        QOR_FIELD(minimumSwipeSpeed), QOR_FIELD(previousButton), QOR_FIELD(nextButton), QOR_FIELD(pagination),
        QOR_FIELD(toggleNavigation), QOR_FIELD(snapTarget), QOR_FIELD(snappingSpeed), QOR_FIELD(thresholdSnappingSpeed),
        QOR_FIELD(hardSnap), QOR_FIELD(useUnscaledTime), QOR_FIELD(transitionEffects), QOR_FIELD(factorLerpSpeed),
        QOR_FIELD(overDragTolerance), QOR_FIELD(targetPanelEffectFactor), QOR_FIELD(targetPanelDisplacementCorrection),
        QOR_FIELD(startPanelSortingOrder));
QOR_DEF(qor::StorylineChapterSelector, "StorylineChapterSelector", qor::QorGuiControl, QOR_FIELD(chapterScrollSnap));
QOR_DEF(qor::OverDragImageEffect, "OverDragImageEffect", void, QOR_FIELD(overDragDirection),
        QOR_FIELD(simpleScrollSnap));
// The scroll view's own fields are read by its layer's reader. The effects a
// template binds are named under the callback list they join.
QOR_DEF(qor::ScrollSnap, "QorGuiScrollSnap", void, QOR_FIELD(deltaTimeMode), QOR_FIELD(scrollbar),
        QOR_FIELD(reversePosition), QOR_FIELD(initialPos), QOR_FIELD(autoScrollToClickedItem), QOR_FIELD(autoCenter),
        QOR_FIELD(smoothScrollDuration), QOR_FIELD(smoothSnapDuration), QOR_FIELD(snapDelayDuration),
        QOR_FIELD(snapDistanceThreshold), QOR_FIELD(snapFocusDuration),
        QOR_FIELD_AS(itemEffects, "OnItemAffectEffect"));
// No fields to set: the handler's only state is its listener list, which code fills through
// AddListener.
QOR_DEF(qor::ScrollItemClickHandler, "ScrollItemClickHandler", void);
QOR_DEF(qor::ScaleEffect, "ScaleEffect", void, QOR_FIELD(selectedItemScale), QOR_FIELD(unselectedItemScale));
// Adds no fields of its own. Naming ScaleEffect as the base is what gives this kind
// selectedItemScale and unselectedItemScale.
QOR_DEF(qor::LinkLevelControlEffect, "LinkLevelControlEffect", qor::ScaleEffect);
// The base is given as void because ScrollSnapEffect has no fields of its own to describe.
QOR_DEF(qor::FadeEffect, "FadeEffect", void, QOR_FIELD(fadeAlpha));
// Canvas and CanvasGroup are left out, so a template cannot set them through this description.
QOR_DEF(qor::SkinItemImageHolder, "SkinItemImageHolder", void, QOR_FIELD(Image), QOR_FIELD(Mask));
QOR_DEF(qor::SkinItemEffect, "SkinItemEffect", void, QOR_FIELD(zDistanceCurve), QOR_FIELD(colorCurve),
        QOR_FIELD(scaleCurve), QOR_FIELD(maxViewCount), QOR_FIELD(maxSortOrder));

namespace qor {

namespace {

// What a template gives an effect are also its defaults, and the effect's view is this one.
void ReadViewFields(ScrollSnap& view, const engine::TemplateFields& f) {
    // ScrollSnap's description gives void as its base, so without this call the fields it inherits
    // from the scroll view would stay unread.
    qor::QorReadScrollRectFields(static_cast<QorGuiScrollRect&>(view), f);
}

// Works on the effects already in the view and ignores the template fields, so transitionEffects
// has to be filled before this runs. An empty list is left as it is.
void BindEffects(ChapterScrollSnap& view, const engine::TemplateFields&) {
    // Taken by reference, since the defaults and the view have to land in the list's own elements
    // and not in copies.
    for (TransitionEffect& e : view.transitionEffects) {
        // The displacement pair goes before the value pair here, the reverse of their order in the
        // field list of TransitionEffect.
        e.SetDefaultValues(e.minDisplacement, e.maxDisplacement, e.minValue, e.maxValue, e.function);
        e.view = &view;
    }
}

}  // namespace

// Views go through the control registration, which can take a hook to run on the view, while
// effects and helpers use the plain one. Only ScrollSnap also passes a key list, because the keys
// its hook reads are missing from its own description.
void RegisterScrollSnapTemplateKinds() {
    QorRegisterGameControlKind<ChapterScrollSnap>(&BindEffects);
    QorRegisterGameControlKind<StorylineChapterSelector>();
    QorRegisterGameControlKind<ScrollSnap>(&ReadViewFields, QorScrollRectFieldKeys());
    QorRegisterTemplateKind<OverDragImageEffect>();
    QorRegisterTemplateKind<ScrollItemClickHandler>();
    QorRegisterTemplateKind<ScaleEffect>();
    QorRegisterTemplateKind<LinkLevelControlEffect>();
    QorRegisterTemplateKind<FadeEffect>();
    QorRegisterTemplateKind<SkinItemImageHolder>();
    QorRegisterTemplateKind<SkinItemEffect>();
}

// Runs the registration backwards, so LinkLevelControlEffect goes before ScaleEffect, on which its
// description builds. Controls and plain kinds are both removed by the same call.
void UnregisterScrollSnapTemplateKinds() {
    QorUnregisterTemplateKind<SkinItemEffect>();
    QorUnregisterTemplateKind<SkinItemImageHolder>();
    QorUnregisterTemplateKind<FadeEffect>();
    QorUnregisterTemplateKind<LinkLevelControlEffect>();
    QorUnregisterTemplateKind<ScaleEffect>();
    QorUnregisterTemplateKind<ScrollItemClickHandler>();
    QorUnregisterTemplateKind<OverDragImageEffect>();
    QorUnregisterTemplateKind<ScrollSnap>();
    QorUnregisterTemplateKind<StorylineChapterSelector>();
    QorUnregisterTemplateKind<ChapterScrollSnap>();
}

}  // namespace qor
