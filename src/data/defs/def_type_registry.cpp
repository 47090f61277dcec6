#include "data/defs/def_type_registry.h"

namespace qor {

void QorDefTypeRegistry::Add(std::type_index type, const QorDefTypeEntry& e) {
    const std::string name(e.schemaName);
    if (bySchema_.count(name)) throw ArgumentError("The definition type '" + name + "' is registered twice.");
    bySchema_.emplace(name, e);
    byType_.emplace(type, name);
}

const QorDefTypeEntry* QorDefTypeRegistry::Find(std::string_view schemaName) const {
    const auto it = bySchema_.find(schemaName);
    return it == bySchema_.end() ? nullptr : &it->second;
}

const QorDefTypeEntry* QorDefTypeRegistry::Find(const QorConf& conf) const {
    const auto it = byType_.find(std::type_index(typeid(conf)));
    return it == byType_.end() ? nullptr : Find(it->second);
}

std::vector<const QorDefTypeEntry*> QorDefTypeRegistry::All() const {
    std::vector<const QorDefTypeEntry*> out;
    for (const auto& [name, e] : bySchema_) out.push_back(&e);
    return out;
}

}  // namespace qor
