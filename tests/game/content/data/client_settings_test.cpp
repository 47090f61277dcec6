#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue_support.h"
#include "game/content/data/settings/client_settings.h"

namespace qor {
namespace {

const QorDefTypeRegistry& Settings() {
    static const QorDefTypeRegistry registry = [] {
        QorDefTypeRegistry r;
        QorRegisterClientSettingsDefTypes(r);
        return r;
    }();
    return registry;
}

std::vector<std::string> Entries(std::shared_ptr<QorChunk> chunk) {
    return test::CheckerEntries(Settings(), std::move(chunk), "Assets/Vexa/Settings/Case.asset");
}

// Every type as `qor defs new` makes it, in its file form and in its export.
TEST(ClientSettings, NewDefinitionsMatchTheGoldenFiles) {
    test::ExpectCatalogueGolden("client_settings.json", test::Registered(&QorRegisterClientSettingsDefTypes));
    test::ExpectCatalogueGolden("client_settings_export.json",
                                test::Registered(&QorRegisterClientSettingsDefTypes, true));
}

// Catches a table that misses or repeats a type and a type whose walks disagree.
TEST(ClientSettings, EveryTypeCountedAndRoundTrips) {
    EXPECT_EQ(Settings().All().size(), 14u);
    for (const auto* type : Settings().All()) test::ExpectRoundTrip(*type, type->construct());
}

// Catches an address built into an environment, a server that starts running,
// and a time-out taken from the wrong field or converted off its whole value.
TEST(ClientSettings, NetworkStartsEmptyInMaintenance) {
    const auto network = QorConstruct<NetworkSettingsChunk>();
    for (const auto* env : {&network->editor, &network->development, &network->release, &network->shipping}) {
        EXPECT_FALSE(env->useLocalConfig);
        EXPECT_EQ(env->remoteConfigUrl, std::string());
        const NetworkEnvironment& e = env->localConfig;
        EXPECT_EQ(e.serverStatus, ServerStatus::Maintenance);
        for (const auto* url : {&e.serverUrl, &e.networkCheckUrl, &e.noticeConfigUrl, &e.payNotifyUrl})
            EXPECT_EQ(*url, std::string());
    }
    EXPECT_EQ(network->networkCheckTimeoutInSeconds, 3);
    EXPECT_EQ(network->reonnectTimeoutInSeconds.RawValue(), 30ll << 32);
    EXPECT_EQ(network->reonnectIntervalInSeconds.RawValue(), 1ll << 32);
    EXPECT_EQ(network->connectTimeoutSeconds.RawValue(), 5ll << 32);
    EXPECT_EQ(network->sendTimeoutSeconds.RawValue(), 5ll << 32);
    EXPECT_EQ(static_cast<int>(ServerStatus::Running), 1);
}

// Catches a default preference off, a volume below full, and a frame rate
// stored as its place in the list (0 and 1) instead of the rate.
TEST(ClientSettings, NewPlayerPreferences) {
    const auto prefs = QorConstruct<UserPreferencesSettingsChunk>();
    const auto& d = prefs->defaultUserPreferences;
    EXPECT_EQ(d.frameRate, UserPreferencesSettingsChunk::FrameRate::Sixty);
    EXPECT_EQ(static_cast<int>(UserPreferencesSettingsChunk::FrameRate::Thirty), 30);
    EXPECT_EQ(static_cast<int>(UserPreferencesSettingsChunk::FrameRate::Sixty), 60);
    EXPECT_EQ(d.screenOffset, fix(0));
    for (const bool on : {d.displayBuffText, d.stickFollow, d.unifySupportButton}) EXPECT_TRUE(on);
    const auto& v = d.volumePreferences;
    for (const fix volume : {v.musicVolume, v.sfxVolume, v.voiceLineVolume}) EXPECT_EQ(volume.RawValue(), 100ll << 32);
    const auto& n = d.notificationPreferences;
    for (const bool on :
         {n.scienceTree_DevelopmentComplete, n.cityDevelopment_ResourceFull, n.cityDevelopment_ConstructionComplete,
          n.development_DevelopmentComplete, n.expedition_Complete})
        EXPECT_TRUE(on);
    EXPECT_EQ(prefs->maxScreenOffset.RawValue(), 100ll << 32);
    const auto* type = Settings().Find("UserPreferencesSettingsChunk");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->toJson(*prefs)["defaultUserPreferences"]["frameRate"], "Sixty");
    EXPECT_TRUE(type->marks.preload);
}

// Catches a rule that refuses zero, one that misses either field or reports
// them out of order, and a check that reaches the banners' own rule (kept
// unreached: a banner with an image and a negative id passes).
TEST(ClientSettings, MainWindowRules) {
    const std::string below = ": The value should no less than 0";
    struct Case {
        double timer;
        double cooldown;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {0, 0, {}},
        {2.5, 1, {}},
        {-1, 0, {"bannerSwitchTimer" + below}},
        {0, -0.5, {"pilotInteractiveCooldown" + below}},
        {-1, -1, {"bannerSwitchTimer" + below, "pilotInteractiveCooldown" + below}},
    };
    for (const auto& c : cases) {
        auto window = QorConstruct<NeoMainWindowSettingsChunk>();
        window->bannerSwitchTimer = fix(c.timer);
        window->pilotInteractiveCooldown = fix(c.cooldown);
        auto& banner = window->mainWindowBannerSetting.emplace_back();
        banner.bannerImage.asset.guid = "0123456789abcdef0123456789abcdef";
        banner.originId = -1;
        EXPECT_EQ(Entries(window), c.want) << c.timer << ", " << c.cooldown;
    }
}

// Catches a [no json] or opt-in field leaking into the export, or a kept field
// missing from the file form.
TEST(ClientSettings, ExportTakesOnlyItsFields) {
    const auto* expedition = Settings().Find("ExpeditionSettingsChunk");
    ASSERT_NE(expedition, nullptr);
    const auto made = expedition->construct();
    const nlohmann::json expeditionExport = expedition->exportJson(*made);
    std::vector<std::string> keys;
    for (const auto& [k, v] : expeditionExport.items()) keys.push_back(k);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"dailyRefresh", "defaultQuestId", "defaultQuestMax", "defaultQueue", "queueMax",
                                        "refreshCost", "sendMax", "speedTimeSeconds", "speedUpCost"}));
    EXPECT_TRUE(expedition->toJson(*made).contains("rareIconTextMap"));

    const auto* chat = Settings().Find("ChatSettingsChunk");
    ASSERT_NE(chat, nullptr);
    const auto chatMade = chat->construct();
    const auto exported = chat->exportJson(*chatMade);
    EXPECT_TRUE(exported.contains("informationShelfLife"));
    EXPECT_FALSE(exported.contains("showInformationTimeInterval"));
    EXPECT_FALSE(exported.contains("noMessageTip"));
    EXPECT_TRUE(chat->toJson(*chatMade).contains("noMessageTip"));
}

}  // namespace
}  // namespace qor
