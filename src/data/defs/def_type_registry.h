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
    std::shared_ptr<QorConf> (*construct)() = nullptr;
    nlohmann::json (*toJson)(const QorConf&) = nullptr;
    void (*fromJson)(const nlohmann::json&, QorConf&, const std::string& where) = nullptr;
    std::vector<std::uint8_t> (*pack)(const QorConf&) = nullptr;
    void (*commonCheck)(QorConf&) = nullptr;
};

class QorDefTypeRegistry {
public:
    template <QorDescribed T>
    requires std::is_base_of_v<QorConf, T>
    void Register() {
        QorDefTypeEntry e;
        e.schemaName = QorReflect<T>::schemaName;
        e.marks = QorEffectiveMarks<T>();
        e.isRecord = std::is_base_of_v<QorRecord, T>;
        e.isArchetype = std::is_base_of_v<QorArchetype, T>;
        e.construct = [] { return std::static_pointer_cast<QorConf>(QorConstruct<T>()); };
        e.toJson = [](const QorConf& c) { return QorValueToJson(static_cast<const T&>(c)); };
        e.fromJson = [](const nlohmann::json& j, QorConf& c, const std::string& w) {
            QorValueFromJson(j, static_cast<T&>(c), w);
        };
        e.pack = [](const QorConf& c) { return QorPackDefinition(static_cast<const T&>(c)); };
        e.commonCheck = [](QorConf& c) { QorCommonConfCheck(static_cast<T&>(c), std::is_base_of_v<QorArchetype, T>); };
        Add(std::type_index(typeid(T)), e);
    }

    // Null when the name or the object's type is not registered.
    const QorDefTypeEntry* Find(std::string_view schemaName) const;
    const QorDefTypeEntry* Find(const QorConf& conf) const;
    std::vector<const QorDefTypeEntry*> All() const;

private:
    void Add(std::type_index type, const QorDefTypeEntry& e);
    std::map<std::string, QorDefTypeEntry, std::less<>> bySchema_;
    std::map<std::type_index, std::string> byType_;
};

}  // namespace qor
