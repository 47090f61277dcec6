#include <gtest/gtest.h>

#include <cmath>

#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/graphics/graphic_raycaster.h"
#include "gui/toolkit/graphics/image.h"
#include "gui/toolkit/layout/layout_utility.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/render/render_objects.h"
#include "toolkit_fixture.h"

namespace qor {
namespace {

using engine::Vector3;

class ImageTest : public test::ToolkitTest {
protected:
    engine::Handle<engine::GameObject> root = Object("canvas");
    engine::Handle<engine::Canvas> canvas = root->AddComponent<engine::Canvas>();

    ImageTest() { root->GetComponent<engine::RectTransform>()->SetSizeDelta({1000, 1000}); }

    // An image of w x h at the centre of the canvas.
    engine::Handle<Image> Make(float w = 100, float h = 100) {
        auto go = Object("image", root);
        go->GetComponent<engine::RectTransform>()->SetSizeDelta({w, h});
        return go->AddComponent<Image>();
    }
    // A w x h sprite filling a texture of its size; border is left, bottom, right, top.
    static engine::Handle<engine::Sprite> SpriteOf(float w, float h, engine::Vector4 border = {}) {
        auto texture = engine::Handle<engine::Texture2D>::Make("tex");
        texture->width = static_cast<int>(w);
        texture->height = static_cast<int>(h);
        auto s = engine::Handle<engine::Sprite>::Make("sprite");
        s->texture = texture;
        s->rect = {0, 0, w, h};
        s->border = border;
        return s;
    }
    const engine::Mesh& Mesh(const Image& image) {
        Frame();
        return image.gameObject().GetComponent<engine::CanvasRenderer>()->mesh();
    }
    static std::vector<Vector3> Quad(float x0, float y0, float x1, float y1) {
        return {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
    }
    static std::vector<Vector3> Slice(const engine::Mesh& m, std::size_t quad) {
        return {m.vertices.begin() + static_cast<std::ptrdiff_t>(quad * 4),
                m.vertices.begin() + static_cast<std::ptrdiff_t>(quad * 4 + 4)};
    }
    static bool AllFinite(const engine::Mesh& m) {
        for (const auto& v : m.vertices) {
            if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
        }
        return true;
    }
};

// Catches a space-click image that draws or stops taking hits.
TEST_F(ImageTest, SpaceClickDrawsNothingButIsHit) {
    root->AddComponent<GraphicRaycaster>();
    auto es = Object("es")->AddComponent<EventSystem>();
    auto image = Make();
    image->SetSprite(SpriteOf(10, 10));
    image->SetSpaceClick(true);
    image->SetVerticesDirty();
    EXPECT_TRUE(Mesh(*image).vertices.empty());
    Frame();
    PointerEventData data(es.get());
    data.position = {10, 10};
    std::vector<RaycastResult> results;
    es->RaycastAll(data, results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].gameObject->name(), "image");
}

// Catches the slant applied to the wrong edge or not scaled with a vertical
// fill, near-empty fills drawn, and amounts stored unclamped.
TEST_F(ImageTest, FillsSlantByTheirOffset) {
    auto image = Make();
    image->SetSprite(SpriteOf(10, 10));
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillOffset(10);
    image->SetFillAmount(0.5f);
    EXPECT_EQ(Mesh(*image).vertices, (std::vector<Vector3>{{-50, -50, 0}, {-40, 50, 0}, {10, 50, 0}, {0, -50, 0}}));
    image->SetFillMethod(Image::FillMethod::Vertical);
    image->SetFillOrigin(1);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    EXPECT_EQ(image->fillOrigin(), 0);
    image->SetFillMethod(Image::FillMethod::Vertical);
    EXPECT_EQ(Mesh(*image).vertices, (std::vector<Vector3>{{-50, -50, 0}, {-45, 0, 0}, {55, 0, 0}, {50, -50, 0}}));
    EXPECT_EQ(Mesh(*image).uvChannels[0][1], (engine::Vector4{0, 0.5f, 0, 0}));

    image->SetFillAmount(0.0005f);
    EXPECT_TRUE(Mesh(*image).vertices.empty());
    image->SetFillAmount(-1);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    image->SetFillAmount(7);
    EXPECT_EQ(image->fillAmount(), 1.0f);
}

// Catches radial pieces cut around the wrong corner or in the wrong direction.
TEST_F(ImageTest, RadialFillsCutAroundTheirOrigin) {
    auto image = Make();
    image->SetSprite(SpriteOf(10, 10));
    image->SetType(Image::Type::Filled);
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        std::vector<Vector3> vertices;
    };
    const std::vector<Case> cases{
        // A quarter of a full turn from the bottom, clockwise: the lower-left quarter.
        {Image::FillMethod::Radial360, 0, 0.25f, Quad(-50, -50, 0, 0)},
        // An eighth: the half of that quarter next to the bottom edge.
        {Image::FillMethod::Radial360, 0, 0.125f, {{-50, -50, 0}, {-50, -50, 0}, {0, 0, 0}, {0, -50, 0}}},
        // Half a half turn from the bottom: the left half.
        {Image::FillMethod::Radial180, 0, 0.5f, Quad(-50, -50, 0, 50)},
        // Half a quarter turn around the lower-left corner: the triangle above the diagonal.
        {Image::FillMethod::Radial90, 0, 0.5f, {{-50, -50, 0}, {-50, 50, 0}, {50, 50, 0}, {50, 50, 0}}},
        {Image::FillMethod::Radial90, 0, 1.0f, Quad(-50, -50, 50, 50)},
    };
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        const auto& v = Mesh(*image).vertices;
        ASSERT_EQ(v.size(), c.vertices.size()) << static_cast<int>(c.method) << " " << c.amount;
        for (std::size_t i = 0; i < v.size(); ++i) {
            EXPECT_NEAR(v[i].x, c.vertices[i].x, 1e-3) << static_cast<int>(c.method) << " " << c.amount << " " << i;
            EXPECT_NEAR(v[i].y, c.vertices[i].y, 1e-3) << static_cast<int>(c.method) << " " << c.amount << " " << i;
        }
    }
}

// Catches cut lines from unadjusted borders, a drawn centre when it is off,
// and UVs not following the cut lines.
TEST_F(ImageTest, SlicedImageDrawsNineCells) {
    auto image = Make(100, 60);
    image->SetSprite(SpriteOf(30, 30, {10, 10, 10, 10}));
    image->SetType(Image::Type::Sliced);
    const engine::Mesh& m = Mesh(*image);
    ASSERT_EQ(m.vertices.size(), 36u);
    EXPECT_EQ(Slice(m, 0), Quad(-50, -30, -40, -20));  // column by column from the left, bottom first
    EXPECT_EQ(Slice(m, 4), Quad(-40, -20, 40, 20));
    EXPECT_EQ(Slice(m, 8), Quad(40, 20, 50, 30));
    EXPECT_NEAR(m.uvChannels[0][16].x, 1.0f / 3.0f, 1e-6);
    EXPECT_NEAR(m.uvChannels[0][18].y, 2.0f / 3.0f, 1e-6);

    // Borders wider than the element shrink in proportion.
    image->rectTransform().SetSizeDelta({10, 60});
    image->SetFillCenter(false);
    const engine::Mesh& thin = Mesh(*image);
    ASSERT_EQ(thin.vertices.size(), 32u);
    EXPECT_EQ(Slice(thin, 0), Quad(-5, -30, 0, -20));
    EXPECT_EQ(image->preferredWidth(), 20.0f);
    EXPECT_EQ(image->preferredHeight(), 20.0f);
}

// Catches tiles not clipped at the far edge, the tile limit ignored, and
// degenerate areas that divide by zero.
TEST_F(ImageTest, TiledImageClipsAndLimitsItsTiles) {
    auto image = Make(50, 30);
    image->SetSprite(SpriteOf(20, 20));
    image->SetType(Image::Type::Tiled);
    const engine::Mesh& m = Mesh(*image);
    ASSERT_EQ(m.vertices.size(), 24u);
    EXPECT_EQ(Slice(m, 0), Quad(-25, -15, -5, 5));
    EXPECT_EQ(Slice(m, 2), Quad(15, -15, 25, 5));
    EXPECT_FLOAT_EQ(m.uvChannels[0][10].x, 0.5f);  // half a tile across
    EXPECT_EQ(Slice(m, 5), Quad(15, 5, 25, 15));
    EXPECT_FLOAT_EQ(m.uvChannels[0][22].y, 0.5f);

    // A repeating texture draws one quad with scaled UVs.
    image->sprite()->texture->wrapMode = engine::TextureWrapMode::Repeat;
    image->SetVerticesDirty();
    ASSERT_EQ(Mesh(*image).vertices.size(), 4u);
    EXPECT_FLOAT_EQ(Mesh(*image).uvChannels[0][2].x, 2.5f);

    engine::LogCapture log;
    image->SetSprite(SpriteOf(1, 1));
    image->rectTransform().SetSizeDelta({1000, 1000});
    image->SetVerticesDirty();
    EXPECT_EQ(Mesh(*image).vertices.size(), 127u * 127u * 4u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
    EXPECT_NE(log.Entries()[0].message.find("Too many sprite tiles on Image \"image\"."), std::string::npos);

    // Borders that take the whole element leave no inner area, and a zero
    // reference pixels per unit makes the tile size infinite: no tiles, no NaN.
    image->SetSprite(SpriteOf(20, 20, {15, 15, 15, 15}));
    image->rectTransform().SetSizeDelta({10, 10});
    image->SetVerticesDirty();
    const engine::Mesh& edge = Mesh(*image);
    EXPECT_EQ(edge.vertices.size(), 4u * 4u);  // the four corners only
    EXPECT_TRUE(AllFinite(edge));
    canvas->referencePixelsPerUnit = 0;
    image->OnCanvasHierarchyChanged();
    EXPECT_TRUE(AllFinite(Mesh(*image)));
}

// Catches a repeated assignment that skips the native size, marks for an
// unchanged sprite, and a flip that waits for a dirty flag.
TEST_F(ImageTest, SpriteSetterResizesAndFlipRebuildsAtOnce) {
    auto image = Make();
    auto s = SpriteOf(30, 40);
    image->SetSprite(s);
    Frame();
    const auto& queue = CanvasUpdateRegistry::instance().graphicQueue();
    image->SetSprite(s);
    EXPECT_FALSE(queue.Contains(image.get()));
    image->SetForceNativeSize(true);
    image->SetSprite(s);
    EXPECT_EQ(image->rectTransform().sizeDelta(), (engine::Vector2{30, 40}));
    image->rectTransform().SetSizeDelta({1, 1});
    image->SetSprite(s);
    EXPECT_EQ(image->rectTransform().sizeDelta(), (engine::Vector2{30, 40}));
    Frame();

    const int built = image->canvasRenderer().meshUpdates();
    image->SetFlipHorizontal(false);
    EXPECT_EQ(image->canvasRenderer().meshUpdates(), built + 1);
    image->SetFlipHorizontal(true);
    image->SetFlipVertical(true);
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.25f);
    // Mirrored about the element's centre: the filled quarter is now on the right.
    EXPECT_EQ(Mesh(*image).vertices, (std::vector<Vector3>{{15, 20, 0}, {15, -20, 0}, {7.5f, -20, 0}, {7.5f, 20, 0}}));
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(&image->rectTransform()), 30);
}

// Catches an unreadable texture refusing the hit, and transparent pixels hit.
TEST_F(ImageTest, AlphaHitTestSamplesTheSprite) {
    auto image = Make();
    auto s = SpriteOf(2, 1);
    image->SetSprite(s);
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    engine::LogCapture log;
    EXPECT_TRUE(image->IsRaycastLocationValid({-40, 0}, nullptr));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
    s->texture->isReadable = true;
    s->texture->pixels = {{1, 1, 1, 0}, {1, 1, 1, 1}};
    EXPECT_FALSE(image->IsRaycastLocationValid({-40, 0}, nullptr));
    EXPECT_TRUE(image->IsRaycastLocationValid({40, 0}, nullptr));
    image->SetAlphaHitTestMinimumThreshold(1.5f);
    EXPECT_FALSE(image->IsRaycastLocationValid({40, 0}, nullptr));
}

// Catches an image that never redraws once its atlas arrives.
TEST_F(ImageTest, TexturelessSpriteWaitsForItsAtlas) {
    auto image = Make();
    auto s = SpriteOf(10, 10);
    s->texture = nullptr;
    image->SetSprite(s);
    EXPECT_TRUE(image->isTracked());
    Frame();
    auto atlas = engine::Handle<engine::SpriteAtlas>::Make("atlas");
    engine::SpriteAtlasManager::Register(atlas);
    EXPECT_TRUE(image->isTracked());  // not in this atlas
    atlas->Add(s);
    s->texture = engine::Handle<engine::Texture2D>::Make("atlasTex");  // bound by the engine
    engine::SpriteAtlasManager::Register(atlas);
    EXPECT_FALSE(image->isTracked());
    EXPECT_TRUE(CanvasUpdateRegistry::instance().graphicQueue().Contains(image.get()));
    EXPECT_EQ(image->mainTexture(), s->texture);
}

// Catches UVs not scaled by the texel size and native sizes not rounded to even.
TEST_F(ImageTest, RawImageDrawsItsUvRectangle) {
    auto go = Object("raw", root);
    auto raw = go->AddComponent<RawImage>();
    auto texture = engine::Handle<engine::Texture2D>::Make("t");
    texture->width = 5;
    texture->height = 4;
    raw->SetTexture(texture);
    raw->SetUVRect({0.5f, 0, 0.5f, 0.5f});
    raw->SetNativeSize();
    EXPECT_EQ(raw->rectTransform().sizeDelta(), (engine::Vector2{2, 2}));  // 2.5 rounds to 2
    Frame();
    const engine::Mesh& m = go->GetComponent<engine::CanvasRenderer>()->mesh();
    ASSERT_EQ(m.vertices.size(), 4u);
    EXPECT_EQ(m.uvChannels[0][2], (engine::Vector4{1, 0.5f, 0, 0}));
}

// Catches the interface texture manager not finding the raw image on its object,
// or the image keeping its tint.
TEST_F(ImageTest, RawImageShowsTheInterfaceTexture) {
    auto go = Object("ui texture", root);
    go->SetActive(false);
    auto raw = go->AddComponent<RawImage>();
    raw->SetColor({0.5f, 0.5f, 0.5f, 0.5f});
    auto manager = go->AddComponent<UITextureManager>();
    manager->UICamera = Object("ui camera")->AddComponent<engine::Camera>();
    manager->WorldUICamera = Object("world ui camera")->AddComponent<engine::Camera>();
    manager->renderTexture = engine::Handle<engine::RenderTexture>::Make("assigned");
    go->SetActive(true);
    EXPECT_EQ(raw->renderTexture(), manager->renderTexture);
    EXPECT_EQ(raw->color(), (engine::Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace qor
