#pragma once
// Property checkers: rules attached to a field by a property-check attribute
// (QorCheckCollectionCountAttribute, TestCheckListValueAttribute). The checker's
// field walk asks the library for the checker registered under each attribute's
// type and runs it on the field and on every element of a collection field.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "data/defs/def_checker.h"

namespace qor {

// What a checker sees of one value: its own type and address (none for an
// absent value) and its element count when it is a collection.
struct QorCheckedValue {
    const std::type_info* type = nullptr;
    const void* object = nullptr;
    std::optional<std::size_t> count;

    // The value when it is exactly of type T, else null.
    template <typename T>
    const T* As() const {
        return type && *type == typeid(T) ? static_cast<const T*>(object) : nullptr;
    }
};

// A checked field: its name and its value in the object that holds it.
struct QorCheckedField {
    std::string_view name;
    QorCheckedValue value;
};

class QorDefPropertyChecker {
public:
    virtual ~QorDefPropertyChecker() = default;
    // The attribute that selected the checker last (one shared instance per type).
    const QorPropertyCheckMark& Attribute() const { return attribute_; }
    void SetAttribute(const QorPropertyCheckMark& attribute) { attribute_ = attribute; }

    virtual void Check(QorDef& conf, const QorCheckedField& field) {
        (void)conf;
        (void)field;
    }
    virtual void CheckCollectionElement(QorDef& conf, std::string_view collectionName, const QorCheckedValue& element,
                                        std::int32_t index) {
        (void)conf;
        (void)collectionName;
        (void)element;
        (void)index;
    }

private:
    QorPropertyCheckMark attribute_;
};

// The element count against the attribute's count by its operator.
class QorCollectionCountChecker : public QorDefPropertyChecker {
public:
    using ServedAttribute = QorCheckCollectionCountAttribute;
    void Check(QorDef& conf, const QorCheckedField& field) override;
};

// Elements of the form type whose displayName is not "just for test" are
// reported. The form type belongs to the game, which registers this checker.
template <typename Form>
class TestListValueChecker : public QorDefPropertyChecker {
public:
    using ServedAttribute = TestCheckListValueAttribute;
    void CheckCollectionElement(QorDef& conf, std::string_view collectionName, const QorCheckedValue& element,
                                std::int32_t index) override;
};

// The registry of property checkers, by the exact type of the attribute each serves.
class QorDefCheckerLibrary {
public:
    // Puts the framework's checkers into the registry (done on first use too).
    static void CollectCheckers();
    // A checker class names the attribute it serves as `ServedAttribute`.
    template <typename Checker>
    static void Register() {
        Add(typeid(typename Checker::ServedAttribute), std::make_shared<Checker>());
    }
    // Null when no checker serves that attribute type.
    static QorDefPropertyChecker* GetChecker(const std::type_info& attribute);
    // The registered checkers of a field's attributes in their order, each with
    // its attribute set; attributes without a checker are ignored.
    static std::vector<QorDefPropertyChecker*> GetPropertyCheckers(const QorFieldMarks& marks);

private:
    static void Add(const std::type_info& attribute, std::shared_ptr<QorDefPropertyChecker> checker);
};

template <typename Form>
void TestListValueChecker<Form>::CheckCollectionElement(QorDef&, std::string_view collectionName,
                                                        const QorCheckedValue& element, std::int32_t index) {
    const Form* form = element.As<Form>();
    if (form && !(form->displayName == "just for test"))
        QorDefChecker::AddElementEntry(std::string(collectionName), "test display name dismatch!", index);
}

}  // namespace qor
