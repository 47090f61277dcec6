// The stored forms of the localisation data assets.
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localization_tables.h"
#include "platform/engine/base/engine_error.h"

namespace qor {
namespace {

using nlohmann::json;

[[noreturn]] void Damaged(const engine::Object& asset, const std::string& what) {
    throw engine::StoredFormatError("Localization data '" + asset.name() + "': " + what);
}

json ParseObject(const engine::Object& asset, std::span<const std::uint8_t> bytes) {
    json data = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (data.is_discarded() || !data.is_object()) Damaged(asset, "not a data object.");
    return data;
}

// An absent or null text stays absent.
std::optional<std::string> Text(const engine::Object& asset, const json& value, const char* field) {
    if (value.is_null()) return std::nullopt;
    if (!value.is_string()) Damaged(asset, std::string("'") + field + "' must be a text.");
    return value.get<std::string>();
}

const json* Field(const json& object, const char* name) {
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

QorLanguageIdentifier Language(const engine::Object& asset, const json& value, const char* field) {
    if (!value.is_object()) Damaged(asset, std::string("'") + field + "' must be a language {code, name}.");
    QorLanguageIdentifier id;
    if (const json* code = Field(value, "code")) id.code = Text(asset, *code, "code");
    if (const json* name = Field(value, "name")) id.name = Text(asset, *name, "name");
    return id;
}

const json& List(const engine::Object& asset, const json& value, const char* field) {
    if (!value.is_array()) Damaged(asset, std::string("'") + field + "' must be a list.");
    return value;
}

std::string RequiredText(const engine::Object& asset, const json& object, const char* field) {
    const json* v = Field(object, field);
    std::optional<std::string> text = v != nullptr ? Text(asset, *v, field) : std::nullopt;
    if (!text) Damaged(asset, std::string("'") + field + "' is missing.");
    return *text;
}

}  // namespace

void QorLanguage::Read(std::span<const std::uint8_t> bytes) {
    const json data = ParseObject(*this, bytes);
    if (const json* id = Field(data, "languageId")) languageId = Language(*this, *id, "languageId");
}

void QorLocalizedTable::Read(std::span<const std::uint8_t> bytes) {
    const json data = ParseObject(*this, bytes);
    QorLanguageIdentifier id = languageId;
    if (const json* v = Field(data, "languageId")) id = Language(*this, *v, "languageId");
    std::vector<std::shared_ptr<QorTableEntryData>> rows;
    if (const json* v = Field(data, "_table")) {
        // The key map is built after the read; a repeated key is damage the file holds.
        std::set<std::string, std::less<>> keys;
        for (const json& row : List(*this, *v, "_table")) {
            if (!row.is_object()) Damaged(*this, "a row of '_table' must be {key, localized}.");
            const json* localized = Field(row, "localized");
            std::string key = RequiredText(*this, row, "key");
            if (!keys.insert(key).second) Damaged(*this, "the key '" + key + "' appears twice in '_table'.");
            rows.push_back(std::make_shared<QorTableEntryData>(
                std::move(key),
                localized != nullptr ? Text(*this, *localized, "localized").value_or("") : std::string()));
        }
    }
    languageId = std::move(id);
    table_ = std::move(rows);
}

void QorLocalizationSettings::Read(std::span<const std::uint8_t> bytes) {
    const json data = ParseObject(*this, bytes);
    QorLocalizationSettings read;
    if (const json* v = Field(data, "_defaultLanguage"))
        read.defaultLanguage_ = Language(*this, *v, "_defaultLanguage");
    if (const json* v = Field(data, "_languageAddresses")) {
        for (const json& address : List(*this, *v, "_languageAddresses")) {
            read.languageAddresses_.push_back(Text(*this, address, "_languageAddresses").value_or(""));
        }
    }
    if (const json* v = Field(data, "_tableRefereneces")) {
        for (const json& ref : List(*this, *v, "_tableRefereneces")) {
            if (!ref.is_object()) Damaged(*this, "an entry of '_tableRefereneces' must be {address, languageId}.");
            QorLocalizedTableRef r;
            if (const json* a = Field(ref, "address")) r.address = Text(*this, *a, "address").value_or("");
            if (const json* l = Field(ref, "languageId")) r.languageId = Language(*this, *l, "languageId");
            read.tableRefereneces_.push_back(std::move(r));
        }
    }
    if (const json* v = Field(data, "_preloadAssets")) {
        if (!v->is_boolean()) Damaged(*this, "'_preloadAssets' must be true or false.");
        read.preloadAssets_ = v->get<bool>();
    }
    defaultLanguage_ = std::move(read.defaultLanguage_);
    languageAddresses_ = std::move(read.languageAddresses_);
    tableRefereneces_ = std::move(read.tableRefereneces_);
    preloadAssets_ = read.preloadAssets_;
}

}  // namespace qor
