#pragma once
// Graphics that draw a sprite (simple, nine-sliced, tiled or filled, with
// mirroring, a slanted fill and an invisible clickable mode) or a whole
// texture. Building their mesh allocates nothing: every image shares scratch
// arrays, so one image builds at a time.
#include <vector>

#include "gui/toolkit/graphics/maskable_graphic.h"
#include "gui/toolkit/layout/layout_interfaces.h"
#include "platform/engine/canvas/sprite_atlas_manager.h"
#include "presentation/render/ui_texture_manager.h"

namespace qor {

template <typename T>
struct QorReflect;

class Image : public MaskableGraphic, public PreferredSizeLayoutElement, public engine::ICanvasRaycastFilter {
    friend struct QorReflect<Image>;

public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };
    static constexpr int kMaxTiles = 16250;

    Image() { SetUseLegacyMeshGeneration(false); }
    Image(const Image& other) = default;
    // The designer fields; the copy is tracked only once it is enabled itself.
    std::shared_ptr<engine::Component> Clone() const override {
        auto copy = std::make_shared<Image>(*this);
        copy->m_Tracked = false;
        return copy;
    }

    const engine::Handle<engine::Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(const engine::Handle<engine::Sprite>& value);
    // The sprite drawn: the override while set, else the sprite.
    engine::Handle<engine::Sprite> overrideSprite() const { return activeSprite(); }
    void SetOverrideSprite(const engine::Handle<engine::Sprite>& value);
    void DisableSpriteOptimizations() { m_SkipLayoutUpdate = m_SkipMaterialUpdate = false; }

    Type type() const { return m_Type; }
    void SetType(Type value) { SetVerts(m_Type, value); }
    bool preserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool value) { SetVerts(m_PreserveAspect, value); }
    bool fillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool value) { SetVerts(m_FillCenter, value); }
    FillMethod fillMethod() const { return m_FillMethod; }
    // Resets the fill origin.
    void SetFillMethod(FillMethod value);
    float fillAmount() const { return m_FillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float value);
    float fillOffset() const { return m_FillOffset; }
    void SetFillOffset(float value) { SetVerts(m_FillOffset, value); }
    bool fillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool value) { SetVerts(m_FillClockwise, value); }
    int fillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int value) { SetVerts(m_FillOrigin, value); }
    bool useSpriteMesh() const { return m_UseSpriteMesh; }
    void SetUseSpriteMesh(bool value) { SetVerts(m_UseSpriteMesh, value); }
    float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    // At least 0.01.
    void SetPixelsPerUnitMultiplier(float value) { m_PixelsPerUnitMultiplier = value < 0.01f ? 0.01f : value; }
    float alphaHitTestMinimumThreshold() const { return m_AlphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float value) { m_AlphaHitTestMinimumThreshold = value; }
    float eventAlphaThreshold() const { return 1.0f - m_AlphaHitTestMinimumThreshold; }
    void SetEventAlphaThreshold(float value) { m_AlphaHitTestMinimumThreshold = 1.0f - value; }
    bool forceNativeSize() const { return m_ForceNativeSize; }
    void SetForceNativeSize(bool value) { m_ForceNativeSize = value; }
    bool spaceClick() const { return m_SpaceClick; }
    void SetSpaceClick(bool value) { m_SpaceClick = value; }
    bool flipHorizontal() const { return m_FlipHorizontal; }
    // Rebuilds the mesh at once, even for the current value.
    void SetFlipHorizontal(bool value);
    bool flipVertical() const { return m_FlipVertical; }
    void SetFlipVertical(bool value);

    bool hasBorder() const;
    float pixelsPerUnit();
    float multipliedPixelsPerUnit() { return pixelsPerUnit() * m_PixelsPerUnitMultiplier; }
    bool isTracked() const { return m_Tracked; }

    engine::Handle<engine::Texture2D> mainTexture() const override;
    engine::Handle<engine::Material> material() const override;
    void SetNativeSize() override;

    // Layout sizes; 0 without a sprite, told inline as layouts ask every image.
    float preferredWidth() override { return activeSprite() ? PreferredSize(0) : 0.0f; }
    float preferredHeight() override { return activeSprite() ? PreferredSize(1) : 0.0f; }

    bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const override;
    // After loading designer values: an origin the method lacks becomes 0, the amount 0..1.
    void OnAfterDeserialize();

    void OnCanvasHierarchyChanged() override;
    void OnDidApplyAnimationProperties() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void UpdateMaterial() override;
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    // By reference: layout asks the preferred size of every image, and a
    // copy would count a reference up and down each time.
    const engine::Handle<engine::Sprite>& activeSprite() const {
        return m_OverrideSprite ? m_OverrideSprite : m_Sprite;
    }
    template <typename T>
    void SetVerts(T& field, T value) {
        if (field == value) return;
        field = value;
        SetVerticesDirty();
    }
    void AfterSpriteChange(bool layoutSizeSame, bool materialSame);
    void TrackSprite();
    void UnTrackImage();
    static void RebuildImage(const engine::SpriteAtlas& atlas);

    engine::Vector4 GetDrawingDimensions(bool shouldPreserveAspect);
    engine::Vector4 GetAdjustedBorders(engine::Vector4 border, const engine::Rect& adjustedRect);
    void GenerateSimpleSprite(VertexHelper& vh, bool preserveAspect);
    void GenerateSprite(VertexHelper& vh, bool preserveAspect);
    void GenerateSlicedSprite(VertexHelper& vh);
    void GenerateTiledSprite(VertexHelper& vh);
    void GenerateFilledSprite(VertexHelper& vh, bool preserveAspect);
    void MirrorMesh(VertexHelper& vh);
    engine::Vector2 MapCoordinate(engine::Vector2 local, const engine::Rect& rect) const;
    float SpritePixelsPerUnit() const;
    float PreferredSize(int axis);

    engine::Handle<engine::Sprite> m_Sprite;
    bool m_ForceNativeSize = false;
    bool m_SpaceClick = false;
    engine::Handle<engine::Sprite> m_OverrideSprite;
    Type m_Type = Type::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    FillMethod m_FillMethod = FillMethod::Radial360;
    float m_FillAmount = 1.0f;
    float m_FillOffset = 0.0f;
    bool m_FillClockwise = true;
    int m_FillOrigin = 0;
    float m_AlphaHitTestMinimumThreshold = 0.0f;
    bool m_Tracked = false;
    bool m_UseSpriteMesh = false;
    float m_PixelsPerUnitMultiplier = 1.0f;
    float m_CachedReferencePixelsPerUnit = 100.0f;
    bool m_FlipHorizontal = false;
    bool m_FlipVertical = false;
};

// Draws a texture, or the part of it a UV rectangle chooses; or shows the
// interface texture the scene's cameras render into.
class RawImage : public MaskableGraphic, public IUITextureImage {
    friend struct QorReflect<RawImage>;

public:
    RawImage() { SetUseLegacyMeshGeneration(false); }
    RawImage(const RawImage& other) = default;
    // The designer fields; the interface texture manager gives a copy its own texture.
    std::shared_ptr<engine::Component> Clone() const override {
        auto copy = std::make_shared<RawImage>(*this);
        copy->m_RenderTexture = nullptr;
        return copy;
    }

    const engine::Handle<engine::Texture2D>& texture() const { return m_Texture; }
    void SetTexture(const engine::Handle<engine::Texture2D>& value);
    // None unless the interface texture manager set one.
    const engine::Handle<engine::RenderTexture>& renderTexture() const { return m_RenderTexture; }
    void SetRenderTexture(const engine::Handle<engine::RenderTexture>& value) override;
    void SetImageColor(const engine::Color& value) override { SetColor(value); }
    const engine::Rect& uvRect() const { return m_UVRect; }
    void SetUVRect(const engine::Rect& value);

    engine::Handle<engine::Texture2D> mainTexture() const override;
    void SetNativeSize() override;
    void OnDidApplyAnimationProperties() override {
        SetMaterialDirty();
        SetVerticesDirty();
    }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    engine::Handle<engine::Texture2D> m_Texture;
    engine::Handle<engine::RenderTexture> m_RenderTexture;
    engine::Rect m_UVRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace qor
