#pragma once
// The engine's notification that a font's glyph texture was rebuilt, so text
// built from the old texture must be rebuilt.
#include "platform/engine/base/callback_list.h"
#include "platform/engine/render/render_objects.h"

namespace qor::engine {

struct FontEvents {
    // Raised with the font whose texture changed.
    static CallbackList<const Font*>& textureRebuilt() {
        static CallbackList<const Font*> list;
        return list;
    }
};

}  // namespace qor::engine
