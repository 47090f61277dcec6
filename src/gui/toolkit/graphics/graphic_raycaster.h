#pragma once
// The raycaster of a canvas: hits are the canvas's graphics under the pointer
// that take raycasts, deepest first. Physics blocking needs the engine's
// physics queries; the headless engine has none, so nothing blocks.
#include <cstdint>
#include <limits>
#include <vector>

#include "gui/toolkit/events/base_raycaster.h"
#include "gui/toolkit/graphics/graphic.h"
#include "gui/toolkit/graphics/screen_box_grid.h"

namespace qor {

template <typename T>
struct QorReflect;

class GraphicRaycaster : public BaseRaycaster {
    friend struct QorReflect<GraphicRaycaster>;

public:
    enum class BlockingObjects { None = 0, TwoD = 1, ThreeD = 2, All = 3 };
    static constexpr int kNoEventMaskSet = -1;

    GraphicRaycaster() = default;
    // The settings; the copy finds its own canvas.
    GraphicRaycaster(const GraphicRaycaster& other)
        : BaseRaycaster(other),
          m_IgnoreReversedGraphics(other.m_IgnoreReversedGraphics),
          m_BlockingObjects(other.m_BlockingObjects) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<GraphicRaycaster>(*this); }

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    const engine::Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;

    bool ignoreReversedGraphics() const { return m_IgnoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool v) { m_IgnoreReversedGraphics = v; }
    BlockingObjects blockingObjects() const { return m_BlockingObjects; }
    void SetBlockingObjects(BlockingObjects v) { m_BlockingObjects = v; }

    // The canvas on the same object, or null.
    engine::Canvas* canvas() const;

private:
    // What the overlay boxes are derived from; equal versions mean nothing changed.
    struct BoxesKey {
        const IndexedSet<Graphic*>* graphics = nullptr;
        std::uint64_t registry = 0, transforms = 0, shapes = 0, components = 0, paddings = 0;
        friend bool operator==(const BoxesKey&, const BoxesKey&) = default;
    };
    // The grid of the graphics' overlay boxes (indices in the registry's
    // order), rebuilt when stale; null when some graphic has no box, so every
    // graphic must be tested.
    const ScreenBoxGrid* OverlayBoxes(const IndexedSet<Graphic*>& graphics);
    static BoxesKey CurrentBoxesKey(const IndexedSet<Graphic*>& graphics);
    void CollectGraphics(const engine::Camera* eventCamera, engine::Vector2 pointerPosition,
                         const IndexedSet<Graphic*>& foundGraphics);

    bool m_IgnoreReversedGraphics = true;
    BlockingObjects m_BlockingObjects = BlockingObjects::None;
    mutable engine::Handle<engine::Canvas> m_Canvas;
    std::vector<Graphic*> m_RaycastResults;
    std::vector<engine::ScreenBox> m_Boxes;
    ScreenBoxGrid m_BoxGrid;
    BoxesKey m_BoxesKey;
    bool m_BoxesValid = false;
    bool m_BoxesComplete = false;
};

// Pointer positions across displays. The headless engine has one display, so a
// position is always on display 0.
namespace MultipleDisplayUtilities {
// False when the press was recorded on another display than the pointer's.
inline bool GetRelativeMousePositionForDrag(const PointerEventData& eventData, engine::Vector2& position) {
    position = eventData.position;
    return eventData.pointerPressRaycast.displayIndex == 0;
}
}  // namespace MultipleDisplayUtilities

// The engine's physics queries the raycasters could use; the headless engine
// provides none, so every entry is empty.
struct ReflectionMethodsCache {
    static ReflectionMethodsCache& Singleton() {
        static ReflectionMethodsCache cache;
        return cache;
    }
    bool raycast3D = false;
    bool raycast3DAll = false;
    bool raycast2D = false;
    bool getRayIntersectionAll = false;
};

}  // namespace qor
