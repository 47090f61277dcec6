#pragma once
// The skeletal animation assets the registry of engine objects hands out.
#include "platform/engine/object.h"

namespace qor {

class QorSkeletonData : public engine::Object {
public:
    using Object::Object;
};

// The persona timelines of an animation set.
class QorPersonaData : public engine::Object {
public:
    using Object::Object;
};

// An animation graph asset.
class QorGraph : public engine::Object {
public:
    using Object::Object;
};

}  // namespace qor
