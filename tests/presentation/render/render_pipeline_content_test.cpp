#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/engine_log.h"
#include "presentation/render/blur_feature.h"
#include "presentation/render/outline_feature.h"
#include "presentation/render/render_pipeline_content.h"
#include "presentation/render/scene_render_features.h"

namespace qor {
namespace {

std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Catches features built out of order, settings not reaching them, and an
// unknown type failing the whole pipeline instead of being left out with its name.
TEST(RenderPipelineContentTest, FeaturesInOrderWithTheirSettings) {
    QorRenderPipelineContent content;
    content.Read(Bytes(R"({"qualityPreset": "Low", "features": [
        {"type": "ScenePrepareRenderFeature"},
        {"type": "NoSuchFeature"},
        {"type": "BlurFeature", "passes": 3, "downsample": 4},
        {"type": "OutlineFeature", "layerMask": 8, "isActive": false}]})"));
    EXPECT_EQ(content.qualityPreset, "Low");
    engine::LogCapture log;
    const auto pipeline = content.Build();
    EXPECT_EQ(
        log.Count(engine::LogSeverity::Error, "RenderPipeline: no render feature 'NoSuchFeature'; it is left out"), 1u);
    const auto& features = pipeline->features();
    ASSERT_EQ(features.size(), 3u);
    EXPECT_NE(dynamic_cast<ScenePrepareRenderFeature*>(features[0].get()), nullptr);
    const auto* blur = dynamic_cast<BlurFeature*>(features[1].get());
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(blur->settings.passes, 3);
    EXPECT_EQ(blur->settings.downsample, 4);
    const auto* outline = dynamic_cast<OutlineFeature*>(features[2].get());
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->settings.layerMask, 8);
    EXPECT_FALSE(outline->isActive);
    EXPECT_TRUE(blur->isActive);
}

// A damaged resource names what is wrong; a field no feature has is refused
// rather than dropped unseen.
TEST(RenderPipelineContentTest, DamagedResourcesAreRefused) {
    for (const char* text :
         {"[1, 2]", "not json", R"({"features": 3})", R"({"features": [{"type": "BlurFeature", "pases": 3}]})"}) {
        QorRenderPipelineContent content;
        EXPECT_THROW(content.Read(Bytes(text)), FormatError) << text;
    }
}

}  // namespace
}  // namespace qor
