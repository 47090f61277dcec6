#pragma once
// The open list of a polymorphic block base: every type whose values a
// std::shared_ptr<Base> field may hold, keyed by schema name. The types of the
// base's QOR_DEF_POLY line are its first entries, in their order; a higher
// layer adds its own from a registration table (QorPolyRegistryOf<B>().Register<D>()),
// before any definition is read. The file form, the pack, the export, the reset
// and the checker's walk find a value's type here, so a layer below can hold
// types it cannot name.
//
// Register<D>() binds D's table and check walk (this header brings the walk).
//
// Register only while no other thread reads the list (at start, from the
// composition root or a test's set-up); afterwards every lookup is read-only.
// Entries live as long as the program and never move.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "data/defs/detail/def_table.h"
#include "foundation/defs/def_describe.h"
#include "foundation/errors/errors.h"
#include "foundation/util/helpers.h"

namespace qor {

namespace check_detail {
template <typename V>
void CheckSingle(const WalkContext& cx, const std::string& name, V& v);
}  // namespace check_detail

// What a family adds to each of its entries (a flow node's port registration,
// say): For<D>() points to constant data of the family's own, or is null.
template <class B>
struct QorPolyHooks {
    template <class D>
    static constexpr const void* For() {
        return nullptr;
    }
};

template <class B>
struct QorPolyEntry {
    std::string_view schemaName;
    std::string_view name;  // the C++ name of the describe line
    const std::type_info* type = nullptr;
    const QorDefTable* table = nullptr;
    QorTypeMarks ownMarks;
    // The nearest category along the type and its described bases.
    std::string_view category;
    std::shared_ptr<B> (*make)() = nullptr;
    // A value of this type as its table's object.
    void* (*objectOf)(B&) = nullptr;
    void (*check)(const check_detail::WalkContext&, const std::string& name, B&) = nullptr;
    const void* hooks = nullptr;
    template <class H>
    const H& Hooks() const {
        return *static_cast<const H*>(hooks);
    }
};

namespace detail_poly {
template <QorDescribed T>
constexpr std::string_view InheritedCategory() {
    if (!QorOwnMarks<T>().category.empty()) return QorOwnMarks<T>().category;
    if constexpr (QorDescribed<QorBaseOf<T>>) return InheritedCategory<QorBaseOf<T>>();
    return {};
}
}  // namespace detail_poly

template <class B>
class QorPolyRegistry {
public:
    // Adds D; a type already listed is kept as it is. InvalidOperationError when
    // another type has D's schema name.
    template <class D>
    requires std::is_base_of_v<B, D> && QorDescribed<D>
    void Register() {
        QorPolyEntry<B> e;
        e.schemaName = QorReflect<D>::schemaName;
        e.name = QorReflect<D>::name;
        e.type = &typeid(D);
        e.table = &QorDefTableOf<D>();
        e.ownMarks = QorOwnMarks<D>();
        e.category = detail_poly::InheritedCategory<D>();
        e.make = []() -> std::shared_ptr<B> { return std::make_shared<D>(); };
        e.objectOf = [](B& b) -> void* { return static_cast<D*>(&b); };
        e.check = [](const check_detail::WalkContext& cx, const std::string& name, B& b) {
            ::qor::check_detail::CheckSingle(cx, name, static_cast<D&>(b));
        };
        e.hooks = QorPolyHooks<B>::template For<D>();
        Add(e);
    }

    // Null when no listed type has that name.
    const QorPolyEntry<B>* Find(std::string_view schemaName) const {
        const auto it = bySchema_.find(schemaName);
        return it == bySchema_.end() ? nullptr : it->second;
    }
    // The entry of obj's own dynamic type; null when that type is not listed.
    const QorPolyEntry<B>* Find(const B& obj) const {
        const auto it = byType_.find(std::type_index(typeid(obj)));
        return it == byType_.end() ? nullptr : it->second;
    }
    // In registration order.
    const std::deque<QorPolyEntry<B>>& All() const { return entries_; }

private:
    void Add(const QorPolyEntry<B>& e) {
        const std::type_index type(*e.type);
        if (byType_.count(type)) return;
        if (Find(e.schemaName))
            throw InvalidOperationError("Two block types of '" + std::string(QorReflect<B>::schemaName) +
                                        "' are named '" + std::string(e.schemaName) + "'.");
        const QorPolyEntry<B>& kept = entries_.emplace_back(e);
        bySchema_.emplace(kept.schemaName, &kept);
        byType_.emplace(type, &kept);
    }
    std::deque<QorPolyEntry<B>> entries_;
    std::unordered_map<std::string_view, const QorPolyEntry<B>*> bySchema_;
    std::unordered_map<std::type_index, const QorPolyEntry<B>*> byType_;
};

// The one list of B, made with its QOR_DEF_POLY types on first use.
template <QorPolyBase B>
QorPolyRegistry<B>& QorPolyRegistryOf() {
    struct Listed {
        QorPolyRegistry<B> r;
        Listed() {
            r.template Register<B>();
            std::apply([&]<typename... D>(D*...) { (r.template Register<D>(), ...); },
                       typename QorPolyTypes<B>::Types{});
        }
    };
    static Listed listed;
    return listed.r;
}

// The entry of a value's type; InvalidOperationError naming the type when it is
// not listed.
template <QorPolyBase B>
const QorPolyEntry<B>& QorPolyEntryOf(const B& obj) {
    if (const auto* e = QorPolyRegistryOf<B>().Find(obj)) return *e;
    throw InvalidOperationError("The block type '" + QorTypeName(typeid(obj)) + "' is not listed for '" +
                                std::string(QorReflect<B>::schemaName) + "'.");
}

}  // namespace qor

// Whichever translation unit first calls QorPolyRegistryOf<B>() registers B's
// own types, so each one needs the check walk's definitions: an optimised build
// inlines them elsewhere and emits no copy to link against.
#include "data/defs/def_check_walk.h"  // IWYU pragma: export
