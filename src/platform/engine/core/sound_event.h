#pragma once
// An event of the sound middleware: what an asset refers to when it posts a
// sound. Found by name through the resources; nothing is played headless.
#include "platform/engine/core/object.h"

namespace qor::engine {

class SoundEvent final : public Object {
public:
    using Object::Object;
};

}  // namespace qor::engine
