#pragma once
// A text drawn in the scene by the engine's text rendering package, record-only.
#include <memory>
#include <string>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"

namespace qor::engine {

class Text3D final : public Behaviour {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Text3D>(*this); }
    std::string text;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float fontSize = 36.0f;
};

}  // namespace qor::engine
