// The qor program: runs the game driver headless on a content folder.
#include <cstdio>
#include <cstring>
#include <string>

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: qor run [--content DIR] [--frames N]\n"
                 "       qor replay FILE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string verb = argv[1];
    if (verb == "run") {
        std::printf("qor: the game driver is not built yet\n");
        return 0;
    }
    if (verb == "replay" && argc >= 3) {
        std::printf("qor: replays are not built yet\n");
        return 0;
    }
    return Usage();
}
