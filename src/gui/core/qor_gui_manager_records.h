#pragma once
// What the manager's operations for script commands take and keep: the
// transform changes of "setControlTransform", the record of one highlight, and
// the interfaces through which the manager reaches windows and the cut-out of
// a highlight, both implemented by controls above this layer.
#include <memory>

#include "foundation/math/fcolor.h"
#include "foundation/math/fquaternion.h"
#include "foundation/math/fvector2.h"
#include "foundation/math/fvector3.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/game_object.h"

namespace qor {

struct QorGuiPositionChange {
    enum class Type : int { None = 0, World = 1, Local = 2, Anchored = 3, Screen = 4, Overlay = 5 };
    Type type = Type::None;
    FVector2 fVector2Value;
    FVector3 fvector3Value;
};

struct QorGuiRotationChange {
    enum class Type : int { None = 0, World = 1 };
    Type type = Type::None;
    FQuaternion quaternionValue;
};

struct QorGuiScaleChange {
    enum class Type : int { None = 0, Local = 1 };
    Type type = Type::None;
    FVector3 fvector3Value;
};

struct QorGuiSizeChange {
    bool dirty = false;
    FVector2 fvector2Vlaue;
};

// One highlighted control, kept until the highlight is undone.
struct QorGuiHighlightInfo {
    engine::Transform* controlTransform = nullptr;
    engine::Transform* highlightParentTransform = nullptr;
    engine::Transform* oldParentTransform = nullptr;
    int oldSiblingIndex = -1;
    engine::Handle<engine::GameObject> placeholder;
    engine::Handle<engine::GameObject> unmask;
};

// A control that stands for a screen or dialog and is entered and exited.
class IQorGuiWindow {
public:
    virtual ~IQorGuiWindow() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

// How a highlight cuts its hole in the overlay's mask, a service
// (foundation/util/qor_service.h) installed by the controls above; without it the
// hole's object cuts nothing.
class IQorGuiCutOutFactory {
public:
    static constexpr const char* kServiceName = "IQorGuiCutOutFactory";
    virtual ~IQorGuiCutOutFactory() = default;
    virtual void AddCutOut(engine::GameObject&, engine::RectTransform& /*fitTarget*/) {}
};

}  // namespace qor
