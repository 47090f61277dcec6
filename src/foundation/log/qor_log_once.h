#pragma once
// "Said once": a message that would repeat every step is logged only the first
// time its key (or, without a key, the owner) reports it. The owner holds the
// QorLogOnce as a member, so what was said lives and ends with the owner (a run,
// a system, a render pass), never with the process. Keys are kept ordered, so a
// walk over them never depends on hash or address order.
#include <set>
#include <utility>

namespace qor {

template <class Key = void>
class QorLogOnce {
public:
    // True the first time key is reported since construction or Reset.
    bool First(const Key& key) { return said_.insert(key).second; }
    bool Said(const Key& key) const { return said_.contains(key); }
    void Reset() { said_.clear(); }

private:
    std::set<Key> said_;
};

// The keyless form: one message per owner.
template <>
class QorLogOnce<void> {
public:
    // True the first time since construction or Reset.
    bool First() { return !std::exchange(said_, true); }
    bool Said() const { return said_; }
    void Reset() { said_ = false; }

private:
    bool said_ = false;
};

}  // namespace qor
