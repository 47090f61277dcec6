#pragma once
// Clearing the cache and starting over. LoginClearControl, from the login
// screen, stops the game run and opens the scene "Cache"; QorHotfixCacheClear,
// in that scene, forgets everything stored (localisation, every preferences
// key, the build information), frees memory, clears the engine's download cache
// and opens "Start". Each waits one engine frame between its steps.
#include <memory>
#include <string>

#include "platform/engine/core/component.h"

namespace qor {

class QorHotfixCacheClear final : public engine::Behaviour {
public:
    static constexpr const char* kStartScene = "Start";
    // The asset path of the cache scene; not read by the sequence.
    static inline std::string CacheScene = "Cache";

    QorHotfixCacheClear() = default;
    QorHotfixCacheClear(const QorHotfixCacheClear& other) : engine::Behaviour(other) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorHotfixCacheClear>(*this); }

protected:
    void OnStart() override;
};

class LoginClearControl final : public engine::Behaviour {
public:
    static constexpr const char* kCacheScene = "Cache";

    LoginClearControl() = default;
    LoginClearControl(const LoginClearControl& other) : engine::Behaviour(other) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<LoginClearControl>(*this); }

    // Bound to interface events in the editor.
    void Clear() { ClearControl(); }
    // Runs on an object of the scene that outlives the others (the game run's
    // end takes this control's object with it); nothing without a host loop's
    // scene.
    static void ClearControl();
};

}  // namespace qor
