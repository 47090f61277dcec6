/*
 * Shows the profiler's data as a text label drawn from an engine object. OnUpdate gathers engine
 * time, BuildText spends it by rebuilding the text when enough has passed, and OnLateUpdate draws
 * the last text built. A static pointer leads to the single overlay, and Show and Hide only switch
 * its object on and off.
 */
#include "devtools/profiler/qor_profiler_gui.h"

#include <cstdio>

#include "devtools/profiler/qor_profiler.h"
#include "foundation/util/qor_service.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "runtime/loop/qor_driver_services.h"

namespace qor {
namespace {

// Prints the children of a node, not the node itself, so a thread's root never appears. At depth 1
// a child "Draw" with 1.5 ms gives two spaces and then "Draw: 1.50ms"; its own children get four
// spaces.
void AppendTree(std::string& text, const QorThreadProfilerNode& node, int depth) {
    for (const QorThreadProfilerNode* child : node.children) {
        char time[32];
        std::snprintf(time, sizeof time, "%.2f", static_cast<double>(child->time));
        text.append(static_cast<std::size_t>(depth) * 2, ' ').append(child->name).append(": ").append(time);
        text.append("ms\n");
        AppendTree(text, *child, depth + 1);
    }
}

}  // namespace

QorProfilerGUI* QorProfilerGUI::instance_ = nullptr;

QorProfilerGUI::~QorProfilerGUI() {
    if (instance_ == this) instance_ = nullptr;
}

QorProfilerGUI* QorProfilerGUI::instance() {
    // The pointer can still be set while the engine already counts the component as destroyed, so
    // both are tested.
    return instance_ != nullptr && !instance_->destroyed() ? instance_ : nullptr;
}

void QorProfilerGUI::Show() {
    if (instance() == nullptr) {
        engine::Scene* scene = engine::Scene::active();
        if (scene == nullptr) {
            engine::LogWarning("The profiler overlay needs an active scene.");
            return;
        }
        // A plain pointer that does not keep the component alive; OnDestroyed and the destructor
        // clear it.
        instance_ = scene->CreateObject("QorProfilerGUI")->AddComponent<QorProfilerGUI>().get();
    }
    instance_->gameObject().SetActive(true);
}

void QorProfilerGUI::Hide() {
    if (QorProfilerGUI* overlay = instance()) overlay->gameObject().SetActive(false);
}

void QorProfilerGUI::BuildText(const QorProfiler& profiler) {
    // With updates of 0.2 s the sum runs 0.2, 0.4, 0.6, and the text is rebuilt at 0.6. The sum
    // then restarts from zero; the extra 0.1 is not carried over.
    if (currentTime_ < UpdateInterval) return;
    currentTime_ = 0.0f;
    profilerText_.clear();
    profilerText_.append("FPS: ").append(std::to_string(profiler.fps())).append("\n\n");
    // Runs under the profiler's list lock, so the body must not ask for a thread's profiler.
    profiler.ForEachProfiler([this](const QorThreadProfiler& thread) {
        profilerText_.append(thread.name()).append("\n");
        AppendTree(profilerText_, thread.rootNode(), 1);
        profilerText_.append("\n");
    });
}

void QorProfilerGUI::OnUpdate() {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    if (loop != nullptr) currentTime_ += loop->time().deltaTime();
}

void QorProfilerGUI::OnLateUpdate() {
    QorService<IQorImmediateGui>::use().Label(engine::Rect{10.0f, 100.0f, 300.0f, 800.0f}, profilerText_);
}

void QorProfilerGUI::OnDestroyed() {
    // Cleared only if it still points here, so that an old overlay's end cannot wipe out a newer
    // one.
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace qor
