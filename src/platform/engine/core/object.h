#pragma once
// Base of everything the engine hands out (engine objects, components, assets)
// and the handle through which callers hold them. A handle keeps the memory of
// its object alive, so it never dangles; once the object is destroyed the
// handle compares equal to none and using it throws MissingObjectError.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/engine_log.h"

namespace qor::engine {

class Object : public LogContext, public std::enable_shared_from_this<Object> {
public:
    explicit Object(std::string name = {});
    virtual ~Object() = default;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Counted from 1 in creation order; never reused within a process.
    std::int64_t instanceId() const { return id_; }
    bool destroyed() const { return destroyed_; }

    bool IsAlive() const override { return !destroyed_; }

    // Counts every object's end and every component attached, anywhere: a
    // lookup over an object's components may be kept while it stays the same.
    static std::uint64_t componentsVersion() { return componentsVersion_; }
    std::string LogContextName() const override { return name_; }

protected:
    // A copy, for Instantiate: the same name, a new id, alive.
    Object(const Object& other);
    static void ComponentsChanged() { ++componentsVersion_; }

private:
    // Only the scene ends objects, so teardown callbacks always run (scene.h).
    friend class Scene;
    void MarkDestroyed() {
        destroyed_ = true;
        ++componentsVersion_;
    }
    inline static std::uint64_t componentsVersion_ = 0;

    std::string name_;
    std::int64_t id_;
    bool destroyed_ = false;
};

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(std::shared_ptr<T> p) : p_(std::move(p)) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : p_(other.shared()) {}

    // Creates a new object of type T (for assets and data; engine objects and
    // components are made by their scene and object).
    template <typename... Args>
    static Handle Make(Args&&... args) {
        return Handle(std::make_shared<T>(std::forward<Args>(args)...));
    }

    // T may be incomplete where a handle is declared (an object holding a handle
    // of its own type), so the check waits until a handle is used.
    bool alive() const {
        static_assert(std::is_base_of_v<Object, T>);
        return p_ && !p_->destroyed();
    }
    explicit operator bool() const { return alive(); }
    // Null once destroyed.
    T* get() const { return alive() ? p_.get() : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    // The held object even when destroyed; for inspection and teardown.
    const std::shared_ptr<T>& shared() const { return p_; }

    // A handle of another type of the same object, or none when it is not one.
    template <typename U>
    Handle<U> As() const {
        return Handle<U>(std::dynamic_pointer_cast<U>(p_));
    }

    // A handle to this very object; T must be its type or a base of it.
    static Handle Of(T& object) {
        return Handle(std::static_pointer_cast<T>(static_cast<Object&>(object).shared_from_this()));
    }

    friend bool operator==(const Handle& a, std::nullptr_t) { return !a.alive(); }
    // Two destroyed objects are both none, hence equal.
    template <typename U>
    friend bool operator==(const Handle& a, const Handle<U>& b) {
        if (!a.alive() || !b.alive()) return a.alive() == b.alive();
        return static_cast<const Object*>(a.p_.get()) == static_cast<const Object*>(b.shared().get());
    }

private:
    T& Checked() const {
        if (!p_) throw MissingObjectError("The object does not exist.");
        if (p_->destroyed()) throw MissingObjectError("The object " + p_->name() + " has been destroyed.");
        return *p_;
    }
    std::shared_ptr<T> p_;
};

}  // namespace qor::engine
