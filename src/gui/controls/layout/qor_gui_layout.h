#pragma once
// A flexible box layout of the framework's own, in integer units: a tree of
// nodes, each on one interface object, that sizes and places its child nodes
// along a main axis with growing, shrinking, percentages, padding and margins.
// Nothing marks a pass as needed: a tree is laid out when ReFixup or SetFixup
// is called, every frame by a QorGuiLayoutController on the root.
//
// Float values become int32 by truncation toward zero, saturating at the int32
// range (NaN gives 0), so a huge factor or share cannot overflow a size.
#include <memory>
#include <vector>

#include "gui/toolkit/events/ui_behaviour.h"
#include "platform/engine/base/math_types.h"

namespace qor {

template <typename T>
struct QorReflect;

namespace engine {
class RectTransform;
}

class QorGuiLayout : public UIBehaviour {
    friend struct QorReflect<QorGuiLayout>;

public:
    // Bit 1: the main axis is horizontal (else vertical); bit 4: reversed.
    enum class FlexDirection : int { Horizontal = 1, Vertical = 2, ReHorizontal = 5, ReVertical = 6 };
    enum class NumberType : int { Auto = 0, Number = 1, Percent = 2 };

    QorGuiLayout() = default;
    QorGuiLayout(const QorGuiLayout& other);
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiLayout>(*this); }

    // On a root: reads the root size and runs a full pass; elsewhere nothing.
    void ReFixup();
    // Runs ReFixup on the root of this node's tree; nothing when an object
    // without a layout ends the climb first.
    void SetFixup();

    bool root = false;
    bool grow = true;
    float growFactor = 1.0f;
    bool shrink = true;
    FlexDirection flexDirection = FlexDirection::Horizontal;
    // x top, y bottom, z left, w right.
    engine::Vector4 padding;
    engine::Vector4 margin;
    NumberType widthType = NumberType::Auto;
    NumberType heightType = NumberType::Auto;
    int width = 0;
    int height = 0;
    float widthPercent = 0.0f;
    float heightPercent = 0.0f;

    // The child nodes of the last pass; valid until the next pass.
    const std::vector<QorGuiLayout*>& children() const { return children_; }
    int expectWidth() const { return expectWidth_; }
    int expectHeight() const { return expectHeight_; }
    int realWidth() const { return realWidth_; }
    int realHeight() const { return realHeight_; }
    engine::Vector2 offset() const { return offset_; }
    const engine::Vector4& realMargin() const { return realMargin_; }

protected:
    void OnCreated() override;

private:
    struct Cursor {
        long long x = 0;
        long long y = 0;
    };
    void ReadRootSize();
    void SafeSettings();
    void ExpectedPass(FlexDirection parentDirection);
    void RealPass(long long space, float growSum, long long cross, Cursor& cursor, FlexDirection parentDirection);
    engine::RectTransform* rect();

    std::vector<QorGuiLayout*> children_;
    int expectWidth_ = 0;
    int expectHeight_ = 0;
    int realWidth_ = 0;
    int realHeight_ = 0;
    engine::Vector2 offset_;
    int enoughtLength_ = 0;
    engine::Vector4 realMargin_;
    engine::Vector4 realPadding_;
};

// Lays out the root node on its object every frame.
class QorGuiLayoutController : public UIBehaviour {
public:
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<QorGuiLayoutController>(*this);
    }
    QorGuiLayout* layout() const { return layout_.get(); }

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    engine::Handle<QorGuiLayout> layout_;
};

}  // namespace qor
