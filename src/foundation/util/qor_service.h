#pragma once
// QorService<I>: the one way a lower layer reaches an implementation that a higher
// layer (or a test) provides. The layer that needs the service declares a small
// interface for it in its own folder and names it:
//
//   class IQorConsole {
//   public:
//       static constexpr const char* kServiceName = "IQorConsole";
//       virtual ~IQorConsole() = default;
//       virtual void Update() {}  // without a console there is nothing to service
//   };
//
// and calls it through QorService<IQorConsole>::use(). The program's composition
// root installs every implementation at start-up; a test installs its fake with a
// Scope, which puts the previous implementation back when it ends.
//
// What an empty slot does:
// - an interface that can be made as it stands (no pure operation) is its own
//   absent behaviour: use() hands out one process-wide instance of it;
// - an abstract one, or one that declares `static constexpr bool
//   kServiceRequired = true`, fails use() with an InvalidOperationError naming it.
// Required services must be installed before a game run starts:
// QorServices::CheckRequired lists every such slot that is still empty in one error.
//
// Slots hold pointers they do not own. Install them on the main thread before the
// threads that read them start; reads are safe from any thread.
#include <algorithm>
#include <atomic>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/errors/assert.h"
#include "foundation/errors/errors.h"

namespace qor {

template <class I>
concept QorServiceInterface = requires {
    { I::kServiceName } -> std::convertible_to<std::string_view>;
};

// The slots of the program, for the start-up check.
class QorServices {
public:
    struct Slot {
        std::string_view name;
        bool required = false;
        bool (*installed)() = nullptr;
    };

    // Called once per slot, when the program's code that uses it is loaded.
    static int Register(const Slot& slot) {
        Slots().push_back(slot);
        return static_cast<int>(Slots().size());
    }

    // The names of the required slots that are empty, in name order.
    static std::vector<std::string> MissingRequired() {
        std::vector<std::string> missing;
        for (const Slot& slot : Slots()) {
            if (slot.required && !slot.installed()) missing.emplace_back(slot.name);
        }
        std::sort(missing.begin(), missing.end());
        return missing;
    }

    // Fails with one error naming every required slot that is empty.
    static void CheckRequired() {
        const std::vector<std::string> missing = MissingRequired();
        if (missing.empty()) return;
        std::string names;
        for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
        throw InvalidOperationError("The game cannot start: these services are not installed: " + names + ".");
    }

private:
    static std::vector<Slot>& Slots() {
        static std::vector<Slot> slots;
        return slots;
    }
};

template <QorServiceInterface I>
class QorService {
public:
    static constexpr bool kRequired = [] {
        if constexpr (requires { I::kServiceRequired; }) {
            return static_cast<bool>(I::kServiceRequired);
        } else {
            return false;
        }
    }();
    // A required service never falls back: its absence is an error.
    static constexpr bool kHasAbsent = !kRequired && !std::is_abstract_v<I> && std::is_default_constructible_v<I>;

    // The installed implementation, or null. Valid while it stays installed.
    static I* get() noexcept {
        (void)kRegistration;
        return current_.load(std::memory_order_acquire);
    }

    // The installed implementation; when there is none, the interface's absent
    // behaviour, or InvalidOperationError naming the service.
    static I& use() {
        if (I* installed = get()) return *installed;
        if constexpr (kHasAbsent) {
            static I absent;
            return absent;
        } else {
            throw InvalidOperationError("No service '" + std::string(I::kServiceName) + "' is installed.");
        }
    }

    static bool installed() noexcept { return get() != nullptr; }

    // Installs `implementation` (not owned; null empties the slot) and returns the
    // one it replaced.
    static I* set(I* implementation) noexcept {
        (void)kRegistration;
        return current_.exchange(implementation, std::memory_order_acq_rel);
    }
    static void clear() noexcept { set(nullptr); }

    // Installs an implementation for its own lifetime, then puts the previous one
    // back. Scopes of one service end in the reverse order of their start.
    class Scope {
    public:
        explicit Scope(I* implementation) : mine_(implementation), previous_(set(implementation)) {}
        ~Scope() {
            QOR_ASSERT(get() == mine_, "service scopes of one service end in reverse order");
            set(previous_);
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        I* mine_;
        I* previous_;
    };

private:
    static inline std::atomic<I*> current_{nullptr};
    static inline const int kRegistration =
        QorServices::Register({I::kServiceName, kRequired, [] { return current_.load() != nullptr; }});
};

}  // namespace qor
