#pragma once
// The screen-space window that shows a short effect where a touch ends and a
// trail where a touch moves, read from the touch-gesture host (display only,
// nothing reaches the simulation). In battle another release effect is shown;
// the script commands "enterBattle" and "exitBattle" switch the battle flag.
// Effects are made on demand and kept in pools; none is destroyed while the
// window lives.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gui/controls/qor_gui_window.h"
#include "platform/touch_gestures/gesture_recognizer.h"
#include "runtime/script/qor_command.h"

namespace qor {

class ClickEffectWindow : public QorGuiWindow {
public:
    struct Effect {
        engine::Handle<engine::GameObject> object;
        float duration = 0.0f;
        int id = 0;
    };
    // A queue of live effects (oldest first) and the pool of spare ones.
    struct Effects {
        std::deque<Effect> queue;
        std::vector<Effect> pool;
    };

    ClickEffectWindow() = default;
    ClickEffectWindow(const ClickEffectWindow& other)
        : QorGuiWindow(other),
          clickEffect(other.clickEffect),
          clickSlide(other.clickSlide),
          battleEffect(other.battleEffect),
          battleSlide(other.battleSlide),
          clickEffectDuration(other.clickEffectDuration),
          clickSlideDuration(other.clickSlideDuration),
          cameraTag(other.cameraTag) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<ClickEffectWindow>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    static inline bool isBattle = false;

    engine::Handle<engine::GameObject> clickEffect, clickSlide, battleEffect, battleSlide;
    float clickEffectDuration = 0.5f;
    float clickSlideDuration = 0.5f;
    std::string cameraTag;

    const Effects& clickEffects() const { return click_; }
    const Effects& battleEffects() const { return battle_; }
    const Effects& slideEffects() const { return slide_; }
    // One frame of the effects with the host's touches: those down and those lifted.
    void Tick(float deltaTime, const std::vector<touch::TouchPoint>& down, const std::vector<touch::TouchPoint>& ended);

protected:
    // The canvas draws over the screen, so world positions are screen pixels.
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Effect Take(Effects& effects, const engine::Handle<engine::GameObject>& from);
    void Age(Effects& effects, float deltaTime, bool slides);
    void ReleasePass(Effects& effects, const engine::Handle<engine::GameObject>& from, bool enabled,
                     const std::vector<touch::TouchPoint>& ended, float deltaTime);
    void SlidePass(Effects& effects, const engine::Handle<engine::GameObject>& from,
                   const std::vector<touch::TouchPoint>& down, float deltaTime);

    Effects click_, battle_, slide_, battleSlide_;
    // The trail of each moving touch, shared by both slide passes; the effects
    // live in the queues (a deque keeps them in place).
    std::map<int, Effect*> slidesById_;
};

class QorScriptCommand_EnterBattle final : public QorScriptCommand<QorScriptCommand_EnterBattle> {
public:
    static constexpr const char* kLuaName = "enterBattle";

protected:
    void DoRun(lua_State*) override { ClickEffectWindow::isBattle = true; }
    void OnDelete() override {}
};

class QorScriptCommand_ExitBattle final : public QorScriptCommand<QorScriptCommand_ExitBattle> {
public:
    static constexpr const char* kLuaName = "exitBattle";

protected:
    void DoRun(lua_State*) override { ClickEffectWindow::isBattle = false; }
    void OnDelete() override {}
};

class QorScriptCommandCreator_EnterBattle final : public QorScriptCommandCreator {
public:
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* lua, QorScriptedUnityObjectManager* objects) override;
};

class QorScriptCommandCreator_ExitBattle final : public QorScriptCommandCreator {
public:
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* lua, QorScriptedUnityObjectManager* objects) override;
};

// The game interface's script commands: "enterBattle" and "exitBattle".
std::vector<QorScriptCommandCreatorEntry> GameGuiCommands();

}  // namespace qor
