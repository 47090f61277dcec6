#pragma once
// One default object per concrete type: a fresh instance put through the
// recursive reset. Main thread only.
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "foundation/util/utilities.h"

namespace qor {

template <typename T>
class QorDefaultObjectLibrary {
public:
    // The cached default of `U` (T or a type derived from it), made, reset and
    // cached on the first request. Valid for the whole process.
    template <typename U = T>
    requires(std::is_base_of_v<T, U>&& std::is_default_constructible_v<U>) static const U& GetDefaultObject() {
        auto& cache = DefaultObjects();
        auto& slot = cache[std::type_index(typeid(U))];
        if (!slot) {
            auto made = std::make_shared<U>();
            QorUtility::ResetObject(*made);
            slot = made;
        }
        return static_cast<const U&>(*slot);
    }

private:
    // Looked up by type only, never walked.
    static std::map<std::type_index, std::shared_ptr<T>>& DefaultObjects() {
        static std::map<std::type_index, std::shared_ptr<T>> defaultObjects_;
        return defaultObjects_;
    }
};

}  // namespace qor
