/*
 * Runs two kinds of interface particle effect. The spawn control turns script commands into effect
 * copies: ThreadedPopFromLua queues them in `commands_`, SetLuaData hands them to Spawn, and a
 * routine per copy removes it when its time is up. Clear ends all of that early when the control
 * is disabled or destroyed. The distance emitter is separate: it switches off the systems' own
 * emission and has Tick emit bursts according to how far its rectangle moved.
 */
#include "game/gui/effects/particle_controls.h"

#include <cmath>

#include "gui/controls/qor_gui_lua_fields.h"
#include "gui/core/qor_gui_manager.h"
#include "gui/core/qor_gui_services.h"
#include "platform/engine/assets/instantiate.h"
#include "platform/engine/canvas/ui_particle_renderer.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/render/camera_util.h"
#include "script/qor_lua_lib.h"
#include "script/qor_lua_value.h"

namespace qor {

namespace {

using Lua = QorLuaLib;

// The most particles one Tick may ask of one system. It also keeps the float to int conversion in
// range.
constexpr float kMaxBurst = 100000.0f;

// The first interface particle renderer of the tree, depth first.
engine::UIParticleRenderer* FirstRenderer(engine::Transform& t) {
    if (auto r = t.gameObject().GetComponent<engine::UIParticleRenderer>()) return r.get();
    for (engine::Transform* child : t.children())
        if (engine::UIParticleRenderer* r = FirstRenderer(*child)) return r;
    return nullptr;
}

// The renderer's first system, else the first of the tree, depth first.
engine::ParticleSystem* FirstSystem(engine::Transform& t, engine::UIParticleRenderer* renderer) {
    // The renderer's list decides when it has entries. The recursion below passes no renderer, so
    // children are searched by component alone.
    if (renderer != nullptr && !renderer->particles.empty()) return renderer->particles.front().get();
    if (auto ps = t.gameObject().GetComponent<engine::ParticleSystem>()) return ps.get();
    for (engine::Transform* child : t.children())
        if (engine::ParticleSystem* ps = FirstSystem(*child, nullptr)) return ps;
    return nullptr;
}

// Only constant sizes are scaled: a range of 1 to 3 scaled by 2 becomes 2 to 6. Curve modes are
// left as they are.
void Scale(engine::MinMaxCurve& size, float by) {
    if (size.mode == engine::ParticleSystemCurveMode::Constant) {
        size.constant *= by;
    } else if (size.mode == engine::ParticleSystemCurveMode::TwoConstants) {
        size.constantMin *= by;
        size.constantMax *= by;
    }
}

}  // namespace

void UIParticleSpawnControl::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiContainer::RemapReferences(remap);
    for (SpawnTemplate& t : templates) remap(t.effect);
}

// The first template with the name wins. An unknown name, an empty effect, or a missing rectangle
// or main camera makes the call do nothing.
void UIParticleSpawnControl::Spawn(const std::string& name, const FVector3& position, fix count) {
    const SpawnTemplate* found = nullptr;
    for (const SpawnTemplate& t : templates)
        if (t.name == name) {
            found = &t;
            break;
        }
    if (found == nullptr || !found->effect) return;
    auto* rect = gameObject().GetComponent<engine::RectTransform>().get();
    const engine::Handle<engine::Camera> main = engine::Camera::main();
    if (rect == nullptr || !main) return;
    const engine::Vector3 world{position.x.AsFloat(), position.y.AsFloat(), position.z.AsFloat()};
    // Two cameras are involved: the main one takes the world point to the screen, then the
    // interface camera takes the screen point into this rectangle. The result fits the copy's
    // local position because the copy is made as a child of this control.
    const engine::Vector3 screen = engine::WorldToScreenPoint(*main, world);
    const QorGuiManager* manager = CurrentGuiManager();
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *rect, {screen.x, screen.y}, manager != nullptr ? manager->camera() : nullptr, local))
        return;
    engine::Handle<engine::GameObject> copy = engine::Instantiate(*found->effect, &transform());
    copy->transform().SetLocalPosition({local.x, local.y, 0.0f});
    engine::UIParticleRenderer* renderer = FirstRenderer(copy->transform());
    // A count of -1 keeps the effect's own size. Any other value multiplies the start size of one
    // system, so 2 doubles it; the number of particles does not change.
    if (count != fix(-1))
        if (engine::ParticleSystem* first = FirstSystem(copy->transform(), renderer))
            Scale(first->startSize, count.AsFloat());
    // Started after the scaling, so the first particles already have the new size.
    if (renderer != nullptr) renderer->Play();
    bool waited = false;
    // Read once per spawn, so a later change of `duration` affects new effects only.
    const float seconds = duration.AsFloat();
    // The first step lists the copy and starts the wait, the second unlists and destroys it. The
    // routine uses `this`, which is why Clear must stop it before the control goes away.
    const engine::Routines::Id id = engine::Routines::instance().Start(*this, [this, copy, waited, seconds]() mutable {
        if (!waited) {
            waited = true;
            spawned_.push_back(copy);
            return engine::RoutineWait::WaitForSeconds(seconds);
        }
        std::erase(spawned_, copy);
        engine::Destroy(copy);
        return engine::RoutineWait::Done();
    });
    if (id != 0) routines_.push_back(id);
    // Drops the ids of finished routines, so the list does not grow with each spawn.
    std::erase_if(routines_, [](engine::Routines::Id r) { return !engine::Routines::instance().IsRunning(r); });
}

// Routines are stopped first, so none can later touch `spawned_` or destroy an effect that is
// already gone.
void UIParticleSpawnControl::Clear() {
    for (const engine::Routines::Id id : routines_) engine::Routines::instance().Stop(id);
    routines_.clear();
    for (const auto& effect : spawned_)
        if (effect) engine::Destroy(effect);
    spawned_.clear();
}

void UIParticleSpawnControl::OnDisabled() {
    Clear();
    QorGuiContainer::OnDisabled();
}

void UIParticleSpawnControl::OnDestroyed() {
    Clear();
    QorGuiContainer::OnDestroyed();
}

QorGuiControlData& UIParticleSpawnControl::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = ObjectName();
    commands_.clear();
    // Drained first, so the container's own pop finds no entry.
    QorDrainLuaList(L, "commands", owner, [&] {
        int type = -1;
        QorReadLuaField(L, "type", Lua::LUA_TNUMBER, owner, [&] { type = QorLuaValueHelper::ToInteger(L, -1); });
        // The type starts at -1, so an entry without a readable type is skipped like one of an
        // unknown type.
        if (type != static_cast<int>(Command::Type::Spawn)) return;
        Command c;
        QorReadLuaField(L, "name", Lua::LUA_TSTRING, owner, [&] { c.name = Lua::lua_tostring(L, -1).value_or(""); });
        QorReadLuaField(L, "position", Lua::LUA_TUSERDATA, owner, [&] { c.position = Lua::qor_lua_tovector3(L, -1); });
        QorReadLuaField(L, "count", Lua::LUA_TNUMBER, owner, [&] { c.count = QorLuaValueHelper::ToNumber(L, -1); });
        commands_.push_back(std::move(c));
    });
    return QorGuiContainer::ThreadedPopFromLua(L);
}

void UIParticleSpawnControl::SetLuaData(QorGuiControlData& data) {
    QorGuiContainer::SetLuaData(data);
    // The queue travels in the member, not in `data`. Moving it out makes each command run once,
    // even if this is called again before the next pop.
    const std::vector<Command> commands = std::move(commands_);
    commands_.clear();
    for (const Command& c : commands) Spawn(c.name, c.position, c.count);
}

void UIParticleOverDistanceEmission::RemapReferences(const engine::ObjectRemap& remap) {
    for (auto& p : particles) remap(p);
    remap(rectTransformForDistanceTracking);
}

void UIParticleOverDistanceEmission::OnCreated() {
    if (!rectTransformForDistanceTracking)
        rectTransformForDistanceTracking = gameObject().GetComponent<engine::RectTransform>();
    if (const engine::RectTransform* rect = rectTransformForDistanceTracking.get()) last_ = rect->anchoredPosition;
    accumulated_.clear();
    for (const auto& p : particles) {
        // The system must not emit by itself, or its particles would add to those from Tick.
        if (engine::ParticleSystem* ps = p.get()) ps->emissionEnabled = false;
        // Added for empty handles too, so both lists share their indexes.
        accumulated_.push_back(0.0f);
    }
}

void UIParticleOverDistanceEmission::Tick() {
    const engine::RectTransform* rect = rectTransformForDistanceTracking.get();
    if (rect == nullptr) return;
    const engine::Vector2 now = rect->anchoredPosition;
    const float d = std::hypot(now.x - last_.x, now.y - last_.y);
    // Updated on each call, whether or not anything is emitted, so no stretch of movement is
    // counted twice.
    last_ = now;
    for (std::size_t i = 0; i < particles.size() && i < accumulated_.size(); ++i) {
        engine::ParticleSystem* ps = particles[i].get();
        if (ps == nullptr) continue;
        accumulated_[i] += d;
        // A burst is capped, so a jump across the canvas cannot overflow the count.
        const float wanted = std::ceil(accumulated_[i]) * ps->rateOverDistance.Evaluate(1.0f);
        // Written as a negation so that a NaN is skipped as well.
        if (!(wanted >= 1.0f)) continue;
        const int n = wanted >= kMaxBurst ? static_cast<int>(kMaxBurst) : static_cast<int>(wanted);
        ps->Emit(n);
        accumulated_[i] = 0.0f;
    }
}

}  // namespace qor
