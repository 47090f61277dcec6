// zubpack: packs a source folder into bundles, catalogue, build record and
// "version.json" (see assets/files/zub_pack.h for the group description).
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "assets/files/zub_pack.h"

namespace {

// Returns 2 so that main can tell a bad command line from a failed pack, which returns 1.
int Usage() {
    std::fprintf(stderr,
                 "usage: zubpack --source DIR --groups FILE --out DIR [--version X.Y.Z] [--local] [--sign-key FILE]\n"
                 "  --local     the catalogue ships inside the package\n"
                 "  --sign-key  Ed25519 private key (PEM) that signs the catalogue and version.json\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    qor::ZubPackOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last without its value matches no branch and ends in Usage, as "zubpack
        // --source" does.
        const bool hasValue = i + 1 < argc;
        if (arg == "--source" && hasValue) {
            // The increment consumes the value, so it is never read as an option itself: "--out
            // --local" sets the folder to "--local". A repeated option keeps its last value.
            options.sourceFolder = argv[++i];
        } else if (arg == "--groups" && hasValue) {
            options.groupsFile = argv[++i];
        } else if (arg == "--out" && hasValue) {
            options.outputFolder = argv[++i];
        } else if (arg == "--version" && hasValue) {
            options.version = argv[++i];
        } else if (arg == "--sign-key" && hasValue) {
            options.signingKey = argv[++i];
        } else if (arg == "--local") {
            options.localInfo = true;
        } else {
            return Usage();
        }
    }
    // Only these three are required; an empty argument counts as missing.
    if (options.sourceFolder.empty() || options.groupsFile.empty() || options.outputFolder.empty()) return Usage();
    try {
        const qor::ZubPackResult result = qor::ZubPacker::Pack(options);
        for (const std::string& warning : result.warnings)
            std::fprintf(stderr, "zubpack: warning: %s\n", warning.c_str());
        // Warnings leave the exit code at 0 and go to stderr, so stdout carries just this summary.
        std::printf("version %s: %zu bundles built, %zu reused\n", result.version.c_str(), result.rebuilt.size(),
                    result.reused.size());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zubpack: %s\n", e.what());
        return 1;
    }
}
