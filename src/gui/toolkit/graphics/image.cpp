/*
 * Builds the meshes of sprite and texture graphics on a canvas and decides whether a pointer
 * position counts as a hit on a sprite. Setters store a value and mostly mark the graphic dirty;
 * OnPopulateMesh then picks a builder by image type, and the builders derive positions from the
 * pixel-adjusted rectangle and UVs from the sprite. Border and tile sizes pass through pixels per
 * unit, which depends on both the sprite and the canvas. Images whose sprite has no texture yet
 * wait in a shared list until a registered atlas can bind it. The raycast test runs the layout
 * backwards, from a screen point to a sprite pixel and its alpha.
 */
#include "gui/toolkit/graphics/image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/game_object.h"

namespace qor {

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// Scratch of the mesh builders, shared by all images (one builds at a time).
Vector2 s_VertScratch[4];
Vector2 s_UVScratch[4];
// Corner order here and in s_Uv is lower left, upper left, upper right, lower right. RadialCut and
// SetPiece index by it, so a corner number means the same in positions and UVs.
Vector3 s_Xy[4];
Vector3 s_Uv[4];

// Holds plain pointers and owns nothing. An image is in the list while its m_Tracked is true, and
// OnDisabled takes it off.
std::vector<Image*>& TrackedTexturelessImages() {
    static std::vector<Image*> images;
    return images;
}
// Guards the atlas callback, which is shared by all images and must be added only once.
bool s_Initialized = false;

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// With the default rounding mode, halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
float RoundEven(float v) { return std::nearbyint(v); }

// Borders and paddings keep the low side of an axis at index axis and the high side at axis + 2,
// so x pairs with z and y with w. Loops over the two axes rely on this.
float Comp(const Vector4& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : i == 2 ? v.z : v.w; }
float& Comp(Vector4& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : i == 2 ? v.z : v.w; }
float& Comp(Vector2& v, int i) { return i == 0 ? v.x : v.y; }
float SizeOn(const engine::Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

void AddQuad(VertexHelper& vh, Vector2 posMin, Vector2 posMax, engine::Color32 color, Vector2 uvMin, Vector2 uvMax) {
    // The count is read before adding, because the triangle indices must point at this quad's own
    // vertices when the mesh already holds others.
    const int start = vh.currentVertCount();
    vh.AddVert({posMin.x, posMin.y, 0.0f}, color, {uvMin.x, uvMin.y, 0.0f, 0.0f});
    vh.AddVert({posMin.x, posMax.y, 0.0f}, color, {uvMin.x, uvMax.y, 0.0f, 0.0f});
    vh.AddVert({posMax.x, posMax.y, 0.0f}, color, {uvMax.x, uvMax.y, 0.0f, 0.0f});
    vh.AddVert({posMax.x, posMin.y, 0.0f}, color, {uvMax.x, uvMin.y, 0.0f, 0.0f});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

void AddQuad(VertexHelper& vh, const Vector3 positions[4], engine::Color32 color, const Vector3 uvs[4]) {
    const int start = vh.currentVertCount();
    for (int i = 0; i < 4; ++i) vh.AddVert(positions[i], color, {uvs[i].x, uvs[i].y, 0.0f, 0.0f});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

// Cuts a quad along a ray from the given corner by moving the other corners onto it. The larger of
// cos and sin is scaled to 1, so the ray ends on the quad's far edge and the smaller one becomes
// the fraction along that edge. At 67.5 degrees, 0.383 and 0.924 become 0.414 and 1. The result
// stays four vertices, two of which coincide when the piece is a triangle.
void RadialCut(Vector3 xy[4], float cos, float sin, bool invert, int corner) {
    const int i0 = corner;
    const int i1 = (corner + 1) % 4;
    const int i2 = (corner + 2) % 4;
    const int i3 = (corner + 3) % 4;
    // Starting from an odd corner, the next corner round lies across in x; from an even corner it
    // lies across in y. The two branches are therefore the same cut with the axes exchanged.
    if ((corner & 1) == 1) {
        if (sin > cos) {
            cos /= sin;
            sin = 1.0f;
            if (invert) {
                xy[i1].x = Lerp(xy[i0].x, xy[i2].x, cos);
                xy[i2].x = xy[i1].x;
            }
        } else if (cos > sin) {
            sin /= cos;
            cos = 1.0f;
            if (!invert) {
                xy[i2].y = Lerp(xy[i0].y, xy[i2].y, sin);
                xy[i3].y = xy[i2].y;
            }
        } else {
            cos = 1.0f;
            sin = 1.0f;
        }
        if (!invert) {
            xy[i3].x = Lerp(xy[i0].x, xy[i2].x, cos);
        } else {
            xy[i1].y = Lerp(xy[i0].y, xy[i2].y, sin);
        }
    } else {
        if (cos > sin) {
            sin /= cos;
            cos = 1.0f;
            if (!invert) {
                xy[i1].y = Lerp(xy[i0].y, xy[i2].y, sin);
                xy[i2].y = xy[i1].y;
            }
        } else if (sin > cos) {
            cos /= sin;
            sin = 1.0f;
            if (invert) {
                xy[i2].x = Lerp(xy[i0].x, xy[i2].x, cos);
                xy[i3].x = xy[i2].x;
            }
        } else {
            cos = 1.0f;
            sin = 1.0f;
        }
        if (invert) {
            xy[i3].y = Lerp(xy[i0].y, xy[i2].y, sin);
        } else {
            xy[i1].x = Lerp(xy[i0].x, xy[i2].x, cos);
        }
    }
}

// False when nothing of the piece is left.
bool RadialCut(Vector3 xy[4], Vector3 uv[4], float fill, bool invert, int corner) {
    // Tiny amounts are dropped instead of producing a sliver; callers must then add no quad.
    if (fill < 0.001f) return false;
    // Going round from an odd corner exchanges the axes, so the side to keep is flipped to hold
    // the same turning direction for all four corners.
    if ((corner & 1) == 1) invert = !invert;
    if (!invert && fill > 0.999f) return true;
    float angle = Clamp01(fill);
    // An inverted cut keeps the other side of the ray, so the angle is measured from the opposite
    // edge. With fill 0.25 and corner 0 inverted, the ray is at 67.5 degrees and the wedge left
    // against the left edge spans 22.5 degrees.
    if (invert) angle = 1.0f - angle;
    angle *= 90.0f * std::numbers::pi_v<float> / 180.0f;
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    // Positions and UVs get the same cut, so the picture is cropped by the ray and not squeezed
    // into the remaining shape.
    RadialCut(xy, cos, sin, invert, corner);
    RadialCut(uv, cos, sin, invert, corner);
    return true;
}

// Both cut lists of one piece of a fill: fractions (fx0..fx1, fy0..fy1) of the rectangle and of the UVs.
void SetPiece(const Vector4& v, float tx0, float ty0, float tx1, float ty1, float fx0, float fx1, float fy0,
              float fy1) {
    // Only x and y are written; z keeps the 0 that GenerateFilledSprite stored before. RadialCut
    // moves these corners in place, so each piece has to be set afresh before its cut.
    s_Xy[0].x = Lerp(v.x, v.z, fx0);
    s_Xy[1].x = s_Xy[0].x;
    s_Xy[2].x = Lerp(v.x, v.z, fx1);
    s_Xy[3].x = s_Xy[2].x;
    s_Xy[0].y = Lerp(v.y, v.w, fy0);
    s_Xy[1].y = Lerp(v.y, v.w, fy1);
    s_Xy[2].y = s_Xy[1].y;
    s_Xy[3].y = s_Xy[0].y;
    s_Uv[0].x = Lerp(tx0, tx1, fx0);
    s_Uv[1].x = s_Uv[0].x;
    s_Uv[2].x = Lerp(tx0, tx1, fx1);
    s_Uv[3].x = s_Uv[2].x;
    s_Uv[0].y = Lerp(ty0, ty1, fy0);
    s_Uv[1].y = Lerp(ty0, ty1, fy1);
    s_Uv[2].y = s_Uv[1].y;
    s_Uv[3].y = s_Uv[0].y;
}

// Tiles needed to cover `inner` with tiles of `tile`; 0 for an empty area or
// a tile size that is not a positive finite number.
std::int64_t TileCount(float inner, float tile) {
    // The negated comparisons also catch NaN, for which every comparison is false.
    if (!(inner > 0.0f) || !(tile > 0.0f) || !std::isfinite(inner) || !std::isfinite(tile)) return 0;
    // A partly covered tile counts as a whole one: 250 over tiles of 100 gives 3, and the tile
    // builder trims the last.
    const double count = std::ceil(static_cast<double>(inner) / static_cast<double>(tile));
    // The cap keeps the later vertex count within 64 bits: two axes of a billion tiles at four
    // vertices each come to about 4e18.
    return count > 1e9 ? static_cast<std::int64_t>(1e9) : static_cast<std::int64_t>(count);
}

}  // namespace

// Compares the old and new sprite so that AfterSpriteChange knows whether size or texture really
// changed. The old rectangle and texture have to be read before m_Sprite is replaced. A null value
// is accepted and compares as an empty rectangle without a texture.
void Image::SetSprite(const engine::Handle<engine::Sprite>& value) {
    if (m_Sprite) {
        if (!(m_Sprite == value)) {
            const engine::Rect oldRect = m_Sprite->rect;
            const engine::Rect newRect = value ? value->rect : engine::Rect{};
            const bool sameSize = oldRect.width == newRect.width && oldRect.height == newRect.height;
            const engine::Texture2D* newTexture = value ? value->texture.get() : nullptr;
            const bool sameTexture = m_Sprite->texture.get() == newTexture;
            m_Sprite = value;
            AfterSpriteChange(sameSize, sameTexture);
        }
    } else if (value) {
        // With no sprite before, the layout counts as unchanged only if the new sprite has
        // practically no size, and the material only if it brings no texture.
        const bool zeroSize = value->rect.width * value->rect.width + value->rect.height * value->rect.height < 1e-10f;
        const bool noTexture = !value->texture;
        m_Sprite = value;
        AfterSpriteChange(zeroSize, noTexture);
    }
    // Runs even when the same sprite is set again, so a forced native size is restored after the
    // rectangle was resized.
    if (m_ForceNativeSize && m_Sprite) SetNativeSize();
}

// The skip flags are stored before SetAllDirty so that they are already in place when it runs.
// Tracking comes last because it looks at the new active sprite.
void Image::AfterSpriteChange(bool layoutSizeSame, bool materialSame) {
    m_SkipLayoutUpdate = layoutSizeSame;
    m_SkipMaterialUpdate = materialSame;
    SetAllDirty();
    TrackSprite();
}

void Image::SetOverrideSprite(const engine::Handle<engine::Sprite>& value) {
    if (m_OverrideSprite == value) return;
    m_OverrideSprite = value;
    SetAllDirty();
    TrackSprite();
}

void Image::SetFillMethod(FillMethod value) {
    if (m_FillMethod == value) return;
    m_FillMethod = value;
    SetVerticesDirty();
    // An origin is numbered per method: 0 to 1 for the straight fills, 0 to 3 for the radial ones.
    // The old number could be out of range for the new method, so a caller who wants another
    // origin sets it after the method.
    m_FillOrigin = 0;
}

// The clamp keeps the amount within 0 to 1, which the fill builder relies on when it scales edges
// and UVs.
void Image::SetFillAmount(float value) { SetVerts(m_FillAmount, Clamp01(value)); }

// Calls UpdateGeometry directly instead of marking the vertices dirty, and does so even if the
// value is unchanged.
void Image::SetFlipHorizontal(bool value) {
    m_FlipHorizontal = value;
    UpdateGeometry();
}

void Image::SetFlipVertical(bool value) {
    m_FlipVertical = value;
    UpdateGeometry();
}

// The squared length is above zero as soon as one side has a border, so a sprite with a single
// bordered edge takes the sliced and bordered tile paths.
bool Image::hasBorder() const {
    const auto s = activeSprite();
    if (!s) return false;
    const Vector4 b = s->border;
    return b.x * b.x + b.y * b.y + b.z * b.z + b.w * b.w > 0.0f;
}

float Image::SpritePixelsPerUnit() const {
    const auto s = activeSprite();
    return s ? s->pixelsPerUnit : 100.0f;
}

// Gives the sprite pixels that make up one canvas unit. A sprite of 100 on a canvas with reference
// 50 gives 2, so 64 pixels measure 32 units. Without a canvas the last cached reference is used;
// the refresh of that cache is why the method is not const.
float Image::pixelsPerUnit() {
    if (engine::Canvas* c = canvas()) m_CachedReferencePixelsPerUnit = c->referencePixelsPerUnit;
    return SpritePixelsPerUnit() / m_CachedReferencePixelsPerUnit;
}

// An active sprite decides the result even if its texture is null; the material's texture and then
// the white one serve only when there is no sprite.
engine::Handle<engine::Texture2D> Image::mainTexture() const {
    if (const auto s = activeSprite()) return s->texture;
    if (m_Material && m_Material->mainTexture) return m_Material->mainTexture;
    return engine::Canvas::whiteTexture();
}

// An assigned material wins over everything else. The split-alpha material is made on first need
// and then shared by every image that uses it, so changing it would affect them all.
engine::Handle<engine::Material> Image::material() const {
    if (m_Material) return m_Material;
    const auto s = activeSprite();
    if (s && s->associatedAlphaSplitTexture) {
        // The default interface material that reads alpha from a separate texture.
        static const engine::Handle<engine::Material> s_ETC1DefaultUI = engine::Material::CopyWithShader(
            *engine::Canvas::GetDefaultCanvasMaterial(), *engine::Shader::Find("UI/DefaultETC1"));
        return s_ETC1DefaultUI;
    }
    return defaultMaterial();
}

void Image::SetNativeSize() {
    const auto s = activeSprite();
    if (!s) return;
    const float ppu = pixelsPerUnit();
    engine::RectTransform& rt = rectTransform();
    // Joining the anchors first makes the size delta the whole size, not an addition to a
    // stretched span.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta({s->rect.width / ppu, s->rect.height / ppu});
    SetAllDirty();
}

// Sliced and tiled images ask only for the sprite's minimum size, since their middle can stretch
// or repeat; other types ask for the full sprite. Both are converted to canvas units, and without
// a sprite the answer is 0.
float Image::PreferredSize(int axis) {
    const auto& s = activeSprite();
    if (!s) return 0.0f;
    if (m_Type == Type::Sliced || m_Type == Type::Tiled) {
        const Vector2 min = engine::SpriteUtility::GetMinSize(*s);
        return (axis == 0 ? min.x : min.y) / pixelsPerUnit();
    }
    return (axis == 0 ? s->rect.width : s->rect.height) / pixelsPerUnit();
}

// Loaded values may be out of range, so they are brought back here. The origin matters most:
// Radial90 passes it on as a corner number, and the cut uses that as an index into arrays of four.
void Image::OnAfterDeserialize() {
    if (m_FillOrigin < 0) {
        m_FillOrigin = 0;
    } else if ((m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical) && m_FillOrigin > 1) {
        m_FillOrigin = 0;
    } else if (m_FillOrigin > 3) {
        m_FillOrigin = 0;
    }
    m_FillAmount = Clamp01(m_FillAmount);
}

void Image::UpdateMaterial() {
    Graphic::UpdateMaterial();
    const auto s = activeSprite();
    if (!s) {
        canvasRenderer().SetAlphaTexture(nullptr);
        return;
    }
    if (s->associatedAlphaSplitTexture) canvasRenderer().SetAlphaTexture(s->associatedAlphaSplitTexture);
}

void Image::OnCanvasHierarchyChanged() {
    MaskableGraphic::OnCanvasHierarchyChanged();
    engine::Canvas* c = canvas();
    if (c == nullptr) {
        m_CachedReferencePixelsPerUnit = 100.0f;
    } else if (c->referencePixelsPerUnit != m_CachedReferencePixelsPerUnit) {
        m_CachedReferencePixelsPerUnit = c->referencePixelsPerUnit;
        // The sliced and tiled builders turn border and tile pixels into units through this
        // reference, so their meshes go stale with it. The simple and filled builders work with
        // fractions of the rectangle and give the same mesh.
        if (m_Type == Type::Sliced || m_Type == Type::Tiled) {
            SetVerticesDirty();
            SetLayoutDirty();
        }
    }
}

void Image::OnDidApplyAnimationProperties() {
    SetMaterialDirty();
    SetVerticesDirty();
}

void Image::OnEnabled() {
    MaskableGraphic::OnEnabled();
    TrackSprite();
}

void Image::OnDisabled() {
    // The shared list must not keep a pointer to a disabled image, so the image removes itself;
    // OnEnabled tracks it again if the texture is still absent.
    MaskableGraphic::OnDisabled();
    if (m_Tracked) UnTrackImage();
}

// Puts the image on the waiting list if its sprite has no texture yet. m_Tracked makes repeated
// calls harmless, so setters and OnEnabled can call it freely without creating duplicates.
void Image::TrackSprite() {
    const auto s = activeSprite();
    if (!s || s->texture || m_Tracked) return;
    if (!s_Initialized) {
        engine::SpriteAtlasManager::atlasRegistered().Add([] {
            if (const engine::SpriteAtlas* atlas = engine::SpriteAtlasManager::lastRegistered()) RebuildImage(*atlas);
        });
        s_Initialized = true;
    }
    TrackedTexturelessImages().push_back(this);
    m_Tracked = true;
}

void Image::UnTrackImage() {
    std::erase(TrackedTexturelessImages(), this);
    m_Tracked = false;
}

void Image::RebuildImage(const engine::SpriteAtlas& atlas) {
    auto& images = TrackedTexturelessImages();
    // Walking from the end keeps the indices still to be visited valid when an entry is erased.
    for (std::size_t i = images.size(); i-- > 0;) {
        Image* g = images[i];
        if (!atlas.CanBindTo(g->activeSprite().get())) continue;
        g->SetAllDirty();
        // Cleared along with the list entry, so that TrackSprite can add the image again for a
        // later sprite without a texture.
        g->m_Tracked = false;
        images.erase(images.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    if (m_SpaceClick) {
        // The old vertices have to be cleared here, or the previous mesh would remain in the
        // helper.
        vh.Clear();
        return;
    }
    if (!activeSprite()) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    switch (m_Type) {
        case Type::Simple:
            if (m_UseSpriteMesh) {
                GenerateSprite(vh, m_PreserveAspect);
            } else {
                GenerateSimpleSprite(vh, m_PreserveAspect);
            }
            break;
        case Type::Sliced: GenerateSlicedSprite(vh); break;
        case Type::Tiled: GenerateTiledSprite(vh); break;
        case Type::Filled: GenerateFilledSprite(vh, m_PreserveAspect); break;
    }
    // Mirroring works on the finished mesh, so one step serves all four types. The two early
    // returns above skip it.
    if (m_FlipHorizontal || m_FlipVertical) MirrorMesh(vh);
}

// Reflects each vertex about the rectangle's centre with x' = 2c - x. With xMin 10 and width 100
// the sum is 120, so 10 becomes 110 and 110 becomes 10. UVs stay with their vertices, which is
// what turns the picture round.
void Image::MirrorMesh(VertexHelper& vh) {
    const engine::Rect r = rectTransform().rect();
    const float cx = 2.0f * (r.xMin + r.width / 2.0f);
    const float cy = 2.0f * (r.yMin + r.height / 2.0f);
    UIVertex v;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        vh.PopulateUIVertex(v, i);
        if (m_FlipHorizontal) v.position.x = cx - v.position.x;
        if (m_FlipVertical) v.position.y = cy - v.position.y;
        vh.SetUIVertex(v, i);
    }
}

// Returns the left, bottom, right and top edges of the area to draw, with the sprite's transparent
// padding taken off as fractions. A sprite 100 wide with 10 of left padding, in a rectangle 200
// wide, starts 20 from the left edge.
Vector4 Image::GetDrawingDimensions(bool shouldPreserveAspect) {
    const auto s = activeSprite();
    const Vector4 padding = s ? engine::SpriteUtility::GetPadding(*s) : Vector4{};
    const Vector2 size = s ? Vector2{s->rect.width, s->rect.height} : Vector2{};
    engine::Rect r = GetPixelAdjustedRect();
    const float spriteW = RoundEven(size.x);
    const float spriteH = RoundEven(size.y);
    // A sprite without pixels on an axis has no padding to take off it.
    Vector4 v{0.0f, 0.0f, 1.0f, 1.0f};
    if (spriteW != 0.0f) {
        v.x = padding.x / spriteW;
        v.z = (spriteW - padding.z) / spriteW;
    }
    if (spriteH != 0.0f) {
        v.y = padding.y / spriteH;
        v.w = (spriteH - padding.w) / spriteH;
    }
    // The checks for zero height protect both ratio divisions.
    if (shouldPreserveAspect && size.x * size.x + size.y * size.y > 0.0f && size.y != 0.0f && r.height != 0.0f) {
        const float spriteRatio = size.x / size.y;
        const float rectRatio = r.width / r.height;
        const Vector2 pivot = rectTransform().pivot();
        if (spriteRatio > rectRatio) {
            const float oldHeight = r.height;
            r.height = r.width * (1.0f / spriteRatio);
            // The height given up is shared out by the pivot, so the picture shrinks towards it. A
            // 2:1 sprite in a 100 by 100 rectangle gets height 50, and with pivot 0.5 its bottom
            // moves up by 25.
            r.yMin += (oldHeight - r.height) * pivot.y;
        } else {
            const float oldWidth = r.width;
            r.width = r.height * spriteRatio;
            r.xMin += (oldWidth - r.width) * pivot.x;
        }
    }
    return {r.xMin + r.width * v.x, r.yMin + r.height * v.y, r.xMin + r.width * v.z, r.yMin + r.height * v.w};
}

// Fits borders, already in canvas units, to the rectangle in two steps per axis: first they follow
// the change from the original to the pixel-adjusted size, then they shrink if both together do
// not fit. Borders of 30 and 10 in a width of 20 are halved to 15 and 5, leaving no middle but
// also no overlap.
Vector4 Image::GetAdjustedBorders(Vector4 border, const engine::Rect& adjustedRect) {
    const engine::Rect originalRect = rectTransform().rect();
    for (int axis = 0; axis <= 1; ++axis) {
        const float original = SizeOn(originalRect, axis);
        const float adjusted = SizeOn(adjustedRect, axis);
        if (original != 0.0f) {
            const float ratio = adjusted / original;
            Comp(border, axis) *= ratio;
            Comp(border, axis + 2) *= ratio;
        }
        const float combined = Comp(border, axis) + Comp(border, axis + 2);
        if (adjusted < combined && combined != 0.0f) {
            const float ratio = adjusted / combined;
            Comp(border, axis) *= ratio;
            Comp(border, axis + 2) *= ratio;
        }
    }
    return border;
}

void Image::GenerateSimpleSprite(VertexHelper& vh, bool preserveAspect) {
    const Vector4 v = GetDrawingDimensions(preserveAspect);
    const auto s = activeSprite();
    const Vector4 uv = s ? engine::SpriteUtility::GetOuterUV(*s) : Vector4{0.0f, 0.0f, 1.0f, 1.0f};
    vh.Clear();
    AddQuad(vh, {v.x, v.y}, {v.z, v.w}, ToColor32(m_Color), {uv.x, uv.y}, {uv.z, uv.w});
}

// Draws the sprite's own mesh instead of a rectangle. It dereferences the active sprite, so the
// caller must have checked that there is one, as OnPopulateMesh does.
void Image::GenerateSprite(VertexHelper& vh, bool preserveAspect) {
    const engine::Sprite& s = *activeSprite();
    const Vector2 spriteSize{s.rect.width, s.rect.height};
    const engine::Bounds bounds = s.bounds;
    const Vector2 boundsSize{bounds.extents.x * 2.0f, bounds.extents.y * 2.0f};
    const Vector2 rectPivot = rectTransform().pivot();
    engine::Rect r = GetPixelAdjustedRect();
    if (preserveAspect && spriteSize.y != 0.0f && r.height != 0.0f) {
        const float spriteRatio = spriteSize.x / spriteSize.y;
        // Only the size is changed here. The rectangle's origin is not used below, because the
        // vertices are placed relative to the pivots.
        if (spriteRatio > r.width / r.height) {
            r.height = r.width / spriteRatio;
        } else {
            r.width = r.height * spriteRatio;
        }
    }
    const Vector2 drawingSize{r.width, r.height};
    const engine::Color32 color = ToColor32(m_Color);
    vh.Clear();
    for (std::size_t i = 0; i < s.vertices.size(); ++i) {
        const Vector2 v = s.vertices[i];
        // Vertices become fractions of the sprite's bounds; an axis without extent collapses to 0
        // instead of dividing by zero.
        const float x = boundsSize.x != 0.0f ? v.x / boundsSize.x : 0.0f;
        const float y = boundsSize.y != 0.0f ? v.y / boundsSize.y : 0.0f;
        const Vector2 uv = i < s.uv.size() ? s.uv[i] : Vector2{};
        // The pivot difference moves the mesh from the sprite's pivot to the rectangle's. A
        // fraction of 0.5 drawn 200 wide lands at 100 with equal pivots, and at 200 when the
        // sprite's pivot is 0.5 and the rectangle's is 0.
        vh.AddVert({x * drawingSize.x - (rectPivot.x - s.pivot.x) * drawingSize.x,
                    y * drawingSize.y - (rectPivot.y - s.pivot.y) * drawingSize.y, 0.0f},
                   color, {uv.x, uv.y, 0.0f, 0.0f});
    }
    const int count = vh.currentVertCount();
    // The bound i + 2 also drops an incomplete triangle at the end of the index list.
    for (std::size_t i = 0; i + 2 < s.triangles.size(); i += 3) {
        const int a = s.triangles[i];
        const int b = s.triangles[i + 1];
        const int c = s.triangles[i + 2];
        // A triangle naming a vertex the mesh lacks is left out.
        if (a < count && b < count && c < count) vh.AddTriangle(a, b, c);
    }
}

// Draws nine quads between four cut lines per axis, so corners keep their size while edges and
// middle stretch. With borders of 10 in a width of 100 and no padding, the cuts lie at 0, 10, 90
// and 100. Without borders it is the same as a simple image, with the aspect ratio ignored.
void Image::GenerateSlicedSprite(VertexHelper& vh) {
    if (!hasBorder()) {
        GenerateSimpleSprite(vh, false);
        return;
    }
    const engine::Sprite& s = *activeSprite();
    const Vector4 outer = engine::SpriteUtility::GetOuterUV(s);
    const Vector4 inner = engine::SpriteUtility::GetInnerUV(s);
    const float ppu = multipliedPixelsPerUnit();
    const Vector4 padding = engine::SpriteUtility::GetPadding(s);
    const engine::Rect rect = GetPixelAdjustedRect();
    const Vector4 border = s.border;
    const Vector4 adjusted = GetAdjustedBorders({border.x / ppu, border.y / ppu, border.z / ppu, border.w / ppu}, rect);
    s_VertScratch[0] = {padding.x / ppu, padding.y / ppu};
    s_VertScratch[3] = {rect.width - padding.z / ppu, rect.height - padding.w / ppu};
    s_VertScratch[1] = {adjusted.x, adjusted.y};
    s_VertScratch[2] = {rect.width - adjusted.z, rect.height - adjusted.w};
    // The cuts were computed from the rectangle's lower left corner and are moved to its real
    // position only now.
    for (auto& p : s_VertScratch) {
        p.x += rect.xMin;
        p.y += rect.yMin;
    }
    s_UVScratch[0] = {outer.x, outer.y};
    s_UVScratch[1] = {inner.x, inner.y};
    s_UVScratch[2] = {inner.z, inner.w};
    s_UVScratch[3] = {outer.z, outer.w};
    const engine::Color32 color = ToColor32(m_Color);
    vh.Clear();
    // Column x runs between cuts x and x + 1 in positions and UVs alike, which is why the scratch
    // arrays hold one more entry than there are columns.
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!m_FillCenter && x == 1 && y == 1) continue;
            AddQuad(vh, {s_VertScratch[x].x, s_VertScratch[y].y}, {s_VertScratch[x + 1].x, s_VertScratch[y + 1].y},
                    color, {s_UVScratch[x].x, s_UVScratch[y].y}, {s_UVScratch[x + 1].x, s_UVScratch[y + 1].y});
        }
    }
}

// Repeats the sprite's middle over the inner area and, for a bordered sprite, repeats the edges
// along the sides and puts one quad in each corner. Counts are planned first, because a small tile
// on a large rectangle could exceed the vertex limit of one mesh.
void Image::GenerateTiledSprite(VertexHelper& vh) {
    const auto sprite = activeSprite();
    Vector4 outer;
    Vector4 inner;
    Vector4 border;
    Vector2 spriteSize{100.0f, 100.0f};
    if (sprite) {
        outer = engine::SpriteUtility::GetOuterUV(*sprite);
        inner = engine::SpriteUtility::GetInnerUV(*sprite);
        border = sprite->border;
        spriteSize = {sprite->rect.width, sprite->rect.height};
    }
    const engine::Rect rect = GetPixelAdjustedRect();
    const float ppu = multipliedPixelsPerUnit();
    // The tile size comes from the sprite's own border, so it must be computed before border is
    // overwritten with the adjusted one.
    float tileWidth = (spriteSize.x - border.x - border.z) / ppu;
    float tileHeight = (spriteSize.y - border.y - border.w) / ppu;
    border = GetAdjustedBorders({border.x / ppu, border.y / ppu, border.z / ppu, border.w / ppu}, rect);
    const Vector2 uvMin{inner.x, inner.y};
    const Vector2 uvMax{inner.z, inner.w};
    const float xMin = border.x;
    const float xMax = rect.width - border.z;
    const float yMin = border.y;
    const float yMax = rect.height - border.w;
    vh.Clear();
    // A sprite that is all border has no middle to repeat; one tile then covers the whole inner
    // length.
    if (tileWidth <= 0.0f) tileWidth = xMax - xMin;
    if (tileHeight <= 0.0f) tileHeight = yMax - yMin;
    const engine::Color32 color = ToColor32(m_Color);
    const Vector2 origin{rect.xMin, rect.yMin};
    const auto at = [&origin](float x, float y) { return Vector2{x + origin.x, y + origin.y}; };

    const bool repeats = sprite && sprite->texture && sprite->texture->wrapMode == engine::TextureWrapMode::Repeat;
    // Repeating by UV needs the texture to hold just this sprite. In a packed texture, UVs beyond
    // the sprite would reach its neighbours, and borders need tiles of their own.
    if (!sprite || (!hasBorder() && !sprite->packed && repeats)) {
        // The texture repeats by itself: one quad with scaled UVs.
        if (!m_FillCenter || !(xMax - xMin > 0.0f) || !(yMax - yMin > 0.0f) || !(tileWidth > 0.0f) ||
            !(tileHeight > 0.0f)) {
            return;
        }
        // An inner width of 250 with tiles of 100 gives a scale of 2.5, so the texture shows two
        // and a half times across a single quad.
        const Vector2 uvScale{(xMax - xMin) / tileWidth, (yMax - yMin) / tileHeight};
        AddQuad(vh, at(xMin, yMin), at(xMax, yMax), color, {uvMin.x * uvScale.x, uvMin.y * uvScale.y},
                {uvMax.x * uvScale.x, uvMax.y * uvScale.y});
        return;
    }

    std::int64_t nTilesW = TileCount(xMax - xMin, tileWidth);
    std::int64_t nTilesH = TileCount(yMax - yMin, tileHeight);
    const bool bordered = hasBorder();
    const auto tooMany = [this] {
        engine::LogError("Too many sprite tiles on Image \"" + gameObject().name() +
                             "\". The tile size will be increased. To remove the limit on the number of tiles, set "
                             "the Wrap mode to Repeat in the Image Import Settings",
                         this);
    };
    // A re-planned count of 0 leaves that axis without tiles; no tile size is divided by it.
    const auto replan = [&](double newW, double newH) {
        // Rounding down keeps the counts within the budget, and the tile size is then recomputed
        // so that whole tiles fill the inner length.
        nTilesW = newW >= 1.0 ? static_cast<std::int64_t>(std::floor(newW)) : 0;
        nTilesH = newH >= 1.0 ? static_cast<std::int64_t>(std::floor(newH)) : 0;
        if (nTilesW > 0) tileWidth = (xMax - xMin) / static_cast<float>(nTilesW);
        if (nTilesH > 0) tileHeight = (yMax - yMin) / static_cast<float>(nTilesH);
    };
    if (m_FillCenter) {
        // A bordered image has one more strip on each side, hence the 2 added per axis; each tile
        // is a quad with four vertices of its own.
        const std::int64_t nVertices = bordered ? (nTilesW + 2) * (nTilesH + 2) * 4 : nTilesW * nTilesH * 4;
        if (nVertices > VertexHelper::kMaxVertices) {
            tooMany();
            const double ratio = bordered ? static_cast<double>(nTilesW + 2) / static_cast<double>(nTilesH + 2)
                                          : static_cast<double>(nTilesW) / static_cast<double>(nTilesH);
            const double targetW = std::sqrt(kMaxTiles / ratio);
            const double targetH = targetW * ratio;
            replan(bordered ? targetW - 2.0 : targetW, bordered ? targetH - 2.0 : targetH);
        }
    } else if (bordered) {
        // Without the centre, each column has a quad above and below, each row one at left and
        // right, and there are four corners. Ten columns and five rows make (10 + 5 + 2) * 2 = 34
        // quads, or 136 vertices.
        const std::int64_t nVertices = (nTilesW + nTilesH + 2) * 2 * 4;
        if (nVertices > VertexHelper::kMaxVertices) {
            tooMany();
            constexpr double kBudget = 16246.0;
            // With no rows there is no ratio to form, so the columns get the whole budget.
            if (nTilesH == 0) {
                replan(kBudget / 2.0, 0.0);
            } else {
                const double ratio = static_cast<double>(nTilesW) / static_cast<double>(nTilesH);
                replan(kBudget / ((ratio + 1.0) * 2.0), ratio * kBudget / ((ratio + 1.0) * 2.0));
            }
        }
    } else {
        // With neither centre nor borders there is nothing to draw.
        nTilesW = 0;
        nTilesH = 0;
    }

    // Tile k of an axis; the last one is cut at the end and its uv with it.
    struct TileSpan {
        float from, to, uvTo;
    };
    // Both ends are computed from k and not summed up, so one tile's end equals the next one's
    // start and no gap opens. For tiles of 100 over a length of 250, tile 2 runs from 200 to 300;
    // it is cut at 250 and shows half of the UV range.
    const auto span = [](std::int64_t k, float lo, float size, float hi, float uvLo, float uvHi) {
        const float from = lo + static_cast<float>(k) * size;
        float to = lo + static_cast<float>(k + 1) * size;
        float uvTo = uvHi;
        if (to > hi) {
            uvTo = uvLo + (uvHi - uvLo) * (hi - from) / (to - from);
            to = hi;
        }
        return TileSpan{from, to, uvTo};
    };
    const auto rowSpan = [&](std::int64_t j) { return span(j, yMin, tileHeight, yMax, uvMin.y, uvMax.y); };
    const auto columnSpan = [&](std::int64_t i) { return span(i, xMin, tileWidth, xMax, uvMin.x, uvMax.x); };

    if (m_FillCenter) {
        for (std::int64_t j = 0; j < nTilesH; ++j) {
            const TileSpan y = rowSpan(j);
            for (std::int64_t i = 0; i < nTilesW; ++i) {
                const TileSpan x = columnSpan(i);
                AddQuad(vh, at(x.from, y.from), at(x.to, y.to), color, uvMin, {x.uvTo, y.uvTo});
            }
        }
    }
    if (!bordered) return;

    // The side strips use the same row spans as the centre, so their pattern lines up with it,
    // including the cut last tile. The columns below do the same for top and bottom.
    for (std::int64_t j = 0; j < nTilesH; ++j) {
        const TileSpan y = rowSpan(j);
        AddQuad(vh, at(0.0f, y.from), at(xMin, y.to), color, {outer.x, uvMin.y}, {uvMin.x, y.uvTo});
        AddQuad(vh, at(xMax, y.from), at(rect.width, y.to), color, {uvMax.x, uvMin.y}, {outer.z, y.uvTo});
    }
    for (std::int64_t i = 0; i < nTilesW; ++i) {
        const TileSpan x = columnSpan(i);
        AddQuad(vh, at(x.from, 0.0f), at(x.to, yMin), color, {uvMin.x, outer.y}, {x.uvTo, uvMin.y});
        AddQuad(vh, at(x.from, yMax), at(x.to, rect.height), color, {uvMin.x, uvMax.y}, {x.uvTo, outer.w});
    }
    AddQuad(vh, at(0.0f, 0.0f), at(xMin, yMin), color, {outer.x, outer.y}, {uvMin.x, uvMin.y});
    AddQuad(vh, at(xMax, 0.0f), at(rect.width, yMin), color, {uvMax.x, outer.y}, {outer.z, uvMin.y});
    AddQuad(vh, at(0.0f, yMax), at(xMin, rect.height), color, {outer.x, uvMax.y}, {uvMin.x, outer.w});
    AddQuad(vh, at(xMax, yMax), at(rect.width, rect.height), color, {uvMax.x, uvMax.y}, {outer.z, outer.w});
}

// Draws the part of the sprite given by the fill amount. Straight fills shorten the rectangle and
// its UVs together; radial fills split it into one, two or four pieces and cut each by its share
// of the sweep. The mesh is cleared before the first return, so an amount near zero leaves it
// empty.
void Image::GenerateFilledSprite(VertexHelper& vh, bool preserveAspect) {
    vh.Clear();
    if (m_FillAmount < 0.001f) return;
    Vector4 v = GetDrawingDimensions(preserveAspect);
    const auto s = activeSprite();
    const Vector4 outer = s ? engine::SpriteUtility::GetOuterUV(*s) : Vector4{};
    float tx0 = outer.x;
    float ty0 = outer.y;
    float tx1 = outer.z;
    float ty1 = outer.w;
    if (m_FillMethod == FillMethod::Horizontal) {
        const float fill = (tx1 - tx0) * m_FillAmount;
        // Origin 1 keeps the far end: with edges 0 and 200 and an amount of 0.25, it leaves 150 to
        // 200, while origin 0 leaves 0 to 50.
        if (m_FillOrigin == 1) {
            v.x = v.z - (v.z - v.x) * m_FillAmount;
            tx0 = tx1 - fill;
        } else {
            v.z = v.x + (v.z - v.x) * m_FillAmount;
            tx1 = tx0 + fill;
        }
    } else if (m_FillMethod == FillMethod::Vertical) {
        const float fill = (ty1 - ty0) * m_FillAmount;
        if (m_FillOrigin == 1) {
            v.y = v.w - (v.w - v.y) * m_FillAmount;
            ty0 = ty1 - fill;
        } else {
            v.w = v.y + (v.w - v.y) * m_FillAmount;
            ty1 = ty0 + fill;
        }
    }
    s_Xy[0] = {v.x, v.y, 0.0f};
    s_Xy[1] = {v.x, v.w, 0.0f};
    s_Xy[2] = {v.z, v.w, 0.0f};
    s_Xy[3] = {v.z, v.y, 0.0f};
    s_Uv[0] = {tx0, ty0, 0.0f};
    s_Uv[1] = {tx0, ty1, 0.0f};
    s_Uv[2] = {tx1, ty1, 0.0f};
    s_Uv[3] = {tx1, ty0, 0.0f};
    // The slant: the top edge moves right.
    if (m_FillMethod == FillMethod::Horizontal) {
        s_Xy[1].x += m_FillOffset;
        s_Xy[2].x += m_FillOffset;
    } else if (m_FillMethod == FillMethod::Vertical) {
        // The slant grows with the amount, so the side edges keep the same slope while the visible
        // height rises.
        s_Xy[1].x += m_FillAmount * m_FillOffset;
        s_Xy[2].x += m_FillAmount * m_FillOffset;
    }
    const engine::Color32 color = ToColor32(m_Color);
    // A full radial fill needs no cut and falls through to the single quad at the end, as the
    // straight fills do.
    if (m_FillAmount < 1.0f && m_FillMethod != FillMethod::Horizontal && m_FillMethod != FillMethod::Vertical) {
        if (m_FillMethod == FillMethod::Radial90) {
            if (RadialCut(s_Xy, s_Uv, m_FillAmount, m_FillClockwise, m_FillOrigin)) AddQuad(vh, s_Xy, color, s_Uv);
            return;
        }
        if (m_FillMethod == FillMethod::Radial180) {
            for (int side = 0; side < 2; ++side) {
                // Picks the half so that the sweep begins on the proper side of the origin's edge.
                // Even origins split the rectangle into left and right halves, odd ones into top
                // and bottom.
                const bool first = (side == 1) == (m_FillOrigin > 1);
                float fx0 = 0.0f, fx1 = 1.0f, fy0 = 0.0f, fy1 = 1.0f;
                if (m_FillOrigin % 2 == 0) {
                    fx0 = first ? 0.0f : 0.5f;
                    fx1 = first ? 0.5f : 1.0f;
                } else {
                    fy0 = first ? 0.5f : 0.0f;
                    fy1 = first ? 1.0f : 0.5f;
                }
                SetPiece(v, tx0, ty0, tx1, ty1, fx0, fx1, fy0, fy1);
                // Each half takes up to half of the amount, one after the other. Clockwise at
                // 0.75, side 0 gets 1.5, clamped to 1, and side 1 gets 0.5. Counterclockwise the
                // order is reversed.
                const float value = m_FillClockwise ? m_FillAmount * 2.0f - static_cast<float>(side)
                                                    : m_FillAmount * 2.0f - static_cast<float>(1 - side);
                // The corner is the one where the half touches the middle of the origin's edge.
                // For origin 0 that is corner 3 of the left half and corner 0 of the right half,
                // both at the bottom centre.
                if (RadialCut(s_Xy, s_Uv, Clamp01(value), m_FillClockwise, (side + m_FillOrigin + 3) % 4)) {
                    AddQuad(vh, s_Xy, color, s_Uv);
                }
            }
            return;
        }
        for (int corner = 0; corner < 4; ++corner) {
            const float fx0 = corner < 2 ? 0.0f : 0.5f;
            const float fy0 = corner == 0 || corner == 3 ? 0.0f : 0.5f;
            SetPiece(v, tx0, ty0, tx1, ty1, fx0, fx0 + 0.5f, fy0, fy0 + 0.5f);
            // k is the quarter's place in the clockwise sweep. With an amount of 0.6 and origin 0,
            // the values are 2.4 - k: quarters 0 and 1 are full, quarter 2 gets 0.4 and quarter 3
            // nothing.
            const int k = (corner + m_FillOrigin) % 4;
            const float value = m_FillClockwise ? m_FillAmount * 4.0f - static_cast<float>(k)
                                                : m_FillAmount * 4.0f - static_cast<float>(3 - k);
            // The corner opposite a quarter's outer corner is the centre of the rectangle, and the
            // cut must turn about that point.
            if (RadialCut(s_Xy, s_Uv, Clamp01(value), m_FillClockwise, (corner + 2) % 4)) {
                AddQuad(vh, s_Xy, color, s_Uv);
            }
        }
        return;
    }
    AddQuad(vh, s_Xy, color, s_Uv);
}

// Turns a point measured from the rectangle's lower left corner into sprite pixels. Simple and
// filled images just scale: 100 in a width of 200 becomes 25 on a sprite 50 wide. Needs an active
// sprite, which IsRaycastLocationValid has checked.
engine::Vector2 Image::MapCoordinate(engine::Vector2 local, const engine::Rect& rect) const {
    const engine::Sprite& s = *activeSprite();
    const engine::Rect spriteRect = s.rect;
    if (m_Type == Type::Simple || m_Type == Type::Filled) {
        return {rect.width != 0.0f ? local.x * spriteRect.width / rect.width : 0.0f,
                rect.height != 0.0f ? local.y * spriteRect.height / rect.height : 0.0f};
    }
    const Vector4 border = s.border;
    // The cast is needed because pixelsPerUnit refreshes its cached canvas reference, even from
    // this const method.
    const float ppu = const_cast<Image*>(this)->pixelsPerUnit();
    const Vector4 adjusted = const_cast<Image*>(this)->GetAdjustedBorders(
        {border.x / ppu, border.y / ppu, border.z / ppu, border.w / ppu}, rect);
    for (int axis = 0; axis < 2; ++axis) {
        float& value = Comp(local, axis);
        if (value <= Comp(adjusted, axis)) continue;
        if (SizeOn(rect, axis) - value <= Comp(adjusted, axis + 2)) {
            local.x -= rect.width - spriteRect.width;
            local.y -= rect.height - spriteRect.height;
            continue;
        }
        const float innerSpan = SizeOn(spriteRect, axis) - Comp(border, axis) - Comp(border, axis + 2);
        if (m_Type == Type::Sliced) {
            const float lo = Comp(adjusted, axis);
            const float hi = SizeOn(rect, axis) - Comp(adjusted, axis + 2);
            // The stretched middle maps in proportion. With borders of 10, a sprite of 30 and a
            // length of 100, the point 50 lies halfway and gives 10 + 10 * 0.5 = 15.
            const float t = hi != lo ? Clamp01((value - lo) / (hi - lo)) : 0.0f;
            value = Comp(border, axis) + innerSpan * t;
        } else {
            value -= Comp(adjusted, axis);
            if (innerSpan > 0.0f) {
                // Takes the remainder within one tile. With the same sizes, 47 lies 37 past the
                // border, leaves 7 and gives 17 after the border is added back. The clamp catches
                // rounding just outside the tile.
                value = std::clamp(value - std::floor(value / innerSpan) * innerSpan, 0.0f, innerSpan);
            } else {
                value = 0.0f;
            }
            value += Comp(border, axis);
        }
    }
    return local;
}

// Accepts a point if the sprite's alpha there reaches the threshold. A threshold of 0 or less
// accepts without reading the texture, and one above 1 can be met by no pixel. Without a sprite
// there is no alpha to test, so the point is accepted.
bool Image::IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const {
    if (m_AlphaHitTestMinimumThreshold <= 0.0f) return true;
    if (m_AlphaHitTestMinimumThreshold > 1.0f) return false;
    const auto s = activeSprite();
    if (!s) return true;
    auto* self = const_cast<Image*>(this);
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(self->rectTransform(), screenPoint,
                                                                          eventCamera, local)) {
        return false;
    }
    const engine::Rect rect = self->GetPixelAdjustedRect();
    const Vector2 pivot = self->rectTransform().pivot();
    // The local point is relative to the pivot, while MapCoordinate counts from the lower left
    // corner. With width 100 and pivot 0.5, -50 becomes 0.
    local.x += rect.width * pivot.x;
    local.y += rect.height * pivot.y;
    local = MapCoordinate(local, rect);
    try {
        // Thrown so that a missing texture takes the same path as a failed read: it is logged and
        // the point is accepted, which keeps the image clickable.
        if (!s->texture) throw engine::EngineError("The sprite has no texture.");
        const engine::Texture2D& t = *s->texture;
        const engine::Rect tr = s->textureRect();
        // The sprite may be only a part of its texture, so that part's offset is added before
        // dividing by the size of the whole texture.
        const float u = (tr.xMin + local.x) / static_cast<float>(t.width);
        const float v = (tr.yMin + local.y) / static_cast<float>(t.height);
        return t.GetPixelBilinear(u, v).a >= m_AlphaHitTestMinimumThreshold;
    } catch (const engine::EngineError& e) {
        engine::LogError(std::string("Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture "
                                     "cannot be read. ") +
                             e.what() + " Also make sure to disable sprite packing for this sprite.",
                         this);
        return true;
    }
}

void RawImage::SetTexture(const engine::Handle<engine::Texture2D>& value) {
    if (m_Texture == value) return;
    m_Texture = value;
    // The vertices depend on the texture too, since OnPopulateMesh scales UVs by its size and
    // draws nothing without one.
    SetVerticesDirty();
    SetMaterialDirty();
}

void RawImage::SetRenderTexture(const engine::Handle<engine::RenderTexture>& value) {
    if (m_RenderTexture == value) return;
    m_RenderTexture = value;
    // The mesh is built from mainTexture, which does not look at the render texture, so only the
    // material goes stale.
    SetMaterialDirty();
}

void RawImage::SetUVRect(const engine::Rect& value) {
    if (m_UVRect == value) return;
    m_UVRect = value;
    SetVerticesDirty();
}

engine::Handle<engine::Texture2D> RawImage::mainTexture() const {
    if (m_Texture) return m_Texture;
    if (m_Material && m_Material->mainTexture) return m_Material->mainTexture;
    return engine::Canvas::whiteTexture();
}

void RawImage::SetNativeSize() {
    const auto tex = mainTexture();
    if (!tex) return;
    engine::RectTransform& rt = rectTransform();
    rt.SetAnchorMax(rt.anchorMin());
    // Only the shown part counts: a texture 256 wide with a UV width of 0.5 gives 128. Rounding
    // keeps the size in whole units.
    rt.SetSizeDelta({RoundEven(static_cast<float>(tex->width) * m_UVRect.width),
                     RoundEven(static_cast<float>(tex->height) * m_UVRect.height)});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    // Clearing before the texture check leaves an empty mesh, not the old one, when there is no
    // texture.
    vh.Clear();
    const auto tex = mainTexture();
    if (!tex) return;
    const engine::Rect r = GetPixelAdjustedRect();
    const Vector2 texel = tex->texelSize();
    // With a texel size of 1 / width the factor is 1 and the UV rectangle is used as it stands;
    // any other texel size rescales it.
    const float scaleX = static_cast<float>(tex->width) * texel.x;
    const float scaleY = static_cast<float>(tex->height) * texel.y;
    const engine::Color32 color = ToColor32(m_Color);
    const float u0 = m_UVRect.xMin * scaleX;
    const float v0 = m_UVRect.yMin * scaleY;
    const float u1 = (m_UVRect.xMin + m_UVRect.width) * scaleX;
    const float v1 = (m_UVRect.yMin + m_UVRect.height) * scaleY;
    vh.AddVert({r.xMin, r.yMin, 0.0f}, color, {u0, v0, 0.0f, 0.0f});
    vh.AddVert({r.xMin, r.yMin + r.height, 0.0f}, color, {u0, v1, 0.0f, 0.0f});
    vh.AddVert({r.xMin + r.width, r.yMin + r.height, 0.0f}, color, {u1, v1, 0.0f, 0.0f});
    vh.AddVert({r.xMin + r.width, r.yMin, 0.0f}, color, {u1, v0, 0.0f, 0.0f});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

}  // namespace qor
