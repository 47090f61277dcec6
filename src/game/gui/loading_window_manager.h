#pragma once
// The loading window's pages: a default page first, then the listed pages one
// an interval in turn, each template loaded by its asset id through the asset
// library and released when the window is hidden.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/game_object.h"

namespace qor {

class LoadingWindowManager final : public engine::Behaviour {
public:
    struct LoadingPage {
        std::string assetId;
    };

    LoadingWindowManager() = default;
    LoadingWindowManager(const LoadingWindowManager& other);
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<LoadingWindowManager>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // Where the pages are made.
    engine::Handle<engine::Transform> images;
    int defaultIndex = 0;
    // Seconds a page.
    int interval = 1;
    engine::Handle<engine::GameObject> defaultPage;
    std::vector<LoadingPage> loadingPages;

    // One engine frame of the given length.
    void Tick(float deltaTime);
    engine::GameObject* currentPage() const { return page_.get(); }
    int currentIndex() const { return index_; }

protected:
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override;

private:
    void Show(const engine::GameObject& page);

    engine::Handle<engine::GameObject> page_;
    std::vector<engine::Handle<engine::Object>> loaded_;
    float timer_ = 0.0f;
    int index_ = 0;
};

}  // namespace qor
