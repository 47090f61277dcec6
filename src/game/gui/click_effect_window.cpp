/*
 * Turns each frame's touches into effect objects at the touch points. OnUpdate feeds Tick, which
 * runs two release passes and two slide passes; each pass takes effects from a pool or makes new
 * ones, queues them, and then ages its queue so that expired ones return to the pool. The static
 * isBattle flag, set by the script commands at the end, picks which release pass adds effects.
 */
#include "game/gui/click_effect_window.h"

#include "platform/engine/assets/instantiate.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/host_loop.h"
#include "platform/touch_gestures/touch_host.h"

namespace qor {

void ClickEffectWindow::RemapReferences(const engine::ObjectRemap& remap) {
    // Clone copies the four handles as they stand, so a copied window relies on this remap to
    // point them at the objects copied with it.
    QorGuiWindow::RemapReferences(remap);
    remap(clickEffect);
    remap(clickSlide);
    remap(battleEffect);
    remap(battleSlide);
}

void ClickEffectWindow::OnCreated() {
    QorGuiWindow::OnCreated();
    if (auto canvas = gameObject().GetComponent<engine::Canvas>())
        canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
}

void ClickEffectWindow::OnStart() {
    QorGuiWindow::OnStart();
    // The flag is static and so shared by all windows: starting one clears a battle state that a
    // script command set earlier.
    isBattle = false;
}

void ClickEffectWindow::OnUpdate() {
    QorGuiWindow::OnUpdate();
    const touch::TouchHost* host = touch::TouchHost::instance();
    const engine::HostLoop* loop = engine::HostLoop::instance();
    // Without a host or a loop the frame is skipped whole, so live effects don't age either.
    if (host == nullptr || loop == nullptr) return;
    Tick(loop->time().deltaTime(), host->touches(), host->endedTouches());
}

ClickEffectWindow::Effect ClickEffectWindow::Take(Effects& effects, const engine::Handle<engine::GameObject>& from) {
    while (!effects.pool.empty()) {
        Effect effect = effects.pool.back();
        effects.pool.pop_back();
        // A spare destroyed with its parent's objects is not taken again.
        if (!effect.object) continue;
        effect.object->SetActive(true);
        return effect;
    }
    // The result may hold no object, when the template handle is empty. Callers still queue it, so
    // they test the object before they place or hide it.
    Effect effect;
    if (from) effect.object = engine::Instantiate(*from, &transform());
    if (effect.object) effect.object->SetActive(true);
    return effect;
}

void ClickEffectWindow::Age(Effects& effects, float deltaTime, bool slides) {
    for (Effect& effect : effects.queue) effect.duration -= deltaTime;
    // Only the head retires: an expired effect behind a younger head waits for it.
    while (!effects.queue.empty() && effects.queue.front().duration <= 0) {
        Effect& head = effects.queue.front();
        if (head.object) head.object->SetActive(false);
        // The map points into the queue, so the entry has to go before pop_front destroys the
        // element. Comparing addresses leaves alone an entry that points to an effect in the other
        // slide queue.
        if (slides)
            if (auto it = slidesById_.find(head.id); it != slidesById_.end() && it->second == &head)
                slidesById_.erase(it);
        effects.pool.push_back(head);
        effects.queue.pop_front();
    }
}

void ClickEffectWindow::ReleasePass(Effects& effects, const engine::Handle<engine::GameObject>& from, bool enabled,
                                    const std::vector<touch::TouchPoint>& ended, float deltaTime) {
    if (enabled)
        for (const touch::TouchPoint& t : ended) {
            Effect effect = Take(effects, from);
            effect.duration = clickEffectDuration;
            effect.id = t.id;
            if (effect.object) effect.object->transform().SetPosition({t.x, t.y, 0});
            effects.queue.push_back(effect);
        }
    // Runs for the disabled pass too, so effects already shown when the battle flag flips still
    // run out. New ones age in the frame they are made: with 0.5 seconds and frames of 0.125, an
    // effect retires in its fourth Tick.
    Age(effects, deltaTime, false);
}

void ClickEffectWindow::SlidePass(Effects& effects, const engine::Handle<engine::GameObject>& from,
                                  const std::vector<touch::TouchPoint>& down, float deltaTime) {
    for (const touch::TouchPoint& t : down) {
        if (t.phase != touch::TouchPhase::Moved) continue;
        if (!slidesById_.contains(t.id)) {
            Effect effect = Take(effects, from);
            effect.id = t.id;
            effects.queue.push_back(effect);
            // Pushing and popping at the ends of a deque leaves references to its other elements
            // valid, which this stored pointer needs. A vector would break it on growth.
            slidesById_[t.id] = &effects.queue.back();
        }
        Effect& effect = *slidesById_[t.id];
        if (effect.object) effect.object->transform().SetPosition({t.x, t.y, 0});
        // Set afresh on each move, so the trail lasts while the finger moves and runs out once it
        // rests or lifts.
        effect.duration = clickSlideDuration;
    }
    Age(effects, deltaTime, true);
}

void ClickEffectWindow::Tick(float deltaTime, const std::vector<touch::TouchPoint>& down,
                             const std::vector<touch::TouchPoint>& ended) {
    ReleasePass(click_, clickEffect, !isBattle, ended, deltaTime);
    ReleasePass(battle_, battleEffect, isBattle, ended, deltaTime);
    // The first pass serves every moving touch, so the battle slides stay unused.
    SlidePass(slide_, clickSlide, down, deltaTime);
    SlidePass(battleSlide_, battleSlide, down, deltaTime);
}

QorScriptCommand<>* QorScriptCommandCreator_EnterBattle::ThreadedCreateCommand(lua_State*,
                                                                               QorScriptedUnityObjectManager*) {
    return QorScriptCommandManager::CreateCommand<QorScriptCommand_EnterBattle>();
}

QorScriptCommand<>* QorScriptCommandCreator_ExitBattle::ThreadedCreateCommand(lua_State*,
                                                                              QorScriptedUnityObjectManager*) {
    return QorScriptCommandManager::CreateCommand<QorScriptCommand_ExitBattle>();
}

std::vector<QorScriptCommandCreatorEntry> GameGuiCommands() {
    return {
        {QorScriptCommand_EnterBattle::kLuaName,
         [] { return std::make_unique<QorScriptCommandCreator_EnterBattle>(); }},
        {QorScriptCommand_ExitBattle::kLuaName, [] { return std::make_unique<QorScriptCommandCreator_ExitBattle>(); }},
    };
}

}  // namespace qor
