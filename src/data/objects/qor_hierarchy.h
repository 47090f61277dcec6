#pragma once
// Components of a kind on an engine object and everything under it, the object
// first, then its children depth first; inactive objects included.
#include <vector>

#include "platform/engine/core/game_object.h"

namespace qor {

template <typename T>
void QorCollectComponentsInChildren(const engine::GameObject& go, std::vector<engine::Handle<T>>& out) {
    for (engine::Handle<T>& c : go.GetComponents<T>()) out.push_back(std::move(c));
    for (const engine::Transform* child : go.transform().children()) {
        QorCollectComponentsInChildren(child->gameObject(), out);
    }
}

template <typename T>
std::vector<engine::Handle<T>> QorComponentsInChildren(const engine::GameObject& go) {
    std::vector<engine::Handle<T>> out;
    QorCollectComponentsInChildren(go, out);
    return out;
}

}  // namespace qor
