/*
 * Carries out an entry's operations by pairing its type-erased function pointers with the walks
 * over its table. The walks get the address that objectOf returns, because the table's offsets
 * count from the concrete type and not from QorConf. Add fills two maps, and a lookup by object
 * goes from its type to a schema name and from there to the entry.
 */
#include "data/defs/def_type_registry.h"

namespace qor {

std::shared_ptr<QorConf> QorDefTypeEntry::construct() const {
    std::shared_ptr<QorConf> conf(make());
    void* obj = objectOf(*conf);
    defs_table::FillTags(*table, obj);
    // Starts empty because no reset is running yet; the walk uses it to stop at pointees already
    // being reset.
    std::vector<const void*> active;
    defs_table::ResetObject(*table, obj, active);
    return conf;
}

nlohmann::json QorDefTypeEntry::toJson(const QorConf& c) const {
    return defs_table::ToJson(*table, objectOf(const_cast<QorConf&>(c)));
}

void QorDefTypeEntry::fromJson(const nlohmann::json& j, QorConf& c, const std::string& where) const {
    defs_table::FromJson(j, *table, objectOf(c), where);
}

nlohmann::json QorDefTypeEntry::exportJson(const QorConf& c) const {
    return defs_table::Export(*table, objectOf(const_cast<QorConf&>(c)));
}

std::vector<std::uint8_t> QorDefTypeEntry::pack(const QorConf& c) const {
    QorDefPacker p;
    packInto(p, c);
    return QorFinishPackedDefinition(p);
}

void QorDefTypeEntry::packInto(QorDefPacker& p, const QorConf& c) const {
    defs_table::Pack(p, *table, objectOf(const_cast<QorConf&>(c)));
}

void QorDefTypeEntry::commonCheck(QorConf& c) const {
    defs_table::CheckFields(check_detail::WalkContext{c, isArchetype}, *table, objectOf(c), table->ownMarks, false);
}

void QorDefTypeRegistry::Add(std::type_index type, const QorDefTypeEntry& e) {
    const std::string name(e.schemaName);
    // Thrown before either map changes, so a refused type leaves the registry as it was.
    if (bySchema_.count(name)) throw ArgumentError("The definition type '" + name + "' is registered twice.");
    bySchema_.emplace(name, e);
    byType_.emplace(type, name);
}

const QorDefTypeEntry* QorDefTypeRegistry::Find(std::string_view schemaName) const {
    const auto it = bySchema_.find(schemaName);
    return it == bySchema_.end() ? nullptr : &it->second;
}

const QorDefTypeEntry* QorDefTypeRegistry::Find(const QorConf& conf) const {
    // The match is on the exact type, with no step up to a base class.
    const auto it = byType_.find(std::type_index(typeid(conf)));
    return it == byType_.end() ? nullptr : Find(it->second);
}

std::vector<const QorDefTypeEntry*> QorDefTypeRegistry::All() const {
    std::vector<const QorDefTypeEntry*> out;
    // The pointers stay valid when more types are added, since map nodes do not move.
    for (const auto& [name, e] : bySchema_) out.push_back(&e);
    return out;
}

}  // namespace qor
