/*
 * Lays out a tree of nested boxes in rows and columns, in two passes started from the root.
 * ExpectedPass gathers sizes from the leaves up, and RealPass goes from the root down, sharing out
 * the real length and writing positions and sizes to the rectangles. They must run in that order,
 * since the second uses the child lists, clamped settings and insets that the first leaves behind.
 * The real sizes of one run also bound the insets of the next.
 */
#include "gui/controls/layout/qor_gui_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/game_object.h"

namespace qor {

namespace {

constexpr long long kMin = std::numeric_limits<std::int32_t>::min();
constexpr long long kMax = std::numeric_limits<std::int32_t>::max();

// Sums are kept in long long and narrowed here, so two lengths of 2147483647 end as 2147483647
// instead of wrapping.
int Sat(long long v) { return static_cast<int>(std::clamp(v, kMin, kMax)); }

// Toward zero, saturating; NaN is 0.
int Sat(double v) {
    if (std::isnan(v)) return 0;
    // The limits are tested before the cast because converting an out-of-range double to int is
    // undefined.
    if (v >= static_cast<double>(kMax)) return static_cast<int>(kMax);
    if (v <= static_cast<double>(kMin)) return static_cast<int>(kMin);
    return static_cast<int>(v);
}
int Trunc(float v) { return Sat(static_cast<double>(v)); }

// The direction is read from the enumerator's bits: 1 means horizontal and 4 means reversed, so
// the numeric values must keep to this.
bool Horizontal(QorGuiLayout::FlexDirection d) { return (static_cast<int>(d) & 1) != 0; }
bool Reversed(QorGuiLayout::FlexDirection d) { return (static_cast<int>(d) & 4) != 0; }

// NaN needs its own case: its comparisons are false, so std::clamp would hand it back.
float Clamp(float v, float lo, float hi) { return std::isnan(v) ? lo : std::clamp(v, lo, hi); }

}  // namespace

// children_ is left out because it points at the source's children; the clone's own ExpectedPass
// fills it. The insets in use are likewise worked out again from margin and padding.
QorGuiLayout::QorGuiLayout(const QorGuiLayout& other)
    : UIBehaviour(other),
      root(other.root),
      grow(other.grow),
      growFactor(other.growFactor),
      shrink(other.shrink),
      flexDirection(other.flexDirection),
      padding(other.padding),
      margin(other.margin),
      widthType(other.widthType),
      heightType(other.heightType),
      width(other.width),
      height(other.height),
      widthPercent(other.widthPercent),
      heightPercent(other.heightPercent),
      expectWidth_(other.expectWidth_),
      expectHeight_(other.expectHeight_),
      realWidth_(other.realWidth_),
      realHeight_(other.realHeight_),
      offset_(other.offset_) {}

engine::RectTransform* QorGuiLayout::rect() { return gameObject().GetComponent<engine::RectTransform>().get(); }

void QorGuiLayout::OnCreated() {
    UIBehaviour::OnCreated();
    if (root) ReadRootSize();
}

void QorGuiLayout::ReadRootSize() {
    engine::RectTransform* r = rect();
    if (r == nullptr) return;
    const engine::Vector2 lo = r->anchorMin(), hi = r->anchorMax();
    const float dx = hi.x - lo.x, dy = hi.y - lo.y;
    // Anchors that coincide make sizeDelta the size itself. The small tolerance absorbs float
    // error in the anchors.
    if (dx * dx + dy * dy < 1e-10f) {
        width = Trunc(r->sizeDelta().x);
        height = Trunc(r->sizeDelta().y);
        return;
    }
    engine::Vector2 canvasSize;
    // Finds the nearest canvas, starting with this object, and stops there even if it has no
    // rectangle.
    for (engine::Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (!t->gameObject().GetComponent<engine::Canvas>()) continue;
        if (auto cr = t->gameObject().GetComponent<engine::RectTransform>()) canvasSize = cr->sizeDelta();
        break;
    }
    // For stretched anchors sizeDelta is added to the anchored share of the canvas: a canvas 1920
    // wide, anchors 0 to 1 and a sizeDelta of -20 give 1900.
    width = Trunc(r->sizeDelta().x + canvasSize.x * dx);
    height = Trunc(r->sizeDelta().y + canvasSize.y * dy);
}

void QorGuiLayout::ReFixup() {
    if (!root) return;
    ReadRootSize();
    ExpectedPass(FlexDirection::Horizontal);
    Cursor cursor;
    // No parent claims a length for the root, so its width comes in as free space with a grow sum
    // of 1. With grow set and a growFactor of 1, a width of 800 adds 800 to enoughtLength_.
    RealPass(width, 1.0f, height, cursor, FlexDirection::Horizontal);
}

void QorGuiLayout::SetFixup() {
    // Climbs to the nearest root and lays out that whole tree. The climb ends without any layout
    // at a parent that has no QorGuiLayout.
    for (QorGuiLayout* node = this; node != nullptr;) {
        if (node->root) return node->ReFixup();
        engine::Transform* parent = node->transform().parent();
        node = parent != nullptr ? parent->gameObject().GetComponent<QorGuiLayout>().get() : nullptr;
    }
}

void QorGuiLayout::SafeSettings() {
    width = std::max(width, 0);
    height = std::max(height, 0);
    widthPercent = Clamp(widthPercent, 0.0f, 1.0f);
    heightPercent = Clamp(heightPercent, 0.0f, 1.0f);
    growFactor = std::isnan(growFactor) ? 0.0f : std::max(growFactor, 0.0f);
    // The real size of the previous pass bounds the insets of this one.
    const auto halfH = static_cast<float>(realHeight_ / 2), halfW = static_cast<float>(realWidth_ / 2);
    // The x and y insets are vertical, z and w horizontal, each held to half the size: at a real
    // height of 100, a margin.x of 70 becomes 50. While the real size is 0 the insets are 0 too,
    // and they take effect a run later.
    const auto clampInsets = [&](const engine::Vector4& in) {
        return engine::Vector4{Clamp(in.x, 0.0f, std::max(halfH, 0.0f)), Clamp(in.y, 0.0f, std::max(halfH, 0.0f)),
                               Clamp(in.z, 0.0f, std::max(halfW, 0.0f)), Clamp(in.w, 0.0f, std::max(halfW, 0.0f))};
    };
    realMargin_ = clampInsets(margin);
    realPadding_ = clampInsets(padding);
}

void QorGuiLayout::ExpectedPass(FlexDirection parentDirection) {
    children_.clear();
    for (std::size_t i = 0; i < transform().childCount(); ++i) {
        QorGuiLayout* child = transform().GetChild(i).gameObject().GetComponent<QorGuiLayout>().get();
        // A nested root is skipped, as it starts a layout of its own.
        if (child != nullptr && !child->root) children_.push_back(child);
    }
    if (!root) {
        if (engine::RectTransform* r = rect()) {
            // RealPass writes offsets counted from the parent's lower left corner, which holds
            // only with pivot and anchors at (0, 0). The root keeps its own, since its size is
            // read from them.
            r->SetPivot({0.0f, 0.0f});
            r->SetAnchorMin({0.0f, 0.0f});
            r->SetAnchorMax({0.0f, 0.0f});
        }
    }
    SafeSettings();
    long long sumW = 0, sumH = 0;
    for (QorGuiLayout* child : children_) {
        child->ExpectedPass(flexDirection);
        sumW += child->expectWidth_;
        sumH += child->expectHeight_;
    }
    long long w = width, h = height;
    // Growing replaces the fixed size only along the parent's direction. In a row, a growing node
    // with children of 30 and 40 and side margins of 5 each expects 70 + 10 = 80.
    if (Horizontal(parentDirection)) {
        if (grow) w = sumW;
    } else if (grow) {
        h = sumH;
    }
    w += Trunc(realMargin_.z) + Trunc(realMargin_.w);
    h += Trunc(realMargin_.x) + Trunc(realMargin_.y);
    expectWidth_ = Sat(w);
    expectHeight_ = Sat(h);
}

void QorGuiLayout::RealPass(long long space, float growSum, long long cross, Cursor& cursor,
                            FlexDirection parentDirection) {
    // The parent's claim must have set enoughtLength_ before this call; growth is added on top of
    // it.
    long long main = enoughtLength_;
    // Each growing child takes its share of the same free space: 100 free, a grow sum of 3 and a
    // factor of 2 add 66 after truncation. The zero test avoids a division by 0 when the factors
    // are all 0.
    if (grow && growSum != 0.0f) main += Sat(static_cast<double>(static_cast<float>(space) / growSum * growFactor));
    main = Sat(main);
    // The main length goes along the parent's direction and the cross length fills the other axis,
    // whatever size the node expected there. The shared cursor then moves on for the next sibling.
    if (Horizontal(parentDirection)) {
        realWidth_ = Sat(main);
        realHeight_ = Sat(cross);
        if (!Reversed(parentDirection)) {
            offset_ = {static_cast<float>(cursor.x), static_cast<float>(cursor.y)};
            cursor.x += main;
        } else {
            cursor.x -= main;
            offset_ = {static_cast<float>(cursor.x), static_cast<float>(cursor.y)};
        }
    } else {
        realHeight_ = Sat(main);
        realWidth_ = Sat(cross);
        if (!Reversed(parentDirection)) {
            // Here y grows upwards and the offset is the box's lower edge, so a column starts high
            // and subtracts first: from a cursor of 190, a child of 40 sits at 150.
            offset_ = {static_cast<float>(cursor.x), static_cast<float>(cursor.y - main)};
            cursor.y -= main;
        } else {
            offset_ = {static_cast<float>(cursor.x), static_cast<float>(cursor.y)};
            cursor.y += main;
        }
    }

    const long long px = Trunc(realPadding_.x), py = Trunc(realPadding_.y), pz = Trunc(realPadding_.z),
                    pw = Trunc(realPadding_.w);
    const long long mx = Trunc(realMargin_.x), my = Trunc(realMargin_.y), mz = Trunc(realMargin_.z),
                    mw = Trunc(realMargin_.w);
    const bool horizontal = Horizontal(flexDirection);
    long long remaining = 0, childCross = 0;
    Cursor childCursor;
    if (horizontal) {
        remaining = realWidth_ - pz - pw - mz - mw;
        childCross = realHeight_ - px - py - mx - my;
        // A reversed row starts at the right inner edge and steps left: a width of 300 with a
        // right padding of 10 starts at 290, and a child of 50 lands at 240.
        childCursor.x = Reversed(flexDirection) ? realWidth_ - pw - mw : pz + mz;
        childCursor.y = py + my;
    } else {
        remaining = realHeight_ - px - py - mx - my;
        childCross = realWidth_ - pz - pw - mz - mw;
        childCursor.x = pz + mz;
        // The x insets, not y, also when counting from the bottom.
        childCursor.y = Reversed(flexDirection) ? px + mx : realHeight_ - px - mx;
    }
    const long long content = horizontal ? realWidth_ : realHeight_;
    // Takes a child's length out of what remains. With 100 left, a first claim of 60 leaves 40; a
    // second claim of 60 gets 40 if the child may shrink, else the full 60, and runs past the end.
    // Either way nothing is left for later children.
    const auto claim = [&](QorGuiLayout& child, long long size) {
        if (remaining >= size) {
            child.enoughtLength_ = Sat(size);
            remaining -= size;
        } else {
            child.enoughtLength_ = Sat(child.shrink ? remaining : size);
            remaining = 0;
        }
    };
    // Children of fixed size claim first, so the growing ones share only what is left. A growing
    // child never reaches the percent branch.
    for (QorGuiLayout* child : children_) {
        if (child->grow) continue;
        const NumberType type = horizontal ? child->widthType : child->heightType;
        long long size = horizontal ? child->expectWidth_ : child->expectHeight_;
        if (type == NumberType::Percent) {
            // The percentage is of the container's full real length, insets included: 0.5 of 400
            // is 200 even with a padding of 20 on each side.
            size = Sat(static_cast<double>(horizontal ? child->widthPercent : child->heightPercent) *
                       static_cast<double>(content));
            (horizontal ? child->expectWidth_ : child->expectHeight_) = Sat(size);
        }
        claim(*child, size);
    }
    float childGrowSum = 0.0f;
    for (QorGuiLayout* child : children_) {
        if (!child->grow) continue;
        claim(*child, horizontal ? child->expectWidth_ : child->expectHeight_);
        childGrowSum += child->growFactor;
    }
    // Starts only after all claims, when the free space and grow sum are final. Placement follows
    // the order of the children, not that of the claims.
    for (QorGuiLayout* child : children_)
        child->RealPass(remaining, childGrowSum, childCross, childCursor, flexDirection);
    // The root's rectangle is input to ReadRootSize, so writing the result back would feed the
    // layout into itself.
    if (!root) {
        if (engine::RectTransform* r = rect()) {
            r->SetAnchoredPosition(offset_);
            r->SetSizeDelta({static_cast<float>(realWidth_), static_cast<float>(realHeight_)});
        }
    }
}

void QorGuiLayoutController::OnCreated() {
    UIBehaviour::OnCreated();
    auto own = gameObject().GetComponent<QorGuiLayout>();
    // The root flag is tested only here. On an object without a root layout the handle stays empty
    // and OnUpdate does nothing.
    layout_ = own && own->root ? own : engine::Handle<QorGuiLayout>();
}

void QorGuiLayoutController::OnUpdate() {
    // Runs the whole layout on each update, so changed settings are picked up without a call to
    // SetFixup.
    if (QorGuiLayout* l = layout_.get()) l->ReFixup();
}

}  // namespace qor
