#pragma once
// The game's render pipeline as content: the resource "RenderPipeline" names the
// renderer features in order, with the few settings a feature takes, and the
// quality preset chosen at start:
//
//   {"qualityPreset": "High",
//    "features": [{"type": "ScenePrepareRenderFeature"},
//                 {"type": "BlurFeature", "passes": 3, "downsample": 2},
//                 {"type": "OutlineFeature", "layerMask": 1, "isActive": true}, ...]}
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/defs/def_describe.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/render/render_pipeline.h"

namespace qor {

class QorRenderPipelineContent final : public engine::DataAsset {
public:
    static constexpr const char* kResourceName = "RenderPipeline";

    struct Feature {
        // The feature's class name.
        std::string type;
        bool isActive = true;
        // BlurFeature.
        int passes = 2;
        int downsample = 1;
        // OutlineFeature.
        int layerMask = 0;
    };

    using engine::DataAsset::DataAsset;

    std::string qualityPreset;
    std::vector<Feature> features;

    // Throws FormatError naming what is wrong.
    void Read(std::span<const std::uint8_t> bytes) override;

    // The class names Build knows, in name order.
    static std::vector<std::string> FeatureTypes();
    // A pipeline with the features in order; an unknown type is left out with a
    // logged error naming it.
    std::unique_ptr<engine::RenderPipeline> Build() const;
};

}  // namespace qor

QOR_DEF(qor::QorRenderPipelineContent::Feature, "RenderPipelineFeature", void, QOR_FIELD(type), QOR_FIELD(isActive),
        QOR_FIELD(passes), QOR_FIELD(downsample), QOR_FIELD(layerMask));
QOR_DEF(qor::QorRenderPipelineContent, "RenderPipeline", void, QOR_FIELD(qualityPreset), QOR_FIELD(features));
