#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalogue_lua.h"
#include "data/defs/def_checker.h"
#include "data/defs/def_files.h"
#include "data/defs/def_store.h"
#include "data/defs/def_type_registry.h"
#include "game/content/data/ability_subsystem_def_types.h"
#include "game/content/data/ravudi_vevedor_increase_stun_limit_buff.h"

namespace qor::testing {
namespace {

const QorDefTypeRegistry& Registry() {
    static const QorDefTypeRegistry registry = [] {
        QorDefTypeRegistry r;
        QorRegisterAbilitySubsystemDefTypes(r);
        return r;
    }();
    return registry;
}

using AbilitySubsystemLuaTest = CatalogueLuaTest;

// The checker's entries of a new definition: only unassigned references and the
// types' own rules, never a failed walk.
bool IsRuleOrUnassigned(const std::string& entry) {
    static const std::vector<std::string> endings = {"Target should be assigned", "The value should no less than 0",
                                                     "The count should be more than 0",
                                                     "this opinionRating is designed to five rate."};
    for (const auto& e : endings)
        if (entry.size() >= e.size() && entry.compare(entry.size() - e.size(), e.size(), e) == 0) return true;
    return false;
}

// Catches a creatable type whose new definition the checker cannot walk, whose
// packed entry the scripts cannot read, or a stored field the scripts lose.
TEST_F(AbilitySubsystemLuaTest, EveryCreatableTypeIsCheckedPackedAndReadByLua) {
    std::size_t creatable = 0;
    for (const auto* type : Registry().All()) {
        if (type->marks.gameName.empty()) continue;
        ++creatable;
        const std::string name(type->schemaName);
        auto file = std::make_shared<QorChunkFile>();
        file->guid = "new-" + name;
        file->chunk = std::dynamic_pointer_cast<QorChunk>(type->construct());
        ASSERT_NE(file->chunk, nullptr) << name;
        QorDefStore store;
        store.registry = &Registry();
        store.files["Vexa/New.json"] = file;
        const auto detail = QorDefChecker::GetChunkDetail(store, "Vexa/New.json");
        if (detail) {
            for (const auto& e : detail->errorTexts) EXPECT_TRUE(IsRuleOrUnassigned(e)) << name << ": " << e;
        }
        QorDefChecker::Clear();

        LuaCallbacks::errors.clear();
        Load("Vexa/" + name, type->pack(*file->chunk));
        ASSERT_TRUE(LuaCallbacks::errors.empty()) << name << ": " << LuaCallbacks::errors[0];
        // Every stored field that holds a value reaches the scripts under its key.
        const nlohmann::json j = type->toJson(*file->chunk);
        for (const auto& [key, value] : j.items()) {
            if (value.is_null()) continue;
            EXPECT_EQ(Eval("tostring(def.value['" + key + "'] ~= nil)"), "true") << name << "." << key;
        }
        Run("def = nil");
    }
    EXPECT_GT(creatable, 300u);
}

// Catches the group's buff registered under another name or tag, or its
// increase stored under another key.
TEST_F(AbilitySubsystemLuaTest, TheStunLimitBuffIsRegisteredWithItsTag) {
    const auto* type = Registry().Find("RavudiVevedorIncreaseStunLimitBuff");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->marks.category, "Vexa/Buff");
    auto buff = QorConstruct<RavudiVevedorIncreaseStunLimitBuff>();
    buff->stunLimitIncreaseValue = 3;
    Load("Vexa/Buff", QorPackDefinition(*buff));
    ASSERT_TRUE(LuaCallbacks::errors.empty()) << LuaCallbacks::errors[0];
    EXPECT_EQ(Eval("def.value.tag"), "RavudiVevedorIncreaseStunLimitBuff");
    EXPECT_EQ(Eval("def.value['tag@ModifierBuffChunk']"), "ModifyAttributeZavuvBuff");
    EXPECT_EQ(Eval("def.value.stunLimitIncreaseValue"), "3");
}

// Catches a store with a misspelt schema name stopping the check of the rest, or
// the unreadable file listed without the name.
TEST(AbilitySubsystem, AMisspeltTypeIsUnreadableAndTheRestIsChecked) {
    const auto dir = std::filesystem::temp_directory_path() / ("qor_ability_store_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Vexa");
    const auto* good = Registry().Find("MeleeAbility_ThunderSlash_RavudiVevedor");
    ASSERT_NE(good, nullptr);
    QorChunkFile file;
    file.guid = "good";
    file.chunk = std::dynamic_pointer_cast<QorChunk>(good->construct());
    nlohmann::json j = QorDefFileToJson(file, Registry());
    std::ofstream(dir / "Vexa/Good.json") << j.dump(2);
    j["guid"] = "bad";
    j["type"] = "MeleeAbility_ThunderSlash_RavudiVevedo";
    std::ofstream(dir / "Vexa/Bad.json") << j.dump(2);
    const QorDefStore store = QorLoadDefStore(dir, Registry());
    std::filesystem::remove_all(dir);
    ASSERT_EQ(store.unreadable.size(), 1u);
    EXPECT_EQ(store.unreadable[0].path, "Vexa/Bad.json");
    EXPECT_NE(store.unreadable[0].message.find("'MeleeAbility_ThunderSlash_RavudiVevedo'"), std::string::npos)
        << store.unreadable[0].message;
    ASSERT_EQ(store.files.size(), 1u);
    QorDefChecker::CheckChunks(store, "");
    std::size_t checked = 0;
    for (const auto* tree : QorDefChecker::GetErrorDetailTrees())
        if (tree) checked += tree->GetRootNode().GetErrorDetailsIncludingChildren().size();
    QorDefChecker::Clear();
    EXPECT_GE(checked, 1u);
}

}  // namespace
}  // namespace qor::testing
