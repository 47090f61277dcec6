#pragma once
// QorEntity: the value handle of one entity of the current world.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace qor {

// A default handle is {0, 0}, the all-zero value that fresh store entries and
// never-used component fields hold; QorEntity::Empty stands for "no entity".
struct QorEntity {
    std::int32_t id = 0;
    std::int32_t generation = 0;

    // The handle that stands for no entity: {-1, 0}.
    static const QorEntity Empty;

    // One comparison of both fields at once, where the compiler makes two of them.
    friend constexpr bool operator==(QorEntity a, QorEntity b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    }
    constexpr bool Equals(QorEntity other) const { return *this == other; }
    // Agrees with ==: equal handles hash equally; {5, 3} and {3, 5} share 6.
    constexpr std::int32_t GetHashCode() const { return id ^ generation; }

    // Operations on the table of the current world (QorWorld::instance()); each fails
    // when no world is current. Defined in ecs/world.h.
    std::string name() const;
    void setName(const std::string& name) const;
    bool isStatic() const;
    void setStatic(bool isStatic) const;
    bool destroyed() const;

    // Component operations on the current world (see QorEntityCollection). The returned
    // references point into the type's store and stay valid until that store next grows.
    template <class T>
    bool HasComp() const;
    template <class T>
    T& GetComp() const;
    template <class T>
    T& FetchComp(bool& valid) const;
    template <class T>
    T& AddComp() const;
    template <class T>
    T& AddComp(const T& copy) const;
    template <class T>
    void AssignComp(const T& comp) const;
    template <class T>
    void RemoveComp() const;
    template <class T>
    void ResetComp() const;
};

inline constexpr QorEntity QorEntity::Empty{-1, 0};

}  // namespace qor

template <>
struct std::hash<qor::QorEntity> {
    std::size_t operator()(qor::QorEntity e) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(e.GetHashCode()));
    }
};
