#pragma once
// One game run: its world, systems, maps, GUI and payment facade. The play mode
// feeds it fixed steps; the launcher creates and disposes it.
#include <functional>
#include <memory>
#include <string>

namespace qor {

class QorFrameInfo;
class QorSystemManager;
class QorWorld;

// A part of a run that a higher layer owns (the GUI manager, the map manager, the
// payment facade).
class QorRunPart {
public:
    virtual ~QorRunPart() = default;
    virtual void Dispose() {}
};

// How a run makes the parts that live in higher layers; installed at start-up.
// Empty members: the run has no such part.
struct QorGameRunServices {
    std::function<std::unique_ptr<QorRunPart>(const std::string& gameName)> createGuiManager;
    std::function<std::unique_ptr<QorRunPart>()> createMapManager;
    std::function<std::unique_ptr<QorRunPart>()> createPay;
    // Posts a sound event for a sound object id.
    std::function<void(const std::string& eventName, std::uint32_t objectId)> postSoundEvent;

    static QorGameRunServices& instance();
    static void Reset();
};

class QorGame {
public:
    static constexpr std::uint32_t kGlobalSoundObject = 2147483647;

    // The run constructed last; cleared when that run is disposed.
    static QorGame* instance;

    // Sets instance, stores the name, then makes the system manager, the GUI
    // manager, the map manager, the world and the payment facade, in that order.
    explicit QorGame(std::string gameName);
    virtual ~QorGame();
    QorGame(const QorGame&) = delete;
    QorGame& operator=(const QorGame&) = delete;

    // Disposes the world, systems (stop systems run), maps and GUI; clears the
    // shared buffers; stops every sound. Safe to call twice.
    virtual void Dispose();
    // The world's engine object pools, then the systems and the start systems.
    virtual void Initialize();
    // The update systems with the current frame; previous is not read here.
    virtual void Update(QorFrameInfo* currentFrame, QorFrameInfo* previousFrame);
    virtual void PostUpdate(QorFrameInfo* frame);
    virtual bool IsInitialized() const { return true; }
    void LateUpdate(QorFrameInfo* frame);
    void Render();

    const std::string& gameName() const { return gameName_; }
    // Null after Dispose. Valid while the run lives.
    QorWorld* world() const { return world_.get(); }
    QorSystemManager* systemManager() const { return systemManager_.get(); }
    QorRunPart* mapManager() const { return mapManager_.get(); }
    QorRunPart* guiManager() const { return guiManager_.get(); }
    QorRunPart* pay() const { return pay_.get(); }

private:
    std::string gameName_;
    std::unique_ptr<QorSystemManager> systemManager_;
    std::unique_ptr<QorRunPart> guiManager_;
    std::unique_ptr<QorRunPart> mapManager_;
    std::unique_ptr<QorWorld> world_;
    std::unique_ptr<QorRunPart> pay_;
    bool disposed_ = false;
};

}  // namespace qor
