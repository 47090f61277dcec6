/*
 * Collects the children that take part in a group's layout, totals their sizes for the group's own
 * parent, then places them. The horizontal calculation has to come first: it fills m_RectChildren,
 * which the vertical calculation and both placing passes read without collecting again. Each
 * calculation stores its totals per axis, and the row and column groups later divide the real size
 * by them. Child sizes come from the kept parts in childCache_ while those are current, and from
 * fresh lookups otherwise. Property changes re-enter the cycle through SetDirty.
 */
#include "gui/toolkit/layout/layout_group.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "gui/toolkit/graphics/canvas_update_registry.h"
#include "gui/toolkit/layout/layout_rebuilder.h"
#include "gui/toolkit/layout/layout_utility.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/routine.h"

namespace qor {

namespace {

using engine::DrivenTransformProperties;

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Below the low end gives the low end, else above the high end the high end:
// the low end wins only when the value is below it.
int ClampCount(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

engine::Vector2 SizeOf(const engine::RectTransform& rect) {
    const engine::Rect r = rect.rect();
    return {r.width, r.height};
}

template <typename T>
bool HasComponent(const engine::GameObject& go) {
    return go.GetComponentCached<T>() != nullptr;
}

}  // namespace

// Looked up on first use and kept in a mutable handle, so const methods can fill it too. An empty
// handle leads to a new lookup, which adds the component if the object has none.
engine::RectTransform& LayoutGroup::rectTransform() const {
    if (!m_Rect) m_Rect = gameObject().GetOrAddComponent<engine::RectTransform>();
    return *m_Rect;
}

const LayoutChildCache& LayoutGroup::childParts() {
    childCache_.Update(transform());
    return childCache_;
}

// Fills m_RectChildren and the parallel rectChildIndex_ with the children that take part. It sets
// no totals: the derived groups call it first and then compute theirs from the list.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Refilled in place: a child already at its place keeps its handle, which
    // spares a reference count change per child and rebuild.
    std::size_t count = 0;
    const engine::Transform& own = rectTransform().transform();
    const auto& children = own.children();
    rectChildIndex_.resize(children.size());
    // Appends one child at position count. Here index is the place among all children, which
    // differs from count once a child was skipped: with the second of three left out, the third
    // has count 1 and index 2.
    const auto take = [&](engine::RectTransform& rect, std::size_t index) {
        if (count == m_RectChildren.size() || m_RectChildren[count].shared().get() != &rect) SetRectChild(count, rect);
        const auto place = static_cast<std::uint32_t>(index);
        // An ignorer may have added children meanwhile.
        if (count == rectChildIndex_.size()) {
            rectChildIndex_.push_back(place);
        } else {
            rectChildIndex_[count] = place;
        }
        ++count;
    };
    rectChildrenBuiltIn_ = true;
    bool builtIn = true;
    childCache_.Update(own);
    // Remembered because current() alone is not enough in the loop. An ignorer's code may change
    // the tree and cause a nested Update, after which the cache is current again but its indices
    // may mean other children.
    const std::uint64_t generation = childCache_.generation();
    bool fromCache = childCache_.current();
    // The list is a live reference, so its size is read again at every step in case an ignorer
    // added or removed children.
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (fromCache) {
            // Read before TakesPart runs, because that call may run an ignorer's code. For the
            // same reason the built-in flag for the children taken so far is stored first, where
            // code called from there can read it.
            const bool plain = childCache_.child(i).plainTakesPart;
            if (!plain) rectChildrenBuiltIn_ = builtIn;
            if (childCache_.TakesPart(i)) {
                const LayoutChildCache::Child& c = childCache_.child(i);
                builtIn = builtIn && c.builtIn;
                take(*c.rect, i);
            }
            // An ignorer's own code may have changed the tree or the components.
            if (!plain) fromCache = childCache_.current() && childCache_.generation() == generation;
            continue;
        }
        // Once the cache has been given up, the remaining children are looked up one by one. The
        // builtIn flag is not updated on this path; the generation of 0 stored below keeps the
        // bulk read from relying on it.
        const engine::GameObject& child = children[i]->gameObject();
        if (LayoutChildCache::TakesPartNow(child)) take(*child.GetComponentCached<engine::RectTransform>(), i);
    }
    rectChildrenBuiltIn_ = builtIn;
    // Drops the tail left from a longer earlier collection: five handles before and three children
    // taken now leaves three.
    m_RectChildren.resize(count);
    rectChildIndex_.resize(count);
    // A new number makes sizes kept for the previous collection unusable, because the same index
    // may now stand for another child.
    ++collection_;
    rectChildGeneration_ = fromCache && childCache_.current() ? generation : 0;
    // Releases the properties driven so far. The placing passes add each child again, so a child
    // that has left the layout does not stay driven.
    m_Tracker.Clear();
}

void LayoutGroup::SetRectChild(std::size_t index, engine::RectTransform& rect) {
    if (index == m_RectChildren.size()) {
        m_RectChildren.push_back(engine::Handle<engine::RectTransform>::Of(rect));
    } else {
        m_RectChildren[index] = engine::Handle<engine::RectTransform>::Of(rect);
    }
}

// The kept parts are used only if they are still those of the last collection and the entry at
// index has the very rectangle passed in. Otherwise the sizes are looked up from the child itself,
// which is slower but does not depend on the index.
LayoutUtility::Sizes LayoutGroup::ChildLayoutSizes(std::size_t index, const engine::RectTransform& child,
                                                   int axis) const {
    if (rectChildGeneration_ == childCache_.generation() && childCache_.current() && index < rectChildIndex_.size()) {
        const std::size_t place = rectChildIndex_[index];
        if (childCache_.children()[place].rect == &child) return childCache_.SizesOf(place, axis);
    }
    return LayoutUtility::GetSizes(&child, axis);
}

// All conditions are checked before anything is written. The two lists must have equal length
// because the caller sizes its arrays by m_RectChildren while the cache writes one value per
// rectChildIndex_ entry.
bool LayoutGroup::BuiltInChildSizes(int axis, float* min, float* preferred, float* flexible) const {
    if (!rectChildrenBuiltIn_ || rectChildGeneration_ != childCache_.generation() || !childCache_.current() ||
        rectChildIndex_.size() != m_RectChildren.size()) {
        return false;
    }
    childCache_.BuiltInSizesOf(rectChildIndex_, axis, min, preferred, flexible);
    return true;
}

float LayoutGroup::GetTotalMinSize(int axis) const { return AxisOf(m_TotalMinSize, axis); }
float LayoutGroup::GetTotalPreferredSize(int axis) const { return AxisOf(m_TotalPreferredSize, axis); }
float LayoutGroup::GetTotalFlexibleSize(int axis) const { return AxisOf(m_TotalFlexibleSize, axis); }

// The alignment values run row by row through a three by three grid, so the remainder gives the
// column and the integer quotient the row. Value 5 gives 2 * 0.5 = 1 horizontally and 1 * 0.5 =
// 0.5 vertically.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(m_ChildAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    return StartOffset(axis, requiredSpaceWithoutPadding, AxisOf(SizeOf(rectTransform()), axis));
}

// Shares the room left over according to the alignment. With 200 available, 120 required, padding
// of 10 on both sides and alignment 0.5, the surplus is 60 and the offset 10 + 30 = 40. The
// surplus may be negative: with 100 available it is -40 and the offset -10, so centred content
// spills over on both sides.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding, float availableSpace) const {
    const float requiredSpace =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    const float surplus = availableSpace - requiredSpace;
    return static_cast<float>(axis == 0 ? m_Padding.left : m_Padding.top) + surplus * GetAlignmentOnAxis(axis);
}

// The totals written here are what the group's own size getters return, which is how a nested
// group reports its content to the group above it.
void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    AxisOf(m_TotalMinSize, axis) = totalMin;
    AxisOf(m_TotalPreferredSize, axis) = totalPreferred;
    AxisOf(m_TotalFlexibleSize, axis) = totalFlexible;
}

// Passes no size, so the child keeps its own and only its position on the axis is driven. The
// parent's rectangle is read on each call; loops over many children can read it once and call
// PlaceAlongAxis instead.
void LayoutGroup::SetChildAlongAxisWithScale(engine::RectTransform& rect, int axis, float pos, float scaleFactor) {
    PlaceAlongAxis(rect, axis, pos, nullptr, scaleFactor, engine::RectTransform::ParentFrame::Of(rect.parentRect()));
}

void LayoutGroup::SetChildAlongAxisWithScale(engine::RectTransform& rect, int axis, float pos, float size,
                                             float scaleFactor) {
    PlaceAlongAxis(rect, axis, pos, &size, scaleFactor, engine::RectTransform::ParentFrame::Of(rect.parentRect()));
}

void LayoutGroup::SetDirty() {
    if (!IsActive()) return;
    if (!CanvasUpdateRegistry::IsRebuildingLayout()) {
        LayoutRebuilder::MarkLayoutForRebuild(&rectTransform());
        return;
    }
    // Marks during the rebuild itself would be lost with its queue.
    engine::Routines::instance().Start(*this, [this, waited = false]() mutable {
        // The routine runs twice: the first call sets waited and asks for the next frame, the
        // second makes the mark and ends.
        if (!waited) {
            waited = true;
            return engine::RoutineWait::NextFrame();
        }
        LayoutRebuilder::MarkLayoutForRebuild(&rectTransform());
        return engine::RoutineWait::Done();
    });
}

// Looks only at the direct parent: a group separated from an outer group by a plain object counts
// as a root.
bool LayoutGroup::IsRootGroup() const {
    const engine::Transform* parent = transform().parent();
    return parent == nullptr || !HasComponent<ILayoutGroup>(parent->gameObject());
}

// A group directly below another is resized by that group's own layout, so reacting here would
// mark it again for a change the layout itself made.
void LayoutGroup::OnRectTransformDimensionsChange() {
    if (IsRootGroup()) SetDirty();
}

// The children are laid out at once, so they are in place without waiting for the next regular
// rebuild, and the mark then includes the group in that one too.
void LayoutGroup::OnEnabled() {
    UIBehaviour::OnEnabled();
    LayoutRebuilder::ForceRebuildLayoutImmediate(rectTransform());
    SetDirty();
}

// The driven properties are released and the rectangle marked before the base class disables the
// component. The mark is made directly, since SetDirty depends on the component being active.
void LayoutGroup::OnDisabled() {
    m_Tracker.Clear();
    LayoutRebuilder::MarkLayoutForRebuild(&rectTransform());
    UIBehaviour::OnDisabled();
}

// Forced expansion raises the flexible size to at least 1, so a child that asks for nothing still
// gets a share of the surplus. A child that asks for 3 keeps 3 and takes three times as much.
HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::ControlledSizes(
    const LayoutUtility::Sizes& sizes, bool childForceExpand) {
    ChildSizes c{sizes.min, sizes.preferred, sizes.flexible};
    if (childForceExpand) c.flexible = std::max(c.flexible, 1.0f);
    return c;
}

// A child whose size is not controlled reports its current size as both minimum and preferred, so
// its space does not shrink below it. Forced expansion can still widen that space, and PlaceChild
// then aligns the child inside it.
HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    std::size_t index, engine::RectTransform& child, int axis, bool controlSize, bool childForceExpand) const {
    if (controlSize) return ControlledSizes(ChildLayoutSizes(index, child, axis), childForceExpand);
    ChildSizes c;
    c.min = AxisOf(SizeOf(child), axis);
    c.preferred = c.min;
    if (childForceExpand) c.flexible = std::max(c.flexible, 1.0f);
    return c;
}

// For an uncontrolled child the space is only a cell to align in: a child 60 wide in a space of
// 100 with alignment 0.5 moves by 20. A controlled child takes the space as its size.
[[gnu::always_inline]] inline void HorizontalOrVerticalLayoutGroup::PlaceChild(
    engine::RectTransform& child, int axis, float pos, float space, bool controlSize, float alignmentOnAxis,
    float scaleFactor, const engine::RectTransform::ParentFrame& frame) {
    if (controlSize) {
        PlaceAlongAxis(child, axis, pos, &space, scaleFactor, frame);
    } else {
        // Kept at its own size, aligned within the space.
        const float offsetInCell = (space - AxisOf(SizeOf(child), axis)) * alignmentOnAxis;
        PlaceAlongAxis(child, axis, pos + offsetInCell, nullptr, scaleFactor, frame);
    }
}

// A null frame means element getters may run between children and change the parent's rectangle,
// so it is read again for this child.
[[gnu::always_inline]] inline void HorizontalOrVerticalLayoutGroup::PlaceChild(
    engine::RectTransform& child, int axis, float pos, float space, bool controlSize, float alignmentOnAxis,
    float scaleFactor, const engine::RectTransform::ParentFrame* frame) {
    if (frame != nullptr) {
        PlaceChild(child, axis, pos, space, controlSize, alignmentOnAxis, scaleFactor, *frame);
    } else {
        PlaceChild(child, axis, pos, space, controlSize, alignmentOnAxis, scaleFactor,
                   engine::RectTransform::ParentFrame::Of(child.parentRect()));
    }
}

// Adds up the group's minimum, preferred and flexible size on one axis from its children, and
// keeps the controlled children's sizes for SetChildrenAlongAxis.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    const bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    const bool useScale = axis == 0 ? m_ChildScaleWidth : m_ChildScaleHeight;
    const bool childForceExpandSize = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True on the axis across the arrangement: axis 1 for a row (false != true) and axis 0 for a
    // column (true != false).
    const bool alongOtherAxis = isVertical != (axis == 1);
    KeptAxis* kept = Kept(axis);
    const std::size_t count = m_RectChildren.size();
    if (kept != nullptr) {
        // Round 0 marks the kept sizes as unusable, as SetChildrenAlongAxis accepts only a nonzero
        // round. Uncontrolled children are measured directly there.
        kept->round = controlSize ? LayoutRebuilder::layoutRound() : 0;
        kept->collection = collection();
        kept->min.resize(count);
        kept->preferred.resize(count);
        kept->flexible.resize(count);
    }
    const bool keptAtOnce = controlSize && kept != nullptr &&
                            BuiltInChildSizes(axis, kept->min.data(), kept->preferred.data(), kept->flexible.data());
    // Across the arrangement the largest child decides, along it the sizes add up. With padding
    // 20, spacing 5 and minimums 30 and 50, the first gives max(50, 70) = 70 and the second 20 +
    // 35 + 55 = 110, less one spacing below, 105. The padding is already in the starting totals,
    // so the sum must not add it per child.
    const auto add = [&](float min, float preferred, float flexible, float spacing) {
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    };
    // Scaled children need their transform read one by one, so they take the second loop even when
    // all sizes were kept at once.
    const bool plainSweep = keptAtOnce && !useScale;
    // Nothing runs in between: every size was read above.
    for (std::size_t i = 0; plainSweep && i < count; ++i) {
        const ChildSizes c =
            ControlledSizes({kept->min[i], kept->preferred[i], kept->flexible[i]}, childForceExpandSize);
        add(c.min, c.preferred, c.flexible, m_Spacing);
    }
    // A getter may collect the children again.
    for (std::size_t i = 0; !plainSweep && i < count && i < m_RectChildren.size(); ++i) {
        ChildSizes c;
        if (keptAtOnce) {
            c = ControlledSizes({kept->min[i], kept->preferred[i], kept->flexible[i]}, childForceExpandSize);
        } else if (controlSize && kept != nullptr) {
            const LayoutUtility::Sizes sizes = ChildLayoutSizes(i, *m_RectChildren[i], axis);
            // Kept as read, before forced expansion and scale, because the placing pass applies
            // both itself; keeping the adjusted values would scale twice.
            kept->min[i] = sizes.min;
            kept->preferred[i] = sizes.preferred;
            kept->flexible[i] = sizes.flexible;
            c = ControlledSizes(sizes, childForceExpandSize);
        } else {
            c = GetChildSizes(i, *m_RectChildren[i], axis, controlSize, childForceExpandSize);
        }
        float min = c.min;
        float preferred = c.preferred;
        float flexible = c.flexible;
        // Scaled sizes are what the child occupies in the group: 100 at scale 0.5 counts as 50.
        if (useScale) {
            const float scale = AxisOf(m_RectChildren[i]->transform().localScale(), axis);
            min *= scale;
            preferred *= scale;
            flexible *= scale;
        }
        add(min, preferred, flexible, m_Spacing);
    }
    // Each child added a spacing, but n children have only n - 1 gaps. An empty group added none,
    // so nothing may be taken off.
    if (!alongOtherAxis && !m_RectChildren.empty()) {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    // Keeps preferred from falling below minimum, since the placing pass interpolates from one to
    // the other.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Places the children on one axis using the totals CalcAlongAxis stored for it, so that
// calculation must come first.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = AxisOf(SizeOf(rectTransform()), axis);
    const bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    const bool useScale = axis == 0 ? m_ChildScaleWidth : m_ChildScaleHeight;
    const bool childForceExpandSize = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float combinedPadding = static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    const int count = static_cast<int>(m_RectChildren.size());
    const KeptAxis* kept = Kept(axis);
    // Kept sizes are reused only within the layout round and child collection they were read in,
    // and only with one entry per child. Otherwise they could be outdated or belong to other
    // children.
    const bool useKept = controlSize && kept != nullptr && kept->round != 0 &&
                         kept->round == LayoutRebuilder::layoutRound() && kept->collection == collection() &&
                         kept->min.size() == m_RectChildren.size();
    // Read once for every child, unless an element's getters may run in between.
    const bool outsideCode = controlSize && !useKept;
    const engine::RectTransform::ParentFrame ownFrame =
        engine::RectTransform::ParentFrame::Of(outsideCode ? nullptr : &rectTransform());
    const engine::RectTransform::ParentFrame* frame = outsideCode ? nullptr : &ownFrame;
    // With no outside code running in the loops, one check up front is enough to take the
    // rectangles straight from the cache instead of through their handles.
    const bool partsKept = !outsideCode && ChildrenKept();
    const auto childAt = [&](std::size_t i) -> engine::RectTransform& {
        return partsKept ? KeptChild(i) : *m_RectChildren[i];
    };
    // Maps the visiting order to the child index: with four children reversed, k = 0 gives 3. Kept
    // sizes are stored by child index, so they need the mapped value.
    const auto indexOf = [&](int k) { return static_cast<std::size_t>(m_ReverseArrangement ? count - 1 - k : k); };
    const auto sizesOf = [&](engine::RectTransform& child, std::size_t i) {
        if (useKept) {
            return ControlledSizes({kept->min[i], kept->preferred[i], kept->flexible[i]}, childForceExpandSize);
        }
        return GetChildSizes(i, child, axis, controlSize, childForceExpandSize);
    };

    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        const float paddingStart = static_cast<float>(axis == 0 ? m_Padding.left : m_Padding.top);
        // StartOffset with the padding and alignment read once, unless a getter may change them.
        const auto startOffsetOf = [&](float required) {
            if (outsideCode) return StartOffset(axis, required, size);
            return paddingStart + (size - (required + combinedPadding)) * alignmentOnAxis;
        };
        for (int k = 0; k < count; ++k) {
            const std::size_t i = indexOf(k);
            engine::RectTransform& child = childAt(i);
            const ChildSizes c = sizesOf(child, i);
            const float scaleFactor = useScale ? AxisOf(child.transform().localScale(), axis) : 1.0f;
            // A flexible child may fill the inner size, another stops at its preferred size, and
            // the minimum wins over both. With size 200 and padding 20, a child of minimum 50 and
            // preferred 120 gets 120, or 180 if flexible; a minimum of 190 gives 190 and
            // overflows.
            const float upper = c.flexible > 0.0f ? size : c.preferred;
            const float requiredSpace = std::max(c.min, std::min(innerSize, upper));
            const float startOffset = startOffsetOf(requiredSpace * scaleFactor);
            PlaceChild(child, axis, startOffset, requiredSpace, controlSize, alignmentOnAxis, scaleFactor, frame);
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? m_Padding.left : m_Padding.top);
    float itemFlexibleMultiplier = 0.0f;
    const float surplusSpace = size - GetTotalPreferredSize(axis);
    // Surplus goes to one of two uses. Without flexible children the whole block moves by the
    // alignment; the padding is subtracted first because GetStartOffset adds it again. Otherwise
    // it is split per flexible unit: a surplus of 60 over a total of 3 gives 20 each, and the
    // block starts at the padding.
    if (surplusSpace > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        } else if (GetTotalFlexibleSize(axis) > 0.0f) {
            itemFlexibleMultiplier = surplusSpace / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // Tells how far the size lies between the total minimum and preferred: 150 between 100 and 200
    // gives 0.5, so a child of minimum 40 and preferred 80 gets 60. Equal totals skip the division
    // by zero, and the clamp keeps children between their minimum and preferred size when the
    // group is smaller or larger.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp = Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (int k = 0; k < count; ++k) {
        const std::size_t i = indexOf(k);
        engine::RectTransform& child = childAt(i);
        const ChildSizes c = sizesOf(child, i);
        const float scaleFactor = useScale ? AxisOf(child.transform().localScale(), axis) : 1.0f;
        const float childSize = c.min + (c.preferred - c.min) * minMaxLerp + c.flexible * itemFlexibleMultiplier;
        PlaceChild(child, axis, pos, childSize, controlSize, alignmentOnAxis, scaleFactor, frame);
        // The child's size is set unscaled but it occupies the scaled length, so the position
        // advances by that, matching the scaled totals.
        pos += childSize * scaleFactor + m_Spacing;
    }
}

// The base call must come first, as the child count n is read from the list it fills.
void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(m_RectChildren.size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (m_Constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_ConstraintCount;
    } else if (m_Constraint == Constraint::FixedRowCount) {
        // Rounds up to whole columns: 7 children in 3 rows give 2.333 and so 3 columns. The 0.001
        // keeps a quotient a hair above a whole number from gaining an extra column.
        minColumns = preferredColumns =
            static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(m_ConstraintCount) - 0.001f));
    } else {
        minColumns = 1;
        // Aims at a roughly square grid: 10 children give a root of about 3.16 and so 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float pad = static_cast<float>(m_Padding.horizontal());
    // Each column counts its cell and a gap, and the last gap is taken off: padding 10, cells of
    // 100, gap 5 and 3 columns give 10 + 315 - 5 = 320.
    SetLayoutInputForAxis(pad + (m_CellSize.x + m_Spacing.x) * static_cast<float>(minColumns) - m_Spacing.x,
                          pad + (m_CellSize.x + m_Spacing.x) * static_cast<float>(preferredColumns) - m_Spacing.x,
                          -1.0f, 0);
}

namespace {

// How many cells of `cell` with `gap` between them fit in `space` less `padding`,
// at least 1; a cell that takes no room (cell + gap <= 0) fits without end.
int GridCellsThatFit(float space, float padding, float cell, float gap) {
    if (cell + gap <= 0.0f) return INT_MAX;
    // One gap is added to the space because the last cell needs none after it: (320 - 10 + 5) /
    // 105 gives 3. The 0.001 keeps an exact fit from being rounded down to one cell fewer.
    const double fit = std::floor((space - padding + gap + 0.001f) / (cell + gap));
    // The limit is tested in floating point before the cast, since converting a value beyond the
    // int range is undefined.
    return std::max(1, fit >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(fit));
}

}  // namespace

// Without a constraint the row count depends on the rectangle's current width, so the horizontal
// layout must already have set it. With 7 children and room for 3 per row, 3 rows are needed.
// Minimum and preferred are equal because the rows do not shrink.
void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(m_RectChildren.size());
    int minRows = 0;
    if (m_Constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(m_ConstraintCount) - 0.001f));
    } else if (m_Constraint == Constraint::FixedRowCount) {
        minRows = m_ConstraintCount;
    } else {
        const float width = rectTransform().rect().width;
        const int cellCountX =
            GridCellsThatFit(width, static_cast<float>(m_Padding.horizontal()), m_CellSize.x, m_Spacing.x);
        minRows = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(cellCountX)));
    }
    const float minSpace = static_cast<float>(m_Padding.vertical()) +
                           (m_CellSize.y + m_Spacing.y) * static_cast<float>(minRows) - m_Spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int n = static_cast<int>(m_RectChildren.size());
    if (axis == 0) {
        // Sizes only: positions wait for the vertical pass, which knows both axes.
        for (const auto& handle : m_RectChildren) {
            engine::RectTransform& rect = *handle;
            m_Tracker.Add(this, rect,
                          DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                              DrivenTransformProperties::SizeDelta);
            // Both anchors sit on the parent's upper left corner, so the size delta is the cell's
            // full size whatever the parent measures.
            rect.SetAnchorMin({0.0f, 1.0f});
            rect.SetAnchorMax({0.0f, 1.0f});
            rect.SetSizeDelta(m_CellSize);
        }
        return;
    }
    const engine::Rect own = rectTransform().rect();
    // Whole lines needed, rounded up in integers: 7 children at 3 per line give 2 + 1 = 3. It is
    // at least 1, also without children.
    const auto cellsFor = [n](int perLine) { return n > perLine ? n / perLine + (n % perLine > 0 ? 1 : 0) : 1; };
    int cellCountX = 1;
    int cellCountY = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        cellCountX = m_ConstraintCount;
        cellCountY = cellsFor(cellCountX);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        cellCountY = m_ConstraintCount;
        cellCountX = cellsFor(cellCountY);
    } else {
        cellCountX = GridCellsThatFit(own.width, static_cast<float>(m_Padding.horizontal()), m_CellSize.x, m_Spacing.x);
        cellCountY = GridCellsThatFit(own.height, static_cast<float>(m_Padding.vertical()), m_CellSize.y, m_Spacing.y);
    }
    // The corner's low bit selects the right side and its high bit the lower one, so LowerRight,
    // 3, gives 1 and 1.
    const int cornerX = static_cast<int>(m_StartCorner) % 2;
    const int cornerY = static_cast<int>(m_StartCorner) / 2;
    int cellsPerMainAxis = 0;
    int actualCellCountX = 0;
    int actualCellCountY = 0;
    const auto linesFor = [n](int perLine) {
        return static_cast<int>(std::ceil(static_cast<double>(n) / static_cast<double>(perLine)));
    };
    // Limits the grid to the cells in use, so the alignment centres what is visible: room for 5
    // columns but only 2 children gives a block 2 wide. Positions still wrap at cellsPerMainAxis,
    // the full line length.
    if (m_StartAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualCellCountX = ClampCount(cellCountX, 1, n);
        actualCellCountY = ClampCount(cellCountY, 1, linesFor(cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualCellCountY = ClampCount(cellCountY, 1, n);
        actualCellCountX = ClampCount(cellCountX, 1, linesFor(cellsPerMainAxis));
    }
    const float requiredX =
        static_cast<float>(actualCellCountX) * m_CellSize.x + static_cast<float>(actualCellCountX - 1) * m_Spacing.x;
    const float requiredY =
        static_cast<float>(actualCellCountY) * m_CellSize.y + static_cast<float>(actualCellCountY - 1) * m_Spacing.y;
    const float startX = GetStartOffset(0, requiredX);
    const float startY = GetStartOffset(1, requiredY);
    for (int i = 0; i < n; ++i) {
        int positionX = 0;
        int positionY = 0;
        // The remainder runs along the line and the quotient counts lines: child 7 with 3 per line
        // is at 1 along and 2 across.
        if (m_StartAxis == Axis::Horizontal) {
            positionX = i % cellsPerMainAxis;
            positionY = i / cellsPerMainAxis;
        } else {
            positionX = i / cellsPerMainAxis;
            positionY = i % cellsPerMainAxis;
        }
        // Starting from the right or bottom mirrors the position within the cells in use: of 3
        // columns, column 0 becomes 2. An incomplete last line thus stays at the starting side.
        if (cornerX == 1) positionX = actualCellCountX - 1 - positionX;
        if (cornerY == 1) positionY = actualCellCountY - 1 - positionY;
        engine::RectTransform& rect = *m_RectChildren[static_cast<std::size_t>(i)];
        // The step between cells includes the gap while the size set is the cell alone. Both axes
        // are placed here, completing what the horizontal pass left open.
        SetChildAlongAxis(rect, 0, startX + (m_CellSize.x + m_Spacing.x) * static_cast<float>(positionX), m_CellSize.x);
        SetChildAlongAxis(rect, 1, startY + (m_CellSize.y + m_Spacing.y) * static_cast<float>(positionY), m_CellSize.y);
    }
}

}  // namespace qor
