#include "runtime/input/qor_pointer_input.h"

namespace qor {

engine::InputValue QorPointerInputComposite::ReadValue(const engine::InputBindingCompositeContext& context) {
    QorPointerInput v;
    v.contact = context.ReadButton("contact");
    v.inputId = context.ReadInteger("inputId");
    v.position = context.ReadVector2("position");
    return engine::InputValue::Custom(v);
}

void QorPointerInputComposite::Register(engine::InputSystem& system) {
    system.RegisterBindingComposite(kName, [] { return std::make_unique<QorPointerInputComposite>(); });
}

}  // namespace qor
