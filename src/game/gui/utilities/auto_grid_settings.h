#pragma once
// Picks the spacing of the grid layout on its object by its number of children:
// each frame the first entry whose `size` is the child count / 3 sets it; with
// no such entry the spacing stays.
#include <memory>
#include <vector>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/object.h"

namespace qor {

class GridLayoutGroup;

class AutoGridSettings final : public engine::Behaviour {
public:
    struct Spacing {
        int size = 0;
        engine::Vector2 spacing;
    };

    AutoGridSettings() = default;
    AutoGridSettings(const AutoGridSettings& other) : engine::Behaviour(other), spacings(other.spacings) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<AutoGridSettings>(*this); }

    std::vector<Spacing> spacings;

protected:
    void OnUpdate() override;

private:
    engine::Handle<GridLayoutGroup> grid_;
};

}  // namespace qor
