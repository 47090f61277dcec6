#pragma once
// The asset library's sample scene "Sample01": checks the content version,
// downloads what is new, initialises the library, then loads and drops "Cube"
// instances with the mouse and swaps in a second scene while the middle button
// is held. It lives in the persistent scene once started, so the swaps keep it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/files/zub_version_info.h"
#include "assets/runtime/zub_asset_library.h"
#include "assets/update/zub_downloader.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/game_object.h"

namespace qor {

class ZubLoadSceneOperation;

class Sample01 final : public engine::Behaviour {
public:
    static constexpr const char* kSceneName = "Sample01";
    static constexpr const char* kTemplateName = "Cube";

    // The asset GUID of the scene the middle button swaps in.
    std::string sceneGuid;

    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<Sample01>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // For tests: what the sample holds now.
    const std::vector<engine::Handle<engine::GameObject>>& instances() const { return instances_; }
    const engine::Handle<engine::GameObject>& loadedTemplate() const { return template_; }
    bool otherSceneLoaded() const { return otherSceneLoaded_; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void OnVersionCheck(const ZubVersionCheckResult& result);
    void OnCheckError(const std::string& message);
    void OnDownloadComplete();
    void OnDownloadError(const std::string& message);
    void InitializeLibrary();
    void OnInitialized();
    void StopListening();

    std::vector<engine::Handle<engine::GameObject>> instances_;
    engine::Handle<engine::GameObject> template_;
    std::shared_ptr<ZubAssetOperation<engine::GameObject>> loadOperation_;
    std::shared_ptr<ZubLoadSceneOperation> sceneOperation_;
    bool otherSceneLoaded_ = false;

    std::shared_ptr<ZubDownloader> download_;
    std::optional<int> checkToken_;
    std::optional<int> errorToken_;
    std::optional<int> completeToken_;
    std::optional<int> downloadErrorToken_;
    std::optional<int> loaderToken_;
};

// The sample as a kind of the engine's object templates, under its type name.
void RegisterSample01TemplateKind();
void UnregisterSample01TemplateKind();

}  // namespace qor
