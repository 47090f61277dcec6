#pragma once
// A stack of reusable objects. The pool owns every object it made, so a
// pointer from Get stays valid for the pool's lifetime; Release hands it back.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/base/engine_log.h"

namespace qor {

template <typename T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action actionOnGet = nullptr, Action actionOnRelease = nullptr)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    int countAll() const { return static_cast<int>(owned_.size()); }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return countAll() - countInactive(); }

    T* Get() {
        T* element = nullptr;
        if (m_Stack.empty()) {
            owned_.push_back(std::make_unique<T>());
            element = owned_.back().get();
        } else {
            element = m_Stack.back();
            m_Stack.pop_back();
        }
        if (m_ActionOnGet) m_ActionOnGet(*element);
        return element;
    }

    // An element already idle (on top or deeper) is reported and refused, so
    // nothing is ever handed out twice.
    void Release(T* element) {
        if (element == nullptr) return;
        if (std::find(m_Stack.begin(), m_Stack.end(), element) != m_Stack.end()) {
            engine::LogError("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (m_ActionOnRelease) m_ActionOnRelease(*element);
        m_Stack.push_back(element);
    }

private:
    std::vector<T*> m_Stack;
    std::vector<std::unique_ptr<T>> owned_;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
};

// One shared pool of lists per element type; a released list is emptied.
template <typename T>
class ListPool {
public:
    // Valid until released; the list is empty.
    static std::vector<T>* Get() { return pool().Get(); }
    static void Release(std::vector<T>* list) { pool().Release(list); }
    static ObjectPool<std::vector<T>>& pool() {
        static ObjectPool<std::vector<T>> p(nullptr, [](std::vector<T>& l) { l.clear(); });
        return p;
    }
};

// A list from ListPool<T> for one scope, released however the scope ends.
template <typename T>
class PooledList {
public:
    PooledList() : list_(ListPool<T>::Get()) {}
    ~PooledList() { ListPool<T>::Release(list_); }
    PooledList(const PooledList&) = delete;
    PooledList& operator=(const PooledList&) = delete;
    std::vector<T>& operator*() const { return *list_; }
    std::vector<T>* operator->() const { return list_; }

private:
    std::vector<T>* list_;
};

}  // namespace qor
