#pragma once
// The Lua side of the content catalogue tests: a packed entry handed to the
// scripts as the load manager hands it.
#include <string>
#include <vector>

#include "script/lua_fixture.h"

namespace qor::testing {

// The scripts ask for `path` into the global `def`, and the loader answers with `content`.
class CatalogueLuaTest : public LuaTest {
protected:
    void Load(const std::string& path, const std::vector<std::uint8_t>& content) {
        Run("def = qlua.loadConf('" + path + "')");
        const int ref = QorLib::qor_get_conf_load_item(0)->futureRef;
        QorLib::qor_generate_conf_ref(L, path.c_str());
        QorLib::qor_generate_conf_table(L, path.c_str(), content);
        QorLib::qor_complete_conf_load(L, path.c_str(), ref, ConfLoadType::Default);
        QorLib::qor_release_conf_ref(L, path.c_str());
    }
};

}  // namespace qor::testing
