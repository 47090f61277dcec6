/*
 * Keeps one manager as the shared instance and passes motion readings on from the source it owns.
 * Creation claims the instance, picks a source and starts it if valid; destruction stops the
 * source and frees the place. The static setters write to whichever manager holds it.
 */
#include "game/gui/gyro/gyro_manager.h"

#include "foundation/log/qor_logger.h"

namespace qor {

GyroManager* GyroManager::instance = nullptr;

GyroManager::~GyroManager() {
    // A manager that ends without its destroy callback (its scene torn down
    // with it never live) still leaves no dangling instance.
    if (instance == this) instance = nullptr;
}

void GyroManager::OnCreated() {
    // A later manager stops here, before it takes or starts any source.
    if (instance != nullptr) return;
    instance = this;
    if (implement_ == nullptr) implement_ = std::make_unique<GyroRuntimeImplement>();
    if (implement_->valid()) {
        implement_->Initialize(*this);
        initialized_ = true;
    } else {
        // The manager remains the instance even so, and the setters still change its tuning.
        QorLogger::Info({kLogTag}, "GyroManager can not working.");
    }
}

void GyroManager::OnDestroyed() { Release(); }

void GyroManager::Release() {
    if (instance != this) return;
    // initialized_ pairs Uninitialize with an Initialize that really ran; an invalid source was
    // never started.
    if (initialized_ && implement_ != nullptr) implement_->Uninitialize();
    initialized_ = false;
    instance = nullptr;
}

engine::Vector3 GyroManager::gravity() const { return implement_ ? implement_->gravity() : engine::Vector3{}; }

engine::Vector3 GyroManager::angularVelocity() const {
    return implement_ ? implement_->angularVelocity() : engine::Vector3{};
}

void GyroManager::SetGyroSpeedFactorXY(float x, float y) {
    if (instance != nullptr) instance->settings.speedFactorXY = {x, y};
}

void GyroManager::SetGyroStartThresholdXY(float x, float y) {
    if (instance != nullptr) instance->settings.startThresholdXY = {x, y};
}

void GyroManager::SetGyroInverseX(bool inverse) {
    if (instance != nullptr) instance->settings.inverseX = inverse;
}

void GyroManager::SetGyroInverseY(bool inverse) {
    if (instance != nullptr) instance->settings.inverseY = inverse;
}

void GyroManager::SetGyroLerpSpeedXY(float x, float y) {
    if (instance != nullptr) instance->settings.lerpSpeedXY = {x, y};
}

}  // namespace qor
