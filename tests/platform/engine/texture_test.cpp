#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/render/render_objects.h"

namespace qor::engine {
namespace {

// Catches a chain of the wrong length (odd and unequal sides) and lower levels
// that are not the mean of the level above.
TEST(Texture2D, MipChainHalvesDownToOneTexelAndAveragesTheLevelAbove) {
    struct Case {
        int width, height;
        std::vector<std::pair<int, int>> levels;
    };
    for (const Case& c : std::vector<Case>{{4, 4, {{4, 4}, {2, 2}, {1, 1}}},
                                           {5, 2, {{5, 2}, {2, 1}, {1, 1}}},
                                           {1, 4, {{1, 4}, {1, 2}, {1, 1}}},
                                           {1, 1, {{1, 1}}}}) {
        auto texture = Texture2D::Create("t", c.width, c.height, TextureFormat::RGBA32, true, true);
        ASSERT_EQ(texture->mipmapCount(), static_cast<int>(c.levels.size())) << c.width << " x " << c.height;
        for (int level = 0; level < texture->mipmapCount(); ++level) {
            const auto [w, h] = c.levels[static_cast<std::size_t>(level)];
            EXPECT_EQ(texture->MipPixels(level).size(), static_cast<std::size_t>(w * h));
        }
        EXPECT_THROW((void)texture->MipPixels(texture->mipmapCount()), EngineArgumentError);
    }
    auto texture = Texture2D::Create("t", 2, 2, TextureFormat::RGBA32, true, false);
    texture->SetPixelData({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 0}});
    texture->Apply(true);
    const Color mean = texture->MipPixels(1)[0];
    EXPECT_FLOAT_EQ(mean.r, 0.5f);
    EXPECT_FLOAT_EQ(mean.g, 0.5f);
    EXPECT_FLOAT_EQ(mean.b, 0.5f);
    EXPECT_FLOAT_EQ(mean.a, 0.75f);
    EXPECT_EQ(texture->applyCount(), 1);
    EXPECT_FALSE(texture->linear);
    EXPECT_THROW(texture->SetPixelData({{1, 1, 1, 1}}), EngineArgumentError);
    EXPECT_THROW(Texture2D::Create("t", 0, 3, TextureFormat::RGBA32, false, false), EngineArgumentError);
    EXPECT_EQ(Texture2D::Create("t", 8, 8, TextureFormat::RGB24, false, false)->mipmapCount(), 1);
}

// Catches ids that differ for one name or name another property.
TEST(Texture2D, PropertyIdsNameTheSamePropertyAsItsName) {
    const int tint = Shader::PropertyToID("_TintColor");
    EXPECT_EQ(Shader::PropertyToID("_TintColor"), tint);
    EXPECT_NE(Shader::PropertyToID("_AlphaCtrl"), tint);
    EXPECT_EQ(Shader::PropertyName(tint), "_TintColor");
    EXPECT_THROW((void)Shader::PropertyName(-1), EngineArgumentError);
    Material material("m");
    material.SetColor(tint, Color{0.25f, 0.5f, 0.75f, 1});
    EXPECT_FLOAT_EQ(material.GetColor("_TintColor").g, 0.5f);
    material.SetFloat("_AlphaCtrl", 0.5f);
    EXPECT_FLOAT_EQ(material.GetFloat(Shader::PropertyToID("_AlphaCtrl")), 0.5f);

    MaterialPropertyBlock a, b;
    auto texture = Handle<Texture2D>::Make("t");
    a.SetTexture("_MainTex", texture);
    EXPECT_FALSE(a.isEmpty());
    EXPECT_FALSE(a == b);
    b.SetTexture("_MainTex", texture);
    EXPECT_TRUE(a == b);
    a.Clear();
    EXPECT_FALSE(a.HasTexture("_MainTex"));
}

}  // namespace
}  // namespace qor::engine
