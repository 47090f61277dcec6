#pragma once
// Buttons of the battle interface: the linked button passes each press on to a
// partner button the scripts choose; the neo button also tells a long press
// (Holding) from the start of a drag (BeginDrag) of a single touch. The neo
// button reads the touches from the input module's recorded pointer states, so
// both replay as they ran.
#include <memory>
#include <string>
#include <vector>

#include "gui/core/qor_gui_button.h"

namespace qor {

class LinkQorGuiButton final : public QorGuiButton {
public:
    LinkQorGuiButton() = default;
    LinkQorGuiButton(const LinkQorGuiButton& other) : QorGuiButton(other), linkSearchId(other.linkSearchId) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<LinkQorGuiButton>(*this); }

    std::string linkSearchId;
    // Valid while the partner lives.
    QorGuiButton* linkedButton() const { return engine::Handle<QorGuiButton>(linked_.lock()).get(); }

    std::string luaMetaTableName() const override { return "LinkQorGuiButton"; }
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    // The partner's own handling only, so two buttons linked to each other
    // don't pass one press to and fro.
    QorGuiButton* Partner() const;

    // Weak: two buttons linked to each other would otherwise keep each other alive.
    std::weak_ptr<QorGuiButton> linked_;
    std::vector<int> linkCommands_;
};

class QorGuiNeoButton final : public QorGuiButton {
public:
    enum class State : int { None = 0, Idle = 1, StartDrag = 2, Holding = 3 };

    QorGuiNeoButton() = default;
    QorGuiNeoButton(const QorGuiNeoButton& other)
        : QorGuiButton(other),
          dragWaitingTime(other.dragWaitingTime),
          holdingTime(other.holdingTime),
          dragOffset(other.dragOffset) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiNeoButton>(*this); }

    // Seconds, seconds and screen pixels.
    float dragWaitingTime = 0.2f;
    float holdingTime = 0.6f;
    float dragOffset = 30.0f;

    // The pressed touches: how many, and where the first one is (screen pixels).
    struct Touches {
        int count = 0;
        engine::Vector2 first;
    };

    State state() const { return state_; }
    // Zeroes the default position while no finger touches the screen.
    void UpdateDefaultPosition();
    // One engine frame of the recogniser with the touches of that frame.
    void Tick(float deltaTime, const Touches& touches);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void OnUpdate() override;

private:
    void Reset();

    engine::Vector3 defaultPosition_;
    float timer_ = 0.0f;
    float offsetX_ = 0.0f, offsetY_ = 0.0f;
    State state_ = State::None;
};

}  // namespace qor
