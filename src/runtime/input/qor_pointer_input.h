#pragma once
// The value of a point action, built by QorPointerInputComposite from its three
// parts: contact (button), position (2D vector) and inputId (integer).
#include <cstdint>

#include "platform/engine/base/math_types.h"
#include "platform/engine/input/input_action.h"
#include "platform/engine/input/input_system.h"

namespace qor {

struct QorPointerInput {
    bool contact = false;
    std::int32_t inputId = 0;
    engine::Vector2 position;
};

class QorPointerInputComposite final : public engine::InputBindingComposite {
public:
    // The name bindings use: the type's own name.
    static constexpr const char* kName = "QorPointerInputComposite";

    engine::InputValue ReadValue(const engine::InputBindingCompositeContext& context) override;

    // Makes the composite known to the input system; repeated calls do nothing.
    static void Register(engine::InputSystem& system);
};

}  // namespace qor
