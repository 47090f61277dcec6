#pragma once
// The engine's quality levels: a fixed list of names, one level in force. What a
// level switches is the engine's configuration; headless only the index is kept.
// Main thread only.
#include <string>
#include <vector>

namespace qor::engine {

class QualitySettings {
public:
    static int GetQualityLevel();
    // An index outside the list is clamped to it, as the engine does.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static const std::vector<std::string>& names();
    // How often a level was set, so tests can tell a set from none.
    static int setCount();
    // Back to the levels "Low", "Medium", "High" with "High" in force.
    static void Reset();

private:
    struct State {
        std::vector<std::string> names{"Low", "Medium", "High"};
        int level = 2;
        int sets = 0;
    };
    static State& state();
};

}  // namespace qor::engine
