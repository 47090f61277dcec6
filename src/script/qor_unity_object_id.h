#pragma once
// The ids under which the scripts know engine objects. The scripts never hold an
// engine object; they hold a value the native library makes from an id pair, and
// the run's registry (qor_scripted_unity_object_manager.h) maps it back.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace qor {

struct QorUnityObjectId {
    static constexpr std::int32_t INVALID_ID = 0;
    static const QorUnityObjectId invalidId;

    std::int32_t id = INVALID_ID;

    constexpr QorUnityObjectId() = default;
    // Implicit: the native library and the scripts speak plain integers.
    constexpr QorUnityObjectId(std::int32_t value) : id(value) {}

    constexpr bool valid() const { return id != INVALID_ID; }
    std::string ToString() const { return std::to_string(id); }
    friend constexpr bool operator==(QorUnityObjectId, QorUnityObjectId) = default;
};
inline constexpr QorUnityObjectId QorUnityObjectId::invalidId{};

// A top-level object has parent 0; a sub-object has its container's id.
struct QorUnityObjectIdPair {
    QorUnityObjectId objectId;
    QorUnityObjectId parentId = QorUnityObjectId::invalidId;
    friend constexpr bool operator==(const QorUnityObjectIdPair&, const QorUnityObjectIdPair&) = default;
};

}  // namespace qor

template <>
struct std::hash<qor::QorUnityObjectId> {
    std::size_t operator()(qor::QorUnityObjectId v) const noexcept { return std::hash<std::int32_t>{}(v.id); }
};
template <>
struct std::hash<qor::QorUnityObjectIdPair> {
    std::size_t operator()(const qor::QorUnityObjectIdPair& p) const noexcept {
        return std::hash<qor::QorUnityObjectId>{}(p.objectId) ^ std::hash<qor::QorUnityObjectId>{}(p.parentId);
    }
};
