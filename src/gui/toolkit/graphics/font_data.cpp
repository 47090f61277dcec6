/*
 * Groups texts by font and passes each font's texture rebuild on to them. The first tracked text
 * subscribes to the engine notification and removing the last one unsubscribes, so the single
 * shared tracker listens only while it has texts.
 */
#include "gui/toolkit/graphics/font_data.h"

#include <algorithm>

#include "platform/engine/canvas/font_events.h"

namespace qor {

namespace {

struct Tracker {
    // Looked up by font only; texts keep their tracking order.
    std::map<const engine::Font*, std::vector<ITrackedText*>> m_Tracked;
    // Zero means not subscribed; listening() relies on it.
    int token = 0;

    void Rebuilt(const engine::Font* f) {
        auto it = m_Tracked.find(f);
        if (it == m_Tracked.end()) return;
        const std::vector<ITrackedText*> texts = it->second;  // a text may untrack itself
        for (ITrackedText* t : texts) t->FontTextureChanged();
    }
};

Tracker& State() {
    static Tracker tracker;
    return tracker;
}

}  // namespace

void FontUpdateTracker::TrackText(ITrackedText* t) {
    if (t == nullptr || t->trackedFont() == nullptr) return;
    Tracker& s = State();
    auto it = s.m_Tracked.find(t->trackedFont());
    if (it == s.m_Tracked.end()) {
        if (s.m_Tracked.empty()) {
            s.token = engine::FontEvents::textureRebuilt().Add([](const engine::Font* f) { State().Rebuilt(f); });
        }
        it = s.m_Tracked.emplace(t->trackedFont(), std::vector<ITrackedText*>{}).first;
    }
    // Tracking a text twice adds no second entry, so a rebuild notifies it once.
    if (std::find(it->second.begin(), it->second.end(), t) == it->second.end()) it->second.push_back(t);
}

// The entry is found by the font the text reports now, so a text must be untracked before its font
// changes.
void FontUpdateTracker::UntrackText(ITrackedText* t) {
    if (t == nullptr || t->trackedFont() == nullptr) return;
    Tracker& s = State();
    auto it = s.m_Tracked.find(t->trackedFont());
    if (it == s.m_Tracked.end()) return;
    std::erase(it->second, t);
    if (!it->second.empty()) return;
    // Fonts without texts are dropped, so an empty map means that no text is left.
    s.m_Tracked.erase(it);
    if (s.m_Tracked.empty()) {
        engine::FontEvents::textureRebuilt().Remove(s.token);
        s.token = 0;
    }
}

std::size_t FontUpdateTracker::TrackedCount(const engine::Font* font) {
    const auto& m = State().m_Tracked;
    auto it = m.find(font);
    return it == m.end() ? 0 : it->second.size();
}

bool FontUpdateTracker::listening() { return State().token != 0; }

}  // namespace qor
