/*
 * Implements three small controls: one gives its own size to the parent rectangle, one drives a
 * particle renderer, and one takes commands for a placeholder. The last two share a path for
 * script commands: ThreadedPopFromLua drains the table's list into C++ entries, and SetLuaData
 * goes through those in list order.
 */
#include "gui/controls/qor_gui_small_controls.h"

#include "foundation/engine_math/fconvert.h"
#include "foundation/log/qor_logger.h"
#include "gui/controls/qor_gui_lua_fields.h"
#include "script/qor_lua_lib.h"

namespace qor {

namespace {

using Lua = QorLuaLib;

}  // namespace

void QorGuiParentSizeFitter::Fit() {
    auto own = gameObject().GetComponent<engine::RectTransform>();
    engine::Transform* parentTransform = transform().parent();
    auto parent = parentTransform != nullptr ? parentTransform->gameObject().GetComponent<engine::RectTransform>()
                                             : engine::Handle<engine::RectTransform>();
    if (!own || !parent) {
        // Logs once per fitter, so that repeated calls don't flood the log.
        if (!warned_)
            QorLogger::Warning(logTags, "Parent size fitter '" + gameObject().name() + "' has no rectangle parent");
        warned_ = true;
        return;
    }
    const engine::Vector2 size = parent->sizeDelta();
    // An axis whose flag is off keeps the parent's size: 120 by 40 inside 300 by 200 with just
    // vertical set gives 300 by 40.
    parent->SetSizeDelta({horizontal ? own->sizeDelta().x : size.x, vertical ? own->sizeDelta().y : size.y});
}

void QorGuiParticle::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiControl::RemapReferences(remap);
    remap(particle);
}

engine::UIParticleRenderer* QorGuiParticle::Renderer() {
    // An unset renderer is looked up on first use, and again at each call while none is found. The
    // four commands do nothing when null comes back.
    if (!particle.shared() && !destroyed()) particle = gameObject().GetComponent<engine::UIParticleRenderer>();
    return particle.get();
}

void QorGuiParticle::Play() {
    if (auto* r = Renderer()) r->Play();
}
void QorGuiParticle::Pause() {
    if (auto* r = Renderer()) r->Pause();
}
void QorGuiParticle::Stop() {
    if (auto* r = Renderer()) r->Stop();
}
void QorGuiParticle::Clear() {
    if (auto* r = Renderer()) r->Clear();
}

void QorGuiParticle::OnEnabled() {
    QorGuiControl::OnEnabled();
    if (autoPlay) Play();
}

QorGuiControlData& QorGuiParticle::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    QorDrainLuaList(L, "commands", ObjectName(), [&] {
        Lua::lua_getfield(L, -1, "type");
        const std::int64_t type = Lua::lua_tointeger(L, -1);
        Lua::lua_pop(L, 1);
        Command command;
        // The range check keeps numbers without a matching command out of the cast. A missing type
        // reads as 0 and so leaves the new command's default type.
        if (type >= 1 && type <= 4) command.type = static_cast<Command::CommandType>(type);
        luaData_.commands.push_back(command);
    });
    return QorGuiControl::ThreadedPopFromLua(L);
}

void QorGuiParticle::SetLuaData(QorGuiControlData& data) {
    for (const Command& command : static_cast<Data&>(data).commands) {
        switch (command.type) {
            case Command::CommandType::Play: Play(); break;
            case Command::CommandType::Pause: Pause(); break;
            case Command::CommandType::Stop: Stop(); break;
            case Command::CommandType::Clear: Clear(); break;
            case Command::CommandType::None: break;
        }
    }
    QorGuiControl::SetLuaData(data);
}

void QorGuiPlaceHolder::OnEnabled() {
    QorGuiControl::OnEnabled();
    rectTransform_ = gameObject().GetComponent<engine::RectTransform>();
    // Measured again on each enable; without a rectangle the earlier size stays.
    if (rectTransform_) originSize_ = {rectTransform_->rect().width, rectTransform_->rect().height};
}

void QorGuiPlaceHolder::ExecuteCommand(const CustomPlaceHolderCommand& command) {
    if (command.type == CustomPlaceHolderCommand::CommandType::SetScale) SetScale(command.targetScale);
}

void QorGuiPlaceHolder::SetScale(engine::Vector2) {}

QorGuiControlData& QorGuiPlaceHolder::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    // Commands of the last read must go, or SetLuaData would run them a second time.
    commands_.clear();
    QorDrainLuaList(L, "commands", ObjectName(), [&] {
        Lua::lua_getfield(L, -1, "type");
        const std::int64_t type = Lua::lua_tointeger(L, -1);
        Lua::lua_pop(L, 1);
        // Leaves out just this entry; popping the type has already put the entry back on top of
        // the stack.
        if (type != static_cast<int>(CustomPlaceHolderCommand::CommandType::SetScale)) return;
        CustomPlaceHolderCommand command;
        QorReadLuaField(L, "targetScale", kQorLuaAnyValue, ObjectName(),
                        [&] { command.targetScale = FixedMathExtension::ToVector2(Lua::qor_lua_tovector2(L, -1)); });
        commands_.push_back(command);
    });
    return QorGuiControl::ThreadedPopFromLua(L);
}

void QorGuiPlaceHolder::SetLuaData(QorGuiControlData& data) {
    QorGuiControl::SetLuaData(data);
    // Takes the list gathered by ThreadedPopFromLua, not the data passed in.
    for (const CustomPlaceHolderCommand& command : commands_) ExecuteCommand(command);
}

}  // namespace qor
