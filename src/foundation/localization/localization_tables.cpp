/*
 * Linear lookups over the inline per-language texts, and hashes that agree with each type's
 * equality, so that equal values hash alike.
 */
#include "foundation/localization/localization_tables.h"

#include <functional>

namespace qor {

QorLogTags QorLocalizationLogTags() { return {"Qor", "Localization"}; }

const QorLanguageIdentifier& QorLanguageIdentifier::none() {
    static const QorLanguageIdentifier value{"None", "None"};
    return value;
}

// Leaves the name out because Equals ignores it; an absent code gives 0.
std::size_t QorLanguageIdentifier::GetHashCode() const { return code ? std::hash<std::string>{}(*code) : 0; }

std::size_t QorLocalizationKeyRef::GetHashCode() const { return key ? std::hash<std::string>{}(*key) : 0; }

std::size_t QorLocalizedString::Data::GetHashCode() const {
    return std::hash<std::string>{}(languageCode) ^ std::hash<std::string>{}(localizedString);
}

std::string QorLocalizedString::GetLocalizedString(const std::string& languageCode) const {
    if (!data) return {};
    for (const Data& d : *data) {
        if (d.languageCode == languageCode) return d.localizedString;
    }
    return {};
}

void QorLocalizedString::SetLocalizedString(const std::string& languageCode, const std::string& text) {
    // An absent list has to become an empty one first, since the loop and the append both
    // dereference it.
    if (!data) data.emplace();
    for (Data& d : *data) {
        if (d.languageCode == languageCode) {
            d.localizedString = text;
            return;
        }
    }
    data->push_back({languageCode, text});
}

bool QorLocalizedString::isNull() const {
    if (!data) return true;
    for (const Data& d : *data)
        if (!d.localizedString.empty()) return false;
    return true;
}

std::size_t QorLocalizedString::GetHashCode() const {
    std::size_t h = 0;
    if (data) {
        // XOR ignores order although Equals does not: the lists (en, A), (fr, B) and (fr, B), (en,
        // A) are unequal yet hash alike, and two identical entries cancel to 0.
        for (const Data& d : *data) h ^= d.GetHashCode();
    }
    return h;
}

}  // namespace qor
