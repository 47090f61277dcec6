#pragma once
// The definition types the tools know by schema name, with the generic walks
// bound for each: construct, JSON in and out, pack, and the checker's walk.
// Filled from explicit registration tables; iterated in schema-name order.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "data/defs/def_check_walk.h"
#include "data/defs/detail/def_walk.h"
#include "ecs/archetype.h"

namespace qor {

struct QorDefTypeEntry {
    std::string_view schemaName;
    QorTypeMarks marks;  // as they apply to the type (preload inherited)
    bool isRecord = false;
    bool isArchetype = false;
    bool isSingleton = false;  // a singleton record type
    const QorDefTable* table = nullptr;
    QorConf* (*make)() = nullptr;                // a new object with its member defaults
    void* (*objectOf)(QorConf&) = nullptr;       // the conf as the table's type
    QorConf* (*copy)(const QorConf&) = nullptr;  // a copy made by the type's copy constructor
    std::shared_ptr<QorConf> construct() const;  // as QorConstruct makes it
    nlohmann::json toJson(const QorConf& c) const;
    void fromJson(const nlohmann::json& j, QorConf& c, const std::string& where) const;
    nlohmann::json exportJson(const QorConf& c) const;  // the JSON export of outside tooling
    std::vector<std::uint8_t> pack(const QorConf& c) const;
    // The value tree of c into p, whose header gathers its dependencies.
    void packInto(QorDefPacker& p, const QorConf& c) const;
    void commonCheck(QorConf& c) const;
};

class QorDefTypeRegistry {
public:
    template <QorDescribed T>
    requires std::is_base_of_v<QorConf, T>
    void Register() {
        QorDefTypeEntry e;
        e.schemaName = QorReflect<T>::schemaName;
        e.marks = QorEffectiveMarks<T>();
        // An archetype's create menu is its create-archetype mark, under the game it names.
        if constexpr (requires { T::customArchetype.category; })
            if (e.marks.gameName.empty() && OwnCustomArchetype<T>()) e.marks.gameName = T::customArchetype.category;
        e.isRecord = std::is_base_of_v<QorRecord, T>;
        e.isArchetype = std::is_base_of_v<QorArchetype, T>;
        e.isSingleton = std::is_base_of_v<QorSingletonRecord, T>;
        e.table = &QorDefTableOf<T>();
        e.make = []() -> QorConf* { return new T(); };
        e.objectOf = [](QorConf& c) -> void* { return static_cast<T*>(&c); };
        e.copy = [](const QorConf& c) -> QorConf* { return new T(static_cast<const T&>(c)); };
        Add(std::type_index(typeid(T)), e);
    }

    // Null when the name or the object's type is not registered.
    const QorDefTypeEntry* Find(std::string_view schemaName) const;
    const QorDefTypeEntry* Find(const QorConf& conf) const;
    std::vector<const QorDefTypeEntry*> All() const;

private:
    // The mark is the type's own, not one it inherits from its base.
    template <class T>
    static constexpr bool OwnCustomArchetype() {
        if constexpr (requires { QorBaseOf<T>::customArchetype; })
            return &T::customArchetype != &QorBaseOf<T>::customArchetype;
        else
            return true;
    }
    void Add(std::type_index type, const QorDefTypeEntry& e);
    std::map<std::string, QorDefTypeEntry, std::less<>> bySchema_;
    std::map<std::type_index, std::string> byType_;
};

}  // namespace qor
