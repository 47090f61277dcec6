#pragma once
// Whether the application is playing. Headless it always is unless a test or the
// program says otherwise (an editor that stops play mode would clear it).
namespace qor::engine {

class Application {
public:
    static bool isPlaying();
    static void SetPlaying(bool playing);
};

}  // namespace qor::engine
