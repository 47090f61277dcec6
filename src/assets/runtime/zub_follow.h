#pragma once
// Chains one asynchronous step of an operation onto the end of another.
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "assets/runtime/zub_operation.h"

namespace qor {

// Subscribes `owner` to the end of `inner` through a weak reference; a handler
// that throws fails `owner` with the failure's text.
template <class Owner>
void Follow(Owner& owner, ZubOperation& inner, std::function<void(Owner&)> onComplete,
            std::function<void(Owner&, const std::string&)> onError) {
    std::weak_ptr<ZubOperation> self = owner.weak_from_this();
    const auto guarded = [self](auto&& call) {
        const auto op = self.lock();
        if (!op || op->finished()) return;
        try {
            call(static_cast<Owner&>(*op));
        } catch (const std::exception& e) {
            if (!op->finished()) op->Error(e.what());
        }
    };
    inner.complete.Add([guarded, onComplete](ZubOperation&) { guarded([&](Owner& o) { onComplete(o); }); });
    inner.error.Add([guarded, onError](ZubOperation&, const std::string& message) {
        guarded([&](Owner& o) { onError(o, message); });
    });
}

}  // namespace qor
