#pragma once
// Subscribers keyed by a token, so that one can be removed while others stay.
// Called in the order added; a subscriber may add or remove subscribers while
// it is called (the call works on a copy).
#include <functional>
#include <vector>

namespace qor::engine {

template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    int Add(Callback cb) {
        entries_.push_back({next_, std::move(cb)});
        return next_++;
    }
    void Remove(int token) {
        std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
    }
    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    void Invoke(Args... args) const {
        const auto snapshot = entries_;
        for (const auto& e : snapshot) e.cb(args...);
    }

private:
    struct Entry {
        int token;
        Callback cb;
    };
    std::vector<Entry> entries_;
    int next_ = 1;
};

}  // namespace qor::engine
