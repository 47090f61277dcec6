/*
 * Keeps one process-wide map from an attribute's type to the checker that serves it, and
 * implements the element count rule. Lookups and additions first put the built-in checker in
 * place, then work on the map. GetPropertyCheckers hands a checker its mark before returning it,
 * and the count rule reads its operator and limit from that mark when it runs.
 */
#include "data/defs/def_property_checkers.h"

namespace qor {
namespace {

std::map<std::type_index, std::shared_ptr<QorDefPropertyChecker>>& Checkers() {
    static std::map<std::type_index, std::shared_ptr<QorDefPropertyChecker>> checkers;
    return checkers;
}

// CollectCheckers has to write to the map directly: calling Add or GetChecker from there would
// re-enter this static's initialization, which is undefined behavior.
void CollectOnce() {
    static const bool collected = [] {
        QorDefCheckerLibrary::CollectCheckers();
        return true;
    }();
    (void)collected;
}

}  // namespace

void QorCollectionCountChecker::Check(QorDef&, const QorCheckedField& field) {
    if (!field.value.count) return;
    const auto c = static_cast<std::int64_t>(*field.value.count);
    const std::int64_t n = Attribute().checkCount;
    const std::string_view op = Attribute().checkOperator;
    // With ">=" and 3, a count of 2 reports "The count should be no less than 3" and a count of 3
    // passes; an operator not listed here reports nothing.
    const char* message = op == ">"    ? (c > n ? nullptr : "The count should be more than ")
                          : op == ">=" ? (c >= n ? nullptr : "The count should be no less than ")
                          : op == "<"  ? (c < n ? nullptr : "The count should be less than ")
                          : op == "<=" ? (c <= n ? nullptr : "The count should be no more than ")
                          : op == "==" ? (c == n ? nullptr : "The count should be equal to ")
                                       : nullptr;
    if (message) QorDefChecker::AddFieldEntry(std::string(field.name), message + std::to_string(n), std::string());
}

void QorDefCheckerLibrary::CollectCheckers() {
    // try_emplace leaves an existing entry alone, so a repeated call cannot undo a replacement
    // made through Add.
    Checkers().try_emplace(typeid(QorCheckCollectionCountAttribute), std::make_shared<QorCollectionCountChecker>());
}

void QorDefCheckerLibrary::Add(const std::type_info& attribute, std::shared_ptr<QorDefPropertyChecker> checker) {
    CollectOnce();
    Checkers()[attribute] = std::move(checker);
}

QorDefPropertyChecker* QorDefCheckerLibrary::GetChecker(const std::type_info& attribute) {
    CollectOnce();
    const auto it = Checkers().find(attribute);
    return it == Checkers().end() ? nullptr : it->second.get();
}

std::vector<QorDefPropertyChecker*> QorDefCheckerLibrary::GetPropertyCheckers(const QorFieldMarks& marks) {
    std::vector<QorDefPropertyChecker*> out;
    for (std::size_t i = 0; i < marks.propertyCheckCount; ++i) {
        const QorPropertyCheckMark& mark = marks.propertyChecks[i];
        if (QorDefPropertyChecker* c = GetChecker(*mark.attribute)) {
            c->SetAttribute(mark);
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace qor
