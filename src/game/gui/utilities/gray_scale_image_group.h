#pragma once
// Greys a group of images while it is enabled, through the float "_GrayScale"
// of their materials. The first switch gives each image its own copy of its
// material; later switches reuse the material each image then has. The copies
// are destroyed with the group.
#include <memory>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/object.h"

namespace qor::engine {
class Material;
}

namespace qor {

class Image;

class GrayScaleImageGroup final : public engine::Behaviour {
public:
    enum class Mode : int { Child = 0, List = 1, Both = 2 };

    GrayScaleImageGroup() = default;
    // A copy makes its own materials.
    GrayScaleImageGroup(const GrayScaleImageGroup& other)
        : engine::Behaviour(other), mode(other.mode), list(other.list) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<GrayScaleImageGroup>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        for (auto& image : list) remap(image);
    }

    Mode mode = Mode::Child;
    std::vector<engine::Handle<Image>> list;

    void SetGrayScale(const std::vector<Image*>& images, bool enable);
    // Its own object's and its active children's images for Child, `list` for
    // List, both (children first) for Both.
    std::vector<Image*> Images() const;
    // Valid while the group lives.
    const std::vector<engine::Handle<engine::Material>>& materials() const { return materials_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    std::vector<engine::Handle<engine::Material>> materials_;
};

}  // namespace qor
