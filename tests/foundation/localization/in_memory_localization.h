/*
 * Swaps in test-owned resources, library and loader on construction and puts the earlier resources
 * back on destruction. A test fills the settings and adds languages and tables before it
 * initialises the manager, which then finds them through the installed services. The order of
 * members and of the destructor's steps keeps those objects alive while the manager still uses
 * them.
 */
#pragma once
// The localisation service's inputs in memory: its settings as a built-in
// resource, languages and tables in an asset library, assets through a run's
// loader. Installed while it lives; the service is uninitialised at the end.
#include <string>
#include <utility>
#include <vector>

#include "foundation/asset_interfaces/asset_library.h"
#include "foundation/asset_interfaces/asset_loader.h"
#include "foundation/localization/localization_manager.h"
#include "platform/engine/assets/resources.h"

namespace qor::test {

class InMemoryLocalization {
public:
    InMemoryLocalization() {
        previousResources_ = engine::Resources::SetCurrent(&resources);
        settings = engine::Handle<QorLocalizationSettings>::Make();
        resources.Add(QorLocalizationSettings::AssetName, settings);
    }
    ~InMemoryLocalization() {
        // Runs in the destructor body, before the members are destroyed, so the manager lets go of
        // its tables while the library and loader still exist.
        QorLocalizationManager::Uninitialize();
        engine::Resources::SetCurrent(previousResources_);
    }
    // The installed scopes and the source refer to members by address, so a copy would point into
    // the original object.
    InMemoryLocalization(const InMemoryLocalization&) = delete;
    InMemoryLocalization& operator=(const InMemoryLocalization&) = delete;

    // A language asset at "lang-<code>".
    void AddLanguage(const QorLanguageIdentifier& id) {
        // The code must be set: it is dereferenced below without a check.
        auto lang = engine::Handle<QorLanguage>::Make();
        lang->languageId = id;
        library.Add("lang-" + *id.code, "Language " + *id.code, lang);
    }
    void AddStrings(const std::string& guid, const QorLanguageIdentifier& id,
                    std::vector<std::pair<std::string, std::string>> rows) {
        auto t = engine::Handle<QorStringTable>::Make();
        t->languageId = id;
        for (auto& [k, v] : rows) t->AddRow(k, v);
        // Rows are added by hand here, so the step that follows deserialisation must be called
        // explicitly, after the last row.
        t->OnAfterDeserialize();
        library.Add(guid, guid, t);
    }
    void AddAssets(const std::string& guid, const QorLanguageIdentifier& id,
                   std::vector<std::pair<std::string, std::string>> rows) {
        auto t = engine::Handle<QorAssetTable>::Make();
        t->languageId = id;
        for (auto& [k, v] : rows) t->AddRow(k, v);
        t->OnAfterDeserialize();
        library.Add(guid, guid, t);
    }

    engine::MemoryResources resources;
    QorMemoryAssetLibrary library;
    QorMemoryAssetLoader loader;
    struct Source final : IQorAssetLoaderSource {
        explicit Source(QorAssetLoader& l) : loader(l) {}
        QorAssetLoader* currentLoader() override { return &loader; }
        QorAssetLoader& loader;
    } source{loader};
    // Declared after the source it points to, so it is destroyed first and the service doesn't
    // outlive the object.
    QorService<IQorAssetLoaderSource>::Scope sourceInstalled{&source};
    engine::Handle<QorLocalizationSettings> settings;

private:
    engine::Resources* previousResources_ = nullptr;
    QorService<IQorAssetLibrary>::Scope libraryInstalled{&library};
};

}  // namespace qor::test
