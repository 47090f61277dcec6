/*
 * Keeps the state a sound engine would hold and answers calls from it. Both PostEvent forms look
 * up duration and refusal in their own tables and meet in Accept, which hands out the playing id
 * and queues the callback. ProcessCallbacks moves the clock those queued entries are measured
 * against. Initialize has to come before objects, listeners, banks, parameters and states are
 * accepted; SoundMiddlewareBehaviour does that on creation and then drives the clock. SoundBank
 * ties one counted bank load to its own lifetime.
 */
#include "platform/media/sound_middleware.h"

#include <algorithm>

#include "platform/engine/base/process_state.h"
#include "platform/engine/core/host_loop.h"

namespace qor::media {

SoundMiddleware& SoundMiddleware::instance() {
    static SoundMiddleware middleware;
    return middleware;
}

// Callbacks still waiting are dropped without being called, playing ids start again at 1, and
// Initialize is needed again.
void SoundMiddleware::Reset() { *this = SoundMiddleware(); }

std::string SoundMiddleware::NormalizeSlashes(const std::string& path) {
    std::string out = path;
    for (char& c : out) {
        if (c == '\\') c = '/';
    }
    return out;
}

int SoundMiddleware::AddBasePath(const std::string& folder) {
    if (folder.empty()) return kFail;
    basePaths_.push_back(folder);
    return kSuccess;
}

void SoundMiddleware::LoadInitBank(bool) { ++initBankLoads_; }

int SoundMiddleware::RegisterGameObject(std::uint64_t id) {
    if (!initialized_) return kFail;
    // Registering a known id again succeeds and keeps its position and parameters, since
    // try_emplace leaves an existing entry alone.
    objects_.try_emplace(id);
    return kSuccess;
}

int SoundMiddleware::UnregisterGameObject(std::uint64_t id) {
    if (!initialized_ || objects_.erase(id) == 0) return kFail;
    return kSuccess;
}

int SoundMiddleware::SetPosition(std::uint64_t id, const engine::Vector3& position, const engine::Vector3& forward,
                                 const engine::Vector3& up) {
    // Needs no check of initialized_: an id gets into objects_ through RegisterGameObject, which
    // already made it.
    auto it = objects_.find(id);
    if (it == objects_.end()) return kFail;
    it->second.position = position;
    it->second.forward = forward;
    it->second.up = up;
    return kSuccess;
}

const SoundMiddleware::ObjectState* SoundMiddleware::object(std::uint64_t id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : &it->second;
}

int SoundMiddleware::AddDefaultListener(std::uint64_t id) {
    if (!initialized_) return kFail;
    // Adding an id twice succeeds but keeps one entry, so a single removal is enough.
    if (std::find(listeners_.begin(), listeners_.end(), id) == listeners_.end()) listeners_.push_back(id);
    return kSuccess;
}

int SoundMiddleware::RemoveDefaultListener(std::uint64_t id) {
    auto it = std::find(listeners_.begin(), listeners_.end(), id);
    if (!initialized_ || it == listeners_.end()) return kFail;
    listeners_.erase(it);
    return kSuccess;
}

std::uint32_t SoundMiddleware::PostEvent(std::uint32_t eventId, std::uint64_t objectId, std::uint32_t flags,
                                         EventCallback callback, std::uint64_t cookie) {
    auto d = durationsById_.find(eventId);
    // Id 0 is refused because a recorded Post uses 0 to mean "posted by name".
    return Accept(eventId, {}, objectId, eventId == 0 || refusedIds_.count(eventId) != 0,
                  d == durationsById_.end() ? kDefaultDuration : d->second, flags, std::move(callback), cookie);
}

std::uint32_t SoundMiddleware::PostEvent(const std::string& eventName, std::uint64_t objectId, std::uint32_t flags,
                                         EventCallback callback, std::uint64_t cookie) {
    // The name tables are separate from the id tables: a duration or refusal set by id has no
    // effect on a post by name.
    auto d = durationsByName_.find(eventName);
    return Accept(0, eventName, objectId, eventName.empty() || refusedNames_.count(eventName) != 0,
                  d == durationsByName_.end() ? kDefaultDuration : d->second, flags, std::move(callback), cookie);
}

std::uint32_t SoundMiddleware::Accept(std::uint32_t eventId, const std::string& eventName, std::uint64_t objectId,
                                      bool refused, double duration, std::uint32_t flags, EventCallback callback,
                                      std::uint64_t cookie) {
    // A refused post uses up no playing id, so accepted posts are numbered without gaps.
    const std::uint32_t playingId = (refused || !initialized_) ? 0 : nextPlayingId_++;
    // After 4294967295 the counter wraps to 0, which means refused, so it moves on to 1.
    if (nextPlayingId_ == 0) nextPlayingId_ = 1;
    // Refused posts are recorded and counted too, with playing id 0.
    Record(posts_, Post{eventId, eventName, objectId, playingId});
    ++postCount_;
    if (playingId != 0 && (flags & kEndOfEvent) != 0 && callback) {
        // Without the flag or a callback nothing is queued, so playingCount() leaves such posts
        // out. A negative duration counts as 0 and ends at the next ProcessCallbacks.
        playing_.push_back({now_ + std::max(duration, 0.0), std::move(callback), cookie});
    }
    return playingId;
}

void SoundMiddleware::ProcessCallbacks(double seconds) {
    // Negative time is ignored, so the clock never runs backwards. A default event posted at 1.0
    // ends at 1.5: with steps of 0.2 the clock reads 1.2, 1.4, then 1.6, and the third call
    // delivers it.
    now_ += std::max(seconds, 0.0);
    // Callbacks may post: take the ended ones out first, then call them.
    std::vector<Playing> ended;
    for (auto it = playing_.begin(); it != playing_.end();) {
        if (it->endsAt <= now_) {
            ended.push_back(std::move(*it));
            it = playing_.erase(it);
        } else {
            ++it;
        }
    }
    // playing_ is no longer being walked here, so a callback's new post can grow it. Even a post
    // of zero duration waits for the next call.
    for (Playing& p : ended) p.callback(kEndOfEvent, p.cookie);
}

int SoundMiddleware::LoadBank(const std::string& name, bool, bool) {
    if (!initialized_ || name.empty()) return kFail;
    // operator[] starts a new name at 0. Two loads give 2; the first unload leaves 1, the second
    // removes the entry, and a third fails.
    ++banks_[name];
    Record(bankCalls_, "+" + name);
    return kSuccess;
}

int SoundMiddleware::UnloadBank(const std::string& name) {
    auto it = banks_.find(name);
    if (!initialized_ || it == banks_.end()) return kFail;
    if (--it->second == 0) banks_.erase(it);
    Record(bankCalls_, "-" + name);
    return kSuccess;
}

int SoundMiddleware::bankLoads(const std::string& name) const {
    auto it = banks_.find(name);
    return it == banks_.end() ? 0 : it->second;
}

int SoundMiddleware::SetGlobalParameter(std::uint32_t id, float value) {
    if (!initialized_) return kFail;
    globalParameters_[id] = value;
    return kSuccess;
}

int SoundMiddleware::SetParameter(std::uint32_t id, float value, std::uint64_t objectId) {
    auto it = objects_.find(objectId);
    // The lookup result is tested before use, so a parameter for an unregistered object fails
    // instead of creating the object.
    if (!initialized_ || it == objects_.end()) return kFail;
    it->second.parameters[id] = value;
    return kSuccess;
}

const float* SoundMiddleware::globalParameter(std::uint32_t id) const {
    auto it = globalParameters_.find(id);
    return it == globalParameters_.end() ? nullptr : &it->second;
}

int SoundMiddleware::SetState(std::uint32_t groupId, std::uint32_t stateId) {
    if (!initialized_) return kFail;
    // Ids and names are kept in separate maps and not matched up; setting a group by id leaves
    // statesByName() as it was.
    statesById_[groupId] = stateId;
    return kSuccess;
}

int SoundMiddleware::SetState(const std::string& groupName, const std::string& stateName) {
    if (!initialized_) return kFail;
    statesByName_[groupName] = stateName;
    return kSuccess;
}

void SoundMiddlewareBehaviour::OnCreated() { SoundMiddleware::instance().Initialize(); }

void SoundMiddlewareBehaviour::OnLateUpdate() {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    // Without a host loop the clock stands still, but events already due are still called back.
    SoundMiddleware::instance().ProcessCallbacks(loop != nullptr ? loop->time().unscaledDeltaTime() : 0.0);
}

void SoundBank::OnCreated() {
    if (hasValidBank())
        loaded_ = SoundMiddleware::instance().LoadBank(bankName, false, false) == SoundMiddleware::kSuccess;
}

void SoundBank::OnDestroyed() {
    // Unloads by the current bankName, so the name must stay the same while the bank is loaded, or
    // the counts no longer balance.
    if (loaded_) SoundMiddleware::instance().UnloadBank(bankName);
    loaded_ = false;
}

namespace {

// Runs during static initialisation; going through instance() means the object is built on first
// use, whatever the order of the source files.
const int kProcessState = engine::ProcessState::Register([] { SoundMiddleware::instance().Reset(); });

}  // namespace

}  // namespace qor::media
