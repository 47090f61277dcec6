#pragma once
// A text drawn on a canvas by the engine's text rendering package, record-only;
// the world-space kind is Text3D.
#include <memory>
#include <string>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"

namespace qor::engine {

class InterfaceText3D final : public Behaviour {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<InterfaceText3D>(*this); }
    std::string text;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace qor::engine
