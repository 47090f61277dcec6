// The stored forms of the localisation data assets.
#include <functional>
#include <set>
#include <string>

#include "foundation/defs/def_json_reader.h"
#include "foundation/errors/errors.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localization_tables.h"
#include "platform/engine/base/engine_error.h"

namespace qor {
namespace {

// One row of a table as stored.
struct StoredRow {
    std::string key;
    std::string localized;
};
// Rows are read into plain values first; QorLocalizedTable::Read turns them into shared entries
// once the keys are checked.
struct StoredTable {
    QorLanguageIdentifier languageId;
    std::vector<StoredRow> table;
};
struct StoredSettings {
    QorLanguageIdentifier defaultLanguage;
    std::vector<std::string> languageAddresses;
    std::vector<QorLocalizedTableRef> tableRefereneces;
    bool preloadAssets = false;
};

}  // namespace
}  // namespace qor

// The descriptions stand at global scope, after the types and before the Read methods that use
// them. Only the key of a row is marked required.
QOR_DEF(qor::StoredRow, "QorTableEntryData", void, QOR_FIELD(key, qor::mark::required), QOR_FIELD(localized));
QOR_DEF(qor::StoredTable, "QorLocalizedTable", void, QOR_FIELD(languageId), QOR_FIELD_AS(table, "_table"));
// The quoted names are the field names in the stored data, so their spelling must stay as it is,
// "_tableRefereneces" included, or existing assets no longer match.
QOR_DEF(qor::StoredSettings, "QorLocalizationSettings", void, QOR_FIELD_AS(defaultLanguage, "_defaultLanguage"),
        QOR_FIELD_AS(languageAddresses, "_languageAddresses"), QOR_FIELD_AS(tableRefereneces, "_tableRefereneces"),
        QOR_FIELD_AS(preloadAssets, "_preloadAssets"));

namespace qor {
namespace {

[[noreturn]] void Damaged(const engine::Object& asset, const std::string& what) {
    throw FormatError("Localization data '" + asset.name() + "': " + what);
}

// Absent and null texts are alike; a damaged form throws, naming the field.
template <class T>
void ReadStored(const engine::Object& asset, std::span<const std::uint8_t> bytes, T& stored) {
    QorJsonRules rules;
    // Each path through this handler ends in Damaged, which throws and never returns; that is why
    // the cases below need no break.
    rules.refuse = [&asset](const QorJsonRefusal& r) {
        // A list element is named by its list.
        std::string name = r.field;
        if (name.empty()) {
            // A path such as "a._table[3]" is cut at the last bracket to "a._table" and then after
            // the last dot to "_table". Without a dot, rfind gives npos, and npos + 1 is 0, so the
            // whole name stays.
            name = r.path.substr(0, r.path.rfind('['));
            name = name.substr(name.rfind('.') + 1);
        }
        if (r.fault == QorJsonFault::Missing) Damaged(asset, "'" + name + "' is missing.");
        switch (r.expected) {
            case QorJsonExpected::Boolean: Damaged(asset, "'" + name + "' must be true or false.");
            case QorJsonExpected::List: Damaged(asset, "'" + name + "' must be a list.");
            case QorJsonExpected::Object:
                if (r.field.empty() && name == "_table") Damaged(asset, "a row of '_table' must be {key, localized}.");
                if (r.field.empty()) Damaged(asset, "an entry of '" + name + "' must be {address, languageId}.");
                Damaged(asset, "'" + name + "' must be a language {code, name}.");
            default: Damaged(asset, "'" + name + "' must be a text.");
        }
    };
    rules.notJson = [&asset] { Damaged(asset, "not a data object."); };
    rules.notObject = rules.notJson;
    // Fields that the description does not know are not treated as damage.
    rules.unknownRefused = false;
    rules.nullIsAbsent = true;
    QorReadJson(bytes, stored, rules);
}

}  // namespace

void QorLanguage::Read(std::span<const std::uint8_t> bytes) { ReadStored(*this, bytes, *this); }

void QorLocalizedTable::Read(std::span<const std::uint8_t> bytes) {
    // The form starts with the present languageId, so the move at the end puts it back unless the
    // read has replaced it.
    StoredTable stored{languageId, {}};
    ReadStored(*this, bytes, stored);
    // The key map is built after the read; a repeated key is damage the file holds.
    std::set<std::string, std::less<>> keys;
    std::vector<std::shared_ptr<QorTableEntryData>> rows;
    for (StoredRow& row : stored.table) {
        // The check comes before the move because both the set and the message need row.key
        // intact. Rows "a", "b", "a" throw at the third.
        if (!keys.insert(row.key).second) Damaged(*this, "the key '" + row.key + "' appears twice in '_table'.");
        rows.push_back(std::make_shared<QorTableEntryData>(std::move(row.key), std::move(row.localized)));
    }
    // The members change only after the read and the key check have passed, so a damaged asset
    // leaves the earlier table in place.
    languageId = std::move(stored.languageId);
    table_ = std::move(rows);
}

void QorLocalizationSettings::Read(std::span<const std::uint8_t> bytes) {
    // Unlike the table, this form starts from defaults, not from the present values. The members
    // are replaced only if ReadStored returns, and valid() later judges whether the settings can
    // be used.
    StoredSettings stored;
    ReadStored(*this, bytes, stored);
    defaultLanguage_ = std::move(stored.defaultLanguage);
    languageAddresses_ = std::move(stored.languageAddresses);
    tableRefereneces_ = std::move(stored.tableRefereneces);
    preloadAssets_ = stored.preloadAssets;
}

}  // namespace qor
