/*
 * Replaces the page on show with the next one whenever the interval has passed. OnEnabled puts up
 * the default page, OnUpdate feeds the frame time to Tick, and Tick loads a template and hands it
 * to Show, which swaps the instance. The templates stay in loaded_ until OnDisabled gives them
 * back and starts the count over.
 */
#include "game/gui/loading_window_manager.h"

#include <exception>

#include "assets/update/zub_loader.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/assets/instantiate.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"

namespace qor {

namespace {

const std::vector<std::string> kTags{"QOR", "Gui"};

}  // namespace

// The page on show and the loaded templates are not copied, so a clone doesn't unload what its
// source loaded.
LoadingWindowManager::LoadingWindowManager(const LoadingWindowManager& other)
    : engine::Behaviour(other),
      images(other.images),
      defaultIndex(other.defaultIndex),
      interval(other.interval),
      defaultPage(other.defaultPage),
      loadingPages(other.loadingPages) {}

void LoadingWindowManager::RemapReferences(const engine::ObjectRemap& remap) {
    engine::Behaviour::RemapReferences(remap);
    remap(images);
    remap(defaultPage);
}

void LoadingWindowManager::Show(const engine::GameObject& page) {
    if (page_) engine::Destroy(engine::Handle<engine::Object>(page_));
    page_ = engine::Instantiate(page, images.get());
}

void LoadingWindowManager::OnEnabled() {
    if (defaultPage) {
        Show(*defaultPage);
        if (auto group = page_->GetComponent<engine::CanvasGroup>()) group->alpha = 1.0f;
    }
    if (loadingPages.empty()) QorLogger::Warning(kTags, "Loading window '" + gameObject().name() + "' has no pages");
}

void LoadingWindowManager::Tick(float deltaTime) {
    // Without pages the default one stays.
    if (loadingPages.empty()) return;
    timer_ += deltaTime;
    if (timer_ < static_cast<float>(interval)) return;
    timer_ = 0.0f;
    // The first turn goes to entry 1, not 0: three pages come as 1, 2, 0, 1. The index moves
    // before the load, so a page that fails leaves the current one up and the next turn tries the
    // one after.
    const int next = index_ + 1 < static_cast<int>(loadingPages.size()) ? index_ + 1 : 0;
    index_ = next;
    const std::string& id = loadingPages[static_cast<std::size_t>(next)].assetId;
    engine::Handle<engine::GameObject> page;
    try {
        page = ZubLoader::Load<engine::GameObject>(id);
    } catch (const std::exception& e) {
        QorLogger::Error(kTags, "Loading page '" + id + "' could not load: " + e.what());
        return;
    }
    if (!page) {
        QorLogger::Error(kTags, "Loading page '" + id + "' is no object template");
        return;
    }
    loaded_.push_back(page);
    Show(*page);
}

void LoadingWindowManager::OnUpdate() {
    if (const engine::HostLoop* loop = engine::HostLoop::instance()) Tick(loop->time().deltaTime());
}

void LoadingWindowManager::OnDisabled() {
    timer_ = 0.0f;
    index_ = 0;
    // One entry for each load, so a page loaded twice is unloaded twice.
    for (const auto& page : loaded_) ZubLoader::Unload(page);
    loaded_.clear();
}

}  // namespace qor
