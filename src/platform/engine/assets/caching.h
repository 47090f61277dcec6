#pragma once
// The engine's cache of downloaded bundles. Headless it holds nothing: a clear
// is counted, and a test may make the next clears fail.
namespace qor::engine {

class Caching {
public:
    // True on success.
    static bool ClearCache();
    static int clearCount();
    static void SetClearFails(bool fails);
};

}  // namespace qor::engine
