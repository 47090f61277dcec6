/*
 * Fills an asset library from one folder at construction: build records from its Resources
 * subfolder first, then the languages and string tables listed by the localization settings,
 * loaded from Assets.
 */
#include "commands/qor_content_folder.h"

#include "ecs/qor_build_define_collection.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localization_tables.h"
#include "runtime/loop/qor_build_info.h"

namespace qor {

QorContentFolder::QorContentFolder(const std::filesystem::path& folder)
    : resources_(folder / "Resources"), scripts_(folder) {
    library_.Add("qor-build-defines", QorBuildDefineCollection::Name,
                 engine::Handle<QorBuildDefineCollection>::Make(QorBuildDefineCollection::Name));
    // Optional, like the build info below: a record that does not load is left out.
    if (auto record = resources_.Load<QorBuildVersion>("QorAssetsVersion")) {
        library_.Add("qor-assets-version", "QorAssetsVersion", record);
    }
    if (auto info = resources_.Load<QorBuildInfo>(QorBuildInfo::configName)) {
        library_.Add("qor-build-info", QorBuildInfo::configName, info);
    }
    auto settings = resources_.Load<QorLocalizationSettings>(QorLocalizationSettings::AssetName);
    // The settings supply the addresses, so without them the library ends with the build entries.
    if (!settings) return;
    engine::FileResources assets(folder / "Assets");
    for (const std::string& guid : settings->languageAddresses()) {
        // A language that does not load is skipped and the loop goes on.
        if (auto language = assets.Load<QorLanguage>(guid)) library_.Add(guid, guid, language);
    }
    for (const QorLocalizedTableRef& ref : settings->tableReferences()) {
        if (auto table = assets.Load<QorStringTable>(ref.address)) library_.Add(ref.address, ref.address, table);
    }
}

}  // namespace qor
