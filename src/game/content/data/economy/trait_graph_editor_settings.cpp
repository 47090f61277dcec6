/*
 * Supplies the trait graph tool with its settings: display lookups with fallbacks, and a loader
 * that turns a JSON asset into a settings value. The loader checks presence, then size, then reads
 * and parses, and each failure it detects returns default settings with the error filled in.
 */
#include "game/content/data/economy/trait_graph_editor_settings.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>

#include "data/defs/def_type_registry.h"

namespace qor {

std::string ZavuvTraitGraphEditorSettings::GetAttributeText(ZavuvAttributeType type) const {
    for (const auto& d : attributeDisplays)
        if (d.type == type) return d.text.value_or(std::string());
    for (const auto& e : QorEnumDesc<ZavuvAttributeType>::values)
        if (e.value == type) return std::string(e.name);
    return std::to_string(static_cast<std::int32_t>(type));
}

ZavuvTraitEditorColor ZavuvTraitGraphEditorSettings::GetAttributeColor(ZavuvAttributeType type) const {
    for (const auto& d : attributeDisplays)
        if (d.type == type) return d.color;
    return ZavuvTraitEditorColor{0.5f, 0.5f, 0.5f, 1.0f};
}

// Read whole into a copy first, so a file that fails half-way leaves the defaults.
template <class T>
QorEditorSettingsLoad<T> QorLoadEditorSettings(const std::filesystem::path& project) {
    QorEditorSettingsLoad<T> load;
    const std::string assetPath(T::assetPath);
    const auto file = project / assetPath;
    std::error_code ec;
    // A missing file is a normal case: the defaults go back with no error set.
    if (!std::filesystem::exists(file, ec)) return load;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        load.error = assetPath + ": " + ec.message();
        return load;
    }
    // Checked before the read, so an oversized file is never pulled into memory; exactly 4194304
    // bytes still passes.
    if (size > QorEditorSettingsMaxBytes) {
        load.error = assetPath + ": larger than " + std::to_string(QorEditorSettingsMaxBytes) + " bytes.";
        return load;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        load.error = assetPath + ": cannot be read.";
        return load;
    }
    try {
        T read;
        QorValueFromJson(nlohmann::json::parse(text), read, assetPath);
        load.settings = std::move(read);
    } catch (const nlohmann::json::exception& e) {
        // This handler must precede the std::exception one, its base class, or JSON errors would
        // lose the path prefix.
        load.error = assetPath + ": " + e.what();
    } catch (const std::exception& e) {
        load.error = e.what();  // a shape error names the path already
    }
    return load;
}

// The template body is visible only here, so a further settings type needs its own instantiation
// line, matched by the extern declaration in the header.
template QorEditorSettingsLoad<ZavuvTraitGraphEditorSettings> QorLoadEditorSettings(const std::filesystem::path&);
template QorEditorSettingsLoad<ZavuvTraitGraphGuiSettings> QorLoadEditorSettings(const std::filesystem::path&);
template QorEditorSettingsLoad<ZavuvTraitGraphSettings> QorLoadEditorSettings(const std::filesystem::path&);

}  // namespace qor
