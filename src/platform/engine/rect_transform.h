#pragma once
// The rectangle of an interface or text object: size and pivot (0..1 in both
// axes, (0.5, 0.5) the centre). Kept beside the object's transform.
#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/math_types.h"

namespace qor::engine {

class RectTransform final : public Component {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<RectTransform>(*this); }
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 anchoredPosition;
};

}  // namespace qor::engine
