/*
 * Collects a type's described fields by access flags, walking up the base chain and putting each
 * base's batch in front of what is already gathered.
 */
#include "foundation/util/utilities_reflection.h"

#include <algorithm>

namespace qor {
namespace {

void AddDeclared(const QorTypeInfo& type, QorBindingFlags flags, std::vector<const QorFieldInfo*>& out) {
    // Described fields are instance fields, so without this flag nothing is selected.
    if (!HasFlag(flags, QorBindingFlags::Instance)) return;
    for (const auto& f : type.fields) {
        const bool wanted = f.access == QorFieldAccess::Public ? HasFlag(flags, QorBindingFlags::Public)
                                                               : HasFlag(flags, QorBindingFlags::NonPublic);
        if (wanted) out.push_back(&f);
    }
}

}  // namespace

std::vector<const QorFieldInfo*> QorReflectionUtility::GetFieldsOrderByInherite(const QorTypeInfo& type,
                                                                                QorBindingFlags flags) {
    std::vector<const QorFieldInfo*> result;
    AddDeclared(type, flags, result);
    for (const QorTypeInfo* b = type.base; b != nullptr; b = b->base) {
        std::vector<const QorFieldInfo*> own;
        AddDeclared(*b, flags, own);
        // Inserting in front keeps declaration order within a class: for C : B : A the list grows
        // as C, BC, ABC.
        result.insert(result.begin(), own.begin(), own.end());
    }
    return result;
}

}  // namespace qor
