#pragma once
// What the start-up screens' tests share: the scene loads they ask for, and a
// tap on a button as the user's would reach its handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/core/qor_gui_button.h"
#include "services/channel/qor_platform.h"

namespace qor::test {

class SceneLoads final : public IQorSceneLoading {
public:
    void LoadSceneAsync(const std::string& name) override { names.push_back(name); }
    std::vector<std::string> names;
};

inline void Click(const engine::Handle<QorGuiButton>& button) {
    ASSERT_TRUE(button);
    const auto handlers = button->onClick();
    for (const auto& h : handlers) h();
}

}  // namespace qor::test
