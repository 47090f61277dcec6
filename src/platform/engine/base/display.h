#pragma once
// The host's displays beyond the main screen. Display 0 is the screen itself
// (screen.h); headless there are no others until the program or a test sets them.
#include <vector>

namespace qor::engine {

struct DisplayInfo {
    int renderingWidth = 0;
    int renderingHeight = 0;
    int systemWidth = 0;
    int systemHeight = 0;
};

namespace Displays {
// Entry i is display i + 1.
void SetSecondary(std::vector<DisplayInfo> displays);
// Display `index` (1 and up); false when there is no such display.
bool TryGet(int index, DisplayInfo& out);
}  // namespace Displays

}  // namespace qor::engine
