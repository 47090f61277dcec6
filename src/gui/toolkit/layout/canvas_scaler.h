/*
 * Holds the scaling settings and reapplies them on every update. Setters only store a value; it
 * reaches the canvas at the next Handle, which runs on enabling and from OnUpdate. The getters
 * therefore return the settings, not what the canvas currently uses. Handle and the per-mode
 * methods are virtual, so a subclass can replace one calculation and still send its results
 * through the Write methods.
 */
#pragma once
// Sets a root canvas's scale factor and reference pixels per unit from the
// screen size, the screen density or fixed values, writing only changes.
#include "gui/toolkit/events/ui_behaviour.h"
#include "platform/engine/canvas/canvas.h"

namespace qor {

// Declared here so that the friend declaration below can name its specialization.
template <typename T>
struct QorReflect;

class CanvasScaler : public UIBehaviour {
    friend struct QorReflect<CanvasScaler>;

public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<CanvasScaler>(*this); }
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };
    // Must stay 2: the width and height ratios are taken with std::log2 and raised back with this
    // base.
    static constexpr float kLogBase = 2.0f;

    ScaleMode uiScaleMode() const { return m_UiScaleMode; }
    void SetUiScaleMode(ScaleMode value) { m_UiScaleMode = value; }
    float referencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { m_ReferencePixelsPerUnit = value; }
    // The configured factor, used in ConstantPixelSize mode; the other modes compute their own and
    // leave this unchanged.
    float scaleFactor() const { return m_ScaleFactor; }
    // At least 0.01.
    void SetScaleFactor(float value) { m_ScaleFactor = value < 0.01f ? 0.01f : value; }
    engine::Vector2 referenceResolution() const { return m_ReferenceResolution; }
    // A component within 0.00001 of zero becomes +-0.00001, so sizes never divide by zero.
    void SetReferenceResolution(engine::Vector2 value);
    ScreenMatchMode screenMatchMode() const { return m_ScreenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode value) { m_ScreenMatchMode = value; }
    float matchWidthOrHeight() const { return m_MatchWidthOrHeight; }
    // Stored as given and clamped to 0..1 only when used: 0 matches the width, 1 the height.
    void SetMatchWidthOrHeight(float value) { m_MatchWidthOrHeight = value; }
    Unit physicalUnit() const { return m_PhysicalUnit; }
    void SetPhysicalUnit(Unit value) { m_PhysicalUnit = value; }
    float fallbackScreenDPI() const { return m_FallbackScreenDPI; }
    void SetFallbackScreenDPI(float value) { m_FallbackScreenDPI = value; }
    // Divides the reference pixels per unit in ConstantPhysicalSize mode, hence the lower bound in
    // its setter.
    float defaultSpriteDPI() const { return m_DefaultSpriteDPI; }
    // At least 1.
    void SetDefaultSpriteDPI(float value) { m_DefaultSpriteDPI = value < 1.0f ? 1.0f : value; }
    float dynamicPixelsPerUnit() const { return m_DynamicPixelsPerUnit; }
    // Becomes the scale factor of a world-space canvas, whatever the scale mode.
    void SetDynamicPixelsPerUnit(float value) { m_DynamicPixelsPerUnit = value; }

    virtual void Handle();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    // Runs every time so that a changed screen size, density or setting is picked up without a
    // notification.
    void OnUpdate() override { Handle(); }

    virtual void HandleWorldCanvas();
    virtual void HandleConstantPixelSize();
    virtual void HandleScaleWithScreenSize();
    virtual void HandleConstantPhysicalSize();
    void WriteScaleFactor(float value);
    void WriteReferencePixelsPerUnit(float value);

private:
    ScaleMode m_UiScaleMode = ScaleMode::ConstantPixelSize;
    float m_ReferencePixelsPerUnit = 100.0f;
    float m_ScaleFactor = 1.0f;
    engine::Vector2 m_ReferenceResolution{800.0f, 600.0f};
    ScreenMatchMode m_ScreenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_MatchWidthOrHeight = 0.0f;
    Unit m_PhysicalUnit = Unit::Points;
    float m_FallbackScreenDPI = 96.0f;
    float m_DefaultSpriteDPI = 96.0f;
    float m_DynamicPixelsPerUnit = 1.0f;
    // Looked up again on each enabling; the Write methods check it before use.
    engine::Handle<engine::Canvas> m_Canvas;
    // The last values written. They start at the values OnDisabled restores, so the first write of
    // 1 or 100 is skipped.
    float m_PrevScaleFactor = 1.0f;
    float m_PrevReferencePixelsPerUnit = 100.0f;
};

}  // namespace qor
