#pragma once
// One game run: its world, systems, maps, GUI and payment facade. The play mode
// feeds it fixed steps; the launcher creates and disposes it.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/util/qor_service.h"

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

// How a run makes the parts that live in higher layers, as services
// (foundation/util/qor_service.h). Without the layer a run has no such part.
class IQorGuiManagerFactory {
public:
    static constexpr const char* kServiceName = "IQorGuiManagerFactory";
    virtual ~IQorGuiManagerFactory() = default;
    virtual std::unique_ptr<QorRunPart> Create(const std::string&) { return nullptr; }
};

class IQorMapManagerFactory {
public:
    static constexpr const char* kServiceName = "IQorMapManagerFactory";
    virtual ~IQorMapManagerFactory() = default;
    virtual std::unique_ptr<QorRunPart> Create() { return nullptr; }
};

class IQorPayFactory {
public:
    static constexpr const char* kServiceName = "IQorPayFactory";
    virtual ~IQorPayFactory() = default;
    virtual std::unique_ptr<QorRunPart> Create() { return nullptr; }
};

// The sound middleware's posted events; without the sound service nothing sounds.
class IQorSoundEvents {
public:
    static constexpr const char* kServiceName = "IQorSoundEvents";
    virtual ~IQorSoundEvents() = default;
    // Posts a sound event for a sound object id.
    virtual void PostEvent(const std::string&, std::uint32_t) {}
    // Posts a sound event reference by its id, on the global sound object or on
    // an engine object (its instance id).
    virtual void PostEventById(std::uint32_t, std::int64_t) {}
};

class QorGame {
public:
    static constexpr std::uint32_t kGlobalSoundObject = 2147483647;

    // The run constructed last; cleared when that run is disposed.
    static QorGame* instance;

    // Sets instance, stores the name, then makes the system manager, the GUI
    // manager, the map manager, the world and the payment facade, in that order.
    // When one of them throws, instance is cleared again before the exception
    // leaves.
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
