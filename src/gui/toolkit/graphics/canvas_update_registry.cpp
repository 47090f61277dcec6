/*
 * Collects elements that need layout or graphic work and rebuilds them in one pass before the
 * canvases render. Registration only queues an element; PerformUpdate drops destroyed entries,
 * runs the layout phases, clips, then runs the graphic phases, reporting completion and emptying
 * each queue after its phases. Two flags mark which half is under way, and calls that would
 * disturb a queue in use check them and are refused.
 */
#include "gui/toolkit/graphics/canvas_update_registry.h"

#include <exception>

#include "gui/toolkit/graphics/clipping.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/core/game_object.h"

namespace qor {

namespace {

bool ObjectValidForUpdate(const ICanvasElement* element) { return element != nullptr && !element->IsDestroyed(); }

int ParentCount(const engine::Transform& t) {
    int count = 0;
    for (const engine::Transform* p = t.parent(); p != nullptr; p = p->parent()) ++count;
    return count;
}

// An element queued during a phase gets that phase and the later ones, but not those already over:
// one added during Layout misses Prelayout.
void RebuildAll(IndexedSet<ICanvasElement*>& queue, CanvasUpdate phase) {
    // The count is read anew on every step: a rebuild may queue more elements.
    for (int j = 0; j < queue.Count(); ++j) {
        ICanvasElement* element = queue[j];
        // An earlier rebuild in the same pass may have destroyed this element.
        if (!ObjectValidForUpdate(element)) continue;
        try {
            element->Rebuild(phase);
        } catch (const std::exception& e) {
            engine::LogError(std::string(e.what()), &element->transform());
        }
    }
}

}  // namespace

CanvasUpdateRegistry& CanvasUpdateRegistry::instance() {
    static CanvasUpdateRegistry registry;
    return registry;
}

CanvasUpdateRegistry::CanvasUpdateRegistry() {
    engine::Canvas::willRenderCanvases().Add([this] { PerformUpdate(); });
}

bool CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(ICanvasElement* element) {
    return instance().m_LayoutRebuildQueue.AddUnique(element);
}

bool CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(ICanvasElement* element) {
    CanvasUpdateRegistry& r = instance();
    if (r.m_PerformingGraphicUpdate) {
        engine::LogError("Trying to add " + element->ElementName() +
                         " for graphic rebuild while we are already inside a graphic rebuild loop. This is not "
                         "supported.");
        return false;
    }
    return r.m_GraphicRebuildQueue.AddUnique(element);
}

// The two queues are handled separately: while layout runs, removal from the layout queue is
// refused, but the graphic queue is still updated. The refusal is logged even when the element is
// not queued.
void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement* element) {
    CanvasUpdateRegistry& r = instance();
    const auto refused = [element] {
        engine::LogError("Trying to remove " + element->ElementName() +
                         " from rebuild list while we are already inside a rebuild loop. This is not supported.");
    };
    if (r.m_PerformingLayoutUpdate) {
        refused();
    } else if (r.m_LayoutRebuildQueue.Contains(element)) {
        element->LayoutComplete();
        r.m_LayoutRebuildQueue.Remove(element);
    }
    if (r.m_PerformingGraphicUpdate) {
        refused();
    } else if (r.m_GraphicRebuildQueue.Contains(element)) {
        element->GraphicUpdateComplete();
        r.m_GraphicRebuildQueue.Remove(element);
    }
}

void CanvasUpdateRegistry::CleanInvalidItems() {
    // From the end: a removal moves the last element into the hole.
    const auto clean = [](IndexedSet<ICanvasElement*>& queue, void (ICanvasElement::*complete)()) {
        for (int i = queue.Count() - 1; i >= 0; --i) {
            ICanvasElement* item = queue[i];
            if (item == nullptr) {
                queue.RemoveAt(i);
            } else if (item->IsDestroyed()) {
                // Removed before the callback, so the callback finds the element no longer in this
                // queue.
                queue.RemoveAt(i);
                (item->*complete)();
            }
        }
    };
    clean(m_LayoutRebuildQueue, &ICanvasElement::LayoutComplete);
    clean(m_GraphicRebuildQueue, &ICanvasElement::GraphicUpdateComplete);
}

void CanvasUpdateRegistry::PerformUpdate() {
    CleanInvalidItems();
    m_PerformingLayoutUpdate = true;
    // A root counts 0 and its child 1, so parents are rebuilt before their children.
    m_LayoutRebuildQueue.Sort(
        [](ICanvasElement* a, ICanvasElement* b) { return ParentCount(a->transform()) < ParentCount(b->transform()); });
    // The whole queue finishes one phase before the next begins.
    for (int i = static_cast<int>(CanvasUpdate::Prelayout); i <= static_cast<int>(CanvasUpdate::PostLayout); ++i) {
        RebuildAll(m_LayoutRebuildQueue, static_cast<CanvasUpdate>(i));
    }
    // The flag is still set here, so a callback that unregisters an element cannot shift the queue
    // under this loop.
    for (int i = 0; i < m_LayoutRebuildQueue.Count(); ++i) m_LayoutRebuildQueue[i]->LayoutComplete();
    m_LayoutRebuildQueue.Clear();
    m_PerformingLayoutUpdate = false;

    // Clipping runs after layout has placed the rectangles and before the graphic flag is set, so
    // clippers can still queue graphics for this frame's rebuild.
    ClipperRegistry::instance().Cull();
    m_PerformingGraphicUpdate = true;
    for (int i = static_cast<int>(CanvasUpdate::PreRender); i < static_cast<int>(CanvasUpdate::MaxUpdateValue); ++i) {
        RebuildAll(m_GraphicRebuildQueue, static_cast<CanvasUpdate>(i));
    }
    for (int i = 0; i < m_GraphicRebuildQueue.Count(); ++i) m_GraphicRebuildQueue[i]->GraphicUpdateComplete();
    m_GraphicRebuildQueue.Clear();
    m_PerformingGraphicUpdate = false;
}

}  // namespace qor
