#pragma once
// The per-frame rebuild queues of the interface. Elements mark themselves
// (layout, or graphic: vertices and material) and are rebuilt once, when the
// engine is about to render the canvases: layout roots outermost first, then
// every graphic. One element's failure is logged and the others go on.
#include <cstdint>
#include <unordered_set>

#include "gui/toolkit/graphics/indexed_set.h"
#include "platform/engine/core/transform.h"

namespace qor {

enum class CanvasUpdate {
    Prelayout = 0,
    Layout = 1,
    PostLayout = 2,
    PreRender = 3,
    LatePreRender = 4,
    MaxUpdateValue = 5
};

class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate executing) = 0;
    virtual engine::Transform& transform() const = 0;
    virtual void LayoutComplete() = 0;
    virtual void GraphicUpdateComplete() = 0;
    virtual bool IsDestroyed() const = 0;
    // The name logs use for the element.
    virtual std::string ElementName() const = 0;
};

class CanvasUpdateRegistry {
public:
    // Made on first use; joins the engine's canvas notification then.
    static CanvasUpdateRegistry& instance();

    static bool RegisterCanvasElementForLayoutRebuild(ICanvasElement* element);
    static bool TryRegisterCanvasElementForLayoutRebuild(ICanvasElement* element) {
        return RegisterCanvasElementForLayoutRebuild(element);
    }
    // Refused with a logged error while the graphic update runs.
    static bool RegisterCanvasElementForGraphicRebuild(ICanvasElement* element);
    static bool TryRegisterCanvasElementForGraphicRebuild(ICanvasElement* element) {
        return RegisterCanvasElementForGraphicRebuild(element);
    }
    static void UnRegisterCanvasElementForRebuild(ICanvasElement* element);
    static bool IsRebuildingLayout() { return instance().m_PerformingLayoutUpdate; }
    static bool IsRebuildingGraphics() { return instance().m_PerformingGraphicUpdate; }

    const IndexedSet<ICanvasElement*>& layoutQueue() const { return m_LayoutRebuildQueue; }
    const IndexedSet<ICanvasElement*>& graphicQueue() const { return m_GraphicRebuildQueue; }
    // The root object ids whose layout rebuilder is in the layout queue, kept by
    // the rebuilders. Ids are never reused, so two roots never share an entry.
    std::unordered_set<std::int64_t>& queuedLayoutRoots() { return m_QueuedLayoutRoots; }

    // The work of one frame; the notification calls it.
    void PerformUpdate();

private:
    CanvasUpdateRegistry();
    void CleanInvalidItems();

    bool m_PerformingLayoutUpdate = false;
    bool m_PerformingGraphicUpdate = false;
    IndexedSet<ICanvasElement*> m_LayoutRebuildQueue;
    IndexedSet<ICanvasElement*> m_GraphicRebuildQueue;
    std::unordered_set<std::int64_t> m_QueuedLayoutRoots;
};

}  // namespace qor
