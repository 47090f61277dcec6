#pragma once
// Switches the scripts set for the render passes, read without lookups in every
// camera render. Main thread only.
namespace qor {

class RenderFeaturesUtil {
public:
    static bool outline() { return outline_; }
    static void SetOutline(bool enable) { outline_ = enable; }

private:
    // Defined beside its registered reset, so every user links the reset.
    static bool outline_;
};

}  // namespace qor
