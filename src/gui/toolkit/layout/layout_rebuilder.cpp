/*
 * Turns a changed rectangle into one queued rebuild of its layout root, and runs a rebuild as four
 * recursive passes over the tree below that root. Marking climbs the parents to find the root,
 * takes a rebuilder from the pool and registers it with the canvas update registry. Completion
 * removes the root's id from the queued set and gives the rebuilder back. While passes run they
 * share a round number, and both kinds of pass leave out children that a layout group reports as
 * inert.
 */
#include "gui/toolkit/layout/layout_rebuilder.h"

#include <array>
#include <cstdint>
#include <unordered_set>

#include "gui/toolkit/events/object_pool.h"
#include "gui/toolkit/layout/layout_group.h"
#include "platform/engine/core/game_object.h"

namespace qor {

namespace {

ObjectPool<LayoutRebuilder>& Pool() {
    // The callback wipes root, id and queued flag, so a reused rebuilder carries nothing over from
    // its previous root.
    static ObjectPool<LayoutRebuilder> s_Rebuilders(nullptr, [](LayoutRebuilder& r) { r.Clear(); });
    return s_Rebuilders;
}

std::unordered_set<std::int64_t>& QueuedRoots() { return CanvasUpdateRegistry::instance().queuedLayoutRoots(); }

// A null behaviour counts as active: such a component has no enabled state to ask.
bool IsActive(const engine::Behaviour* b) { return b == nullptr || b->isActiveAndEnabled(); }

template <typename T>
bool HasActive(const engine::GameObject& go) {
    bool found = false;
    go.ForEachComponentCached<T>([&found](T&, const engine::Behaviour* b) { found = found || IsActive(b); });
    return found;
}

template <typename T>
bool HasAny(const engine::GameObject& go) {
    return go.GetComponentCached<T>() != nullptr;
}

// A child the passes have nothing to do for, as the parts a layout group
// keeps of its children tell while they are current.
class InertChildren {
public:
    explicit InertChildren(const engine::GameObject& go, std::size_t childCount) {
        if (childCount == 0) return;
        if (auto* group = go.GetComponentCached<LayoutGroup>()) parts_ = &group->childParts();
    }
    // Index and transform must both match, so a parts list that is shorter or ordered differently
    // leads to a visit, not a wrong skip.
    bool Skips(std::size_t index, const engine::Transform& child) const {
        if (!Current()) return false;
        const auto children = parts_->children();
        return index < children.size() && children[index].transform == &child && children[index].inert;
    }
    bool SkipsAll() const { return Current() && parts_->allInert(); }

private:
    // Checked before the parts are touched: the group may have ended since.
    bool Current() const {
        return parts_ != nullptr && engine::Object::componentsVersion() == components_ &&
               engine::Transform::hierarchyVersion() == hierarchy_;
    }
    const LayoutChildCache* parts_ = nullptr;
    // Both versions are taken before the constructor body looks up the group, so any later change
    // makes the parts count as stale and every child is visited.
    std::uint64_t components_ = engine::Object::componentsVersion();
    std::uint64_t hierarchy_ = engine::Transform::hierarchyVersion();
};

// The actions are lambdas rather than member pointers, so each pass's calls
// are plain virtual calls.
template <typename Action>
void PerformLayoutCalculation(engine::RectTransform& rect, const Action& action) {
    const engine::GameObject& go = rect.gameObject();
    // The elements are found once, before the children: they stay valid while
    // no component anywhere changes, else they are looked up again.
    struct Found {
        ILayoutElement* element;
        const engine::Behaviour* behaviour;
    };
    // Four elements fit without allocating. A fifth only sets more, which makes the calls below go
    // through a new lookup that reaches all five.
    std::array<Found, 4> found;
    std::size_t count = 0;
    bool more = false;
    bool anyActive = false;
    go.ForEachComponentCached<ILayoutElement>([&](ILayoutElement& e, const engine::Behaviour* b) {
        anyActive = anyActive || IsActive(b);
        if (count < found.size()) {
            found[count++] = {&e, b};
        } else {
            more = true;
        }
    });
    // Without an active element the descent ends here, unless the object has a layout group.
    // HasAny does not ask whether that group is active, so its children are still calculated.
    if (!anyActive && !HasAny<ILayoutGroup>(go)) return;
    const std::uint64_t version = engine::Object::componentsVersion();
    const auto& children = go.transform().children();
    const InertChildren inert(go, children.size());
    // SkipsAll is asked again on each turn because a child's calls can change the versions.
    for (std::size_t i = 0; !inert.SkipsAll() && i < children.size(); ++i) {
        if (inert.Skips(i, *children[i])) continue;
        if (auto* child = children[i]->gameObject().GetComponentCached<engine::RectTransform>()) {
            PerformLayoutCalculation(*child, action);
        }
    }
    // Calls made for the children may have added or removed components, and then the pointers in
    // found may dangle.
    if (more || version != engine::Object::componentsVersion()) {
        go.ForEachComponentCached<ILayoutElement>([&action](ILayoutElement& e, const engine::Behaviour* b) {
            if (IsActive(b)) action(e);
        });
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Activity is read now, not remembered from the lookup, since the children's calls may
        // have changed it.
        if (IsActive(found[i].behaviour)) action(*found[i].element);
    }
}

template <typename Action>
void PerformLayoutControl(engine::RectTransform& rect, const Action& action) {
    const engine::GameObject& go = rect.gameObject();
    // An object without an active controller ends the control descent: nothing below it is
    // visited.
    if (!HasActive<ILayoutController>(go)) return;
    go.ForEachComponentCached<ILayoutSelfController>([&action](ILayoutSelfController& e, const engine::Behaviour* b) {
        if (IsActive(b)) action(e);
    });
    go.ForEachComponentCached<ILayoutController>([&action, &rect](ILayoutController& e, const engine::Behaviour* b) {
        // Self controllers already ran in the loop above; without this test they would run twice.
        if (!IsActive(b) || dynamic_cast<ILayoutSelfController*>(&e) != nullptr) return;
        if (auto* scroll = dynamic_cast<IScrollRectLayout*>(&e);
            scroll != nullptr && scroll->layoutContent() == &rect) {
            // Leaves only this lambda: the object's other controllers and its children still get
            // their turn.
            return;
        }
        action(e);
    });
    const auto& children = go.transform().children();
    const InertChildren inert(go, children.size());
    for (std::size_t i = 0; !inert.SkipsAll() && i < children.size(); ++i) {
        if (inert.Skips(i, *children[i])) continue;
        if (auto* child = children[i]->gameObject().GetComponentCached<engine::RectTransform>()) {
            PerformLayoutControl(*child, action);
        }
    }
}

std::uint64_t s_RoundCount = 0;
std::uint64_t s_Round = 0;

// A rebuild's round; the enclosing one, if any, gets a fresh round after it.
class RoundScope {
public:
    RoundScope() : outer_(s_Round) { s_Round = ++s_RoundCount; }
    // Example: an outer rebuild runs as round 1 and a nested one as 2; when the nested one ends
    // the outer goes on as 3, so values it kept under 1 no longer match. When the outer ends the
    // round is 0, and the next rebuild gets 4.
    ~RoundScope() { s_Round = outer_ != 0 ? ++s_RoundCount : 0; }
    RoundScope(const RoundScope&) = delete;
    RoundScope& operator=(const RoundScope&) = delete;

private:
    std::uint64_t outer_;
};

bool ValidLayoutGroup(const engine::RectTransform& parent) { return HasActive<ILayoutGroup>(parent.gameObject()); }

}  // namespace

void LayoutRebuilder::Initialize(engine::RectTransform& controller) {
    m_ToRebuild = engine::Handle<engine::RectTransform>::Of(controller);
    // The id is kept beside the handle so the queue entry can still be removed after the rectangle
    // is destroyed.
    m_CachedRootId = controller.gameObject().instanceId();
}

void LayoutRebuilder::Clear() {
    m_ToRebuild = nullptr;
    m_CachedRootId = 0;
    queued_ = false;
}

std::string LayoutRebuilder::ElementName() const {
    return "(Layout Rebuilder for) " + (m_ToRebuild ? m_ToRebuild->gameObject().name() : std::string("null"));
}

int LayoutRebuilder::queuedCount() { return static_cast<int>(QueuedRoots().size()); }

std::uint64_t LayoutRebuilder::layoutRound() { return s_Round; }

void LayoutRebuilder::Rebuild(CanvasUpdate executing) {
    // Other update stages and a destroyed root are ignored.
    if (executing != CanvasUpdate::Layout || !m_ToRebuild) return;
    engine::RectTransform& root = *m_ToRebuild;
    const RoundScope round;
    // The order matters: widths are set before heights are calculated, so an element's height may
    // depend on the width it was given.
    PerformLayoutCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    PerformLayoutControl(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    PerformLayoutCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    PerformLayoutControl(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::LayoutComplete() {
    // Must come before Release, after which the id may be cleared. Rebuilders of immediate
    // rebuilds are not queued and leave the set alone.
    if (queued_) QueuedRoots().erase(m_CachedRootId);
    Pool().Release(this);
}

// Rebuilds at once from exactly this rectangle, without climbing to an outer root. A rebuild
// already queued for it stays queued.
void LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform& layoutRoot) {
    LayoutRebuilder* rebuilder = Pool().Get();
    rebuilder->Initialize(layoutRoot);
    rebuilder->Rebuild(CanvasUpdate::Layout);
    Pool().Release(rebuilder);
}

void LayoutRebuilder::MarkLayoutForRebuild(engine::RectTransform* rect) {
    if (rect == nullptr || rect->destroyed()) return;
    engine::RectTransform* layoutRoot = rect;
    for (engine::Transform* parent = rect->transform().parent(); parent != nullptr; parent = parent->parent()) {
        auto parentRect = parent->gameObject().GetComponent<engine::RectTransform>();
        // The climb stops at the first parent without an active group, even if another group sits
        // higher. Example: for a rectangle in group B, in group C, in a plain parent, the root is
        // C.
        if (!parentRect || !ValidLayoutGroup(*parentRect)) break;
        layoutRoot = parentRect.get();
    }
    // With no group above and no active controller of its own, a rebuild would have nothing to
    // set.
    if (layoutRoot == rect && !HasActive<ILayoutController>(rect->gameObject())) return;
    const std::int64_t id = layoutRoot->gameObject().instanceId();
    if (QueuedRoots().contains(id)) return;
    LayoutRebuilder* rebuilder = Pool().Get();
    rebuilder->Initialize(*layoutRoot);
    if (!CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(rebuilder)) {
        Pool().Release(rebuilder);
        return;
    }
    // Flag and id are set only after registration succeeded; an id left behind by a refused one
    // would block later marks of this root.
    rebuilder->queued_ = true;
    QueuedRoots().insert(id);
}

}  // namespace qor
