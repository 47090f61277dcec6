#pragma once
// The texture atlas that attachments take their regions from.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "animation/model/qor_float_vectors.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

struct QorAtlasRegion {
    explicit QorAtlasRegion(std::string n = {}) : name(std::move(n)) {}
    std::string name;
    // What the region's attachments are drawn with; parts with the same material
    // share a sub-mesh.
    engine::Handle<engine::Material> material;
    bool rotate = false;
    int2 position;
    int2 size;
    int2 originalSize;
    int2 offset;
    float2 uv1;
    float2 uv2;
};

struct QorAtlasPage {
    explicit QorAtlasPage(std::string n = {}) : name(std::move(n)) {}
    std::string name;
    engine::Handle<engine::Material> material;
    float width = 0;
    float height = 0;
    // Shared with the attachments that draw from them.
    std::vector<std::shared_ptr<QorAtlasRegion>> regions;

    // The first region of that name, or null; valid while the page lives.
    QorAtlasRegion* FindRegion(std::string_view regionName) const;
};

class QorAtlasData : public engine::DataAsset {
public:
    using DataAsset::DataAsset;
    std::vector<QorAtlasPage> pages;

    // The first region of that name over the pages in order, or null.
    QorAtlasRegion* FindRegion(std::string_view regionName) const;
    // Reads the atlas file form (animation_asset_format.md); throws
    // QorAnimationAssetError naming the field, and then holds nothing.
    void Read(std::span<const std::uint8_t> bytes) override;
};

}  // namespace qor
