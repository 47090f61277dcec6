#pragma once
// Rebuilds the layout below a root: sizes bottom-up, then sizes and positions
// top-down, horizontally first. Marks queue the outermost layout root above
// the changed element, once per frame however often it is marked.
#include <cstdint>
#include <string>

#include "gui/toolkit/graphics/canvas_update_registry.h"
#include "gui/toolkit/layout/layout_interfaces.h"
#include "platform/engine/canvas/rect_transform.h"

namespace qor {

class LayoutRebuilder final : public ICanvasElement {
public:
    static void MarkLayoutForRebuild(engine::RectTransform* rect);
    static void ForceRebuildLayoutImmediate(engine::RectTransform& layoutRoot);

    void Rebuild(CanvasUpdate executing) override;
    engine::Transform& transform() const override { return m_ToRebuild->transform(); }
    // Returns the rebuilder to its pool.
    void LayoutComplete() override;
    void GraphicUpdateComplete() override {}
    bool IsDestroyed() const override { return !m_ToRebuild; }
    std::string ElementName() const override;

    // Equal rebuilders have the same root object.
    std::int64_t rootId() const { return m_CachedRootId; }
    engine::RectTransform* root() const { return m_ToRebuild.get(); }
    // Roots queued for the next canvas update, for inspection.
    static int queuedCount();
    // Nonzero while a rebuild runs its passes, and different for every rebuild
    // and after a nested one returns: values a calculation pass keeps for the
    // control pass are good only while it is unchanged.
    static std::uint64_t layoutRound();

    void Initialize(engine::RectTransform& controller);
    void Clear();

private:
    engine::Handle<engine::RectTransform> m_ToRebuild;
    std::int64_t m_CachedRootId = 0;
    bool queued_ = false;
};

}  // namespace qor
