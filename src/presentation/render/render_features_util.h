#pragma once
// Switches the scripts set for the render passes, read without lookups in every
// camera render. Main thread only.
namespace qor {

class RenderFeaturesUtil {
public:
    static bool outline() { return outline_; }
    static void SetOutline(bool enable) {
        if (outline_ != enable) outline_ = enable;
    }

private:
    static inline bool outline_ = false;
};

}  // namespace qor
