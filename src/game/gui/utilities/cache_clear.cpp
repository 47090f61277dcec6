#include "game/gui/utilities/cache_clear.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "foundation/localization/localization_manager.h"
#include "foundation/util/qor_service.h"
#include "platform/engine/assets/asset_system.h"
#include "platform/engine/assets/caching.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/core/scene.h"
#include "runtime/loop/qor_build_info.h"
#include "runtime/loop/qor_driver_services.h"
#include "runtime/loop/qor_game_launcher.h"

namespace qor {

namespace {

using engine::RoutineWait;

// Steps run one per engine frame, in order, the first at once: a step is
// followed by a wait of one frame. A step that answers false (waiting on a load)
// runs again next frame.
using Step = std::function<bool()>;

std::int64_t FrameCount() {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    return loop != nullptr ? loop->time().frameCount() : 0;
}

// Runs the steps from the routine's first call on. The frame is counted here:
// a routine begun in a frame's update is resumed once more in that frame.
engine::Routines::Step StepsRoutine(std::vector<Step> steps) {
    return [steps = std::move(steps), next = std::size_t{0}, last = std::int64_t{-1}]() mutable {
        const std::int64_t frame = FrameCount();
        if (frame != last && next < steps.size()) {
            last = frame;
            if (steps[next]()) ++next;
        }
        return next < steps.size() ? RoutineWait::NextFrame() : RoutineWait::Done();
    };
}

Step WaitFrame() {
    return [] { return true; };
}

// Hosts a clear that must outlive the objects of the game run, and goes when done.
class ClearControlRunner final : public engine::Behaviour {
public:
    void Run(std::vector<Step> steps) {
        steps.push_back([this] {
            engine::Destroy(gameObject().handle());
            return true;
        });
        engine::Routines::instance().Start(*this, StepsRoutine(std::move(steps)));
    }
};

engine::Scene* LastingScene() {
    if (engine::AssetSystem* assets = engine::AssetSystem::current()) return &assets->persistentScene();
    return engine::Scene::active();
}

void OpenScene(const char* name) {
    if (engine::AssetSystem* assets = engine::AssetSystem::current())
        assets->LoadScene(name, engine::LoadSceneMode::Single);
}

}  // namespace

void LoginClearControl::ClearControl() {
    engine::Scene* scene = LastingScene();
    if (scene == nullptr) return;
    auto runner = scene->CreateObject("LoginClearControl")->AddComponent<ClearControlRunner>();
    auto load = std::make_shared<std::shared_ptr<engine::AsyncRequest>>();
    runner->Run({
        WaitFrame(),
        [] {
            if (QorGameLauncher* launcher = QorGameLauncher::instance) launcher->StopGame();
            return true;
        },
        [load] {
            engine::AssetSystem* assets = engine::AssetSystem::current();
            if (assets == nullptr) return true;
            if (!*load) *load = assets->LoadSceneAsync(kCacheScene, engine::LoadSceneMode::Single);
            return !*load || (*load)->isDone();
        },
    });
}

void QorHotfixCacheClear::OnStart() {
    // Runs here, not on the lasting scene: opening "Start" ends this scene, and
    // with it the sequence, only at its last step.
    QorLocalizationManager::Uninitialize();
    if (engine::HostLoop* loop = engine::HostLoop::instance()) loop->preferences().DeleteAll();
    QorBuildInfoUtility::Dispose();
    std::vector<Step> steps{
        WaitFrame(),
        [] {
            IQorHostMemory& memory = QorService<IQorHostMemory>::use();
            memory.CollectGarbage();
            memory.UnloadUnusedAssets();
            memory.CollectGarbage();
            return true;
        },
        [] {
            if (engine::Caching::ClearCache()) {
                engine::Log("Clear Cache");
            } else {
                engine::LogError("Clear Cache Error");
            }
            return true;
        },
        [] {
            OpenScene(kStartScene);
            return true;
        },
    };
    engine::Routines::instance().Start(*this, StepsRoutine(std::move(steps)));
}

}  // namespace qor
