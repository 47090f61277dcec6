/*
 * Owns the parts of one run and forwards the phases of each step to its system manager. Initialize
 * comes after construction and before the first step, and Dispose ends the run by releasing the
 * parts in a fixed order. After Dispose the step methods must not be called, because they use the
 * system manager without a check.
 */
#include "runtime/loop/qor_game.h"

#include "ecs/system_manager.h"
#include "ecs/world.h"
#include "foundation/containers/shared_buffer.h"

namespace qor {

QorGame* QorGame::instance = nullptr;

QorGame::QorGame(std::string gameName) {
    // Set before any part is made, so code that runs while the parts are built can already reach
    // this run; a part not yet made is still null there.
    instance = this;
    // A part that fails to build (a damaged canvas template, say) ends the
    // construction without the destructor: instance must not outlive it.
    try {
        gameName_ = std::move(gameName);
        systemManager_ = std::make_unique<QorSystemManager>();
        guiManager_ = QorService<IQorGuiManagerFactory>::use().Create(gameName_);
        mapManager_ = QorService<IQorMapManagerFactory>::use().Create();
        world_ = std::make_unique<QorWorld>();
        pay_ = QorService<IQorPayFactory>::use().Create();
    } catch (...) {
        if (instance == this) instance = nullptr;
        throw;
    }
}

QorGame::~QorGame() {
    // The comparison matters when a newer run has already taken over instance: the end of the
    // older one must not clear it.
    if (instance == this) instance = nullptr;
}

void QorGame::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    // The world goes first, while the systems, maps and GUI still exist. A part whose factory
    // returned null is skipped.
    if (world_) {
        world_->Dispose();
        world_.reset();
    }
    if (systemManager_) {
        systemManager_->Dispose();
        systemManager_.reset();
    }
    if (mapManager_) {
        mapManager_->Dispose();
        mapManager_.reset();
    }
    if (guiManager_) {
        guiManager_->Dispose();
        guiManager_.reset();
    }
    QorSharedBufferManager::ClearBuffers();
    QorService<IQorSoundEvents>::use().PostEvent("StopAll_Global", kGlobalSoundObject);
    if (instance == this) instance = nullptr;
}

void QorGame::Initialize() {
    if (world_ && world_->unityPoolManager() != nullptr) world_->unityPoolManager()->Initialize();
    systemManager_->Initialize();
}

void QorGame::Update(QorFrameInfo* currentFrame, QorFrameInfo*) { systemManager_->Update(currentFrame); }
void QorGame::PostUpdate(QorFrameInfo* frame) { systemManager_->PostUpdate(frame); }
void QorGame::LateUpdate(QorFrameInfo* frame) { systemManager_->LateUpdate(frame); }
void QorGame::Render() { systemManager_->Render(); }

}  // namespace qor
