#pragma once
// `qor defs check DIR` and `qor defs pack DIR OUT`: the definition tools. Each
// returns the exit code: 0 done, 1 findings or failures; a failure to read the
// folder throws, naming it.
#include <string>

namespace qor::app {

inline constexpr const char* kDefsUsage =
    "usage: qor defs check DIR\n"
    "       qor defs pack DIR OUT   (the preload list goes beside OUT, with the extension .preload)\n";

// Prints the findings of the definition files under `folder`.
int CheckDefs(const std::string& folder);
// Packs the definition files under `folder` into `out`, and the preload list beside it.
int PackDefs(const std::string& folder, const std::string& out);

}  // namespace qor::app
