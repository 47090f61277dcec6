#include "platform/engine/render/render_targets.h"

#include <gtest/gtest.h>

#include "platform/engine/render/render_objects.h"

namespace qor::engine {
namespace {

// Catches float error rounding a scaled side down a pixel, a zero-sized texture,
// and a scale rounded up.
TEST(RenderTargetsTest, ScaledLengthsRoundDown) {
    struct Case {
        int length;
        float scale;
        int expected;
    };
    const Case cases[] = {{1920, 0.5f, 960}, {1920, 0.7f, 1344}, {1080, 0.8f, 864}, {101, 0.5f, 50},
                          {1, 0.1f, 1},      {1080, 1.0f, 1080}, {3, 0.6f, 1}};
    for (const Case& c : cases) EXPECT_EQ(ScaledLength(c.length, c.scale), c.expected) << c.length << " x " << c.scale;
}

// Catches a handle reallocated although nothing changed (or kept after a change
// of size, scale or sampling), and a release that leaves the texture.
TEST(RenderTargetsTest, ReallocateOnlyWhenTheDescriptionChanges) {
    RenderLog::SetEnabled(true);
    RenderLog::Clear();
    RenderTextureDescriptor d;
    d.width = 1920;
    d.height = 1080;
    RTHandlePtr h;
    const auto again = [&](const RenderTextureDescriptor& desc, Vector2 scale, FilterMode filter) {
        return RenderingUtils::ReAllocateIfNeeded(h, desc, scale, filter, TextureWrapMode::Clamp, 1, 0.0f, "_T");
    };
    EXPECT_TRUE(again(d, {0.5f, 0.5f}, FilterMode::Point));
    EXPECT_EQ(h->texture->width, 960);
    EXPECT_FALSE(again(d, {0.5f, 0.5f}, FilterMode::Point));
    EXPECT_TRUE(again(d, {0.5f, 0.5f}, FilterMode::Bilinear));
    EXPECT_TRUE(again(d, {1.0f, 1.0f}, FilterMode::Bilinear));
    RenderTextureDescriptor wider = d;
    wider.width = 2400;
    EXPECT_TRUE(again(wider, {1.0f, 1.0f}, FilterMode::Bilinear));
    EXPECT_EQ(h->texture->width, 2400);
    const RTHandlePtr shared = h;
    RTHandles::Release(h);
    EXPECT_FALSE(h);
    EXPECT_FALSE(shared->texture) << "a copy of the handle sees the release";
    EXPECT_EQ(RenderLog::entries(),
              (std::vector<std::string>{"allocate _T 960x540", "release _T", "allocate _T 960x540", "release _T",
                                        "allocate _T 1920x1080", "release _T", "allocate _T 2400x1080", "release _T"}));
    RTHandlePtr camera = RTHandles::CameraTarget();
    RTHandles::Release(camera);
    EXPECT_TRUE(camera) << "the camera's target is never released";
    RenderLog::Clear();
    RenderLog::SetEnabled(false);
}

// Catches a released handle or texture handed out again while someone still
// holds it (the holder would see another allocation's state), and one nobody
// holds made anew instead of again, which allocates every camera.
TEST(RenderTargetsTest, ReleasedTexturesAreMadeAgainOnlyOnceNobodyHoldsThem) {
    RenderTextureDescriptor d;
    d.width = 1920;
    d.height = 1080;
    RTHandlePtr h;
    const auto allocate = [&](Vector2 scale) {
        RenderingUtils::ReAllocateIfNeeded(h, d, scale, FilterMode::Point, TextureWrapMode::Clamp, 1, 0.0f, "_Shared");
    };
    allocate({0.5f, 0.5f});
    const RTHandlePtr held = h;
    const std::shared_ptr<RenderTexture> heldTexture = h->texture;
    RTHandles::Release(h);
    allocate({0.5f, 0.5f});
    EXPECT_NE(h, held);
    EXPECT_NE(h->texture, heldTexture);
    EXPECT_FALSE(held->texture) << "the holder's handle stays released";
    EXPECT_EQ(heldTexture->width, 960);

    const RTHandle* handleMade = h.get();
    const RenderTexture* textureMade = h->texture.get();
    RTHandles::Release(h);
    allocate({1.0f, 1.0f});
    EXPECT_EQ(h.get(), handleMade);
    EXPECT_EQ(h->texture.get(), textureMade);
    EXPECT_EQ(h->scale.x, 1.0f);
    EXPECT_EQ(h->texture->width, 1920) << "made again at the new size";
    EXPECT_EQ(h->name, "_Shared");
    RTHandles::Release(h);
}

}  // namespace
}  // namespace qor::engine
