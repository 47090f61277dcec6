/*
 * Draws each new object's id, a copy's included, from one atomic counter that starts at 1.
 */
#include "platform/engine/core/object.h"

#include <atomic>

namespace qor::engine {
namespace {
std::atomic<std::int64_t> nextId{1};
}

Object::Object(const Object& other) : Object(other.name_) {}

Object::Object(std::string name) : name_(std::move(name)), id_(nextId.fetch_add(1, std::memory_order_relaxed)) {}

}  // namespace qor::engine
