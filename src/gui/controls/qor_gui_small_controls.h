#pragma once
// Three small pieces of the control set: the parent size fitter (no script
// contract: its parent rectangle grows to its own size), the particle control
// that plays particle effects through the UI particle renderer on its object,
// and the place holder, which takes scale commands and leaves them without a
// visible effect.
#include <memory>
#include <string>
#include <vector>

#include "gui/controls/qor_gui_lua_fields.h"
#include "gui/core/qor_gui_control.h"
#include "gui/toolkit/events/ui_behaviour.h"
#include "platform/engine/base/math_types.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/canvas/ui_particle_renderer.h"

namespace qor {

class QorGuiParentSizeFitter final : public UIBehaviour {
public:
    QorGuiParentSizeFitter() = default;
    QorGuiParentSizeFitter(const QorGuiParentSizeFitter& other)
        : UIBehaviour(other), horizontal(other.horizontal), vertical(other.vertical) {}
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<QorGuiParentSizeFitter>(*this);
    }

    bool horizontal = true;
    bool vertical = true;

    // The parent's size delta takes the own width and height deltas, each when
    // its axis is on. Without a rectangle of its own or of its parent nothing
    // changes (warned once).
    void Fit();

protected:
    void OnUpdate() override { Fit(); }

private:
    bool warned_ = false;
};

class QorGuiParticle final : public QorGuiWithCommandList<QorGuiControl> {
public:
    struct Command {
        enum class CommandType : int { None = 0, Play = 1, Pause = 2, Stop = 3, Clear = 4 };
        CommandType type = CommandType::None;
        static Command CreatePlayCommand() { return {CommandType::Play}; }
        static Command CreatePauseCommand() { return {CommandType::Pause}; }
        static Command CreateStopCommand() { return {CommandType::Stop}; }
        static Command CreateClearCommand() { return {CommandType::Clear}; }
    };
    class Data : public QorGuiControlData {
    public:
        std::vector<Command> commands;
        void ClearPerFrameData() override { commands.clear(); }
    };

    QorGuiParticle() = default;
    QorGuiParticle(const QorGuiParticle& other)
        : QorGuiWithCommandList(other), particle(other.particle), autoPlay(other.autoPlay) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiParticle>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // Set on the template, else the object's own.
    engine::Handle<engine::UIParticleRenderer> particle;
    bool autoPlay = false;

    void Play();
    void Pause();
    void Stop();
    void Clear();

    std::string luaMetaTableName() const override { return "QorGuiParticle"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;

protected:
    void OnEnabled() override;

private:
    engine::UIParticleRenderer* Renderer();

    Data csharpData_, luaData_;
};

class QorGuiPlaceHolder final : public QorGuiWithCommandList<QorGuiControl> {
public:
    struct CustomPlaceHolderCommand {
        enum class CommandType : int { SetScale = 1, SetSize = 2 };
        CommandType type = CommandType::SetScale;
        engine::Vector2 targetScale;
    };
    class Data : public QorGuiControlData {};
    class RegisterData : public QorGuiControlRegisterData {};

    QorGuiPlaceHolder() = default;
    QorGuiPlaceHolder(const QorGuiPlaceHolder& other)
        : QorGuiWithCommandList(other), transitionTime(other.transitionTime) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiPlaceHolder>(*this); }

    float transitionTime = 0.35f;

    // Takes no visible effect: the eased change the fields describe is not carried out.
    void ExecuteCommand(const CustomPlaceHolderCommand& command);
    void SetScale(engine::Vector2 targetScale);
    engine::Vector2 originSize() const { return originSize_; }
    // The commands of the last script phase, for inspection.
    const std::vector<CustomPlaceHolderCommand>& commands() const { return commands_; }

    std::string luaMetaTableName() const override { return "QorGuiPlaceHolder"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;

protected:
    void OnEnabled() override;

private:
    engine::Handle<engine::RectTransform> rectTransform_;
    engine::Vector2 originSize_;
    std::vector<CustomPlaceHolderCommand> commands_;
    Data csharpData_, luaData_;
};

}  // namespace qor
