#pragma once
// What the game loop needs of a run's load manager. The loading layer sits above
// the game loop, so it implements this interface and provides the
// IQorLoadManagerFactory service; without it a play mode gets a manager that loads
// nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "foundation/util/qor_service.h"
#include "runtime/loop/qor_web_response.h"

namespace qor {

class QorFrameInfo;
class QorReplay;

// One load handle that finished in the last Update, as the frame record sees it.
struct QorLoadedHandleView {
    enum class Kind { Other, WebRequest, LocalValue };
    // Local-value request kinds.
    static constexpr std::int32_t kSave = 0;
    static constexpr std::int32_t kLoad = 1;
    static constexpr std::int32_t kDeleteKey = 2;

    std::int32_t id = 0;
    Kind kind = Kind::Other;
    // Set for a web request; valid during the visit only.
    const QorWebResponse* response = nullptr;
    std::int32_t localValueType = kSave;
    std::string_view loadedValue;
};

class QorLoadManagerBase {
public:
    virtual ~QorLoadManagerBase() = default;

    // In playback a handle finishes only when the frame record lists it.
    bool isPlaybackMode() const { return playbackMode_; }
    virtual void SetPlaybackMode(bool playback) { playbackMode_ = playback; }

    // One step: unloads, finished loads move to the loaded list, pending loads start.
    virtual void Update(QorReplay* replay, QorFrameInfo& frame) = 0;
    // The handles that finished in the last Update, in finishing order.
    virtual void VisitLoadedHandles(const std::function<void(const QorLoadedHandleView&)>& visit) const = 0;
    // Releases everything the run loaded.
    virtual void UnloadAll() = 0;

private:
    bool playbackMode_ = false;
};

// Loads nothing; used when the loading layer has not installed its manager.
class QorNullLoadManager final : public QorLoadManagerBase {
public:
    void Update(QorReplay*, QorFrameInfo&) override {}
    void VisitLoadedHandles(const std::function<void(const QorLoadedHandleView&)>&) const override {}
    void UnloadAll() override {}
};

// Makes every play mode's load manager.
class IQorLoadManagerFactory {
public:
    static constexpr const char* kServiceName = "IQorLoadManagerFactory";

    virtual ~IQorLoadManagerFactory() = default;
    virtual std::unique_ptr<QorLoadManagerBase> Create() { return std::make_unique<QorNullLoadManager>(); }
};

}  // namespace qor
