/*
 * Turns the render pipeline's JSON description into a live pipeline. Read fills the feature list
 * from bytes, and Build looks up each entry's type name in a table of factories and adds the
 * resulting features in list order. The same table supplies FeatureTypes, so a type registered
 * there is at once buildable and listed.
 */
#include "presentation/render/render_pipeline_content.h"

#include <functional>
#include <map>

#include "foundation/defs/def_json_reader.h"
#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/engine_log.h"
#include "presentation/render/blur_feature.h"
#include "presentation/render/custom_depth_feature.h"
#include "presentation/render/distortion_feature.h"
#include "presentation/render/outline_feature.h"
#include "presentation/render/scene_render_features.h"
#include "presentation/render/ui_texture_manager.h"

namespace qor {

namespace {

using Make =
    std::function<std::shared_ptr<engine::ScriptableRendererFeature>(const QorRenderPipelineContent::Feature&)>;

// For features that take nothing from their entry except the active flag, which Build sets.
template <class F>
Make Plain() {
    return [](const QorRenderPipelineContent::Feature&) { return std::make_shared<F>(); };
}

// Built on the first call and shared afterwards. The keys are the type names that the content must
// spell exactly; a new feature needs an entry here or Build leaves it out.
const std::map<std::string, Make>& Makers() {
    static const std::map<std::string, Make> makers{
        {"BlitTextureFeature", Plain<BlitTextureFeature>()},
        {"BlurFeature",
         [](const QorRenderPipelineContent::Feature& f) {
             auto blur = std::make_shared<BlurFeature>();
             blur->settings.passes = f.passes;
             blur->settings.downsample = f.downsample;
             return blur;
         }},
        {"CustomDepthFeature", Plain<CustomDepthFeature>()},
        {"DistortionFeature", Plain<DistortionFeature>()},
        {"OutlineFeature",
         [](const QorRenderPipelineContent::Feature& f) {
             auto outline = std::make_shared<OutlineFeature>();
             // Only the layer mask comes from the content; the other outline settings keep their
             // defaults.
             outline->settings.layerMask = f.layerMask;
             return outline;
         }},
        {"RenderUIFeature", Plain<RenderUIFeature>()},
        {"SceneAfterTransRenderFeature", Plain<SceneAfterTransRenderFeature>()},
        {"SceneCopyRenderFeature", Plain<SceneCopyRenderFeature>()},
        {"SceneEndRenderFeature", Plain<SceneEndRenderFeature>()},
        {"SceneMidRenderFeature", Plain<SceneMidRenderFeature>()},
        {"SceneOpaquesRenderFeature", Plain<SceneOpaquesRenderFeature>()},
        {"ScenePrepareRenderFeature", Plain<ScenePrepareRenderFeature>()},
        {"SceneSkyboxRenderFeature", Plain<SceneSkyboxRenderFeature>()},
        {"SceneTransDepthRenderFeature", Plain<SceneTransDepthRenderFeature>()},
        {"SceneTransRenderFeature", Plain<SceneTransRenderFeature>()},
    };
    return makers;
}

}  // namespace

void QorRenderPipelineContent::Read(std::span<const std::uint8_t> bytes) {
    // Each refusal ends in a FormatError whose text starts with the resource name, so the message
    // tells which content is damaged.
    const auto damaged = [](const std::string& what) { throw FormatError(std::string(kResourceName) + ": " + what); };
    QorJsonRules rules;
    rules.refuse = [&damaged](const QorJsonRefusal& r) { damaged(r.path + " is not " + r.words); };
    rules.notJson = [&damaged] { damaged("not a JSON object"); };
    rules.notObject = rules.notJson;
    QorReadJson(bytes, *this, rules);
}

std::vector<std::string> QorRenderPipelineContent::FeatureTypes() {
    std::vector<std::string> names;
    // The map is ordered by key, so the names come out sorted and without duplicates.
    for (const auto& [name, make] : Makers()) names.push_back(name);
    return names;
}

std::unique_ptr<engine::RenderPipeline> QorRenderPipelineContent::Build() const {
    auto pipeline = std::make_unique<engine::RenderPipeline>();
    for (const Feature& f : features) {
        const auto make = Makers().find(f.type);
        // An unknown type costs only that one feature: it is logged and the rest are still built.
        if (make == Makers().end()) {
            engine::LogError(std::string(kResourceName) + ": no render feature '" + f.type + "'; it is left out");
            continue;
        }
        std::shared_ptr<engine::ScriptableRendererFeature> feature = make->second(f);
        // An inactive feature is added too, with its flag off, so it keeps its place in the order.
        feature->isActive = f.isActive;
        pipeline->AddFeature(std::move(feature));
    }
    return pipeline;
}

}  // namespace qor
