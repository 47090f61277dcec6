#pragma once
// The parents of a type, walked step by step over the reflection records.
#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>

#include "foundation/util/utilities_reflection.h"

namespace qor {

// The parents of a type, produced step by step: interfaces first when asked
// for, then the base chain up to the root. The type itself is not included.
class QorParentTypes {
public:
    class Enumerator {
    public:
        Enumerator(const QorTypeInfo* type, bool includeInterface) : type_(type), includeInterface_(includeInterface) {}
        bool MoveNext();
        const QorTypeInfo* Current() const { return current_; }
        // Raises NotSupportedError: a walk in progress cannot be rewound.
        [[noreturn]] void Reset();

    private:
        const QorTypeInfo* type_;
        bool includeInterface_;
        std::size_t interfaceIndex_ = 0;
        bool onBases_ = false;
        const QorTypeInfo* current_ = nullptr;
    };

    class iterator {
    public:
        using value_type = const QorTypeInfo*;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        explicit iterator(Enumerator e) : e_(std::move(e)) { Advance(); }
        const QorTypeInfo* operator*() const { return e_->Current(); }
        iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        bool operator==(std::default_sentinel_t) const { return !e_; }

    private:
        void Advance() {
            if (e_ && !e_->MoveNext()) e_.reset();
        }
        std::optional<Enumerator> e_;
    };

    QorParentTypes(const QorTypeInfo* type, bool includeInterface) : type_(type), includeInterface_(includeInterface) {}
    // Every enumeration walks the sequence afresh.
    Enumerator GetEnumerator() const { return Enumerator(type_, includeInterface_); }
    iterator begin() const { return iterator(GetEnumerator()); }
    std::default_sentinel_t end() const { return {}; }

private:
    const QorTypeInfo* type_;
    bool includeInterface_;
};

// QorExtensions is split by subject over several headers; each adds its helpers
// to this namespace.
namespace QorExtensions {

inline QorParentTypes GetParentTypes(const QorTypeInfo* type, bool includeInterface = false) {
    return QorParentTypes(type, includeInterface);
}

}  // namespace QorExtensions

}  // namespace qor
