#pragma once
// The sound middleware, headless: nothing is heard, every call is recorded and
// answered as the middleware would. Sound objects are known by 64-bit id; a post
// by id or name on one returns a playing id (0 when refused: the middleware is
// not initialised, or the event is on the refusal list). An accepted post with
// the end-of-event flag calls its callback once the event's duration has passed
// on host time; callbacks are delivered in ProcessCallbacks, which the engine's
// late per-frame callback runs (SoundMiddlewareBehaviour), in posting order.
//
// Bounds: each recorded list keeps at most kMaxRecorded entries (older ones go),
// so a long run does not grow without end; the playing list holds what has not
// ended yet.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"

namespace qor::media {

class SoundMiddleware {
public:
    static constexpr int kSuccess = 1;
    static constexpr int kFail = 2;
    static constexpr std::uint32_t kEndOfEvent = 1;
    static constexpr std::size_t kMaxRecorded = 4096;
    // How long an event plays when nothing else was said.
    static constexpr double kDefaultDuration = 0.5;

    // (callback type, cookie) when a posted event calls back.
    using EventCallback = std::function<void(std::uint32_t type, std::uint64_t cookie)>;

    struct Post {
        std::uint32_t eventId = 0;  // 0 for a post by name
        std::string eventName;      // empty for a post by id
        std::uint64_t objectId = 0;
        std::uint32_t playingId = 0;  // 0: refused
        bool operator==(const Post&) const = default;
    };
    struct ObjectState {
        engine::Vector3 position{};
        engine::Vector3 forward{0.0f, 0.0f, 1.0f};
        engine::Vector3 up{0.0f, 1.0f, 0.0f};
        std::map<std::uint32_t, float> parameters;
    };

    // The one instance; valid for the whole run.
    static SoundMiddleware& instance();
    // Back to the state at start (tests, the end of the program).
    void Reset();

    // Of the active platform settings, relative to the content folder.
    std::string soundBankSubPath = "Audio/GeneratedSoundBanks";

    // The middleware's own slash rule: every "\" becomes "/".
    static std::string NormalizeSlashes(const std::string& path);
    // kSuccess, or kFail for an empty path.
    int AddBasePath(const std::string& folder);
    void LoadInitBank(bool decodeBank);
    const std::vector<std::string>& basePaths() const { return basePaths_; }
    int initBankLoads() const { return initBankLoads_; }

    // The initialiser object's work; until then objects, listeners and posts fail.
    void Initialize() { initialized_ = true; }
    bool IsInitialized() const { return initialized_; }

    // kSuccess or kFail (not initialised; unregistering an unknown id).
    int RegisterGameObject(std::uint64_t id);
    int UnregisterGameObject(std::uint64_t id);
    bool IsRegistered(std::uint64_t id) const { return objects_.count(id) != 0; }
    // kFail for an id that is not registered. No allocation for a known id.
    int SetPosition(std::uint64_t id, const engine::Vector3& position, const engine::Vector3& forward,
                    const engine::Vector3& up);
    // Null for an id that is not registered; valid until it unregisters.
    const ObjectState* object(std::uint64_t id) const;
    int AddDefaultListener(std::uint64_t id);
    int RemoveDefaultListener(std::uint64_t id);
    const std::vector<std::uint64_t>& defaultListeners() const { return listeners_; }

    // A playing id, or 0. The callback is called only with kEndOfEvent in `flags`.
    std::uint32_t PostEvent(std::uint32_t eventId, std::uint64_t objectId, std::uint32_t flags = 0,
                            EventCallback callback = {}, std::uint64_t cookie = 0);
    std::uint32_t PostEvent(const std::string& eventName, std::uint64_t objectId, std::uint32_t flags = 0,
                            EventCallback callback = {}, std::uint64_t cookie = 0);
    // The sound project's facts: how long an event plays; which posts are refused.
    void SetEventDuration(std::uint32_t eventId, double seconds) { durationsById_[eventId] = seconds; }
    void SetEventDuration(const std::string& eventName, double seconds) { durationsByName_[eventName] = seconds; }
    void RefuseEvent(std::uint32_t eventId) { refusedIds_.insert(eventId); }
    void RefuseEvent(const std::string& eventName) { refusedNames_.insert(eventName); }
    // Oldest first; valid until the next post.
    const std::deque<Post>& posts() const { return posts_; }
    // Every post so far, kept or dropped.
    std::uint64_t postCount() const { return postCount_; }
    std::size_t playingCount() const { return playing_.size(); }

    // Advances host time by `seconds` and calls back every event that has ended,
    // in the order they were posted. A callback may post again.
    void ProcessCallbacks(double seconds);

    // Banks by name, counted: a bank stays loaded until unloaded as often as loaded.
    int LoadBank(const std::string& name, bool decodeBank, bool saveDecodedBank);
    int UnloadBank(const std::string& name);
    int bankLoads(const std::string& name) const;
    // Every load and unload, as "+name" and "-name".
    const std::deque<std::string>& bankCalls() const { return bankCalls_; }

    // Parameters: a global value, or one on an object (kFail when it is not registered).
    int SetGlobalParameter(std::uint32_t id, float value);
    int SetParameter(std::uint32_t id, float value, std::uint64_t objectId);
    // The global value, or none.
    const float* globalParameter(std::uint32_t id) const;
    // States: by ids and by names; the group's current state.
    int SetState(std::uint32_t groupId, std::uint32_t stateId);
    int SetState(const std::string& groupName, const std::string& stateName);
    const std::map<std::uint32_t, std::uint32_t>& statesById() const { return statesById_; }
    const std::map<std::string, std::string>& statesByName() const { return statesByName_; }

    void SetCurrentLanguage(const std::string& language) { language_ = language; }
    const std::string& currentLanguage() const { return language_; }

private:
    struct Playing {
        double endsAt = 0.0;
        EventCallback callback;
        std::uint64_t cookie = 0;
    };
    std::uint32_t Accept(std::uint32_t eventId, const std::string& eventName, std::uint64_t objectId, bool refused,
                         double duration, std::uint32_t flags, EventCallback callback, std::uint64_t cookie);
    template <class T>
    static void Record(std::deque<T>& list, T entry) {
        if (list.size() == kMaxRecorded) list.pop_front();
        list.push_back(std::move(entry));
    }

    std::vector<std::string> basePaths_;
    int initBankLoads_ = 0;
    bool initialized_ = false;
    std::map<std::uint64_t, ObjectState> objects_;
    std::vector<std::uint64_t> listeners_;
    std::deque<Post> posts_;
    std::uint64_t postCount_ = 0;
    std::deque<Playing> playing_;
    std::uint32_t nextPlayingId_ = 1;
    double now_ = 0.0;
    std::map<std::uint32_t, double> durationsById_;
    std::map<std::string, double> durationsByName_;
    std::set<std::uint32_t> refusedIds_;
    std::set<std::string> refusedNames_;
    std::map<std::string, int> banks_;
    std::deque<std::string> bankCalls_;
    std::map<std::uint32_t, float> globalParameters_;
    std::map<std::uint32_t, std::uint32_t> statesById_;
    std::map<std::string, std::string> statesByName_;
    std::string language_;
};

// The middleware's initialiser object: initialises it when created and runs its
// callback processing in every late update, on the frame's unscaled time.
class SoundMiddlewareBehaviour final : public engine::Behaviour {
public:
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<SoundMiddlewareBehaviour>(*this);
    }

protected:
    void OnCreated() override;
    void OnLateUpdate() override;
};

// The middleware's bank component: its bank is loaded while the object lives.
// A bank reference is valid when it names a bank.
class SoundBank final : public engine::Behaviour {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<SoundBank>(*this); }
    std::string bankName;
    bool hasValidBank() const { return !bankName.empty(); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    bool loaded_ = false;
};

}  // namespace qor::media
