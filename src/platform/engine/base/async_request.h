#pragma once
// A request the engine finishes on a later host tick: opening or closing a bundle,
// fetching an asset, opening or closing a scene, unloading unused assets. The
// asset system (asset_system.h) runs the request's work and then its listeners in
// the first frame after the one that made it, never inside the call.
#include <functional>
#include <memory>

#include "platform/engine/base/callback_list.h"

namespace qor::engine {

class AsyncRequest : public std::enable_shared_from_this<AsyncRequest> {
public:
    virtual ~AsyncRequest() = default;

    // The request has run and did what it was asked; false while pending and for
    // a request that could not be carried out (its bundle closed meanwhile, say).
    bool isDone() const { return done_; }
    bool finished() const { return finished_; }

    // Called once when the request finishes, done or not. A listener added after
    // that is not called.
    int AddCompleted(std::function<void(AsyncRequest&)> listener) { return completed_.Add(std::move(listener)); }
    void RemoveCompleted(int token) { completed_.Remove(token); }

protected:
    // The work itself, at finishing time; returns whether it was done.
    virtual bool Perform() = 0;

private:
    friend class AssetSystem;
    void Finish();
    // For a request dropped unfinished: its listeners may hold what holds it.
    void DropListeners() { completed_.Clear(); }

    CallbackList<AsyncRequest&> completed_;
    bool done_ = false;
    bool finished_ = false;
};

}  // namespace qor::engine
