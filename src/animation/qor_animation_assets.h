#pragma once
// The skeletal animation assets the registry of engine objects hands out.
#include "animation/model/qor_persona_data.h"
#include "animation/model/qor_skeleton_data.h"
#include "platform/engine/object.h"

namespace qor {

// An animation graph asset.
class QorGraph : public engine::Object {
public:
    using Object::Object;
};

}  // namespace qor
