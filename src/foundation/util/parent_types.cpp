/*
 * Steps through a type's interfaces, when asked for, and then its base chain, keeping the position
 * between calls.
 */
#include "foundation/util/parent_types.h"

#include "foundation/errors/errors.h"

namespace qor {

bool QorParentTypes::Enumerator::MoveNext() {
    if (type_ == nullptr) return false;
    if (!onBases_) {
        if (includeInterface_ && interfaceIndex_ < type_->interfaces.size()) {
            current_ = type_->interfaces[interfaceIndex_++];
            return true;
        }
        onBases_ = true;
        // Seeds the walk with the type itself, so the step below lands on its first base.
        current_ = type_;
    }
    current_ = current_ == nullptr ? nullptr : current_->base;
    return current_ != nullptr;
}

void QorParentTypes::Enumerator::Reset() { throw NotSupportedError("Specified method is not supported."); }

}  // namespace qor
